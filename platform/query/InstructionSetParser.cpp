// Reads an instruction description into CInstructionSetData. The reading is
// strict: a definition with a missing or non-numeric field, an operand count
// that disagrees with operand_num, or a repeated element name refuses the
// whole text, since every editor and the compiler trust these numbers.
#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <unordered_set>

#include "platform/base/InterfaceLanguage.h"
#include "platform/query/InstructionQueryer.h"
#include "platform/query/InstructionSetData.h"

namespace {

wxString FromUtf8(const char* text) { return wxString::FromUTF8(text); }

// A failed read: the English and Chinese form of what is wrong.
struct ParseError {
  wxString english;
  wxString chinese;
};

// Also used for numbers outside a field's range, so the message covers absent, malformed and too
// large values alike.
ParseError Missing(const wxString& where, const char* what) {
  return {wxString::Format("%s: \"%s\" is missing or not a number.", where, what),
          wxString::Format(wxString::FromUTF8("%s：“%s”缺失或不是数字。"), where, what)};
}

// Decimal text of a value from 0 to 4294967295, blanks around it allowed.
std::optional<uint32_t> ParseUnsigned(const char* text) {
  while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n') ++text;
  // strtoull would accept a sign and wrap "-1" to a huge value, so the first character must be a
  // digit; this also refuses empty text.
  if (*text < '0' || *text > '9') return std::nullopt;
  // strtoull sets errno on overflow but does not clear it on success, so a stale value would
  // refuse good text.
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
  // The whole text must be used up: "12 " gives 12, "010" gives 10 because the base is fixed,
  // while "12a", "0x10" and "4294967296" give nothing.
  if (errno != 0 || *end != '\0' || value > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(value);
}

// An absent child and an empty one such as <code/> both give nothing; a caller that has to tell
// them apart tests for the child first.
std::optional<uint32_t> ChildNumber(const pugi::xml_node& node, const char* name) {
  const pugi::xml_node child = node.child(name);
  if (!child) return std::nullopt;
  return ParseUnsigned(child.child_value());
}

// Fills the data object it is given, section by section, and stops at the first error. What was
// read before the error stays in the object, so the caller has to drop it after a failure. One
// reader serves one text, because m_elemNames collects the names seen so far.
class CInstructionSetReader {
 public:
  explicit CInstructionSetReader(CInstructionSetData& data) : m_data(data) {}

  // Returns nothing on success and the error otherwise. The presence of the sections is checked
  // before any is read, so the later root.child calls find a real node.
  std::optional<ParseError> Read(const pugi::xml_node& root) {
    // All six must be present, though a section may be empty.
    static const char* const kSections[] = {"INSTRUCTION", "CASTTYPE", "PhaseDiv",
                                            "FUNCTYPE", "INSTRUCTTYPE", "SFCINSTRUCTTYPE"};
    for (const char* section : kSections) {
      if (!root.child(section)) {
        return ParseError{
            wxString::Format("The instruction description has no \"%s\" section.", section),
            wxString::Format(wxString::FromUTF8("指令描述缺少“%s”部分。"), section)};
      }
    }
    const pugi::xml_node definitions = root.child("INSTRUCTION");
    // Counts child nodes of any type, so it is an upper bound on the definitions and the vector
    // does not grow while they are added.
    m_data.definitions.reserve(
        static_cast<std::size_t>(std::distance(definitions.begin(), definitions.end())));
    for (const pugi::xml_node& node : definitions.children()) {
      // Text nodes between the elements are not definitions.
      if (node.type() != pugi::node_element) continue;
      if (auto error = ReadDefinition(node)) return error;
    }
    for (const pugi::xml_node& node : root.child("CASTTYPE").children()) {
      if (node.type() != pugi::node_element) continue;
      if (auto error = ReadCastType(node)) return error;
    }
    for (const pugi::xml_node& node : root.child("PhaseDiv").children()) {
      if (node.type() != pugi::node_element) continue;
      if (auto error = ReadPhase(node)) return error;
    }
    // The three group sections share one layout and differ in the tag of their groups: "function"
    // here, "instruct" in the other two.
    if (auto error = ReadGroups(root.child("FUNCTYPE"), "function", m_data.functionGroups))
      return error;
    if (auto error = ReadGroups(root.child("INSTRUCTTYPE"), "instruct", m_data.treeGroups))
      return error;
    if (auto error = ReadGroups(root.child("SFCINSTRUCTTYPE"), "instruct", m_data.sfcGroups))
      return error;
    return std::nullopt;
  }

 private:
  // Builds the definition in a local and appends it only after the last check, so a refused
  // definition never reaches m_data.
  std::optional<ParseError> ReadDefinition(const pugi::xml_node& node) {
    tagInstructionDef def;
    def.strElemName = FromUtf8(node.name());
    // Where a refusal points; only made when something is refused, since a
    // text has hundreds of definitions.
    const auto where = [&] { return "INSTRUCTION/" + def.strElemName; };
    const pugi::xml_node mnemonic = node.child("mnemonic");
    def.strName = mnemonic ? FromUtf8(mnemonic.child_value()) : def.strElemName;
    // A present but empty mnemonic falls back as well, so the name is empty only if the element
    // name is.
    if (def.strName.empty()) def.strName = def.strElemName;

    // The five numbers are read first and stored together once all are known to be good; the first
    // bad one ends the read and is named in the error.
    const auto insType = ChildNumber(node, "ins_type");
    if (!insType) return Missing(where(), "ins_type");
    const auto elemType = ChildNumber(node, "elem_type");
    if (!elemType) return Missing(where(), "elem_type");
    const auto scope = ChildNumber(node, "scope");
    if (!scope) return Missing(where(), "scope");
    const auto code = ChildNumber(node, "code");
    if (!code) return Missing(where(), "code");
    const auto operandNum = ChildNumber(node, "operand_num");
    if (!operandNum) return Missing(where(), "operand_num");
    def.dwInsType = *insType;
    def.dwElemType = *elemType;
    def.dwScope = *scope;
    def.dwCode = *code;

    for (const pugi::xml_node& operand : node.children("operand")) {
      // The size of def.operands is the index of the operand being read, because an operand is
      // appended only when complete. An error in the second operand of LD12 therefore reads
      // "INSTRUCTION/LD12/operand 1".
      const auto operandWhere = [&] {
        return wxString::Format("%s/operand %zu", where(), def.operands.size());
      };
      const pugi::xml_attribute id = operand.attribute("id");
      const auto idValue = id ? ParseUnsigned(id.value()) : std::nullopt;
      // Ids must match document order, since operands are later known only by their position. Ids
      // 0, 2 fail at the second operand, where 1 is expected; a missing id fails too.
      if (!idValue || *idValue != def.operands.size()) {
        return ParseError{
            wxString::Format("%s: the operand ids must count 0, 1, 2, ...", operandWhere()),
            wxString::Format(wxString::FromUTF8("%s：操作数编号必须依次为0、1、2……"),
                             operandWhere())};
      }
      tagInstructionOperand op;
      // A missing oper_desc is no error: pugixml returns an empty string for the value of a null
      // node.
      op.strDesc = FromUtf8(operand.child("oper_desc").child_value());
      const auto dataType = ChildNumber(operand, "data_type");
      if (!dataType) return Missing(operandWhere(), "data_type");
      const auto ioType = ChildNumber(operand, "io_type");
      if (!ioType) return Missing(operandWhere(), "io_type");
      const auto inputType = ChildNumber(operand, "input_type");
      if (!inputType) return Missing(operandWhere(), "input_type");
      const auto inputTypeZ = ChildNumber(operand, "input_type_Z");
      if (!inputTypeZ) return Missing(operandWhere(), "input_type_Z");
      op.dwDataType = *dataType;
      op.dwIOType = *ioType;
      op.dwInputType = *inputType;
      op.dwInputTypeZ = *inputTypeZ;
      // The optional fields: absent is 0, present must be a number.
      for (const auto& [name, target] :
           {std::pair<const char*, uint32_t*>{"type", &op.dwType}}) {
        // Separates absent from malformed: without the child the field keeps its 0, while an empty
        // or non-numeric child goes on to be refused.
        if (!operand.child(name)) continue;
        const auto value = ChildNumber(operand, name);
        if (!value) return Missing(operandWhere(), name);
        *target = *value;
      }
      for (const auto& [name, target] : {std::pair<const char*, int*>{"nValueMin", &op.nValueMin},
                                         std::pair<const char*, int*>{"nValueMax", &op.nValueMax}}) {
        if (!operand.child(name)) continue;
        const auto value = ChildNumber(operand, name);
        // Counts run from 0 to 64, so 64 is kept and 65 refuses the text; the limit also makes the
        // cast to int exact.
        if (!value || *value > 64) return Missing(operandWhere(), name);
        *target = static_cast<int>(*value);
      }
      def.operands.push_back(op);
    }
    // Catches a lost or surplus operand: operand_num 2 with a single operand element is refused,
    // although that operand is valid by itself.
    if (def.operands.size() != *operandNum) {
      return ParseError{
          wxString::Format("%s: operand_num is %u but %zu operands are given.", where(),
                           *operandNum, def.operands.size()),
          wxString::Format(wxString::FromUTF8("%s：operand_num为%u，实际有%zu个操作数。"), where(),
                           *operandNum, def.operands.size())};
    }
    // insert reports false for a name already seen. Element names must be unique because the index
    // keeps one position per name and a second definition would be unreachable by it. Mnemonics
    // are not checked, as several definitions may share one.
    if (!m_elemNames.insert(def.strElemName.utf8_string()).second) {
      return ParseError{wxString::Format("%s is defined twice.", where()),
                        wxString::Format(wxString::FromUTF8("%s重复定义。"), where())};
    }
    m_data.definitions.push_back(std::move(def));
    return std::nullopt;
  }

  // The six numbers are all required, and the loop writes them straight into the local record,
  // which is appended only when none failed. A missing `en` just leaves the prefix empty.
  std::optional<ParseError> ReadCastType(const pugi::xml_node& node) {
    tagCastType kind;
    kind.strName = FromUtf8(node.name());
    kind.strPrefix = FromUtf8(node.child("en").child_value());
    const wxString where = "CASTTYPE/" + kind.strName;
    for (const auto& [name, target] : {std::pair<const char*, uint32_t*>{"type", &kind.dwType},
                                       {"data_type", &kind.dwDataType},
                                       {"data_size", &kind.dwDataSize},
                                       {"code", &kind.dwCode},
                                       {"cast", &kind.dwCast},
                                       {"rwattr", &kind.dwRWAttr}}) {
      const auto value = ChildNumber(node, name);
      if (!value) return Missing(where, name);
      *target = *value;
    }
    m_data.castTypes.push_back(kind);
    return std::nullopt;
  }

  std::optional<ParseError> ReadPhase(const pugi::xml_node& node) {
    tagAddressPhase phase;
    phase.strKind = FromUtf8(node.name());
    const wxString where = "PhaseDiv/" + phase.strKind;
    // A missing attribute has an empty value in pugixml, which ParseUnsigned refuses, so no
    // separate test is needed.
    const auto number = ParseUnsigned(node.attribute("phase").value());
    if (!number) return Missing(where, "phase");
    phase.nPhase = static_cast<int>(*number);
    for (const auto& [name, target] : {std::pair<const char*, int*>{"Start", &phase.nStart},
                                       {"End", &phase.nEnd},
                                       {"Offset", &phase.nOffset}}) {
      const auto value = ChildNumber(node, name);
      // The fields are signed: 2147483647 is the largest value that fits, and 2147483648 is
      // refused rather than turning negative.
      if (!value || *value > 0x7FFFFFFF) return Missing(where, name);
      *target = static_cast<int>(*value);
    }
    m_data.phases.push_back(phase);
    return std::nullopt;
  }

  // Groups: <tag type="n"><caption>..</caption><member>text</member>...</tag>.
  std::optional<ParseError> ReadGroups(const pugi::xml_node& section, const char* tag,
                                       std::vector<tagInstructionGroup>& groups) {
    // Visits only direct children named `tag`, so other elements of the section are passed over
    // without an error.
    for (const pugi::xml_node& node : section.children(tag)) {
      tagInstructionGroup group;
      const auto id = ParseUnsigned(node.attribute("type").value());
      if (!id || *id > 0x7FFFFFFF) {
        // The group has no name to report, so the error gives the section and tag, for example
        // "FUNCTYPE/function".
        return Missing(FromUtf8(section.name()) + "/" + tag, "type");
      }
      group.nId = static_cast<int>(*id);
      group.strCaption = FromUtf8(node.child("caption").child_value());
      for (const pugi::xml_node& member : node.children()) {
        // The caption is already stored and must not become a member; text nodes are skipped too.
        // A group holding <caption>, <LD> and <OUT> gets two members, LD and OUT, in document
        // order.
        if (member.type() != pugi::node_element || std::strcmp(member.name(), "caption") == 0)
          continue;
        // The element name is taken as it stands and not looked up among the definitions, so a
        // member may name an instruction that has none.
        group.members.push_back({FromUtf8(member.name()), FromUtf8(member.child_value())});
      }
      groups.push_back(std::move(group));
    }
    return std::nullopt;
  }

  CInstructionSetData& m_data;
  std::unordered_set<std::string> m_elemNames;
};

// The language is chosen when the error is reported; a caller that passed null gets no text, just
// the null result.
void SetError(wxString* error, const ParseError& text) {
  if (error) *error = g_fIsInterfaceChinese() ? text.chinese : text.english;
}

}  // namespace

// Goes from text to XML tree to filled data to index, and each failure on the way sets the error
// and returns null. The tree lives only during this call, which works because the reader copies
// names and values into its own strings.
std::shared_ptr<const CInstructionSetData> g_fParseInstructionSet(const std::string& xmlUtf8,
                                                                  wxString* error) {
  pugi::xml_document doc;
  // The encoding is stated, so pugixml does not guess it from the first bytes.
  const pugi::xml_parse_result parsed = doc.load_buffer(
      xmlUtf8.data(), xmlUtf8.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    SetError(error, {wxString::Format("The instruction description is not valid XML (%s at byte %td).",
                                      parsed.description(), parsed.offset),
                     wxString::Format(wxString::FromUTF8("指令描述不是有效的XML（%s，位于第%td字节）。"),
                                      parsed.description(), parsed.offset)});
    return nullptr;
  }
  const pugi::xml_node root = doc.child("INSTRUCTION_DESC");
  if (!root) {
    SetError(error, {"The text is not an instruction description (no INSTRUCTION_DESC root).",
                     wxString::FromUTF8("该文本不是指令描述（缺少根元素INSTRUCTION_DESC）。")});
    return nullptr;
  }
  auto data = std::make_shared<CInstructionSetData>();
  if (auto failure = CInstructionSetReader(*data).Read(root)) {
    SetError(error, *failure);
    return nullptr;
  }
  // Must come after the read, when the vectors are complete, and before the return, which hands
  // the data out as const.
  data->BuildIndex();
  return data;
}
