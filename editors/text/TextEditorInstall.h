// Plugs the IL document and view into the program's IL template.
#pragma once

class wxDocManager;

void g_fInstallTextEditors(wxDocManager* manager);
