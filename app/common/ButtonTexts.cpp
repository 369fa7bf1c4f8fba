/*
 * Swaps the toolkit's labels on standard buttons for texts from the program's resources, chosen by
 * button id. It reaches only the children that exist at the time of the call, so it must run after
 * the dialog has made its buttons.
 */
#include "app/common/ButtonTexts.h"

#include <wx/button.h>
#include <wx/stockitem.h>

#include "app/common/ResString.h"
#include "app/language/ToolkitLanguage.h"

namespace {
constexpr int IDS_BUTTON_OK = 64400;
constexpr int IDS_BUTTON_CANCEL = 64401;
constexpr int IDS_BUTTON_YES = 64402;
constexpr int IDS_BUTTON_NO = 64403;
constexpr int IDS_BUTTON_CLOSE = 64404;
constexpr int IDS_BUTTON_HELP = 64405;
constexpr int IDS_BUTTON_APPLY = 64406;

bool HasToolkitText(const wxButton& button) {
  const wxString label = button.GetLabel();
  const int id = button.GetId();
  // The stock label carries a mnemonic by default and none with wxSTOCK_NOFLAGS, so both "&Cancel"
  // and "Cancel" count as the toolkit's.
  return label.empty() || label == wxGetStockLabel(id) ||
         label == wxGetStockLabel(id, wxSTOCK_NOFLAGS);
}
}  // namespace

wxString g_fButtonText(int stockId) {
  switch (stockId) {
    case wxID_OK: return CResString(IDS_BUTTON_OK);
    case wxID_CANCEL: return CResString(IDS_BUTTON_CANCEL);
    case wxID_YES: return CResString(IDS_BUTTON_YES);
    case wxID_NO: return CResString(IDS_BUTTON_NO);
    case wxID_CLOSE: return CResString(IDS_BUTTON_CLOSE);
    case wxID_HELP: return CResString(IDS_BUTTON_HELP);
    case wxID_APPLY: return CResString(IDS_BUTTON_APPLY);
    default: return wxString();
  }
}

void g_fApplyButtonTexts(wxWindow* window) {
  for (wxWindow* child : window->GetChildren()) {
    g_fApplyButtonTexts(child);
    auto* button = dynamic_cast<wxButton*>(child);
    if (!button || !HasToolkitText(*button)) continue;
    const wxString text = g_fButtonText(button->GetId());
    // An id outside the table gives an empty text, and the button keeps its label.
    if (!text.empty()) g_fSetOwnButtonText(button, text);
  }
}

