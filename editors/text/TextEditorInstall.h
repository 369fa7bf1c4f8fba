// Plugs the IL and data-block documents and views into their templates.
#pragma once

class wxDocManager;

void g_fInstallTextEditors(wxDocManager* manager);
