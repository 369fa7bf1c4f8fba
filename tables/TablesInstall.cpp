#include "tables/TablesInstall.h"

#include "app/startup/DocTemplates.h"
#include "tables/gvt/GVTDoc.h"
#include "tables/gvt/GVTWorkspaceView.h"
#include "tables/lvt/LVTPaneWindow.h"
#include "tables/mon/ElemMonDoc.h"
#include "tables/mon/ElemMonTableView.h"

void g_fInstallTableViews(wxDocManager* manager) {
  g_fInstallLVTPane();
  if (CVVDocTemplate* gvt = g_fGetDocTemplate(manager, FILE_TYPE_GVT))
    gvt->SetFactories([] { return new CGVTDoc; }, [] { return new CGVTWorkspaceView; });
  if (CVVDocTemplate* monitor = g_fGetDocTemplate(manager, FILE_TYPE_MONITOR))
    monitor->SetFactories([] { return new CElemMonDoc; }, [] { return new CElemMonTableView; });
}
