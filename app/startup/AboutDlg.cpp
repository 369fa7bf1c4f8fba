/*
 * Shows a modal-style box with a picture and the version text, sized to fit them. The constructor
 * does the whole setup: it builds the controls, then connects mouse and key input, and the ways
 * out that it handles itself end in g_fEndDialog with wxID_OK.
 */
#include "app/startup/AboutDlg.h"

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/EndDialog.h"
#include "app/common/EscapeCloses.h"
#include "app/common/ResString.h"
#include "resources/ResourceModule.h"

namespace {
constexpr int IDS_ABOUT_TITLE = 64409;
}

wxString g_fGetProgramVersion() { return "2.1.2"; }

CAboutDlg::CAboutDlg(wxWindow* parent)
    : wxDialog(parent, IDD_ABOUTBOX, wxString::Format(CResString(IDS_ABOUT_TITLE), kProductName)) {
  SetBackgroundColour(*wxWHITE);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  if (g_fGetBitmapResource(246, &data, &size)) {
    // The image library decodes PNG data only once a handler is registered; the lookup first keeps
    // a second one from being added.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(data, size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    if (image.IsOk()) sizer->Add(new wxStaticBitmap(this, wxID_ANY, wxBitmap(image)));
  }
  auto* version = new wxStaticText(this, IDC_VERSION_TEXT, "V" + g_fGetProgramVersion());
  version->SetBackgroundColour(*wxWHITE);
  sizer->Add(version, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 8);
  SetSizerAndFit(sizer);
  CentreOnParent();
  // A click on the dialog or on any of its controls closes it as OK.
  Bind(wxEVT_LEFT_DOWN, &CAboutDlg::OnClick, this);
  // Mouse events do not travel up from a child to its parent, so the children need their own
  // binding. This must come after the last control is created.
  for (wxWindow* child : GetChildren()) child->Bind(wxEVT_LEFT_DOWN, &CAboutDlg::OnClick, this);
  // The box has no buttons: Enter closes it as OK, Esc as Cancel.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
    if ((key.GetKeyCode() == WXK_RETURN || key.GetKeyCode() == WXK_NUMPAD_ENTER) && !key.HasModifiers())
      g_fEndDialog(*this, wxID_OK);
    else
      key.Skip();
  });
  g_fCloseOnEscape(*this);
}

void CAboutDlg::OnClick(wxMouseEvent&) { g_fEndDialog(*this, wxID_OK); }
