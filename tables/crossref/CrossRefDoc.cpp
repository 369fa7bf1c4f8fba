/*
 * Passes the addressing way to those of the document's views that are cross-reference windows,
 * skipping others.
 */
#include "tables/crossref/CrossRefDoc.h"

#include "tables/crossref/CrossRefWorkspaceView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CCrossRefTblDoc, CMDIDocBase);

void CCrossRefTblDoc::SetAddressingWay(int way) {
  for (wxView* view : GetViewsVector())
    if (auto* table = dynamic_cast<CCrossRefWorkspaceView*>(view)) table->ShowAddressingWay(way);
}
