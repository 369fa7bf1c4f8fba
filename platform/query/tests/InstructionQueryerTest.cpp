// The instruction queryer's answers and the strict reading of an instruction
// description.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/InterfaceLanguage.h"
#include "platform/query/tests/InstructionTestSupport.h"

namespace {

// Index compares case-sensitively by default, so a name must match its listed spelling exactly to
// count as a member.
bool Contains(const wxArrayString& list, const wxString& text) {
  return list.Index(text) != wxNOT_FOUND;
}

// A name may be given as a mnemonic or as a stored element name: "LD<>" and "LD12" both give kind
// 10, and lower-case "mov" gives the same 5 as "MOV". MPS and END return true with kind 9999, so
// that number is a regular answer and not a sign of failure.
TEST(InstructionQueryer, InstructionKindOfMnemonicsAndStoredNames) {
  auto queryer = g_fMakeInstructionQueryer("HX5", 1033);
  ASSERT_TRUE(queryer);
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"LD", 0},      {"LDI", 1},   {"OUT", 6},  {"EU", 2},   {"ED", 3},
               {"STL", 4},     {"MOV", 5},   {"mov", 5},  {"ANB", 7},  {"ORB", 8},
               {"INV", 9},     {"LD<>", 10}, {"LD12", 10}, {"AND>=", 10}, {"MPS", 9999},
               {"END", 9999},  {"CALL", 5},  {"TRANS", 5}};
  for (const auto& c : cases) {
    // No row expects -1, so a query that returns true without writing the kind still fails the
    // row.
    int kind = -1;
    EXPECT_TRUE(queryer->GetInstructionKind(c.name, &kind)) << c.name;
    EXPECT_EQ(kind, c.kind) << c.name;
  }
  // LDP and ORF belong to the newer series. The same LDP is refused by the HX5 queryer in the next
  // test, so which names are known depends on the loaded series.
  auto newer = g_fMakeInstructionQueryer("HX5E", 1033);
  ASSERT_TRUE(newer);
  int kind = -1;
  EXPECT_TRUE(newer->GetInstructionKind("LDP", &kind));
  EXPECT_EQ(kind, 12);
  EXPECT_TRUE(newer->GetInstructionKind("ORF", &kind));
  EXPECT_EQ(kind, 13);
}

// The names fail for different reasons: NOSUCH and LD== are no mnemonics, the empty string names
// nothing, LDP exists in HX5E and HX5S but not in HX5, and MODTCP exists in HX5E alone.
TEST(InstructionQueryer, UnknownInstructionLeavesTheKindAlone) {
  auto queryer = g_fMakeInstructionQueryer("HX5", 1033);
  ASSERT_TRUE(queryer);
  for (const char* name : {"NOSUCH", "", "LDP", "MODTCP", "LD=="}) {
    // MPS and END have 9999 as their real kind, so a caller can tell an unknown name from those
    // two only by the return value.
    int kind = 9999;
    EXPECT_FALSE(queryer->GetInstructionKind(name, &kind)) << name;
    EXPECT_EQ(kind, 9999) << name;
  }
}

// The counts are of distinct mnemonics, not of definitions. HX5 has 271 definitions but 255 names,
// because 16 definitions are further forms that repeat a mnemonic, as SETSA repeats SET. HX5E goes
// from 373 to 342 and HX5S from 372 to 341 in the same way.
TEST(InstructionQueryer, InstructionNamesAreTheMnemonicsOnce) {
  const struct {
    const char* series;
    size_t count;
  } cases[] = {{"HX5", 255}, {"HX5E", 342}, {"HX5S", 341}};
  for (const auto& c : cases) {
    auto queryer = g_fMakeInstructionQueryer(c.series, 1033);
    ASSERT_TRUE(queryer);
    wxArrayString names;
    ASSERT_TRUE(queryer->GetInstructionNames(&names));
    EXPECT_EQ(names.size(), c.count) << c.series;
    EXPECT_TRUE(Contains(names, "LD<>"));
    // LD12 and SETSA are element names; their mnemonics are LD<> and SET. Finding either one here
    // would mean the list was built from the wrong name field.
    EXPECT_FALSE(Contains(names, "LD12"));
    EXPECT_FALSE(Contains(names, "SETSA"));
    // LD comes first because it is not an alphabetical list, which would put ABS ahead of it.
    EXPECT_EQ(names[0], "LD");
  }
}

