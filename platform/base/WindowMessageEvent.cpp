/*
 * Packs a message number and two values into one event, which is either handled before the call
 * returns or queued for later.
 */
#include "platform/base/WindowMessageEvent.h"

wxDEFINE_EVENT(EVT_WINDOW_MESSAGE, CWindowMessageEvent);

CWindowMessageEvent::CWindowMessageEvent(int message, int wParam, long lParam)
    : wxThreadEvent(EVT_WINDOW_MESSAGE, message) {
  SetInt(wParam);
  SetExtraLong(lParam);
}

bool g_fSendWindowMessage(wxEvtHandler* target, int message, int wParam, long lParam) {
  if (!target) return false;
  CWindowMessageEvent event(message, wParam, lParam);
  return target->ProcessEvent(event);
}

void g_fPostWindowMessage(wxEvtHandler* target, int message, int wParam, long lParam) {
  // The queue takes ownership of the event and deletes it after handling.
  if (target) target->QueueEvent(new CWindowMessageEvent(message, wParam, lParam));
}
