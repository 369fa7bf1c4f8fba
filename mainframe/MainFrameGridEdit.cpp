// Grid tables keep a typed cell in their editor until it is committed; the
// frame commits it before anything saves, compiles or closes documents.
#include "mainframe/MainFrame.h"
#include "tables/base/TableWorkspaceView.h"

void CMainFrame::CommitGridEdit() {
  if (!m_docManager) return;
  for (wxDocument* doc : m_docManager->GetDocumentsVector())
    for (wxView* view : doc->GetViewsVector())
      if (auto* table = dynamic_cast<CTableWorkspaceView*>(view)) table->CommitCellEdit();
}
