#include "app/common/UserInteraction.h"

#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include "app/common/ButtonTexts.h"
#include "platform/base/MessageBoxTypes.h"

namespace {

long ToToolkitStyle(long style) {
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

int FromToolkitAnswer(int answer) {
  switch (answer) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return IDOK;
  }
}

class ToolkitUserInteraction : public IUserInteraction {
 public:
  int MessageBox(const wxString& text, const wxString& caption, long style,
                 wxWindow* owner) override {
    wxMessageDialog box(owner, text, caption, ToToolkitStyle(style));
    g_fApplyButtonTexts(box);
    return FromToolkitAnswer(box.ShowModal());
  }
  int RunModal(wxDialog& dialog) override {
    g_fApplyButtonTexts(&dialog);
    return dialog.ShowModal();
  }
};

IUserInteraction* g_installed = nullptr;
}  // namespace

IUserInteraction& g_fUserInteraction() {
  static ToolkitUserInteraction toolkit;
  return g_installed ? *g_installed : toolkit;
}

void g_fSetUserInteraction(IUserInteraction* service) { g_installed = service; }
