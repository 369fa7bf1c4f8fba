// One line of the output window, and the event that carries it there.
//
// The error centre delivers every line to the registered handler as a
// COutputMessageEvent (a wxThreadEvent, since wxBase has no command event)
// of type EVT_OUTPUT_MESSAGE whose id is
// WM_OUTPUT_MESSAGE (WM_USER+300) and whose int is the request (the old
// wParam): 0 insert, 1 replace the selected line, 4..7 clear page 1..4. The
// event carries its own copy of the record, so it stays valid however long
// the window takes.
#pragma once
#include <wx/event.h>
#include <wx/string.h>

#include "platform/base/EventIds.h"

enum EnumErrorDisplayPage {
  PAGE_COMMUNICATION = 1,
  PAGE_COMPILE = 2,
  PAGE_CONVERSION = 3,
  PAGE_FIND = 4,
};

// Requests of the output message event.
constexpr int OUTPUT_INSERT = 0;
constexpr int OUTPUT_REPLACE = 1;
constexpr int OUTPUT_CLEAR_PAGE1 = 4;  // + page - 1 for pages 1..4

struct tagErrorMessage {
  wxString strCode;      // "E...", "W..."; empty for a plain line
  wxString strFilePath;  // program file the line refers to, or empty
  wxString strText;      // the line as shown
  // Where a coded line belongs ("MAIN, line 5"): the centre puts it between
  // the code and the text.
  wxString strPlace;
  int nPage = PAGE_COMPILE;
  // Set by some senders: the variant of a coded text (the number of
  // parameter pairs of a controller command result), 2 for verifier errors.
  int nSenderMark = 0;
  int nLocateKind = -1;  // 0 LD cell, 1/2 SFC element and cell, 3 text line, 4 retentive ranges
  int nIndex = 0;        // position in its page, set by the error centre
  int nSFCRow = -1;
  int nSFCCol = -1;
  int nLDRow = -1;
  int nLDCol = -1;
  int nLine = -1;
};

class COutputMessageEvent : public wxThreadEvent {
 public:
  COutputMessageEvent(int request, const tagErrorMessage& message);
  int GetRequest() const { return GetInt(); }
  const tagErrorMessage& GetMessageRecord() const { return m_message; }
  // A deep copy, safe to hand to another thread.
  wxEvent* Clone() const override;

 private:
  tagErrorMessage m_message;
};

wxDECLARE_EVENT(EVT_OUTPUT_MESSAGE, COutputMessageEvent);
