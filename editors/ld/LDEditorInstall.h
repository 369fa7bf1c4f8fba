// Plugs the ladder document into the program's LD template. The view stays
// the placeholder until the ladder view exists.
#pragma once

class wxDocManager;

void g_fInstallLDEditor(wxDocManager* manager);
