// Plugs the chart document and view into the program's SFC template.
#pragma once

class wxDocManager;

void g_fInstallSFCEditor(wxDocManager* manager);
