// The project tree's decisions apart from the control: node kinds, the
// order of program units, which commands a node enables, which menu it gets,
// and the checks of a new label.
#pragma once
#include <wx/string.h>

enum EnumTreeNode {
  NODE_NONE,
  NODE_ROOT,
  NODE_PROGRAM_BLOCK,
  NODE_GVT,
  NODE_DATABLOCK,
  NODE_SYSBLOCK,
  NODE_SYSBLOCK_PAGE,
  NODE_CROSSREF_PARENT,
  NODE_CROSSREF,
  NODE_USAGE,
  NODE_MONITOR_PARENT,
  NODE_TRAJECTORY_PARENT,
  NODE_TRAJECTORY,
  NODE_CONNECTION,
  NODE_SERIAL,
  NODE_USB,
  NODE_SOCKET,
  NODE_GUIDE,
  NODE_PROGRAM,      // a program unit's record
  NODE_MONITOR_TABLE  // a monitoring table's record
};

// Tree commands.
constexpr int ID_TREE_OPEN = 32920;
constexpr int ID_TREE_ADD_SUBPROGRAM = 32921;
constexpr int ID_TREE_ADD_INTERRUPT = 32922;
constexpr int ID_TREE_DELETE = 32923;
constexpr int ID_TREE_PROPERTY = 32925;
constexpr int ID_TREE_ADD_MONITOR_TABLE = 33072;
constexpr int ID_TREE_RENAME = 33073;
constexpr int ID_TREE_CRYPT = 33086;
constexpr int ID_TREE_SAVE_PROJECT = 32861;
constexpr int ID_TREE_SAVE_PROJECT_AS = 32862;
constexpr int ID_TREE_CLOSE_PROJECT = 32860;

constexpr int kMaxMonitorTables = 8;
constexpr int kMaxLabelLength = 128;

// Images of bitmap 156 by role (2 main, 3 subprogram, 5 interrupt, 16 encrypted).
int g_fProgramImage(int role, bool encrypted);

// Program units sort by role (main, subprogram, interrupt) and then by name
// without regard to case. Negative, zero, positive as usual.
int g_fCompareProgramUnits(int roleA, const wxString& nameA, int roleB, const wxString& nameB);

struct tagTreeState {
  bool actionPending = false;
  bool monitoring = false;
  bool onlineEditing = false;
  bool Busy() const { return actionPending || monitoring || onlineEditing; }
};

// What the tree knows of the selected node.
struct tagTreeSelection {
  EnumTreeNode node = NODE_NONE;
  bool recordExists = false;  // the node's item data names a record
  int fileType = -1;
  int role = 3;
};

bool g_fIsTreeCommandEnabled(int commandId, const tagTreeSelection& selection,
                             const tagTreeState& state);
// The context menu of a node, 0 for none.
int g_fTreeContextMenu(EnumTreeNode node, bool isInputPointPage);

// The message of a refused new label (63158 invalid, 63159 empty, 63160 a
// file exists at the new path); 0 when the name may be taken.
int g_fCheckNewLabel(const wxString& name, bool fileExistsAtNewPath);
