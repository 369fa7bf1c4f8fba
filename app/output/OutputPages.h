// The rules of the output window apart from its widgets: four pages of lines
// (compile, communication, conversion, find) fed by the error centre's
// delivery requests, which tab comes to the front, and where a line leads.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/datamodel/ErrorMessage.h"

// Where locating a line leads.
struct tagLocateTarget {
  enum Kind { NONE, SYSTEM_BLOCK_SAVING_RANGE, PROGRAM } kind = NONE;
  wxString strPath;
  // Arguments of the go-to-position, in the order it takes them; negative
  // values are not passed.
  int nLDRow = -1, nLDCol = -1, nSFCRow = -1, nSFCCol = -1, nLine = -1;
};

class COutputPages {
 public:
  static constexpr int kPageCount = 4;
  static constexpr int kNoTab = -1;

  // Tab order: compile, communication, conversion, find.
  static int TabOfPage(int page);
  static int PageOfTab(int tab);
  // A line that may stay in the background while monitoring: neither W2002,
  // W2003 nor an error.
  static bool IsQuietCode(const wxString& code);

  struct Delivery {
    bool showBar = false;     // the pane must be shown
    bool changed = false;     // a list changed (or its selection)
    int page = 0;             // the page concerned
    int tabToFront = kNoTab;  // tab to bring forward
    int clearedPage = 0;      // 1..4 when a page was cleared
  };
  // Applies one request (OUTPUT_INSERT, OUTPUT_REPLACE, OUTPUT_CLEAR_PAGE1+n).
  Delivery Deliver(int request, const tagErrorMessage* message, bool barVisible);
  void ClearPage(int page);

  const std::vector<wxString>& Lines(int page) const { return m_pages[Slot(page)].lines; }
  int GetSelection(int page) const { return m_pages[Slot(page)].selection; }
  void SetSelection(int page, int index);

  void SetMonitoring(bool on) { m_bMonitoring = on; }
  bool IsMonitoring() const { return m_bMonitoring; }
  bool IsLastLineQuiet() const { return m_bQuietLine; }

  // "Position To Wrong...": compile and conversion pages, a selected line
  // whose stored code begins with E or W.
  static bool CanPositionToWrong(int page, int selection, const wxString& storedCode);
  // Double click or the command: where the stored line leads (NONE when the
  // page does not locate or nothing is selected).
  static tagLocateTarget LocateTarget(int page, int selection, const tagErrorMessage& stored);

 private:
  struct Page {
    std::vector<wxString> lines;
    int selection = -1;
  };
  static int Slot(int page) { return (page >= 1 && page <= kPageCount) ? page - 1 : 0; }

  Page m_pages[kPageCount];
  bool m_bMonitoring = false;
  bool m_bQuietLine = true;
};
