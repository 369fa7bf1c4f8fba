// Event ids shared by every layer. The numbers are those of the messages the
// program has always used (WM_USER + N); windows bind wx events with these ids
// and the libraries post them, so sender and receiver agree on one table.
#pragma once

constexpr int WM_USER = 0x0400;

// Compiler library -> main frame (wParam 1 one file, 2 whole project; lParam 0 success).
constexpr int WM_COMPILE_FINISHED = WM_USER + 100;
// Firmware worker -> its dialog; download worker -> file download dialog;
// suggestion popup -> entry dialog. Same number, different receivers.
constexpr int WM_FIRMWARE_STATUS = WM_USER + 100;
constexpr int WM_DOWNLOAD_CHUNK = WM_USER + 100;
constexpr int WM_SUGGEST_SELECTED = WM_USER + 100;
// Converter -> main frame (wParam 0 success).
constexpr int WM_CONVERT_FINISHED = WM_USER + 101;
// Link library -> transfer progress dialog.
constexpr int WM_COMM_FILE_DONE = WM_USER + 106;
// Main frame -> ladder view after a whole-project compile.
constexpr int WM_LD_RESET_MARGIN = WM_USER + 108;
// Link settings dialogs -> main frame.
constexpr int WM_LINK_STATUS = WM_USER + 109;
// Link library -> transfer progress dialog.
constexpr int WM_COMM_PROGRESS = WM_USER + 110;
// Find/replace sheet -> main frame -> active view (wParam 0 find next, 1 replace, 2 go to line, 3 replace all).
constexpr int WM_FIND_REQUEST = WM_USER + 200;
// Link library -> main frame.
constexpr int WM_MONITOR_FAILED = WM_USER + 202;
constexpr int WM_ELEM_WRITE_RESULT = WM_USER + 203;
constexpr int WM_PLC_STATE_CHANGED = WM_USER + 204;
// Filter dialog -> its owner.
constexpr int WM_FILTER_APPLIED = WM_USER + 205;
constexpr int WM_MODEM_STATUS = WM_USER + 207;
constexpr int WM_SCAN_TIME = WM_USER + 208;
// Error centre -> output window (one message record per line).
constexpr int WM_OUTPUT_MESSAGE = WM_USER + 300;
constexpr int WM_SIM_CONNECT_RESULT = WM_USER + 500;
// Device search -> main frame.
constexpr int WM_DEVICE_SELECTED = WM_USER + 501;
constexpr int WM_CLOSE_LINK = WM_USER + 700;
// Update-information download worker -> main frame.
constexpr int WM_UPDATE_INFO_CHUNK = WM_USER + 3000;
