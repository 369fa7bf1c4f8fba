/*
 * Connects the IL and data-block file types to their document and view classes; a type whose
 * template the manager does not have is passed over without an error.
 */
#include "editors/text/TextEditorInstall.h"

#include "app/startup/DocTemplates.h"
#include "editors/text/DBDoc.h"
#include "editors/text/DBView.h"
#include "editors/text/ILDoc.h"
#include "editors/text/ILView.h"

void g_fInstallTextEditors(wxDocManager* manager) {
  if (CVVDocTemplate* il = g_fGetDocTemplate(manager, FILE_TYPE_IL))
    il->SetFactories([] { return new CILDoc; }, [] { return new CILView; });
  if (CVVDocTemplate* db = g_fGetDocTemplate(manager, FILE_TYPE_DB))
    db->SetFactories([] { return new CDBDoc; }, [] { return new CDBView; });
}
