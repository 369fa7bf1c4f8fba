// What the main frame's source files share: pane names, the zoom steps and
// the program's application object.
#pragma once
#include <wx/app.h>
#include <wx/string.h>

#include "app/startup/WendralApp.h"

namespace mainframe_detail {

constexpr int IDS_CONNECTED = 161;
constexpr int IDS_MODEM_CONNECTED = 62848;
constexpr int IDS_PLC_RUNNING = 62855;
constexpr int IDS_PLC_STOPPED = 62856;
constexpr int IDS_NOT_AVAILABLE = 64201;
constexpr int IDS_UNCONNECTED_TEXT = 162;
constexpr int IDS_RUN = 63033;
inline constexpr int kZoomPercents[] = {50, 75, 100, 125, 150, 175, 200};

inline wxString PaneName(int id) { return wxString::Format("pane%d", id); }

// The program's application; null in test programs, which bring their own.
inline CWendralApp* App() { return dynamic_cast<CWendralApp*>(wxTheApp); }

}  // namespace mainframe_detail
