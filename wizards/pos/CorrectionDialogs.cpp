/*
 * Builds two small dialogs. One shows a message with three buttons and keeps the answer as a
 * number for the caller to read once the dialog has ended. The other holds seven int arrays that
 * its owner fills after construction; ShowPath has to run after that filling, since it passes the
 * arrays' own storage to the graph.
 */
#include "wizards/pos/CorrectionDialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "controls/pathgraph/PathGraphCtrl.h"
#include "wizards/pos/POSTexts.h"

namespace {
// EndModal is valid only while the dialog runs its modal loop, so a dialog shown without one gets
// its return code set and is hidden.
void EndPOSDialog(wxDialog& dialog, int code) {
  if (dialog.IsModal()) {
    dialog.EndModal(code);
  } else {
    dialog.SetReturnCode(code);
    dialog.Hide();
  }
}
}  // namespace

CDlgMsg::CDlgMsg(wxWindow* parent, const wxString& message)
    : wxDialog(parent, wxID_ANY, "Varnix Vuvovovir") {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, 1069, message), 0, wxALL, 12);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, 1013, g_fPOSText(10128)), 0, wxRIGHT, 8);
  auto* second = new wxButton(this, wxID_OK, g_fPOSText(10129));
  buttons->Add(second, 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, wxID_CANCEL, g_fPOSText(10130)));
  sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(sizer);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(0); }, 1013);
  // wxID_CANCEL is not bound: wxDialog's own handling ends the dialog and m_nChoice stays -1.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(1); }, wxID_OK);
}

void CDlgMsg::Choose(int choice) {
  m_nChoice = choice;
  EndPOSDialog(*this, choice < 0 ? wxID_CANCEL : wxID_OK);
}

CViewPIC::CViewPIC(int count, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, g_fPOSText(10131), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_nCount(count) {
  // A negative count would turn into a huge size in assign, so it is cut to 0.
  for (auto& array : m_arrays) array.assign(count > 0 ? count : 0, 0);
  m_graph = new CPathGraphCtrl(this, 1045, FromDIP(wxSize(520, 360)));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_graph, 1, wxEXPAND | wxALL, 8);
  sizer->Add(new wxButton(this, wxID_OK, g_fPOSText(10132)), 0, wxALIGN_RIGHT | wxALL, 8);
  SetSizerAndFit(sizer);
}

void CViewPIC::ShowPath() {
  m_graph->DrawGraph(m_arrays[0].data(), m_arrays[1].data(), m_arrays[2].data(),
                     m_arrays[3].data(), m_arrays[4].data(), m_arrays[5].data(),
                     m_arrays[6].data(), m_nCount, m_nCount, true);
}
