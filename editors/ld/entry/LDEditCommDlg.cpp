/*
 * Shows one labelled text field per comment target, filled from the global variable table, and on
 * OK writes the fields back and saves that table. The constructor fills m_targets and m_fields in
 * the same order, and TryAccept pairs them by index, so the two must stay the same length. Run is
 * the way to show the dialog, because it deals with an empty target list before going modal. The
 * table is looked up again on OK rather than kept from the constructor.
 */
#include "editors/ld/entry/LDEditCommDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/docbase/DocumentHost.h"
#include "app/docbase/MDIDocBase.h"
#include "app/services/AppServices.h"
#include "editors/ld/entry/InstructionPlacement.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {

constexpr int IDS_NOTHING_TO_COMMENT = 63256;
constexpr int IDS_COMMENT_REFUSED = 63257;
constexpr int IDS_ELEMENT_COMMENT_TITLE = 63259;
constexpr int kGlobalTableFileType = 3;

CGVTList* GlobalList() {
  CAppServices* services = g_fDocumentHost().GetServices();
  CDataManageCenter* centre = services ? services->GetDataManageCenter() : nullptr;
  return centre ? centre->GetGVTList() : nullptr;
}

// The open global variable table document, null when it is not open.
CMDIDocBase* OpenGlobalTable() {
  CAppServices* services = g_fDocumentHost().GetServices();
  int id = -1;
  // The order matters: services are tested before they are used, and a failed path lookup returns
  // here, so the id of -1 goes no further.
  if (!services || !services->FindFileIdByPath(services->GetFilePathOfType(kGlobalTableFileType), &id))
    return nullptr;
  return g_fFindOpenDocument(id);
}

}  // namespace

CLDEditCommDlg::CLDEditCommDlg(const wxArrayString& elements, const wxArrayString& symbols,
                               const std::vector<bool>& isNoElement, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(IDS_ELEMENT_COMMENT_TITLE)),
      m_targets(g_fCommentTargets(elements, symbols, isNoElement)) {
  const CGVTList* globals = GlobalList();
  auto* top = new wxBoxSizer(wxVERTICAL);
  for (size_t i = 0; i < m_targets.size(); ++i) {
    top->Add(new wxStaticText(this, wxID_ANY, m_targets[i].label), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    wxString comment;
    // Without a table the fields start empty and the dialog still opens, but TryAccept then
    // answers false and OK leaves it open.
    if (globals) globals->GetCommFromAddr(m_targets[i].element, &comment);
    auto* field = new wxTextCtrl(this, wxID_ANY, comment, wxDefaultPosition,
                                 FromDIP(wxSize(190, -1)), wxBORDER_SUNKEN);
    field->SetMaxLength(kMaxComment);
    top->Add(field, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    m_fields.push_back(field);
  }
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  if (!m_fields.empty()) m_fields.front()->SetFocus();
  // This handler does not skip the event, so the dialog's own OK handling does not run and a false
  // TryAccept keeps it open. EndModal is valid only while the dialog is modal, hence the second
  // test.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (TryAccept() && IsModal()) EndModal(wxID_OK);
  }, wxID_OK);
}

int CLDEditCommDlg::Run() {
  if (m_targets.empty()) {
    g_fWarnEntry(IDS_NOTHING_TO_COMMENT, GetParent());
    return wxID_CANCEL;
  }
  return g_fUserInteraction().RunModal(*this);
}

bool CLDEditCommDlg::TryAccept() {
  // Unsaved edits of the open table go to its file first, so that the
  // table written below holds them.
  CMDIDocBase* table = OpenGlobalTable();
  if (table && table->IsModified()) table->Save();
  CGVTList* globals = GlobalList();
  if (!globals) return false;
  CAppServices* services = g_fDocumentHost().GetServices();
  CDataManageCenter* centre = services ? services->GetDataManageCenter() : nullptr;
  IHardwareQueryer* hardware = centre ? centre->GetHardwareQueryer() : nullptr;
  for (size_t i = 0; i < m_targets.size(); ++i) {
    // A refused comment gives a warning that names its element, and the loop goes on: the other
    // comments are still stored and the dialog still closes.
    if (!globals->StoreElemComment(m_targets[i].element, m_fields[i]->GetValue(), hardware))
      g_fMessageBox(wxString::Format(CResString(IDS_COMMENT_REFUSED), m_targets[i].element),
                    MB_ICONWARNING, this);
  }
  if (centre) centre->SaveGVTTable();
  // The open table shows the new comments, and a later save keeps them.
  if (table) table->UpdateAllViews();
  return true;
}
