// Plugs the grid table documents and views into the program's templates.
#pragma once

class wxDocManager;

void g_fInstallTableViews(wxDocManager* manager);
