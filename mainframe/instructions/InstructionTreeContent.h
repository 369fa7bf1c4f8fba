// What the instruction tree shows for an editor language: the model's
// instruction groups with their members, names in the form the user reads.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

class IInstructionQueryer;

// Languages the tree shows: nothing, ladder, instruction list, chart.
enum EnumInstructionTreeType {
  TREE_TYPE_NONE = 0,
  TREE_TYPE_LD = 1,
  TREE_TYPE_IL = 2,
  TREE_TYPE_SFC = 3,
};

// The tree type of an active view kind (numbered as the file types: 0 IL,
// 1 LD, 2 SFC); TREE_TYPE_NONE for tables and no view.
int g_fInstructionTreeType(int viewKind);

struct tagInstructionTreeGroup {
  int nId = 0;  // the model's group id
  wxString caption;
  wxArrayString members;  // "LD<>(Compare ...)": shown name, then the description
};

// The drawings of the groups (resources/icons, names without ".svg"); the
// first is the plain one of a group the program does not know.
const std::vector<const char*>& g_fInstructionGroupIcons();
// Which of them a group of a tree type shows: each group its own.
std::size_t g_fInstructionGroupIconIndex(int type, int groupId);

// Empty without a queryer or for TREE_TYPE_NONE.
std::vector<tagInstructionTreeGroup> g_fInstructionTreeContent(IInstructionQueryer* queryer, int type);

// "（" in the Chinese interface, "(" otherwise.
wxString g_fGetLeftParenthesis();

// An item's instruction name: its text up to the left parenthesis.
wxString g_fInstructionItemName(const wxString& itemText);
