#include "mainframe/instructions/InstructionTreeContent.h"

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/MnemonicForm.h"
#include "platform/query/IInstructionQueryer.h"

namespace {
const char kInstructionGroups[] = "//INSTRUCTION_DESC/INSTRUCTTYPE/instruct";
const char kChartGroups[] = "//INSTRUCTION_DESC/SFCINSTRUCTTYPE/instruct";
}  // namespace

int g_fInstructionTreeType(int viewKind) {
  switch (viewKind) {
    case 0: return TREE_TYPE_IL;
    case 1: return TREE_TYPE_LD;
    case 2: return TREE_TYPE_SFC;
    default: return TREE_TYPE_NONE;
  }
}

wxString g_fGetLeftParenthesis() {
  return g_fGetInterfaceLanguage() == 2052 ? wxString(wchar_t(0xFF08)) : wxString("(");
}

wxString g_fInstructionItemName(const wxString& itemText) {
  return itemText.BeforeFirst(g_fGetLeftParenthesis()[0]);
}

std::vector<tagInstructionTreeGroup> g_fInstructionTreeContent(IInstructionQueryer* queryer, int type) {
  std::vector<tagInstructionTreeGroup> groups;
  if (!queryer || type < TREE_TYPE_LD || type > TREE_TYPE_SFC) return groups;
  const wxString path = type == TREE_TYPE_SFC ? kChartGroups : kInstructionGroups;
  std::vector<int> ids;
  wxArrayString captions;
  if (!queryer->GetGroups(path, &ids, &captions)) return groups;
  const wxString parenthesis = g_fGetLeftParenthesis();
  for (size_t i = 0; i < ids.size() && i < captions.size(); ++i) {
    tagInstructionTreeGroup group;
    group.caption = captions[i];
    wxArrayString members;
    queryer->GetGroupMembers(path, ids[i], &members, type);
    for (const wxString& member : members) {
      if (type == TREE_TYPE_SFC) {
        group.members.Add(member);
        continue;
      }
      const int at = member.Find(parenthesis);
      wxString name = at == wxNOT_FOUND ? member : member.Left(at);
      g_fConvertString(name, CONVERT_TO_SHOWN);
      group.members.Add(at == wxNOT_FOUND ? name : name + member.Mid(at));
    }
    groups.push_back(std::move(group));
  }
  return groups;
}