TEST(InstructionQueryer, OperandPathsNameOneDefinition) {
  auto queryer = g_fMakeInstructionQueryer("HX5", 2052);
  ASSERT_TRUE(queryer);
  // Both vectors start filled, so finding them empty after a refusal proves that GetOperandTypes
  // clears its outputs even when it returns false.
  std::vector<uint32_t> kinds{1, 2}, zKinds{3};
  wxArrayString descs;
  // A path must have the full form with the trailing /operand and must name an element that
  // exists. LD<> is refused although it is a known mnemonic, since its element name is LD12; a
  // bare MOV and a path that stops at the instruction are refused too.
  for (const char* path : {"//INSTRUCTION_DESC/INSTRUCTION/NOSUCH/operand",
                           "//INSTRUCTION_DESC/INSTRUCTION/MOV", "MOV",
                           "//INSTRUCTION_DESC/INSTRUCTION/LD<>/operand", ""}) {
    EXPECT_FALSE(queryer->GetOperandTypes(path, &kinds, &zKinds)) << path;
    EXPECT_TRUE(kinds.empty() && zKinds.empty()) << path;
    EXPECT_FALSE(queryer->GetOperandDescs(path, &descs)) << path;
  }
  // END is a defined instruction without operands, so the call succeeds with an empty list.
  // Emptiness alone therefore does not mean that the path was wrong.
  EXPECT_TRUE(queryer->GetOperandTypes(g_fOperandPath("END"), &kinds, &zKinds));
  EXPECT_TRUE(kinds.empty());
  ASSERT_TRUE(queryer->GetOperandDescs(g_fOperandPath("MOV"), &descs));
  ASSERT_EQ(descs.size(), 2u);
  // The text is Chinese because this queryer was made with language 2052; the path itself is the
  // same in both languages.
  EXPECT_EQ(descs[0], wxString::FromUTF8("源数据"));
}

// Upper and lower are equal in each row: 4 and 4 for SWAP, 8 and 8 for its double-word neighbours
// DROL and DSHR, 0 and 0 for MOV or LD. The DMOV row asks for index 1, so the answer is also
// checked beyond the first operand.
TEST(InstructionQueryer, OperandLimitsGiveTheFixedGroupCountAndTheDataType) {
  auto queryer = g_fMakeInstructionQueryer("HX5", 1033);
  ASSERT_TRUE(queryer);
  const struct {
    const char* name;
    int index, upper, lower, flags;
  } cases[] = {{"SWAP", 0, 4, 4, 6}, {"ROR", 0, 4, 4, 6}, {"SHL", 0, 4, 4, 6},
               {"DROL", 0, 8, 8, 24}, {"DSHR", 0, 8, 8, 24}, {"MOV", 0, 0, 0, 6},
               {"DMOV", 1, 0, 0, 24}, {"RMOV", 0, 0, 0, 32}, {"LD", 0, 0, 0, 1}};
  for (const auto& c : cases) {
    // Fresh -1 values for each row keep an answer left over from the row before from passing as
    // this row's result.
    int upper = -1, lower = -1, flags = -1;
    ASSERT_TRUE(queryer->GetOperandLimits(c.name, c.index, &upper, &lower, &flags)) << c.name;
    EXPECT_EQ(upper, c.upper) << c.name;
    EXPECT_EQ(lower, c.lower) << c.name;
    EXPECT_EQ(flags, c.flags) << c.name;
  }
  int upper = -1, lower = -1, flags = -1;
  // MOV has two operands, so index 2 is the first one past the end and -1 lies just below the
  // start. Both are refused like an unknown name, and upper must still hold its -1 after the three
  // calls.
  EXPECT_FALSE(queryer->GetOperandLimits("MOV", 2, &upper, &lower, &flags));
  EXPECT_FALSE(queryer->GetOperandLimits("MOV", -1, &upper, &lower, &flags));
  EXPECT_FALSE(queryer->GetOperandLimits("NOSUCH", 0, &upper, &lower, &flags));
  EXPECT_EQ(upper, -1);
}

