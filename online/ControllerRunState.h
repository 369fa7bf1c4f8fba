// Putting the controller into the run state an operation needs.
#pragma once

// True when the controller is stopped, or was stopped now; with `ask` the
// user confirms stopping a running controller first.
bool g_fEnsureControllerStopped(bool ask);
// True when the controller runs, or was started now after the user agreed.
bool g_fEnsureControllerRunning();
