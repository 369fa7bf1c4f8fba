/*
 * Builds the wizard's dialog and moves the user through its pages. All five pages exist from the
 * start as hidden panels that edit one shared configuration; ShowPage swaps the visible one, and
 * OnNext and OnPrevious choose the neighbour from the current page and the input mode picked on
 * the first. Entries are checked before the wizard moves forward from the page that holds them.
 * Messages and questions go through replaceable sinks, which fall back to message boxes. Finish
 * ends the dialog with wxID_OK or wxID_CANCEL, the code that tells the driver whether to generate.
 */
#include "wizards/pos/POSWizardFrame.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wizards/pos/POSPageChecks.h"
#include "wizards/pos/POSTexts.h"
#include "wizards/pos/StepInputDlg.h"
#include "wizards/pos/TableInputDlg.h"

namespace {

constexpr const char* kCaption = "Varnix Vuvovovir";

// A function-local static is constructed at its first use, so a sink can be installed at any time.
// While it is empty, the real message box is shown. The other two sinks work alike.
POSMessageSink& MessageSink() {
  static POSMessageSink sink;
  return sink;
}
POSQuestionSink& QuestionSink() {
  static POSQuestionSink sink;
  return sink;
}
POSAskSink& AskSink() {
  static POSAskSink sink;
  return sink;
}

// The whole number of a field; false when the text is none.
bool FieldNumber(wxTextCtrl* field, long* value) {
  // ToLong accepts only a string that is a number as a whole, so "12a" and an empty field fail,
  // while blanks around the digits are stripped first.
  return field->GetValue().Strip(wxString::both).ToLong(value);
}

void Refuse(wxTextCtrl* field, const wxString& text, wxWindow* parent) {
  g_fPOSWarn(text, parent);
  field->SetFocus();
  field->SelectAll();
}

}  // namespace

void g_fSetPOSMessageSink(POSMessageSink sink) { MessageSink() = std::move(sink); }
void g_fSetPOSQuestionSink(POSQuestionSink sink) { QuestionSink() = std::move(sink); }

void g_fSetPOSAskSink(POSAskSink sink) { AskSink() = std::move(sink); }

int g_fPOSAsk(const wxString& text, long style, wxWindow* parent) {
  if (AskSink()) return AskSink()(text, style, parent);
  return wxMessageBox(text, kCaption, style | wxICON_QUESTION, parent);
}

void g_fPOSWarn(const wxString& text, wxWindow* parent) {
  if (MessageSink()) return MessageSink()(text, parent);
  wxMessageBox(text, kCaption, wxOK | wxICON_EXCLAMATION, parent);
}

// --- page 0: start elements, modes, outputs, input mode ---------------------