TEST(InstructionQueryer, TreeGroupsAndTheirMembersPerEditor) {
  auto queryer = g_fMakeInstructionQueryer("HX5", 1033);
  ASSERT_TRUE(queryer);
  std::vector<int> ids;
  wxArrayString captions;
  // The two outputs run in parallel: captions[i] belongs to ids[i]. The first pair is id 2 with
  // "Basic Instruction", so ids do not start at 0 and must not be used as positions.
  ASSERT_TRUE(queryer->GetGroups(kTreeGroupsPath, &ids, &captions));
  ASSERT_EQ(ids.size(), captions.size());
  EXPECT_EQ(ids.front(), 2);
  EXPECT_EQ(captions[0], "Basic Instruction");

  wxArrayString ladder, list;
  // The last argument picks the editor whose members are wanted, 1 for the ladder and 2 for the
  // instruction list. The wizard and SFC queries in the later tests pass 0.
  ASSERT_TRUE(queryer->GetGroupMembers(kTreeGroupsPath, 2, &ladder, 1));
  ASSERT_TRUE(queryer->GetGroupMembers(kTreeGroupsPath, 2, &list, 2));
  // The ladder tree offers only what becomes a ladder element.
  for (const char* name : {"ANB", "ORB", "MPS", "MRD", "MPP", "NOP"}) {
    EXPECT_FALSE(Contains(ladder, name)) << name;
    EXPECT_TRUE(Contains(list, name)) << name;
  }
  // These members are offered in both editors, which shows that the ladder filter removes single
  // names and does not split the group in two.
  for (const char* name : {"LD", "OUT", "SET", "INV", "EU"}) {
    EXPECT_TRUE(Contains(ladder, name)) << name;
    EXPECT_TRUE(Contains(list, name)) << name;
  }
  // The 54 comparisons are nine prefixes with six signs each. Members are given by element name,
  // so LD<> appears as LD12.
  wxArrayString comparisons;
  ASSERT_TRUE(queryer->GetGroupMembers(kTreeGroupsPath, 18, &comparisons, 1));
  EXPECT_EQ(comparisons.size(), 54u);
  EXPECT_TRUE(Contains(comparisons, "LD12"));

  // The list starts with a stale entry, so a refused group must also clear it; otherwise a caller
  // could show the members of the group asked for before.
  wxArrayString members{1, "stale"};
  EXPECT_FALSE(queryer->GetGroupMembers(kTreeGroupsPath, 22, &members, 1));  // not in HX5
  EXPECT_TRUE(members.empty());
  EXPECT_FALSE(queryer->GetGroupMembers("//INSTRUCTION_DESC/NOSUCH/instruct", 2, &members, 1));
  wxString caption;
  EXPECT_FALSE(queryer->GetGroupCaption(kTreeGroupsPath, 99, &caption));
  EXPECT_FALSE(queryer->GetGroups("//INSTRUCTION_DESC/INSTRUCTION", &ids, &captions));
}

