/*
 * Decides what the project tree shows and permits, without touching the control itself. Each
 * function works only from its arguments: the caller describes the selected node and the program's
 * state, and gets back an image index, a sort order, a yes or no, a menu number or a message
 * number. Nothing is stored between calls, so the answers hold only for the moment they were
 * asked.
 */
#include "app/tree/TreeRules.h"

#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"

int g_fProgramImage(int role, bool encrypted) {
  // Protection outranks the role: an encrypted main program gets 16, not 2.
  if (encrypted) return 16;
  switch (role) {
    case 0: return 2;
    case 1: return 3;
    default: return 5;
  }
}

int g_fCompareProgramUnits(int roleA, const wxString& nameA, int roleB, const wxString& nameB) {
  if (roleA != roleB) return roleA < roleB ? -1 : 1;
  return nameA.CmpNoCase(nameB);
}

bool g_fIsTreeCommandEnabled(int id, const tagTreeSelection& sel, const tagTreeState& state) {
  switch (id) {
    case ID_TREE_OPEN:
      // A trajectory node opens even without a file record; other nodes need one.
      if (sel.node == NODE_TRAJECTORY) return true;
      return sel.node != NODE_NONE && sel.recordExists;
    case ID_TREE_ADD_SUBPROGRAM:
    case ID_TREE_ADD_INTERRUPT:
      if (state.Busy()) return false;
      return sel.node == NODE_NONE || sel.node == NODE_PROGRAM_BLOCK;
    case ID_TREE_DELETE:
      if (state.actionPending || !sel.recordExists) return false;
      // A monitoring table may be deleted during monitoring or online editing, but not while an
      // action is pending.
      if (sel.fileType == FILE_TYPE_MONITOR) return true;
      if (sel.fileType == FILE_TYPE_CROSSREF || sel.fileType == FILE_TYPE_USAGE ||
          sel.fileType == FILE_TYPE_TRAJECTORY)
        return false;
      return !state.monitoring && !state.onlineEditing;
    case ID_TREE_PROPERTY:
      if (sel.node == NODE_NONE) return false;
      if (sel.node == NODE_ROOT) return !state.Busy();
      // Role 3 is also the default of a selection without a record.
      return sel.recordExists && sel.role != 3;
    case ID_TREE_ADD_MONITOR_TABLE:
    case ID_TREE_RENAME:
      return true;
    case ID_TREE_CRYPT:
      if (state.Busy()) return false;
      return sel.recordExists && (sel.role == 0 || sel.role == 1 || sel.role == 2);
    case ID_TREE_SAVE_PROJECT:
    case ID_TREE_SAVE_PROJECT_AS:
    case ID_TREE_CLOSE_PROJECT:
      return !state.Busy();
    default:
      return false;
  }
}

int g_fTreeContextMenu(EnumTreeNode node, bool isInputPointPage) {
  switch (node) {
    case NODE_ROOT: return 346;
    case NODE_PROGRAM_BLOCK: return 347;
    case NODE_GVT:
    case NODE_DATABLOCK:
    case NODE_CROSSREF:
    case NODE_USAGE:
    case NODE_TRAJECTORY: return 349;
    case NODE_MONITOR_PARENT: return 375;
    case NODE_MONITOR_TABLE: return 376;
    case NODE_SYSBLOCK_PAGE: return isInputPointPage ? 348 : 0;
    case NODE_SYSBLOCK:
    case NODE_CONNECTION:
    case NODE_SERIAL:
    case NODE_GUIDE:
    case NODE_CROSSREF_PARENT:
    case NODE_TRAJECTORY_PARENT:
    case NODE_NONE: return 0;
    default: return 348;  // program units, the USB and socket nodes
  }
}

int g_fCheckNewLabel(const wxString& name, bool fileExistsAtNewPath) {
  // Emptiness is tested first so that an empty name gets its own message, 63159, rather than the
  // one for an invalid name.
  if (name.empty()) return 63159;
  if (!g_fIsValidSBRName(name)) return 63158;
  if (fileExistsAtNewPath) return 63160;
  return 0;
}
