#include "sysblock/sheet/commmodules/CanOpenGlobalTable.h"

#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/docbase/GlobalListChangedHint.h"
#include "app/docbase/MDIDocBase.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/DataManageCenter.h"

namespace {

constexpr int kGlobalTableFileKind = 3;
constexpr int kSaveFileFailed = 62200;  // "Fail to save file"

CDataManageCenter* GlobalTableCentre() {
  CAppServices* services = g_fDocumentHost().GetServices();
  return services ? services->GetDataManageCenter() : nullptr;
}

class CProjectGlobalTable : public ICanOpenGlobalTable {
 public:
  CGVTList* List() override {
    CDataManageCenter* centre = GlobalTableCentre();
    return centre ? centre->GetGVTList() : nullptr;
  }
  bool Save(wxString* error) override {
    CDataManageCenter* centre = GlobalTableCentre();
    if (!centre) return false;
    const bool saved = centre->SaveGVTTable();
    if (!saved && error)
      *error = wxString(CResString(kSaveFileFailed)) + "\n" + centre->GetErrorText();
    // The open table's rows and undo steps no longer match the list: it
    // shows the list again, and its next save keeps what was entered.
    CAppServices* services = g_fDocumentHost().GetServices();
    int id = -1;
    if (services && services->FindFileIdByPath(services->GetFilePathOfType(kGlobalTableFileKind), &id))
      if (CMDIDocBase* table = g_fFindOpenDocument(id)) {
        CGlobalListChangedHint hint;
        table->UpdateAllViews(nullptr, &hint);
      }
    return saved;
  }
};

}  // namespace

ICanOpenGlobalTable& g_fProjectGlobalTable() {
  static CProjectGlobalTable table;
  return table;
}
