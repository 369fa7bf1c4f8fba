// The program's message box: the toolkit's own draws no icon on this
// desktop, so the box is the generic one, which shows the icon its style
// names (warning, error, question, information) from the desktop theme. It
// is at least as wide as its caption, so a short message does not cut the
// title, and its buttons speak the interface language.
#pragma once
#include <wx/generic/msgdlgg.h>

class CMessageBoxDialog : public wxGenericMessageDialog {
 public:
  // `style`: the MB_* values of platform/base/MessageBoxTypes.h.
  CMessageBoxDialog(wxWindow* owner, const wxString& text, const wxString& caption, long style);

  // The width the caption needs in a title bar, with its buttons.
  int CaptionWidth() const;

 protected:
  void AddMessageDialogDetails(wxSizer* sizer) override;
};

// The toolkit style of a message box of MB_* `style`.
long g_fToolkitMessageStyle(long style);
