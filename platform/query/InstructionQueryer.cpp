// IInstructionQueryer answered from a parsed instruction set.
#include "platform/query/InstructionQueryer.h"

#include <unordered_set>

#include "platform/query/IInstructionQueryer.h"
#include "platform/query/InstructionSetData.h"

namespace {

// An operand path is this prefix, a stored name and the suffix below; DefinitionOfOperandPath
// strips both to get the name back.
constexpr const char* kInstructionPrefix = "//INSTRUCTION_DESC/INSTRUCTION/";
constexpr const char* kOperandSuffix = "/operand";

// Ladder element kinds that the LD editor cannot place from its tree: the
// block lines (ANB, ORB in the data) and the words without a ladder element.
constexpr uint32_t kHorizontalLine = 7;
constexpr uint32_t kVerticalLine = 8;
// GetInstructionKind passes this value on as it is, with a true result, for a known word that has
// no ladder element.
constexpr uint32_t kNoLadderElement = 9999;
// The structural words that are never placed as instructions.
constexpr uint32_t kStructuralScope = 65535;

// Only kEditorLD changes a result, in GetGroupMembers; any other editor value gives the unfiltered
// list.
enum { kEditorWizard = 0, kEditorLD = 1, kEditorIL = 2, kEditorSFC = 3 };

// Answers from the shared, read-only instruction set. Display names (strName) may repeat across
// definitions, so the methods differ in whether they search by display name or by stored name
// (strElemName).
class CInstructionQueryer final : public IInstructionQueryer {
 public:
  explicit CInstructionQueryer(std::shared_ptr<const CInstructionSetData> data)
      : m_data(std::move(data)) {}

  bool GetInstructionNames(wxArrayString* names) override {
    if (!names) return false;
    names->Clear();
    std::unordered_set<std::string> seen;
    for (const tagInstructionDef& def : m_data->definitions) {
      // insert() reports whether the name was new, so definitions sharing a display name give one
      // entry, at the place of the first.
      if (seen.insert(def.strName.utf8_string()).second) names->Add(def.strName);
    }
    return true;
  }

  // The outputs are cleared before the path is resolved, so a failed call leaves them empty.
  // Element i of both vectors belongs to operand i. An instruction without operands succeeds with
  // empty vectors.
  bool GetOperandTypes(const wxString& operandPath, std::vector<uint32_t>* kindMasks,
                       std::vector<uint32_t>* indexMasks) override {
    if (kindMasks) kindMasks->clear();
    if (indexMasks) indexMasks->clear();
    const tagInstructionDef* def = DefinitionOfOperandPath(operandPath);
    if (!def) return false;
    for (const tagInstructionOperand& op : def->operands) {
      if (kindMasks) kindMasks->push_back(op.dwInputType);
      if (indexMasks) indexMasks->push_back(op.dwInputTypeZ);
    }
    return true;
  }

  bool GetOperandDescs(const wxString& operandPath, wxArrayString* descs) override {
    if (descs) descs->Clear();
    const tagInstructionDef* def = DefinitionOfOperandPath(operandPath);
    if (!def) return false;
    if (descs) {
      for (const tagInstructionOperand& op : def->operands) descs->Add(op.strDesc);
    }
    return true;
  }

  // The path picks the group list and the id picks the group in it; an unknown path or id gives
  // false with an empty list. Members come back as stored names, not display names.
  bool GetGroupMembers(const wxString& xpath, int groupId, wxArrayString* members,
                       int editor) override {
    if (!members) return false;
    members->Clear();
    const std::vector<tagInstructionGroup>* groups = GroupsOfPath(xpath);
    if (!groups) return false;
    // Wizard group 0 stands for every application instruction: all members of
    // the other wizard groups.
    if (groups == &m_data->functionGroups && groupId == 0 && FindGroup(*groups, 0)) {
      // An instruction may sit in several groups; it is kept only where it first occurs, so groups
      // holding A, B and B, C give A, B, C. The merge happens only if the data defines a group 0,
      // and the editor has no effect on it.
      std::unordered_set<std::string> seen;
      for (const tagInstructionGroup& group : *groups) {
        for (const tagInstructionGroupMember& member : group.members) {
          if (seen.insert(member.strElemName.utf8_string()).second)
            members->Add(member.strElemName);
        }
      }
      return true;
    }
    const tagInstructionGroup* group = FindGroup(*groups, groupId);
    if (!group) return false;
    // GroupsOfPath returns the address of one of the data's own lists, so comparing pointers tells
    // which list was asked for. The ladder filter applies to the instruction tree alone, not to
    // the SFC or wizard groups.
    const bool ladderOnly = groups == &m_data->treeGroups && editor == kEditorLD;
    for (const tagInstructionGroupMember& member : group->members) {
      if (ladderOnly && !IsLadderElement(member.strElemName)) continue;
      members->Add(member.strElemName);
    }
    return true;
  }

