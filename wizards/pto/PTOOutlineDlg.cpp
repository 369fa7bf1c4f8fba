/*
 * Builds a dialog around a private CPTOOutline, m_outline, which holds the steps and decides what
 * is allowed. Button handlers read the two number fields, pass them to m_outline, and then either
 * show its refusal or redraw from its state. ShowStep is the common route back from m_outline to
 * the controls, and the picture's paint handler recomputes its lines from m_outline each time. The
 * caller's configuration is changed only through Accept in OnOK, so it must outlive the dialog.
 */
#include "wizards/pto/PTOOutlineDlg.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wizards/common/NumberField.h"
#include "wizards/common/RangeValidator.h"
#include "wizards/common/WizardMessages.h"
#include "wizards/pto/PTOTexts.h"

// Draws in a fixed logical space that is stretched to the client area, so the coordinates in
// `lines` need no knowledge of the window's size. An empty `lines` leaves just the axes, the
// minimum-speed line and the texts.
void g_fDrawPTOOutline(wxDC& dc, const wxSize& size, const std::vector<tagPTOOutlineLine>& lines,
                       uint32_t minSpeed) {
  // Plain one-pixel lines as the profile always had, and quicker to draw.
  if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // A zero width or height would give a zero user scale below, so an empty area is only cleared.
  if (size.x <= 0 || size.y <= 0) return;
  // Logical x -100..2100 left to right, y 1100 at the top down to -100.
  dc.SetUserScale(size.x / 2200.0, size.y / 1200.0);
  dc.SetAxisOrientation(true, true);
  // With y running up the toolkit takes the origin's y in that direction too.
  dc.SetLogicalOrigin(-100, -1100);
  // The minimum-speed line dotted by hand: a hairline pen draws no dots.
  dc.SetPen(wxPen(*wxBLACK, 0));
  // Dashes of 12 units start every 24, at y 200, the height the outline's lines give the minimum
  // speed. The last one runs from 1992 to 2004, slightly past the axis.
  for (int x = 0; x < 2000; x += 24) dc.DrawLine(x, 200, x + 12, 200);
  dc.DrawLine(0, 0, 2000, 0);
  dc.DrawLine(0, 0, 0, 1000);
  // The 80 is in logical units, so the text shrinks and grows with the picture: on a 220-pixel
  // height it is about 80 * 220 / 1200, or 15 pixels.
  wxFont font(wxFontInfo(wxSize(0, 80)).Family(wxFONTFAMILY_ROMAN).FaceName(g_fPTOText(9027)));
  dc.SetFont(font);
  dc.SetTextForeground(*wxBLACK);
  dc.SetBackgroundMode(wxTRANSPARENT);
  // A text's top sits at the given point and it runs down the picture.
  auto text = [&dc](const wxString& s, int x, int y, bool rightAligned = false) {
    const wxSize extent = dc.GetTextExtent(s);
    dc.DrawText(s, rightAligned ? x - extent.x : x, y - extent.y);
  };
  text(g_fPTOText(9028), -80, 1080);
  text(wxString::Format("%u", minSpeed), 20, 180);
  text(g_fPTOText(9025), 2000, -10, true);
  // Width 0 gives a hairline that the user scale does not thicken.
  const wxPen blue(wxColour(0, 0, 255), 0);
  const wxPen black(*wxBLACK, 0);
  // Consecutive lines of one colour go out as one polyline: one stroke each.
  std::vector<wxPoint> run;
  // Only the first line of a run contributes its start point, so each line must begin where the
  // one before it ended. Five lines with the first two current become a blue polyline of three
  // points and a black one of four.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (run.empty()) run.emplace_back(lines[i].x1, lines[i].y1);
    run.emplace_back(lines[i].x2, lines[i].y2);
    if (i + 1 == lines.size() || lines[i + 1].current != lines[i].current) {
      dc.SetPen(lines[i].current ? blue : black);
      dc.DrawLines(static_cast<int>(run.size()), run.data());
      run.clear();
    }
  }
}

