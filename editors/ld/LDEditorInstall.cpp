/*
 * Gives the manager's FILE_TYPE_LD template its ladder document and view factories; without such a
 * template nothing happens.
 */
#include "editors/ld/LDEditorInstall.h"

#include "app/startup/DocTemplates.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/view/LDView.h"

void g_fInstallLDEditor(wxDocManager* manager) {
  if (CVVDocTemplate* ld = g_fGetDocTemplate(manager, FILE_TYPE_LD))
    ld->SetFactories([] { return new CLDDoc; }, [] { return new CLDView; });
}
