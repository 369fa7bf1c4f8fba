/*
 * Holds the two small dialogs behind the path graph's context menu, one for the zoom scale and one
 * for the start point, and the way they are run. A caller makes a dialog, passes it to
 * g_fRunPathGraphDialog and reads the values after wxID_OK. A runner and a message sink, kept for
 * the whole process, can take the place of ShowModal and the message box; while they are empty,
 * the toolkit's own are used.
 */
#include "controls/pathgraph/PathGraphDialogs.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "controls/pathgraph/PathGraphMath.h"
#include "controls/pathgraph/PathGraphTexts.h"

namespace {
PathGraphModalRunner& Runner() {
  static PathGraphModalRunner runner;
  return runner;
}
PathGraphMessageSink& Sink() {
  static PathGraphMessageSink sink;
  return sink;
}
// EndModal is valid only inside ShowModal. A dialog driven by a runner may not be modal, so it
// gets its return code and is hidden instead.
void EndGraphDialog(wxDialog& dialog, int code) {
  if (dialog.IsModal()) {
    dialog.EndModal(code);
  } else {
    dialog.SetReturnCode(code);
    dialog.Hide();
  }
}
wxSizer* Buttons(wxDialog* dialog, wxButton** ok) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  *ok = new wxButton(dialog, wxID_OK, g_fPathGraphText(PG_OK));
  (*ok)->SetDefault();
  row->AddStretchSpacer();
  row->Add(*ok, 0, wxRIGHT, 8);
  row->Add(new wxButton(dialog, wxID_CANCEL, g_fPathGraphText(PG_CANCEL)));
  return row;
}
}  // namespace

void g_fSetPathGraphModalRunner(PathGraphModalRunner runner) { Runner() = std::move(runner); }
void g_fSetPathGraphMessageSink(PathGraphMessageSink sink) { Sink() = std::move(sink); }
int g_fRunPathGraphDialog(wxDialog& dialog) {
  return Runner() ? Runner()(dialog) : dialog.ShowModal();
}
void g_fPathGraphMessage(const wxString& text, wxWindow* parent) {
  if (Sink()) return Sink()(text, parent);
  wxMessageBox(text, "Varnix Vuvovovir", wxOK, parent);
}

CCoordinateSet::CCoordinateSet(wxWindow* parent, double scale)
    : wxDialog(parent, wxID_ANY, g_fPathGraphText(PG_ZOOM_TITLE)) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, g_fPathGraphText(PG_ZOOM_LABEL)), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  m_text = new wxTextCtrl(this, 211, wxString::Format("%.2f", scale));
  row->Add(m_text, 1);
  row->Add(new wxStaticText(this, wxID_ANY, ": 1"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
  wxButton* ok = nullptr;
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(row, 0, wxEXPAND | wxALL, 10);
  sizer->Add(Buttons(this, &ok), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  m_ok = ok;
  SetSizerAndFit(sizer);
  // Text that g_fZoomTextUsable refuses greys OK; text that only g_fZoomFromText refuses is left
  // to TryOk, which shows a message. m_ok must be set before this handler can run.
  m_text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_ok->Enable(g_fZoomTextUsable(m_text->GetValue())); });
  // Without Skip the dialog's own OK handling does not run, so a refused value leaves the window
  // open.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryOk(); }, wxID_OK);
}

bool CCoordinateSet::IsOkEnabled() const { return m_ok->IsEnabled(); }

bool CCoordinateSet::TryOk() {
  // Checked again because TryOk can be called without the button.
  if (!g_fZoomTextUsable(m_text->GetValue())) return false;
  if (!g_fZoomFromText(m_text->GetValue(), &m_zoomScale)) {
    g_fPathGraphMessage(g_fPathGraphText(PG_ZOOM_RANGE), this);
    return false;
  }
  EndGraphDialog(*this, wxID_OK);
  return true;
}

CSetStartDlg::CSetStartDlg(wxWindow* parent, long x, long y)
    : wxDialog(parent, wxID_ANY, g_fPathGraphText(PG_START_TITLE)) {
  auto* grid = new wxFlexGridSizer(2, 6, 10);
  grid->Add(new wxStaticText(this, wxID_ANY, g_fPathGraphText(PG_START_X)), 0, wxALIGN_CENTER_VERTICAL);
  m_x = new wxTextCtrl(this, 212, wxString::Format("%ld", x));
  m_x->SetMaxLength(8);
  grid->Add(m_x, 1);
  grid->Add(new wxStaticText(this, wxID_ANY, g_fPathGraphText(PG_START_Y)), 0, wxALIGN_CENTER_VERTICAL);
  m_y = new wxTextCtrl(this, 213, wxString::Format("%ld", y));
  m_y->SetMaxLength(8);
  grid->Add(m_y, 1);
  wxButton* ok = nullptr;
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxEXPAND | wxALL, 10);
  sizer->Add(Buttons(this, &ok), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(sizer);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryOk(); }, wxID_OK);
}

bool CSetStartDlg::TryOk() {
  for (auto [field, value] : {std::pair{m_x, &m_valueX}, std::pair{m_y, &m_valueY}}) {
    // The whole text must be a number: "12a" and an empty field fail. When Y fails, m_valueX
    // already holds the new X, so the values count only after wxID_OK.
    if (!field->GetValue().ToLong(value)) {
      g_fPathGraphMessage(g_fPathGraphText(PG_NOT_A_NUMBER), this);
      field->SetFocus();
      field->SelectAll();
      return false;
    }
  }
  EndGraphDialog(*this, wxID_OK);
  return true;
}
