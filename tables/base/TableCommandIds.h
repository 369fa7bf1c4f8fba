// The command ids the table views answer, shared by their sources (which
// may be compiled together).
#pragma once

namespace tablecmd {
inline constexpr int ID_FILE_PRINT = 57607, ID_FILE_PRINT_PREVIEW = 57609, ID_EDIT_CLEAR = 57632,
                     ID_EDIT_COPY = 57634, ID_EDIT_CUT = 57635, ID_EDIT_FIND = 57636, ID_EDIT_PASTE = 57637,
                     ID_EDIT_REPLACE = 57641, ID_EDIT_SELECT_ALL = 57642, ID_EDIT_UNDO = 57643,
                     ID_EDIT_REDO = 57644, ID_EDIT_GOTO = 32866, ID_INSERT_ROW = 32864, ID_DELETE_ROW = 32865,
                     ID_APPEND_ROW = 33013, ID_INSERT_NODE = 34000, ID_COPY_FILL = 33083,
                     ID_SEQUENCE_FILL = 33082, ID_WRITE_SELECTED = 32966, ID_WRITE_ALL = 33017, ID_FORCE = 32895,
                     ID_UNFORCE = 32896, ID_UNFORCE_ALL = 32897, ID_READ_ALL_FORCED = 32898,
                     ID_EXPORT_TABLE = 33095, ID_IMPORT_TABLE = 33096, ID_EXPORT_GVT = 33093,
                     ID_IMPORT_GVT = 33094, ID_INDICATOR_POSITION = 59139;
}  // namespace tablecmd
