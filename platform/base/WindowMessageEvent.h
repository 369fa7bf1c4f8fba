// A message to a window: the libraries' and the frame's notices that carry
// two numbers (the old wParam and lParam), such as the end of a compile.
//
// One event type for all of them; the event's id is the message number of
// EventIds.h, so a receiver binds EVT_WINDOW_MESSAGE with the id it handles.
// It is a wxThreadEvent, so a worker thread may queue it safely.
#pragma once
#include <wx/event.h>

class CWindowMessageEvent : public wxThreadEvent {
 public:
  CWindowMessageEvent(int message, int wParam, long lParam);
  int GetMessage() const { return GetId(); }
  int GetWParam() const { return GetInt(); }
  long GetLParam() const { return GetExtraLong(); }
  wxEvent* Clone() const override { return new CWindowMessageEvent(*this); }
};

wxDECLARE_EVENT(EVT_WINDOW_MESSAGE, CWindowMessageEvent);

// Handles the message at once (the caller's thread must be the handler's).
bool g_fSendWindowMessage(wxEvtHandler* target, int message, int wParam, long lParam);
// Queues the message; safe from any thread. Nothing happens without a target.
void g_fPostWindowMessage(wxEvtHandler* target, int message, int wParam, long lParam);