  // When both outputs are given, ids and captions run in parallel, one pair per group in stored
  // order.
  bool GetGroups(const wxString& xpath, std::vector<int>* ids, wxArrayString* captions) override {
    if (ids) ids->clear();
    if (captions) captions->Clear();
    const std::vector<tagInstructionGroup>* groups = GroupsOfPath(xpath);
    if (!groups) return false;
    for (const tagInstructionGroup& group : *groups) {
      if (ids) ids->push_back(group.nId);
      if (captions) captions->Add(group.strCaption);
    }
    return true;
  }

  bool GetGroupCaption(const wxString& xpath, int groupId, wxString* caption) override {
    const std::vector<tagInstructionGroup>* groups = GroupsOfPath(xpath);
    // An unknown path yields no list, so the group search is skipped and both failures end in the
    // same test below.
    const tagInstructionGroup* group = groups ? FindGroup(*groups, groupId) : nullptr;
    if (!group) return false;
    if (caption) *caption = group->strCaption;
    return true;
  }

  // Unlike GetInstructionNames, this keeps every definition, including those sharing a display
  // name, so entry i matches definition i. The display name is put in upper case while the stored
  // name is left as it is.
  bool GetAllCommands(std::vector<NewCommand>* commands) override {
    if (!commands) return false;
    commands->clear();
    commands->reserve(m_data->definitions.size());
    for (const tagInstructionDef& def : m_data->definitions) {
      NewCommand command;
      command.strElemName = def.strElemName;
      command.strName = def.strName.Upper();
      command.dwInsType = def.dwInsType;
      command.dwElemType = def.dwElemType;
      command.dwScope = def.dwScope;
      // Structural words (SBR, END, ...) are refused wherever they are placed.
      command.dwOffer = def.dwScope == kStructuralScope ? 0 : 1;
      command.dwCode = def.dwCode;
      for (const tagInstructionOperand& op : def.operands) {
        // The five values are passed by position, so their order here has to follow NewOperand.
        command.operands.push_back(
            NewOperand{op.strDesc, op.dwDataType, op.dwIOType, op.dwInputType, op.dwInputTypeZ});
      }
      commands->push_back(std::move(command));
    }
    return true;
  }

  // Accepts a display name or a stored name, in the order FindByNameOrElement tries them. On
  // failure the output is untouched, so a default set by the caller survives.
  bool GetInstructionKind(const wxString& name, int* kind) override {
    const tagInstructionDef* def = FindByNameOrElement(name);
    if (!def) return false;
    if (kind) *kind = static_cast<int>(def->dwElemType);
    return true;
  }

  bool GetOperandLimits(const wxString& storedName, int index, int* upper, int* lower,
                        int* flags) override {
    const tagInstructionDef* def = m_data->FindByElemName(storedName);
    // The index is zero-based: with three operands, 0 to 2 are accepted, while -1 and 3 fail
    // without touching the outputs.
    if (!def || index < 0 || static_cast<size_t>(index) >= def->operands.size()) return false;
    const tagInstructionOperand& op = def->operands[static_cast<size_t>(index)];
    if (upper) *upper = op.nValueMax;
    if (lower) *lower = op.nValueMin;
    if (flags) *flags = static_cast<int>(op.dwDataType);
    return true;
  }