CInputItemDlg::CInputItemDlg(wxWindow* parent, tagPOSConfigData* config, bool modify)
    : CPageBase(parent, config, modify) {
  auto* grid = new wxFlexGridSizer(2, 6, 10);
  auto label = [&](int textId) {
    grid->Add(new wxStaticText(this, wxID_ANY, g_fPOSText(textId)), 0, wxALIGN_CENTER_VERTICAL);
  };
  label(10103);
  m_dStart = new wxTextCtrl(this, 1025);
  m_dStart->SetMaxLength(4);
  grid->Add(m_dStart, 0, wxEXPAND);
  label(10104);
  m_mStart = new wxTextCtrl(this, 1027);
  m_mStart->SetMaxLength(5);
  grid->Add(m_mStart, 0, wxEXPAND);
  label(10105);
  m_actionMode = new wxChoice(this, 1092);
  // The index of an entry is the value stored in the configuration, so the order counts: index 0
  // is the mode PointsToWrite makes relative.
  m_actionMode->Append(g_fPOSText(10045));
  m_actionMode->Append(g_fPOSText(10046));
  grid->Add(m_actionMode, 0, wxEXPAND);
  label(10106);
  m_pulseMode = new wxChoice(this, 1091);
  m_pulseMode->Append(g_fPOSText(32));
  m_pulseMode->Append(g_fPOSText(33));
  grid->Add(m_pulseMode, 0, wxEXPAND);
  const int portIds[4] = {1083, 1084, 1085, 1086};
  const int captions[4] = {10047, 10048, 10049, 10050};
  for (int i = 0; i < 4; ++i) {
    label(captions[i]);
    m_ports[i] = new wxChoice(this, portIds[i]);
    const int outputs = (i == 0 || i == 2) ? 4 : 8;  // pulses on Y0..Y3, directions on Y0..Y7
    // Entry n is Yn, which lets the selection index serve as the output number.
    for (int y = 0; y < outputs; ++y) m_ports[i]->Append(wxString::Format("Y%d", y));
    grid->Add(m_ports[i], 0, wxEXPAND);
  }
  auto* mode = new wxStaticBoxSizer(wxHORIZONTAL, this, g_fPOSText(10107));
  m_stepByStep = new wxRadioButton(mode->GetStaticBox(), 1000, g_fPOSText(10108),
                                   wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_table = new wxRadioButton(mode->GetStaticBox(), 1001, g_fPOSText(10109));
  mode->Add(m_stepByStep, 0, wxALL, 6);
  mode->Add(m_table, 0, wxALL, 6);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxALL, 10);
  sizer->Add(mode, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  SetSizer(sizer);

  // Matches the test in the frame's constructor: without stored segments the configuration has no
  // start elements to show, and both fields begin at 2000.
  const bool stored = modify && !config->m_mapStep.empty();
  m_dStart->ChangeValue(wxString::Format("%d", stored ? config->m_nDStart : 2000));
  m_mStart->ChangeValue(wxString::Format("%d", stored ? config->m_nMStart : 2000));
  m_actionMode->SetSelection(stored ? config->m_wActionMode : 0);
  m_pulseMode->SetSelection(stored ? config->m_wPulseMode : 0);
  const int ports[4] = {config->m_nXPulsePort, config->m_nXDirPort, config->m_nYPulsePort,
                        config->m_nYDirPort};
  // An output read back that the choice does not offer, such as direction 9, falls back to Y0
  // instead of leaving nothing selected.
  for (int i = 0; i < 4; ++i)
    m_ports[i]->SetSelection(ports[i] >= 0 && ports[i] < static_cast<int>(m_ports[i]->GetCount())
                                 ? ports[i]
                                 : 0);
  m_stepByStep->SetValue(true);
}

int CInputItemDlg::GetInputMode() const { return m_table->GetValue() ? 2 : 1; }

bool CInputItemDlg::SavePage() {
  long d = 0, m = 0;
  if (!FieldNumber(m_dStart, &d)) d = -1;  // refused below with the range
  if (!FieldNumber(m_mStart, &m)) m = -1;
  const tagPOSRefusal starts = g_fCheckPOSStarts(static_cast<int>(d), static_cast<int>(m), *m_pConfig);
  if (!starts.Accepted()) {
    // The check tests D first, so the message is about M only when D lies within its range.
    const bool dWrong = d < m_pConfig->m_nDAddrMin || d > m_pConfig->m_nDAddrMax;
    Refuse(dWrong ? m_dStart : m_mStart, starts.text, this);
    return false;
  }
  m_pConfig->m_nDStart = static_cast<int>(d);
  m_pConfig->m_nMStart = static_cast<int>(m);
  m_pConfig->m_wPulseMode = static_cast<unsigned short>(m_pulseMode->GetSelection());
  m_pConfig->m_wActionMode = static_cast<unsigned short>(m_actionMode->GetSelection());
  m_pConfig->m_nXPulsePort = m_ports[0]->GetSelection();
  m_pConfig->m_nXDirPort = m_ports[1]->GetSelection();
  m_pConfig->m_nYPulsePort = m_ports[2]->GetSelection();
  m_pConfig->m_nYDirPort = m_ports[3]->GetSelection();
  // The outputs are already stored here, but a refused set does not reach the generator: leaving
  // this page forward needs a passing check.
  const tagPOSRefusal ports = g_fCheckPOSPorts(m_pConfig->m_nXPulsePort, m_pConfig->m_nXDirPort,
                                               m_pConfig->m_nYPulsePort, m_pConfig->m_nYDirPort);
  if (!ports.Accepted()) {
    g_fPOSWarn(ports.text, this);
    return false;
  }
  return true;
}

// --- page 3: the subprogram's name -------------------------------------------

CProNameDlg::CProNameDlg(wxWindow* parent, tagPOSConfigData* config, bool modify,
                         const tagGuideInputData* input)
    : CPageBase(parent, config, modify), m_input(input) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, g_fPOSText(10110)), 0, wxALL, 10);
  m_name = new wxTextCtrl(this, 1003, modify ? config->m_strSubName : wxString("POS_EXE"));
  m_name->SetMaxLength(20);
  // A changed subprogram keeps its name, so the field only shows it and SavePage leaves the
  // configuration alone.
  m_name->SetEditable(!modify);
  sizer->Add(m_name, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  SetSizer(sizer);
}

