/*
 * Turns a connected flag into a text id and posts it for the link-state pane as WM_LINK_STATUS.
 */
#include "linksettings/logic/LinkStatusPost.h"

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"

void g_fPostConnectState(wxEvtHandler* window, bool connected) {
  g_fPostWindowMessage(window, WM_LINK_STATUS, kLinkStatePane, connected ? kTextConnected : kTextUnconnected);
}
