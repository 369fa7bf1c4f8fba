// The error centre: the store of output-window lines, page by page, and the
// catalogue of message codes with their texts in both languages.
//
// A sender either fills text and page (a plain line) or fills a code and
// passes its parameters: the centre then takes the text from the catalogue
// (the record's sender mark chooses a variant, variant 0 when there is no
// such variant) and the page from the code; the record's place, when it has
// one, goes between the code and the text. Parameters are substituted for
// "%s" and "%d" in order; nothing in them is ever read as a format.
//
// Every added line, and every clear of a page, reaches the handler
// registered with SetOutputWnd (see ErrorMessage.h). On the main thread the
// event is processed at once; from other threads it is queued. While a clear
// request is being processed, the window's own ClearMessage for that page
// empties the store without sending the request again.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>

#include "platform/datamodel/ErrorMessage.h"

class wxEvtHandler;

// One catalogue entry. Page 0: the line goes to the sender's page.
struct tagMessageText {
  const char* code;
  int variant;
  int page;
  const char* english;
  const char* chinese;
};

class CErrorCenter {
 public:
  static void SetOutputWnd(wxEvtHandler* handler);

  // Queues one line (a copy is stored). False for a plain line without text
  // or with a page outside 1..4.
  static bool AddMessage(const tagErrorMessage& message);
  static bool AddMessage(const tagErrorMessage& message, const wxArrayString& params);
  template <class... Params>
  static bool AddMessage(const tagErrorMessage& message, const wxString& first,
                         const Params&... more) {
    wxArrayString params;
    params.Add(first);
    (params.Add(ParamText(more)), ...);
    return AddMessage(message, params);
  }

  static void ClearMessage(int page);
  static void ClearAllMessage();

  // Fills strText with the catalogue text of the record's code (its
  // placeholders unfilled); false and the text emptied for an unknown code.
  static bool GetMessageA(tagErrorMessage& message);
  // Copies the stored line `index` of `page`; false when there is none.
  static bool GetMessageA(int index, int page, tagErrorMessage& message);
  static int GetMessageCount(int page);

  // Adds entries to the catalogue (the checkers of other libraries register
  // their codes); the array must live as long as the program.
  static void AddCatalogue(const tagMessageText* entries, std::size_t count);

  // Substitutes the parameters for "%s" and "%d" in order ("%%" is "%").
  static wxString FormatText(const wxString& format, const wxArrayString& params);

  // Empties the store and forgets the handler.
  static void Destroy();

 private:
  static wxString ParamText(const wxString& s) { return s; }
  static wxString ParamText(const char* s) { return wxString::FromUTF8(s); }
  static wxString ParamText(int n) { return wxString::Format("%d", n); }
  static wxString ParamText(long n) { return wxString::Format("%ld", n); }
};