bool CProNameDlg::SavePage() {
  if (m_bModify) return true;
  const wxString name = m_name->GetValue();
  const tagPOSRefusal refusal =
      g_fCheckPOSName(name, m_input ? m_input->m_lstPOUName : std::vector<wxString>{}, false);
  if (!refusal.Accepted()) {
    Refuse(m_name, refusal.text, this);
    return false;
  }
  m_pConfig->m_strSubName = name;
  return true;
}

// --- page 4: what will be generated -----------------------------------------

CEndDlg::CEndDlg(wxWindow* parent, tagPOSConfigData* config, bool modify)
    : CPageBase(parent, config, modify) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, g_fPOSText(10111)), 0, wxALL, 10);
  m_list = new wxListBox(this, 1034);
  sizer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(sizer);
}

void CEndDlg::OnShowPage() {
  // The page can be reached again after the name was changed, so the list is rebuilt at each
  // showing.
  m_list->Clear();
  wxString line = g_fPOSText(22);
  line.Replace("% s", m_pConfig->m_strSubName);
  m_list->Append(line);
}

// --- the frame --------------------------------------------------------------

CPOSWizardBase::CPOSWizardBase(tagPOSConfigData* config, bool modify, wxWindow* parent,
                               const tagGuideInputData* input)
    : wxDialog(parent, wxID_ANY, g_fPOSText(modify ? 10032 : 10033)),
      m_pConfig(config),
      m_bModify(modify) {
  // A program read back without any segment holds no start elements or
  // outputs either: it starts from the defaults as a new one does.
  if (!modify || config->m_mapStep.empty()) {
    // Set before the pages are built, because CInputItemDlg copies the outputs into its choices in
    // its constructor. The four differ, so they pass g_fCheckPOSPorts as they are.
    config->m_nXPulsePort = 0;
    config->m_nYPulsePort = 1;
    config->m_nXDirPort = 2;
    config->m_nYDirPort = 3;
  }
  auto* area = new wxBoxSizer(wxVERTICAL);
  // The order must follow the PAGE_ values: they index this vector, and GetStepPage and
  // GetTablePage cast by position. The dialog is the pages' parent and deletes them.
  m_pages = {new CInputItemDlg(this, config, modify),
             new CStepInputDlg(this, config, modify),
             new CTableInputDlg(this, config, modify),
             new CProNameDlg(this, config, modify, input), new CEndDlg(this, config, modify)};
  for (CPageBase* page : m_pages) area->Add(page, 1, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  m_previous = new wxButton(this, ID_PREVIOUS, g_fPOSText(10101));
  m_next = new wxButton(this, wxID_OK, g_fPOSText(37));
  m_end = new wxButton(this, ID_END, g_fPOSText(10102));
  auto* cancel = new wxButton(this, wxID_CANCEL, g_fPOSText(10100));
  buttons->AddStretchSpacer();
  for (wxButton* b : {m_previous, m_next, m_end, cancel}) buttons->Add(b, 0, wxLEFT, 8);
  m_next->SetDefault();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(area, 1, wxEXPAND | wxALL, 6);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizer(sizer);
  // Every page takes the size of the largest, so the frame keeps its size.
  wxSize largest;
  for (CPageBase* page : m_pages) largest.IncTo(page->GetBestSize());
  for (CPageBase* page : m_pages) {
    page->SetMinSize(largest);
    page->Hide();
  }
  ShowPage(PAGE_INPUT);
  Fit();
  SetMinSize(GetSize());

  // These handlers do not call Skip, so the dialog's own reaction to wxID_OK and wxID_CANCEL,
  // which would close it, does not run; closing goes through Finish.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNext(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrevious(); }, ID_PREVIOUS);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEnd(); }, ID_END);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
}

CTableInputDlg* CPOSWizardBase::GetTablePage() const {
  return static_cast<CTableInputDlg*>(m_pages[PAGE_TABLE]);
}

CStepInputDlg* CPOSWizardBase::GetStepPage() const {
  return static_cast<CStepInputDlg*>(m_pages[PAGE_STEP]);
}

wxButton* CPOSWizardBase::GetButton(int id) const {
  return id == ID_PREVIOUS ? m_previous : id == ID_END ? m_end : id == wxID_OK ? m_next : nullptr;
}

void CPOSWizardBase::ShowPage(int index) {
  m_pages[m_nPage]->Hide();
  m_nPage = index;
  m_pages[index]->OnShowPage();
  m_pages[index]->Show();
  m_previous->Enable(index != PAGE_INPUT);
  m_end->Enable(index == PAGE_STEP);
  // Hidden pages take no room in the sizer, so the page now shown gets its place only through a
  // new layout.
  Layout();
}

void CPOSWizardBase::OnNext() {
  switch (m_nPage) {
    case PAGE_INPUT:
      if (!m_pages[PAGE_INPUT]->SavePage()) return;
      // Kept in a member because Previous on the name page needs it to return to the right input
      // page.
      m_nInputMode = static_cast<CInputItemDlg*>(m_pages[PAGE_INPUT])->GetInputMode();
      ShowPage(m_nInputMode == 2 ? PAGE_TABLE : PAGE_STEP);
      // Enter follows ShowPage each time the first page is left forward, so coming back to change
      // the modes and pressing Next enters the input page anew.
      if (m_nInputMode != 2) GetStepPage()->Enter();
      else GetTablePage()->Enter();
      return;
    case PAGE_STEP:
      GetStepPage()->Next();  // the path is entered here until End
      return;
    case PAGE_TABLE:
      if (GetTablePage()->Save(false)) ShowPage(PAGE_NAME);
      return;
    case PAGE_NAME:
      if (!m_pages[PAGE_NAME]->SavePage()) return;
      ShowPage(PAGE_END);
      // The name page and the last page share this button, so OnPrevious has to put the former
      // label back.
      m_next->SetLabel(g_fPOSText(38));
      return;
    case PAGE_END:
      Finish(wxID_OK);
      return;
  }
}

void CPOSWizardBase::OnPrevious() {
  switch (m_nPage) {
    case PAGE_STEP: {
      bool wasFirst = false;
      // The page changes only when the step back succeeded and reported the first segment;
      // otherwise the step page stays.
      if (GetStepPage()->Previous(&wasFirst) && wasFirst) ShowPage(PAGE_INPUT);
      return;
    }
    case PAGE_TABLE:
      if (GetTablePage()->Save(true)) ShowPage(PAGE_INPUT);
      return;
    case PAGE_NAME:
      // Enter is not called on this way back, so the input page is shown again without being
      // started anew.
      ShowPage(m_nInputMode == 2 ? PAGE_TABLE : PAGE_STEP);
      return;
    case PAGE_END:
      m_next->SetLabel(g_fPOSText(37));
      ShowPage(PAGE_NAME);
      return;
    default:
      return;
  }
}

void CPOSWizardBase::OnEnd() {
  if (m_nPage == PAGE_STEP && GetStepPage()->Finish()) ShowPage(PAGE_NAME);
}

void CPOSWizardBase::OnCancel() {
  const wxString question = g_fPOSText(18);
  // No is the default button of the box, so a stray Enter key keeps the wizard open.
  const bool leave = QuestionSink()
                         ? QuestionSink()(question, this)
                         : wxMessageBox(question, kCaption,
                                        wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) == wxYES;
  if (leave) Finish(wxID_CANCEL);
}

void CPOSWizardBase::Finish(int code) {
  // EndModal is valid only while ShowModal runs. A runner installed in its place can drive the
  // frame without it, and can then read the return code from the hidden dialog.
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}
