#include "app/common/MessageBoxDialog.h"

#include <wx/settings.h>
#include <wx/sizer.h>

#include "app/common/ButtonTexts.h"
#include "platform/base/MessageBoxTypes.h"

long g_fToolkitMessageStyle(long style) {
  long wx = 0;
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: wx |= wxOK | wxCANCEL; break;
    case MB_YESNO: wx |= wxYES_NO; break;
    case MB_YESNOCANCEL: wx |= wxYES_NO | wxCANCEL; break;
    default: wx |= wxOK; break;
  }
  switch (style & MB_ICONMASK) {
    case MB_ICONERROR: wx |= wxICON_ERROR; break;
    case MB_ICONQUESTION: wx |= wxICON_QUESTION; break;
    case MB_ICONWARNING: wx |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: wx |= wxICON_INFORMATION; break;
    default: break;
  }
  // The default button: the second of Yes/No and OK/Cancel, the third of Yes/No/Cancel.
  const long type = style & MB_TYPEMASK;
  const long def = style & MB_DEFMASK;
  if (def == MB_DEFBUTTON2 && type == MB_YESNO) wx |= wxNO_DEFAULT;
  if (def == MB_DEFBUTTON2 && type == MB_OKCANCEL) wx |= wxCANCEL_DEFAULT;
  if (def == MB_DEFBUTTON2 && type == MB_YESNOCANCEL) wx |= wxNO_DEFAULT;
  if (def == MB_DEFBUTTON3 && type == MB_YESNOCANCEL) wx |= wxCANCEL_DEFAULT;
  return wx;
}

CMessageBoxDialog::CMessageBoxDialog(wxWindow* owner, const wxString& text, const wxString& caption,
                                     long style)
    : wxGenericMessageDialog(owner, text, caption, g_fToolkitMessageStyle(style)) {
  SetYesNoCancelLabels(g_fButtonText(wxID_YES), g_fButtonText(wxID_NO), g_fButtonText(wxID_CANCEL));
  SetOKCancelLabels(g_fButtonText(wxID_OK), g_fButtonText(wxID_CANCEL));
  // The buttons are made when the box is shown; label them as ours then.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    g_fApplyButtonTexts(this);
    event.Skip();
  });
}

int CMessageBoxDialog::CaptionWidth() const {
  // Title bars use a bold face of the system font; their buttons and
  // margins take about five more characters' room.
  wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  font.MakeBold();
  int width = 0, height = 0;
  GetTextExtent(GetTitle() + "MMMMM", &width, &height, nullptr, nullptr, &font);
  return width;
}

void CMessageBoxDialog::AddMessageDialogDetails(wxSizer* sizer) {
  // Nothing else of the box may be narrower than its caption.
  sizer->Add(CaptionWidth(), 0);
}
