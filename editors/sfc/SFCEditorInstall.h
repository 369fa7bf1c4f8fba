// Plugs the chart document into the program's SFC template. The view stays
// the placeholder until the chart view exists.
#pragma once

class wxDocManager;

void g_fInstallSFCEditor(wxDocManager* manager);
