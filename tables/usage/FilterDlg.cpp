/*
 * Lets the user choose the element kinds and number ranges the usage table shows, working directly
 * on the filter object the view owns. ShowKindRanges carries the filter into the controls, and
 * ApplyAndClose carries the controls back through g_fApplyUsageFilter. A refused range keeps the
 * dialog open at the edit concerned; an accepted filter is announced to the view before the dialog
 * hides. The dialog is only ever hidden here, not destroyed, so its controls keep their state
 * between uses.
 */
#include "tables/usage/FilterDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/common/ButtonTexts.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/crossref/ElementUsage.h"

namespace {
constexpr int IDS_FILTER_TITLE = 65590;       // "Filter"
constexpr int IDS_DISPLAYED_ELEMENT = 65591;  // "Displayed Element"
constexpr int IDS_RANGE = 65592;              // "Range"
constexpr int IDS_RANGE_HINT = 65593;         // "Range illustration:"
constexpr int IDS_RANGE_EXAMPLE = 65594;      // "(*:Display all    1-10:Display 1-10)"
constexpr int IDS_SELECT_ALL = 65595;         // "Select all"
constexpr int IDS_BAD_RANGE = 62843;
constexpr int IDC_SELECT_ALL = 1085;
// Check boxes and range edits of the kinds X, Y, M, S, C, T, D, SM, SD, Z, LM, V.
constexpr int kCheckIds[kUsageKindCount] = {1358, 1359, 1360, 1361, 1362, 1363, 1364, 1365, 1081, 1082, 1083, 1084};
// Both id tables and kUsageKinds share one index, which is also the index into m_checks, m_edits
// and the filter. The ids are not consecutive, so a kind cannot be computed from its id.
constexpr int kEditIds[kUsageKindCount] = {1052, 1056, 1057, 1053, 1058, 1059, 1366, 1367, 1368, 1369, 1370, 1371};
}  // namespace

CFilterDlg::CFilterDlg(wxWindow* parent, UsageFilter& filter, wxEvtHandler* notify, IHardwareQueryer* hardware)
    : wxDialog(parent, wxID_ANY, CResString(IDS_FILTER_TITLE)), m_filter(filter), m_notify(notify),
      m_hardware(hardware) {
  auto* box = new wxStaticBoxSizer(wxVERTICAL, this, CResString(IDS_DISPLAYED_ELEMENT));
  // Each kind takes three cells (check box, caption, edit), so six columns put two kinds side by
  // side and twelve kinds fill six rows.
  auto* kinds = new wxFlexGridSizer(6, FromDIP(wxSize(8, 6)));
  for (int i = 0; i < kUsageKindCount; ++i) {
    m_checks[i] = new wxCheckBox(box->GetStaticBox(), kCheckIds[i], kUsageKinds[i]);
    m_edits[i] = new wxTextCtrl(box->GetStaticBox(), kEditIds[i], wxString(), wxDefaultPosition,
                                FromDIP(wxSize(90, -1)));
    kinds->Add(m_checks[i], 0, wxALIGN_CENTER_VERTICAL);
    kinds->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, CResString(IDS_RANGE)), 0, wxALIGN_CENTER_VERTICAL);
    kinds->Add(m_edits[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(12));
    m_checks[i]->Bind(wxEVT_CHECKBOX, &CFilterDlg::OnKindCheck, this);
  }
  box->Add(kinds, 0, wxALL, FromDIP(6));
  box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY,
                            CResString(IDS_RANGE_HINT) + "  " + CResString(IDS_RANGE_EXAMPLE)),
           0, wxALL, FromDIP(6));
  m_selectAll = new wxCheckBox(this, IDC_SELECT_ALL, CResString(IDS_SELECT_ALL));
  m_selectAll->Bind(wxEVT_CHECKBOX, &CFilterDlg::OnSelectAll, this);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(m_selectAll, 0, wxALIGN_CENTER_VERTICAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK), 0, wxRIGHT, FromDIP(6));
  buttons->Add(new wxButton(this, wxID_CANCEL));
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(box, 0, wxALL | wxEXPAND, FromDIP(8));
  top->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, FromDIP(8));
  SetSizerAndFit(top);
  // Modeless, so not run through the dialog service that does this.
  g_fApplyButtonTexts(this);
  // These handlers stand in for wxDialog's own treatment of OK and Cancel, so OK hides the dialog
  // only once the ranges are accepted.
  Bind(wxEVT_BUTTON, &CFilterDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CFilterDlg::OnCancel, this, wxID_CANCEL);
  m_selectAll->SetValue(true);
  ShowKindRanges();
}

void CFilterDlg::ShowKindRanges() {
  // An edit is enabled only while its kind is shown. Its text comes from the filter item: 0 to
  // 65535 reads "*", 1 to 10 reads "1-10". ChangeValue is used because, unlike SetValue, it sends
  // no text event.
  for (int i = 0; i < kUsageKindCount; ++i) {
    m_checks[i]->SetValue(m_filter[i].shown != 0);
    m_edits[i]->Enable(m_filter[i].shown != 0);
    if (m_filter[i].shown) m_edits[i]->ChangeValue(g_fUsageRangeText(m_filter[i]));
  }
}

void CFilterDlg::OnKindCheck(wxCommandEvent& event) {
  // One handler serves all the check boxes, so the kind is found by its id. Only the edit is
  // switched here; its text stays, and the filter waits for OK.
  for (int i = 0; i < kUsageKindCount; ++i)
    if (m_checks[i]->GetId() == event.GetId()) m_edits[i]->Enable(m_checks[i]->GetValue());
}

void CFilterDlg::OnSelectAll(wxCommandEvent&) {
  if (!m_selectAll->GetValue()) return;  // clearing the box changes nothing
  // A default item is shown with the range 0 to 65535, so after the refresh each box is ticked and
  // each edit reads "*".
  for (tagUsageFilterItem& item : m_filter) item = tagUsageFilterItem();
  ShowKindRanges();
}

bool CFilterDlg::ApplyAndClose() {
  std::array<int, kUsageKindCount> shown{};
  std::array<wxString, kUsageKindCount> texts;
  for (int i = 0; i < kUsageKindCount; ++i) {
    shown[i] = m_checks[i]->GetValue() ? 1 : 0;
    // The range check refuses blanks, so " 1-10 " passes only because it is stripped first.
    texts[i] = m_edits[i]->GetValue().Strip(wxString::both);
  }
  tagUsageFilterRefusal refusal;
  if (!g_fApplyUsageFilter(m_hardware, shown, texts, m_filter, &refusal)) {
    // A refusal fills in kindIndex, so it is a usable index whenever false came back.
    const wxString kind = kUsageKinds[refusal.kindIndex];
    g_fMessageBox(wxString::Format(CResString(IDS_BAD_RANGE), kind, kind, refusal.low, refusal.high),
                  MB_ICONWARNING, this);
    m_edits[refusal.kindIndex]->SetFocus();
    return false;
  }
  g_fSendWindowMessage(m_notify, WM_FILTER_APPLIED, 0, 0);
  Hide();
  return true;
}

void CFilterDlg::OnOK(wxCommandEvent&) { ApplyAndClose(); }

void CFilterDlg::OnCancel(wxCommandEvent&) { Hide(); }
