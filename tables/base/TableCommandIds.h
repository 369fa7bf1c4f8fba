// Command ids the table views share (the class library's standard ids and
// the program's row commands), so the views of one build batch name them once.
#pragma once

inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_EDIT_CLEAR = 57632;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_FIND = 57636;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_REPLACE = 57641;
inline constexpr int ID_EDIT_SELECT_ALL = 57642;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
inline constexpr int ID_EDIT_GOTO = 32866;
inline constexpr int ID_INSERT_ROW = 32864;
inline constexpr int ID_DELETE_ROW = 32865;
inline constexpr int ID_APPEND_ROW = 33013;
inline constexpr int ID_INSERT_NODE = 34000;
inline constexpr int ID_INDICATOR_POSITION = 59139;
inline constexpr int IDS_XLS_FILTER = 63683;  // "Spreadsheet files (*.xls)|*.xls"