// Group 0 is not an ordinary stored list. The parsed HX5 set holds its group 0 without members, as
// InstructionSetFilesTest checks, while this query must return a filled list. An instruction that
// stands in several wizard groups may appear in it only once.
TEST(InstructionQueryer, WizardGroupZeroListsEveryApplicationInstructionOnce) {
  auto queryer = g_fMakeInstructionQueryer("HX5S", 1033);
  ASSERT_TRUE(queryer);
  wxArrayString all;
  ASSERT_TRUE(queryer->GetGroupMembers(kWizardGroupsPath, 0, &all, 0));
  for (const char* name : {"MOV", "LD12", "ZRST", "DDRVA", "STRLEN", "DCMP0", "BKCMP20", "TON"})
    EXPECT_TRUE(Contains(all, name)) << name;
  // Contacts, coils and the words with their own dialogs are not wizard instructions.
  for (const char* name : {"LD", "OUT", "CALL", "STL", "END", "LDP", "SETSA"})
    EXPECT_FALSE(Contains(all, name)) << name;
  // Sorting a copy brings equal names side by side, so adjacent_find reaches the end only if no
  // name occurs twice.
  wxArrayString sorted = all;
  sorted.Sort();
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());

  wxString caption;
  ASSERT_TRUE(queryer->GetGroupCaption(kWizardGroupsPath, 1, &caption));
  EXPECT_EQ(caption, "Comparison instruction");
  wxArrayString comparisons;
  ASSERT_TRUE(queryer->GetGroupMembers(kWizardGroupsPath, 1, &comparisons, 0));
  EXPECT_EQ(comparisons.size(), 54u);
}

TEST(InstructionQueryer, SfcGroupListsTheChartSymbolsInKindOrder) {
  auto queryer = g_fMakeInstructionQueryer("HX5", 2052);
  ASSERT_TRUE(queryer);
  std::vector<int> ids;
  wxArrayString captions, members;
  ASSERT_TRUE(queryer->GetGroups(kSfcGroupsPath, &ids, &captions));
  // An ASSERT is needed here because ids[0] is read in the next call.
  ASSERT_EQ(ids, std::vector<int>{2});
  ASSERT_TRUE(queryer->GetGroupMembers(kSfcGroupsPath, ids[0], &members, 0));
  ASSERT_EQ(members.size(), 6u);
  // The members are names of chart symbols and not of instructions, and their order is fixed: the
  // initial step comes first and the reset last of the six.
  EXPECT_EQ(members[0], "initial-step-symbol");
  EXPECT_EQ(members[5], "reset-symbol");
}

TEST(InstructionQueryer, DescriptionsComeFromTheTreeGroups) {
  auto en = g_fMakeInstructionQueryer("HX5", 1033);
  auto zh = g_fMakeInstructionQueryer("HX5", 2052);
  ASSERT_TRUE(en && zh);
  wxString text;
  ASSERT_TRUE(en->GetInstructionDesc("MOV", &text));
  EXPECT_EQ(text, "Move a word");
  ASSERT_TRUE(zh->GetInstructionDesc("MOV", &text));
  EXPECT_EQ(text, wxString::FromUTF8("字传送"));
  // SET is listed in tree groups 2 and 5 with different texts. The lookup must stop at group 2, so
  // changing the order of the groups could change the description shown.
  ASSERT_TRUE(en->GetInstructionDesc("SET", &text));
  EXPECT_EQ(text, "Set bit element");  // the first group that lists it
  text = "unchanged";
  // A failed lookup leaves the text as it was, unlike GetOperandTypes and GetGroupMembers, which
  // empty their outputs.
  EXPECT_FALSE(en->GetInstructionDesc("NOSUCH", &text));
  EXPECT_EQ(text, "unchanged");
}

