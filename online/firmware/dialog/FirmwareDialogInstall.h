// Puts the firmware update dialog behind the frame's "Firmware Update": the
// running program installs it once its main frame exists.
#pragma once

struct tagFirmwareDialogContext;

void g_fInstallFirmwareUpdateDialog();
// What the dialog learns of the program when it opens: the monitoring state,
// the open project's link capabilities and the update information.
tagFirmwareDialogContext g_fFirmwareDialogContext(int networkPort);