  // The description comes from the tree groups' members, not from the definitions, so a name that
  // appears only in the SFC or wizard groups gives false. The first match wins.
  bool GetInstructionDesc(const wxString& storedName, wxString* desc) override {
    for (const tagInstructionGroup& group : m_data->treeGroups) {
      for (const tagInstructionGroupMember& member : group.members) {
        if (member.strElemName == storedName) {
          if (desc) *desc = member.strDesc;
          return true;
        }
      }
    }
    return false;
  }

  void Release() override { delete this; }

  int GetElemDataType(int kind) override {
    for (const tagCastType& cast : m_data->castTypes) {
      // Comparing as signed 64-bit values keeps a negative kind negative instead of turning it
      // into a large unsigned number.
      if (static_cast<int64_t>(cast.dwType) == kind) return static_cast<int>(cast.dwDataType);
    }
    return 0;
  }

  int GetElemDataType(const wxString& registerName) override {
    for (const tagCastType& cast : m_data->castTypes) {
      // The false argument makes the comparison ignore case, so "sd" finds "SD".
      if (cast.strName.IsSameAs(registerName, false)) return static_cast<int>(cast.dwDataType);
    }
    return 0;
  }

 private:
  // Being private, the destructor leaves Release() as the way to free the object.
  ~CInstructionQueryer() override = default;

  // "//INSTRUCTION_DESC/INSTRUCTION/<element>/operand" -> that definition.
  const tagInstructionDef* DefinitionOfOperandPath(const wxString& path) const {
    wxString rest;
    // The first test leaves what follows the prefix in rest, and the second cuts the suffix from
    // it: "//INSTRUCTION_DESC/INSTRUCTION/LD12/operand" becomes "LD12/operand", then "LD12". A
    // path failing either test has no definition.
    if (!path.StartsWith(kInstructionPrefix, &rest) || !rest.EndsWith(kOperandSuffix, &rest))
      return nullptr;
    return m_data->FindByElemName(rest);
  }

  // The path is matched as a whole string, not evaluated as XPath. The returned pointer refers
  // into m_data, and GetGroupMembers relies on that identity.
  const std::vector<tagInstructionGroup>* GroupsOfPath(const wxString& xpath) const {
    if (xpath == "//INSTRUCTION_DESC/INSTRUCTTYPE/instruct") return &m_data->treeGroups;
    if (xpath == "//INSTRUCTION_DESC/SFCINSTRUCTTYPE/instruct") return &m_data->sfcGroups;
    if (xpath == "//INSTRUCTION_DESC/FUNCTYPE/function") return &m_data->functionGroups;
    return nullptr;
  }

  static const tagInstructionGroup* FindGroup(const std::vector<tagInstructionGroup>& groups,
                                              int id) {
    for (const tagInstructionGroup& group : groups) {
      if (group.nId == id) return &group;
    }
    return nullptr;
  }

  bool IsLadderElement(const wxString& elemName) const {
    const tagInstructionDef* def = m_data->FindByElemName(elemName);
    // A member without a definition counts as not placeable and drops out of the LD list.
    if (!def) return false;
    return def->dwElemType != kHorizontalLine && def->dwElemType != kVerticalLine &&
           def->dwElemType != kNoLadderElement;
  }

  // A mnemonic as written ("LD<>", "mov") or a stored element name ("LD12").
  const tagInstructionDef* FindByNameOrElement(const wxString& name) const {
    // The spelling as given is tried first, as a display name and then as a stored name, so an
    // exact match beats one found by changing case.
    if (const tagInstructionDef* def = m_data->FindFirstByName(name)) return def;
    if (const tagInstructionDef* def = m_data->FindByElemName(name)) return def;
    const wxString upper = name.Upper();
    // A name already in upper case would only repeat the two failed searches. For "mov" the search
    // goes on with "MOV".
    if (upper == name) return nullptr;
    if (const tagInstructionDef* def = m_data->FindFirstByName(upper)) return def;
    return m_data->FindByElemName(upper);
  }

  std::shared_ptr<const CInstructionSetData> m_data;
};

}  // namespace

// The methods use the data without checking it, so a null pointer is stopped here and no queryer
// is made.
IInstructionQueryer* g_fNewInstructionQueryer(std::shared_ptr<const CInstructionSetData> data) {
  if (!data) return nullptr;
  return new CInstructionQueryer(std::move(data));
}
