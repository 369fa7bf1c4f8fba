// The connection-state notice the link settings post to the main window:
// WM_LINK_STATUS (160, 161 "Connected" or 162 "Unconnected").
#pragma once

class wxEvtHandler;

constexpr int kLinkStatePane = 160;
constexpr int kTextConnected = 161;
constexpr int kTextUnconnected = 162;

void g_fPostConnectState(wxEvtHandler* window, bool connected);
