// The command and string numbers the table windows share, as the menus and
// resources give them. One definition, so table sources compiled in one
// batch never define them twice.
#pragma once

namespace table_cmd {
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_EDIT_CLEAR = 57632;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_FIND = 57636;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_REPLACE = 57641;
constexpr int ID_EDIT_SELECT_ALL = 57642;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;
constexpr int ID_EDIT_GOTO = 32866;
constexpr int ID_INSERT_ROW = 32864;
constexpr int ID_DELETE_ROW = 32865;
constexpr int ID_APPEND_ROW = 33013;
constexpr int ID_INSERT_NODE = 34000;
constexpr int ID_INDICATOR_POSITION = 59139;
constexpr int IDS_PROJECT_NAME = 63104;  // "Project name: "
constexpr int IDS_PROGRAM_NAME = 62813;  // "Program name: "
constexpr int IDS_XLS_FILTER = 63683;    // "Spreadsheet files (*.xls)|*.xls"
}  // namespace table_cmd