// `config` must not be null: it is dereferenced at once to fill m_outline and again for the speed
// limits in the label.
CPTOOutLineDefDlg::CPTOOutLineDefDlg(wxWindow* parent, tagPTOConfigData* config)
    : wxDialog(parent, 17017, g_fPTOText(10008)), m_pConfig(config), m_outline(*config) {
  const wxString range = g_fPTOText(10006);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, g_fPTOText(10016));
  m_step = new wxStaticText(this, 9016, wxString());
  group->Add(m_step, 0, wxALL, 4);
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->Add(new wxStaticText(this, wxID_ANY, g_fPTOText(10017)), 0, wxALIGN_CENTER_VERTICAL);
  // The field admits any 32-bit number. A speed outside the motor limits is refused later by
  // m_outline, as 499 is when the minimum is 500.
  m_speed = g_fAddNumberField(this, grid, 9024, 9018, 0, UINT32_MAX, range);
  grid->AddSpacer(0);
  grid->Add(new wxStaticText(this, 9026,
                             wxString::Format(g_fPTOText(4), static_cast<int>(config->m_nMinSpeed),
                                              static_cast<int>(config->m_nMaxSpeed))));
  grid->Add(new wxStaticText(this, wxID_ANY, g_fPTOText(10018)), 0, wxALIGN_CENTER_VERTICAL);
  m_distance = g_fAddNumberField(this, grid, 9013, 9019, 1, kPTOMaxTotal, range);
  grid->Add(new wxStaticText(this, wxID_ANY, g_fPTOText(10019)), 0, wxALIGN_CENTER_VERTICAL);
  m_total = new wxTextCtrl(this, 9014, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  grid->Add(m_total, 0, wxEXPAND);
  group->Add(grid, 0, wxALL, 4);
  auto* stepButtons = new wxGridSizer(2, 4, 4);
  const std::pair<int, int> buttons[] = {
      {9009, 10020}, {9010, 10021}, {9007, 10022}, {9008, 10023}, {9015, 10024}};
  for (const auto& [id, text] : buttons) stepButtons->Add(new wxButton(this, id, g_fPTOText(text)), 0, wxEXPAND);
  group->Add(stepButtons, 0, wxEXPAND | wxALL, 4);

  m_picture = new wxPanel(this, 9006, wxDefaultPosition, FromDIP(wxSize(360, 220)), wxBORDER_SUNKEN);
  // wxAutoBufferedPaintDC needs this style, since the paint handler fills the whole background
  // itself.
  m_picture->SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_picture->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(m_picture);
    g_fDrawPTOOutline(dc, m_picture->GetClientSize(),
                      g_fPTOOutlineLines(m_outline.Steps(), m_outline.Current(), m_outline.MinSpeed()),
                      m_outline.MinSpeed());
  });
  // The scale depends on the client size, so a resize must repaint everything and not just the
  // newly exposed strip. Skip lets the default size handling run too.
  m_picture->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    m_picture->Refresh();
    e.Skip();
  });

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(group, 0, wxALL, 8);
  top->Add(m_picture, 1, wxEXPAND | wxALL, 8);
  auto* closing = new wxBoxSizer(wxHORIZONTAL);
  closing->AddStretchSpacer();
  closing->Add(new wxButton(this, wxID_OK, g_fPTOText(10025)), 0, wxLEFT, 8);
  closing->Add(new wxButton(this, wxID_CANCEL, g_fPTOText(10010)), 0, wxLEFT, 8);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(top, 1, wxEXPAND);
  sizer->Add(closing, 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(sizer);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewStep(); }, 9009);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUpdateStep(); }, 9010);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteStep(); }, 9007);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLastStep(); }, 9008);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNextStep(); }, 9015);
  // These handlers do not skip the event, so wxDialog's own closing on OK or Cancel does not run
  // and a refusal can keep the dialog open.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
  // The built-in Escape handling is switched off so that the key reaches OnCancel, and its
  // question, through the hook below.
  SetEscapeId(wxID_NONE);
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    if (e.GetKeyCode() == WXK_ESCAPE) OnCancel(); else e.Skip();
  });
  // Must come after the buttons exist, because ShowStep looks them up by id and uses the result
  // unchecked.
  ShowStep(m_outline.Current());
}

uint32_t CPTOOutLineDefDlg::Speed() const { return static_cast<uint32_t>(g_fFieldNumber(m_speed)); }
uint32_t CPTOOutLineDefDlg::Distance() const {
  return static_cast<uint32_t>(g_fFieldNumber(m_distance));
}