TEST(InstructionQueryer, AllCommandsCarryNamesCodesAndTheOfferFlag) {
  auto queryer = g_fMakeInstructionQueryer("HX5E", 1033);
  ASSERT_TRUE(queryer);
  std::vector<NewCommand> commands;
  ASSERT_TRUE(queryer->GetAllCommands(&commands));
  // There is one command for each definition, 373 for HX5E, and not one for each of its 342
  // mnemonics, so further forms such as LDLM have entries of their own.
  ASSERT_EQ(commands.size(), 373u);
  // The result points into commands, so the vector must not change while it is in use. A name that
  // is absent gives nullptr, hence the ASSERT before each use.
  auto find = [&](const char* elem) -> const NewCommand* {
    for (const auto& command : commands)
      if (command.strElemName == elem) return &command;
    return nullptr;
  };
  const NewCommand* ld12 = find("LD12");
  ASSERT_TRUE(ld12);
  EXPECT_EQ(ld12->strName, "LD<>");
  EXPECT_EQ(ld12->dwElemType, 10u);
  const NewCommand* ton = find("TON");
  ASSERT_TRUE(ton);
  EXPECT_EQ(ton->dwCode, 61460u);
  EXPECT_EQ(ton->dwOffer, 1u);
  // These six words stay in the list and are only marked with dwOffer 0, so code that offers
  // commands has to look at the flag and cannot rely on their absence.
  for (const char* structural : {"SBR", "INTR", "SRET", "IRET", "FEND", "END"}) {
    ASSERT_TRUE(find(structural)) << structural;
    EXPECT_EQ(find(structural)->dwOffer, 0u) << structural;
  }
  // LD and LDLM both carry the mnemonic LD, so a search by strName meets two entries and their
  // order in the vector decides which one wins.
  const NewCommand* form = find("LDLM");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->strName, "LD");
  // The first definition of a name is the one the entry box takes.
  EXPECT_LT(find("LD") - commands.data(), form - commands.data());
}

TEST(InstructionQueryer, ElementDataTypesByKindBitAndByName) {
  auto queryer = g_fMakeInstructionQueryer("HX5", 1033);
  ASSERT_TRUE(queryer);
  // The integer overload takes a single kind bit and the string overload a name; both give 62 for
  // D. A result of 0 means that the series lacks the element, as with bit 4194304, which is 0 for
  // HX5 and 62 for HX5E.
  EXPECT_EQ(queryer->GetElemDataType(1), 62);      // K
  EXPECT_EQ(queryer->GetElemDataType(128), 62);    // D
  EXPECT_EQ(queryer->GetElemDataType(4096), 6);    // Z
  EXPECT_EQ(queryer->GetElemDataType(8192), 1);    // X
  EXPECT_EQ(queryer->GetElemDataType(2), 30);      // KnX
  EXPECT_EQ(queryer->GetElemDataType(4194304), 0); // R: not in HX5
  EXPECT_EQ(queryer->GetElemDataType(wxString("D")), 62);
  // Lower-case "sd" is found, so names are matched without regard to case.
  EXPECT_EQ(queryer->GetElemDataType(wxString("sd")), 30);
  EXPECT_EQ(queryer->GetElemDataType(wxString("M")), 1);
  EXPECT_EQ(queryer->GetElemDataType(wxString("NOSUCH")), 0);
  // The limit works by size and not by testing a bit: 62 for D lies above 56, while 6 for Z and 30
  // for SD lie below it.
  EXPECT_GT(queryer->GetElemDataType(wxString("V")), 56);  // can hold 32-bit values
  EXPECT_LE(queryer->GetElemDataType(wxString("Z")), 56);
  auto newer = g_fMakeInstructionQueryer("HX5E", 1033);
  ASSERT_TRUE(newer);
  EXPECT_EQ(newer->GetElemDataType(4194304), 62);  // R
  EXPECT_EQ(newer->GetElemDataType(wxString("STR")), 30);
}

// Each queryer has to keep the parsed set alive by itself. The test drops its own reference and
// releases the first queryer, so only the second one's hold is left when MOV is asked for. The
// queryers are raw pointers and are given back through Release.
TEST(InstructionQueryer, QueryersShareOneParsedSet) {
  auto data = g_fLoadInstructionSet("HX5", 1033);
  ASSERT_TRUE(data);
  IInstructionQueryer* first = g_fNewInstructionQueryer(data);
  IInstructionQueryer* second = g_fNewInstructionQueryer(data);
  ASSERT_TRUE(first && second);
  data.reset();
  first->Release();
  int kind = 9999;
  EXPECT_TRUE(second->GetInstructionKind("MOV", &kind));
  EXPECT_EQ(kind, 5);
  second->Release();
  // Without a set no queryer is made, so callers have to check the result for nullptr.
  EXPECT_EQ(g_fNewInstructionQueryer(nullptr), nullptr);
}

