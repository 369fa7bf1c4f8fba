/*
 * Runs a tabbed dialog in which a logic object owns the page data and the page windows only
 * display and collect it. Pages, windows and tabs share one index. A page is filled from the logic
 * on its first visit, and OK reads back just the pages that were visited. OK goes through three
 * stages: all number texts are checked, then values are taken, then the logic confirms against the
 * host. A failure at any stage selects the page concerned and leaves the dialog open.
 */
#include "sysblock/sheet/SysBlockSheet.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/spinctrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "sysblock/logic/PageRefusalText.h"
#include "platform/base/WholeNumberText.h"
#include "sysblock/sheet/PendingPage.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

namespace {
constexpr int kCaption = 62187;
constexpr int kOkText = 63006;
constexpr int kCancelText = 63218;
constexpr int kHelpText = 63839;
constexpr int kNoPagesText = 64583;
constexpr int kEthernetTitle = 64584;
constexpr int kNotAvailable = 64201;
constexpr int kNotANumber = 64585;

// A page's tab title: its node's name; the Ethernet page shares its node
// with the port page and has a name of its own.
int PageTitle(EnumSysBlockPage kind) {
  switch (kind) {
    case PAGE_RETENTIVE: return NODE_SAVING_RANGE;
    case PAGE_OUTPUT_TABLE: return NODE_OUTPUT_TABLE;
    case PAGE_TIMING: return NODE_SET_TIME;
    case PAGE_INPUT_FILTER: return NODE_INPUT_FILTER;
    case PAGE_INPUT_POINT: return NODE_INPUT_POINT;
    case PAGE_ADVANCED: return NODE_ADVANCED;
    case PAGE_PORTS: return NODE_COMM_PORT;
    case PAGE_ETHERNET: return kEthernetTitle;
    case PAGE_INT_PRIORITY: return NODE_INT_PRIORITY;
    case PAGE_SPECIAL_MODULES: return NODE_SPECIAL_MODULES;
    case PAGE_COMM_MODULES: return NODE_COMM_MODULES;
    case PAGE_DRIVES: return NODE_DRIVES;
  }
  return NODE_SAVING_RANGE;
}

// The first number field under `root` whose text is no whole number: a spin
// control would silently fall back to another value for it.
wxSpinCtrl* FieldWithoutNumber(wxWindow* root) {
  for (wxWindow* child : root->GetChildren()) {
    // A disabled field is passed over, since the user could not correct its text. The search is
    // depth-first because fields may sit inside nested containers.
    if (auto* field = dynamic_cast<wxSpinCtrl*>(child))
      if (field->IsEnabled() && !g_fWholeNumber(field->GetTextValue().utf8_string())) return field;
    if (wxSpinCtrl* field = FieldWithoutNumber(child)) return field;
  }
  return nullptr;
}
}  // namespace

CSysBlockSheet::CSysBlockSheet(wxWindow* parent, int node, const tagSysBlockModel& model,
                               tagSysBlockInfo& record, bool editable, ISysBlockSheetHost& host)
    : m_logic(node, model, record, editable), m_host(host) {
  // Create also makes the book control, so GetBookCtrl and the page windows have to come after it.
  Create(parent, wxID_ANY, CResString(kCaption), wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  CreateButtons(wxOK | wxCANCEL | wxHELP);
  wxBookCtrlBase* book = GetBookCtrl();
  for (int i = 0; i < m_logic.PageCount(); ++i) {
    CSysBlockPageWindow* window = g_fMakePageWindow(book, m_logic.PageKind(i), m_logic.Page(i));
    m_windows.push_back(window);
    book->AddPage(window, CResString(PageTitle(m_logic.PageKind(i))));
  }
  // This placeholder tab is not put in m_windows. PageCount is then 0, so ShowPage and the loops
  // in TryAccept never index it.
  if (m_windows.empty()) book->AddPage(new CPendingPage(book, kNoPagesText), CResString(node));

  if (wxWindow* ok = FindWindow(wxID_OK)) {
    ok->SetLabel(CResString(kOkText));
    ok->Enable(m_logic.IsEditable());
  }
  if (wxWindow* cancel = FindWindow(wxID_CANCEL)) cancel->SetLabel(CResString(kCancelText));
  if (wxWindow* help = FindWindow(wxID_HELP)) help->SetLabel(CResString(kHelpText));
  Bind(wxEVT_BUTTON, &CSysBlockSheet::OnOK, this, wxID_OK);
  // No help file ships yet: the button says so rather than doing nothing.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { g_fMessageBox(CResString(kNotAvailable), MB_ICONINFORMATION, this); },
       wxID_HELP);
  // Bound after the pages are added, so selection events from building the book do not arrive
  // here; the first page is filled by the explicit ShowPage(0) below.
  book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    ShowPage(event.GetSelection());
    event.Skip();
  });
  SetMinClientSize(FromDIP(wxSize(460, 240)));
  LayoutDialog();
  if (!m_windows.empty()) ShowPage(0);  // the first page is shown at once
}

void CSysBlockSheet::ShowPage(int index) {
  // Filling happens once per page. Refilling on a return to the tab would wipe what the user
  // typed, because edits reach the logic only in TryAccept.
  if (index < 0 || index >= m_logic.PageCount() || m_logic.WasShown(index)) return;
  m_logic.ShowPage(index);
  m_windows[index]->ShowValues();
}

bool CSysBlockSheet::TryAccept() {
  if (!m_logic.IsEditable()) return false;
  // All visited pages are checked before any value is taken, so one bad text leaves the logic
  // untouched. Pages not visited are skipped here and below: their controls were never filled, and
  // taking them would overwrite the logic with the controls' initial values.
  for (int i = 0; i < m_logic.PageCount(); ++i)
    if (m_logic.WasShown(i))
      if (wxSpinCtrl* field = FieldWithoutNumber(m_windows[i])) {
        GetBookCtrl()->SetSelection(i);
        field->SetFocus();
        g_fMessageBox(CResString(kNotANumber), MB_ICONWARNING, this);
        return false;
      }
  for (int i = 0; i < m_logic.PageCount(); ++i)
    if (m_logic.WasShown(i)) m_windows[i]->TakeValues();
  const tagSheetOutcome outcome = m_logic.Confirm(m_host);
  if (outcome.accepted) return true;
  if (outcome.pageIndex < 0) return false;  // read-only
  // Selecting the tab raises the page change event, so a page not visited before is filled before
  // its refusal is shown.
  GetBookCtrl()->SetSelection(outcome.pageIndex);
  m_windows[outcome.pageIndex]->ShowRefusal(outcome.refusal);
  g_fMessageBox(g_fPageRefusalText(outcome.refusal), MB_ICONWARNING, this);
  return false;
}

void CSysBlockSheet::OnOK(wxCommandEvent&) {
  // The event is not skipped, so the dialog's default OK handling does not close it after a
  // refusal. EndModal is valid only for a modal dialog, hence the check.
  if (TryAccept() && IsModal()) EndModal(wxID_OK);
}