// Makes n the current step as well as showing it. ChangeValue is used throughout because it sets
// the text without sending a text event.
void CPTOOutLineDefDlg::ShowStep(int n) {
  const auto& steps = m_outline.Steps();
  m_step->SetLabel(n < 0 ? g_fPTOText(9017) : wxString::Format(g_fPTOText(9016), n + 1));
  if (n < 0) {
    // With no step to show, the fields offer starting values for a new one: the minimum speed and
    // 10 pulses.
    m_speed->ChangeValue(wxString::Format("%u", m_outline.MinSpeed()));
    m_distance->ChangeValue("10");
  } else {
    m_outline.SetCurrent(n);
    m_speed->ChangeValue(wxString::Format("%u", steps[n].m_nSpeed));
    m_distance->ChangeValue(wxString::Format("%u", steps[n].m_nDistance));
  }
  m_total->ChangeValue(wxString::Format("%u", m_outline.Total()));
  FindWindow(9008)->Enable(n > 0);
  // The size is cast before subtracting, so an empty list gives -1 instead of wrapping round. With
  // three steps, n = 1 enables both directions and n = 2 only the backward one.
  FindWindow(9015)->Enable(n != -1 && n < static_cast<int>(steps.size()) - 1);
  FindWindow(9010)->Enable(n != -1);
  FindWindow(9007)->Enable(n != -1);
  m_picture->Refresh();
}

// Returns true when the caller must stop, having already shown the reason.
bool CPTOOutLineDefDlg::Refused(const tagWizardRefusal& refusal) {
  if (refusal.Accepted()) return false;
  g_fShowRefusal(this, refusal);
  return true;
}

bool CPTOOutLineDefDlg::FieldsValid() { return g_fValidateInOrder(this, {m_speed, m_distance}); }

// A refusal returns before ShowStep, so the typed values stay in the fields for correction.
void CPTOOutLineDefDlg::OnNewStep() {
  if (!FieldsValid()) return;
  if (Refused(m_outline.NewStep(Speed(), Distance()))) return;
  ShowStep(m_outline.Current());
}

// The fields already hold the accepted values, so only the total and the picture are refreshed.
// The result tells OnOK whether it may go on.
bool CPTOOutLineDefDlg::OnUpdateStep() {
  if (!FieldsValid()) return false;
  if (Refused(m_outline.UpdateStep(Speed(), Distance()))) return false;
  m_total->ChangeValue(wxString::Format("%u", m_outline.Total()));
  m_picture->Refresh();
  return true;
}

// Deleting the only step makes Current() -1, which ShowStep turns into the empty state.
void CPTOOutLineDefDlg::OnDeleteStep() {
  m_outline.DeleteStep();
  ShowStep(m_outline.Current());
}

// Goes one step back, not to the end of the list; at the first step PreviousStep returns false and
// nothing changes.
void CPTOOutLineDefDlg::OnLastStep() {
  if (m_outline.PreviousStep()) ShowStep(m_outline.Current());
}

void CPTOOutLineDefDlg::OnNextStep() {
  if (m_outline.NextStep()) ShowStep(m_outline.Current());
}

void CPTOOutLineDefDlg::OnOK() {
  // The step being edited is updated first; a refusal there keeps what was typed.
  if (!m_outline.Steps().empty() && !OnUpdateStep()) return;
  // Accept can refuse because of an earlier step and make that one current. ShowStep therefore
  // runs before the message, so the user sees the step it is about.
  const tagWizardRefusal refusal = m_outline.Accept(Speed(), Distance(), *m_pConfig);
  if (!refusal.Accepted()) {
    ShowStep(m_outline.Current());
    Refused(refusal);
    return;
  }
  // EndModal is valid only while the dialog runs modally; otherwise just the return code is
  // recorded.
  if (IsModal()) EndModal(wxID_OK);
  else SetReturnCode(wxID_OK);
}

void CPTOOutLineDefDlg::OnCancel() {
  if (!g_fWizardAsk(g_fPTOText(9), this)) return;
  if (IsModal()) EndModal(wxID_CANCEL);
  else SetReturnCode(wxID_CANCEL);
}
