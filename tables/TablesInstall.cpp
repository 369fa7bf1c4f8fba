/*
 * Connects the grid table documents to their workspace views by giving each document template a
 * pair of factories, and sets up the LVT pane, which has no template here. Nothing is created at
 * this point beyond the factories: a document and a view come into being when a template calls
 * them.
 */
#include "tables/TablesInstall.h"

#include "app/startup/DocTemplates.h"
#include "tables/crossref/CrossRefDoc.h"
#include "tables/crossref/CrossRefWorkspaceView.h"
#include "tables/gvt/GVTDoc.h"
#include "tables/gvt/GVTWorkspaceView.h"
#include "tables/lvt/LVTPaneWindow.h"
#include "tables/mon/ElemMonDoc.h"
#include "tables/mon/ElemMonTableView.h"
#include "tables/trajectory/TrajectoryDoc.h"
#include "tables/trajectory/TrajectoryView.h"
#include "tables/usage/UsageDoc.h"
#include "tables/usage/UsageWorkspaceView.h"

void g_fInstallTableViews(wxDocManager* manager) {
  g_fInstallLVTPane();
  // A template the manager does not have comes back as null and is passed over, so the other
  // tables still get theirs.
  if (CVVDocTemplate* gvt = g_fGetDocTemplate(manager, FILE_TYPE_GVT))
    gvt->SetFactories([] { return new CGVTDoc; }, [] { return new CGVTWorkspaceView; });
  if (CVVDocTemplate* monitor = g_fGetDocTemplate(manager, FILE_TYPE_MONITOR))
    monitor->SetFactories([] { return new CElemMonDoc; }, [] { return new CElemMonTableView; });
  if (CVVDocTemplate* crossRef = g_fGetDocTemplate(manager, FILE_TYPE_CROSSREF))
    crossRef->SetFactories([] { return new CCrossRefTblDoc; }, [] { return new CCrossRefWorkspaceView; });
  if (CVVDocTemplate* usage = g_fGetDocTemplate(manager, FILE_TYPE_USAGE))
    usage->SetFactories([] { return new CCRTUsageDoc; }, [] { return new CUsageWorkspaceView; });
  if (CVVDocTemplate* trajectory = g_fGetDocTemplate(manager, FILE_TYPE_TRAJECTORY))
    trajectory->SetFactories([] { return new CElemGraphicMonDoc; }, [] { return new CElemGraphicMonView; });
}
