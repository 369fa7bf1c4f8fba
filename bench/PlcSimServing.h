// plcsim's server under hostile computers: the worst wait of a computer
// that behaves, printed beside the aim.
#pragma once

class CSimController;

// The controller must be open; it is formatted and given programs here.
// False when the server cannot start.
bool g_fBenchServingUnderHostilePeers(CSimController& plc);
