#include "tables/TablesInstall.h"

#include "app/startup/DocTemplates.h"
#include "tables/gvt/GVTDoc.h"
#include "tables/gvt/GVTWorkspaceView.h"

void g_fInstallTableViews(wxDocManager* manager) {
  if (CVVDocTemplate* gvt = g_fGetDocTemplate(manager, FILE_TYPE_GVT))
    gvt->SetFactories([] { return new CGVTDoc; }, [] { return new CGVTWorkspaceView; });
}
