/*
 * Gives the SFC template its document and view factories; where the manager has no such template,
 * nothing happens.
 */
#include "editors/sfc/SFCEditorInstall.h"

#include "app/startup/DocTemplates.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCView.h"

void g_fInstallSFCEditor(wxDocManager* manager) {
  if (CVVDocTemplate* sfc = g_fGetDocTemplate(manager, FILE_TYPE_SFC))
    sfc->SetFactories([] { return new CSFCDoc; }, [] { return new CSFCView; });
}
