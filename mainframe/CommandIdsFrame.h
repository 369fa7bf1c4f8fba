// Command and control ids of the main frame, with the numbers the menus,
// toolbars and accelerators have always used.
#pragma once

// An id that g_fShellCommandRule switches on must differ from every other one there, since equal
// case labels do not compile. The numbers follow no order, so look through the whole list before
// adding one.
constexpr int ID_NEW_PROJECT = 32858;
constexpr int ID_OPEN_PROJECT = 32859;
constexpr int ID_CLOSE_PROJECT = 32860;
constexpr int ID_SAVE_PROJECT = 32861;
constexpr int ID_SAVE_PROJECT_AS = 32862;
constexpr int ID_SAVE_ALL = 33008;
constexpr int ID_FILE_CLOSE_DOC = 57602;
constexpr int ID_FILE_SAVE_DOC = 57603;
constexpr int ID_CLOSE_ALL = 32989;
constexpr int ID_CLOSE_ALL_HOLD_CURRENT = 33015;
constexpr int ID_APP_EXIT_FRAME = 57665;
constexpr int ID_FILE_EXPORT = 33032;
constexpr int ID_FILE_IMPORT = 33031;
constexpr int ID_OPTIONS = 33022;
constexpr int ID_INSTRUCTION_WIZARD = 33019;
constexpr int ID_FIND = 57636;
constexpr int ID_REPLACE = 57641;
constexpr int ID_GOTO = 32866;
constexpr int ID_FIND_IN_PROJECT = 33097;
// Shares its rule with ID_INDICATOR_OVR, but not the outcome without an editor view: the command
// then has no rule, while the indicator is disabled.
constexpr int ID_TOGGLE_OVERWRITE = 33098;
constexpr int ID_SYMBOL_ADDRESSING = 32938;
// The first and last of seven consecutive ids, 32874 to 32880. The next number, 32881, is already
// ID_PLC_UPLOAD, so the range cannot grow upwards.
constexpr int ID_ZOOM_FIRST = 32874;  // 50%
constexpr int ID_ZOOM_LAST = 32880;   // 200%
constexpr int ID_ZOOM_BOX = 32997;
// Copy, Cut and Paste of the editors.
constexpr int ID_EDIT_COPY = 57634;
// The numbers of Copy, Cut and Paste also stand as plain literals in kPendingFeatureCommands, so a
// change here has to be made there too.
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_VIEW_PROJECT_PANE = 32803;
constexpr int ID_VIEW_INSTRUCTION_PANE = 33037;
constexpr int ID_VIEW_OUTPUT_PANE = 32804;
constexpr int ID_HIDE_OUTPUT_PANE = 32974;
constexpr int ID_TOOLBAR_STANDARD = 59392;
constexpr int ID_TOOLBAR_BOOKMARK = 32959;
constexpr int ID_TOOLBAR_COMPILE = 32854;
constexpr int ID_TOOLBAR_PLC = 32972;
constexpr int ID_TOOLBAR_LADDER = 32917;
constexpr int ID_TOOLBAR_SFC = 33011;
constexpr int ID_TOOLBAR_ZOOM = 33016;
// Ten ids, 32793 to 32802, which g_fShellCommandRule tests as a range and disables.
// ID_VIEW_PROJECT_PANE follows directly at 32803, so there is no room for an eleventh.
constexpr int ID_USER_TOOLBAR_FIRST = 32793;
constexpr int ID_USER_TOOLBAR_LAST = 32802;
constexpr int ID_RESET_LAYOUT = 32770;
// This number and that of ID_HELP_TOPIC are repeated as literals in kPendingFeatureCommands.
constexpr int ID_WINDOW_MANAGEMENT = 32823;
constexpr int ID_HELP_TOPIC = 33052;
constexpr int ID_STATUS_BAR = 59393;
constexpr int ID_INDICATOR_CONNECT = 160;
constexpr int ID_INDICATOR_MODEL = 145;
constexpr int ID_INDICATOR_ADDRESS = 144;
constexpr int ID_INDICATOR_SCAN = 143;
constexpr int ID_INDICATOR_LINK = 135;
constexpr int ID_INDICATOR_RUN = 62752;
constexpr int ID_INDICATOR_OVR = 59140;
constexpr int ID_INDICATOR_POS = 59139;
constexpr int ID_CLOSE_COMM_PORT = 33171;
constexpr int ID_COMPILE = 32992;
constexpr int ID_COMPILE_ALL = 32993;
// The three languages follow the order of the view kinds, 0 for IL, 1 for LD and 2 for SFC, but
// the rules compare each pair explicitly and do not calculate one from the other.
constexpr int ID_VIEW_IL = 32867;
constexpr int ID_VIEW_LD = 32868;
constexpr int ID_VIEW_SFC = 32869;
constexpr int ID_PROGRAM_COMPARE = 32883;

