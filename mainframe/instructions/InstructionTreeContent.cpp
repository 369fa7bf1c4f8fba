/*
 * Builds the groups and members the instruction tree shows, and maps group ids to icons and view
 * kinds to tree types. The queryer delivers ids, captions and member texts for one of two paths,
 * the chart having its own. Member names outside the chart are converted to their shown form,
 * while descriptions stay as delivered. Splitting name from description depends on the parenthesis
 * of the current interface language.
 */
#include "mainframe/instructions/InstructionTreeContent.h"

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/MnemonicForm.h"
#include "platform/query/IInstructionQueryer.h"

namespace {
const char kInstructionGroups[] = "//INSTRUCTION_DESC/INSTRUCTTYPE/instruct";
const char kChartGroups[] = "//INSTRUCTION_DESC/SFCINSTRUCTTYPE/instruct";
}  // namespace

// The position is the meaning: entry 0 is the plain drawing, entries 1 to 26 belong to ids 2 to
// 27, and the last, 27, is the chart's. Inserting or reordering entries shifts the result of
// g_fInstructionGroupIconIndex.
const std::vector<const char*>& g_fInstructionGroupIcons() {
  // Plain first, then the groups of the models by id, 2 to 27, then the chart's.
  static const std::vector<const char*> icons = {
      "instruction-group-other",           "instruction-group-basic",
      "instruction-group-timing",          "instruction-group-program-control",
      "instruction-group-sfc",             "instruction-group-data-transfer",
      "instruction-group-integer-math",    "instruction-group-real-math",
      "instruction-group-accumulator",     "instruction-group-word-logic",
      "instruction-group-shift-rotate",    "instruction-group-bit-logic",
      "instruction-group-high-speed-io",   "instruction-group-control-calculation",
      "instruction-group-external-equipment", "instruction-group-clock",
      "instruction-group-compare-time",    "instruction-group-compare-contact",
      "instruction-group-data-convert",    "instruction-group-word-contact",
      "instruction-group-communication",   "instruction-group-drive",
      "instruction-group-data-check",      "instruction-group-locating",
      "instruction-group-data-processing", "instruction-group-data-block",
      "instruction-group-string",          "instruction-group-chart",
  };
  return icons;
}

std::size_t g_fInstructionGroupIconIndex(int type, int groupId) {
  constexpr int kFirstGroup = 2, kLastGroup = 27;
  const std::size_t chart = g_fInstructionGroupIcons().size() - 1;
  if (type == TREE_TYPE_SFC) return chart;
  if (groupId < kFirstGroup || groupId > kLastGroup) return 0;
  // Id 2 gives entry 1 and id 27 gives entry 26; ids such as 1 or 28 were already sent to entry 0.
  return static_cast<std::size_t>(groupId - kFirstGroup + 1);
}

// The two numberings differ, so a cast will not do: view kind 0 is IL, but TREE_TYPE_IL is 2.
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
  // "LD<>(Compare ...)" yields "LD<>"; a text without the parenthesis comes back whole.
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
  // Stops at the shorter list, so an id without a caption is dropped.
  for (size_t i = 0; i < ids.size() && i < captions.size(); ++i) {
    tagInstructionTreeGroup group;
    group.nId = ids[i];
    group.caption = captions[i];
    wxArrayString members;
    queryer->GetGroupMembers(path, ids[i], &members, type);
    for (const wxString& member : members) {
      if (type == TREE_TYPE_SFC) {
        group.members.Add(member);
        continue;
      }
      // The position refers to the unconverted member, so the description is cut from member, not
      // from name, whose length may change. For "LD<>(Compare ...)" it is 4: "LD<>" is converted
      // and "(Compare ...)" is appended unchanged.
      const int at = member.Find(parenthesis);
      wxString name = at == wxNOT_FOUND ? member : member.Left(at);
      g_fConvertString(name, CONVERT_TO_SHOWN);
      group.members.Add(at == wxNOT_FOUND ? name : name + member.Mid(at));
    }
    groups.push_back(std::move(group));
  }
  return groups;
}