// A small, valid instruction description; the cases below damage one part.
const char kValid[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<INSTRUCTION_DESC>
  <INSTRUCTION>
    <MOV><ins_type>2</ins_type><elem_type>5</elem_type><scope>3</scope><code>61441</code>
      <operand_num>1</operand_num>
      <operand id="0"><oper_desc>Source</oper_desc><data_type>6</data_type><io_type>0</io_type>
        <input_type>8191</input_type><input_type_Z>257726</input_type_Z></operand>
    </MOV>
  </INSTRUCTION>
  <CASTTYPE><K><type>1</type><en>K</en><data_type>62</data_type><data_size>2</data_size>
    <code>1</code><cast>1</cast><rwattr>0</rwattr></K></CASTTYPE>
  <PhaseDiv><M phase="0"><Start>0</Start><End>255</End><Offset>8</Offset></M></PhaseDiv>
  <FUNCTYPE><function type="0"><caption>All</caption></function></FUNCTYPE>
  <INSTRUCTTYPE><instruct type="6"><caption>Move</caption><MOV>Move a word</MOV></instruct></INSTRUCTTYPE>
  <SFCINSTRUCTTYPE><instruct type="2"><caption>SFC</caption></instruct></SFCINSTRUCTTYPE>
</INSTRUCTION_DESC>)";

