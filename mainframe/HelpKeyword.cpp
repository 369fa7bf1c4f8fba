/*
 * Reduces a text to an instruction keyword and opens help on it, through the installed opener if
 * there is one, else through the toolkit's help controller.
 */
#include "mainframe/HelpKeyword.h"

#include <wx/html/helpctrl.h>

namespace {

void OpenWithToolkit(const wxString& helpFile, const wxString& keyword) {
  // One controller for the run: its window stays open between requests.
  static wxHtmlHelpController* controller = nullptr;
  static wxString loadedBook;
  if (!controller) controller = new wxHtmlHelpController(wxHF_DEFAULT_STYLE);
  if (loadedBook != helpFile) {
    // The name is remembered only after the book was added, so a failed load is tried again at the
    // next request.
    if (!controller->AddBook(wxFileName(helpFile))) return;
    loadedBook = helpFile;
  }
  if (keyword.empty())
    controller->DisplayContents();
  else
    controller->KeywordSearch(keyword);
}

// A function-local static exists from its first use on, whatever order other statics are set up
// in.
HelpOpener& Opener() {
  static HelpOpener opener;
  return opener;
}

}  // namespace

wxString g_fHelpKeyword(const wxString& text) {
  wxString keyword;
  for (const wxUniChar c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
      keyword += c;
  return keyword;
}

void g_fSetHelpOpener(HelpOpener opener) { Opener() = std::move(opener); }

void g_fOpenHelp(const wxString& helpFile, const wxString& keyword) {
  if (Opener())
    Opener()(helpFile, keyword);
  else
    OpenWithToolkit(helpFile, keyword);
}