// Serial link settings and the modem (mainframe/LinkSettingsCommands.cpp).
constexpr int ID_SERIAL_CONFIG = 33169;
constexpr int ID_SOCKET_CONFIG = 33166;
constexpr int ID_USB_CONFIG = 33175;
constexpr int ID_SERIAL_CONFIG_OFFLINE = 32892;  // on no menu: only while nothing runs
// The three modem commands share one rule: they need the real controller's link interface.
constexpr int ID_MODEM_DIAL = 33088;
constexpr int ID_MODEM_HANG_UP = 33090;
constexpr int ID_MODEM_INITIALISE = 33106;

// Controller transfers.
constexpr int ID_PLC_DOWNLOAD = 32882;
constexpr int ID_PLC_UPLOAD = 32881;
constexpr int ID_PLC_INFO = 32889;
constexpr int ID_PLC_CLOCK = 32890;
constexpr int ID_DATABLOCK_FROM_RAM = 33024;
// The three password commands need no open project; only monitoring disables them.
constexpr int ID_DOWNLOAD_PASSWORD = 33100;
constexpr int ID_UPLOAD_PASSWORD = 33101;
constexpr int ID_MONITOR_PASSWORD = 33102;

// Controller commands, passwords and storage card.
constexpr int ID_PLC_RUN = 32843;
constexpr int ID_PLC_STOP = 32844;
constexpr int ID_PLC_RESET = 32888;
constexpr int ID_RESTORE_DEFAULT_CONFIG = 33009;
constexpr int ID_CLEAR_ELEM_VALUES = 32885;
constexpr int ID_CLEAR_PROGRAM = 32886;
constexpr int ID_CLEAR_DATABLOCK = 32978;
constexpr int ID_FORMAT_PLC = 32887;
constexpr int ID_POWEROFF_CLEAR = 33139;
constexpr int ID_CLEAR_PLC_ERROR = 33071;
constexpr int ID_CLEAR_DRIVE_ERROR = 33116;
constexpr int ID_READ_PLC_BAUD = 33108;
constexpr int ID_CLEAR_LOCAL_PASSWORD = 33051;
// Unlike the password commands above, the card commands also need an open project whose model
// supports a card.
constexpr int ID_CARD_DOWNLOAD_PASSWORD = 63316;
constexpr int ID_CARD_UPLOAD_PASSWORD = 63317;
constexpr int ID_CARD_SAVE = 33142;
constexpr int ID_CARD_LOAD = 33143;
constexpr int ID_CARD_FORMAT = 33155;

// Monitoring and online editing.
constexpr int ID_MONITOR = 32893;
constexpr int ID_ONLINE_EDIT = 32899;
// Update check, firmware and the controller model.
constexpr int ID_CHECK_UPDATE_ONLINE = 33178;
constexpr int ID_FIRMWARE_UPDATE = 33130;
constexpr int ID_CHANGE_PLC_TYPE = 33104;