// kValid with every `from` replaced by `to`.
std::string Damaged(const std::string& from, const std::string& to) {
  std::string text = kValid;
  // If `from` did not occur, the text would stay valid and the case would test nothing; this check
  // reports such a misspelt pattern.
  EXPECT_NE(text.find(from), std::string::npos) << from;
  // Each search goes on behind the inserted text. This matters when `to` begins with `from`, as in
  // the two-operand case below, where searching from the same place would never end. Replacing
  // each occurrence also keeps the XML well formed: "PhaseDiv>" matches the opening and the
  // closing tag alike.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The damaged cases mean something only if the undamaged text is accepted, since otherwise a
// refusal could have another cause. A successful parse also leaves the error text empty.
TEST(InstructionSetParse, ValidSmallSetParses) {
  wxString error;
  auto data = g_fParseInstructionSet(kValid, &error);
  ASSERT_TRUE(data) << error;
  ASSERT_EQ(data->definitions.size(), 1u);
  EXPECT_EQ(data->definitions[0].operands[0].dwInputType, 8191u);
  EXPECT_TRUE(error.empty());
}

TEST(InstructionSetParse, DamagedTextsAreRefusedWithTheReason) {
  // Each row pairs a text with a word its error must contain. The code field is refused when it is
  // absent, not a number, negative, or too large: 99999999999 exceeds 4294967295, the highest
  // 32-bit value. An empty io_type element counts as an error just as a missing one would, and so
  // does a second definition of MOV.
  const struct {
    std::string text;
    const char* mentions;
  } cases[] = {
      {"", "XML"},
      {"<INSTRUCTION_DESC><INSTRUCTION>", "XML"},
      {"<?xml version=\"1.0\"?><HARDWARE/>", "INSTRUCTION_DESC"},
      {Damaged("PhaseDiv>", "Phases>"), "PhaseDiv"},
      {Damaged("<code>61441</code>", ""), "code"},
      {Damaged("<code>61441</code>", "<code>sixty</code>"), "code"},
      {Damaged("<code>61441</code>", "<code>-5</code>"), "code"},
      {Damaged("<code>61441</code>", "<code>99999999999</code>"), "code"},
      {Damaged("<operand_num>1</operand_num>", "<operand_num>2</operand_num>"), "operand_num"},
      {Damaged("operand id=\"0\"", "operand id=\"1\""), "operand"},
      {Damaged("<input_type>8191</input_type>", ""), "input_type"},
      {Damaged("<io_type>0</io_type>", "<io_type></io_type>"), "io_type"},
      {Damaged("</MOV>\n", "</MOV><MOV><ins_type>2</ins_type><elem_type>5</elem_type><scope>3</scope>"
                          "<code>1</code><operand_num>0</operand_num></MOV>"),
       "twice"},
      {Damaged("<rwattr>0</rwattr>", ""), "rwattr"},
      {Damaged("<function type=\"0\">", "<function type=\"x\">"), "type"},
  };
  // The interface language is a global setting and the expected words are English, so it is
  // switched for the loop and put back afterwards. The loop uses EXPECT only, as a failing ASSERT
  // would return before the old language is restored.
  const int saved = g_fGetInterfaceLanguage();
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
  for (const auto& c : cases) {
    wxString error;
    EXPECT_FALSE(g_fParseInstructionSet(c.text, &error)) << c.mentions;
    EXPECT_TRUE(error.Contains(c.mentions)) << c.mentions << ": " << error;
    // No error text wanted: still refused, nothing written anywhere.
    EXPECT_FALSE(g_fParseInstructionSet(c.text, nullptr)) << c.mentions;
  }
  g_fSetInterfaceLanguage(saved);
}

TEST(InstructionSetParse, RefusalNamesTheDefinitionAndOperand) {
  // Whole messages are compared here, including the path that leads to the fault. The operand
  // number in it is the position and not the id attribute: an operand with id 1 in the first place
  // is reported as operand 0.
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {Damaged("<scope>3</scope>", ""), "INSTRUCTION/MOV: \"scope\" is missing or not a number."},
      {Damaged("<io_type>0</io_type>", ""),
       "INSTRUCTION/MOV/operand 0: \"io_type\" is missing or not a number."},
      {Damaged("operand id=\"0\"", "operand id=\"1\""),
       "INSTRUCTION/MOV/operand 0: the operand ids must count 0, 1, 2, ..."},
      {Damaged("<operand_num>1</operand_num>", "<operand_num>2</operand_num>"),
       "INSTRUCTION/MOV: operand_num is 2 but 1 operands are given."},
  };
  const int saved = g_fGetInterfaceLanguage();
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
  for (const auto& c : cases) {
    wxString error;
    EXPECT_FALSE(g_fParseInstructionSet(c.text, &error)) << c.error;
    EXPECT_EQ(error.utf8_string(), c.error);
  }
  // The second operand of a definition is named by its own index.
  const std::string twoOperands = Damaged(
      "<input_type_Z>257726</input_type_Z></operand>",
      "<input_type_Z>257726</input_type_Z></operand><operand id=\"1\"><data_type>6</data_type>"
      "</operand>");
  // The added operand has no io_type, and operand_num still says 1. The expected message is about
  // io_type, so the operands are read before their count is compared with operand_num.
  wxString error;
  EXPECT_FALSE(g_fParseInstructionSet(twoOperands, &error));
  EXPECT_EQ(error.utf8_string(),
            "INSTRUCTION/MOV/operand 1: \"io_type\" is missing or not a number.");
  g_fSetInterfaceLanguage(saved);
}

// The same damaged text is parsed twice with only the language changed in between, so the error is
// worded in the language that is set at the time of the parse.
TEST(InstructionSetParse, ErrorTextFollowsTheInterfaceLanguage) {
  const int saved = g_fGetInterfaceLanguage();
  wxString english, chinese;
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
  EXPECT_FALSE(g_fParseInstructionSet(Damaged("<code>61441</code>", ""), &english));
  g_fSetInterfaceLanguage(LANGID_CHINESE_PRC);
  EXPECT_FALSE(g_fParseInstructionSet(Damaged("<code>61441</code>", ""), &chinese));
  // Both texts are already filled, so the language can go back before the checks are made.
  g_fSetInterfaceLanguage(saved);
  EXPECT_TRUE(english.Contains("missing"));
  EXPECT_TRUE(chinese.Contains(wxString::FromUTF8("缺失")));
}

}  // namespace
