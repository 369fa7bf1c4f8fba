// Command ids the table views share (menus, toolbars and the context menu),
// with the numbers the program has always used.
#pragma once

constexpr int ID_FILE_PRINT = 57607, ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_EDIT_CLEAR = 57632, ID_EDIT_COPY = 57634, ID_EDIT_CUT = 57635, ID_EDIT_FIND = 57636,
              ID_EDIT_PASTE = 57637, ID_EDIT_REPLACE = 57641, ID_EDIT_SELECT_ALL = 57642,
              ID_EDIT_UNDO = 57643, ID_EDIT_REDO = 57644, ID_EDIT_GOTO = 32866;
constexpr int ID_INSERT_ROW = 32864, ID_DELETE_ROW = 32865, ID_APPEND_ROW = 33013, ID_INSERT_NODE = 34000;
constexpr int ID_INDICATOR_POSITION = 59139;

constexpr int IDS_XLS_FILTER = 63683;  // "Spreadsheet files (*.xls)|*.xls"
