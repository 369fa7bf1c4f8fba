// The entry box's suggestions: one line per offered instruction with its
// operand signature, narrowed by the typed text, with operand hints once a
// whole instruction name is typed.
#include <gtest/gtest.h>

#include "editors/ld/entry/InstructionSuggestions.h"
#include "editors/ld/entry/tests/EnglishModelFixture.h"
#include "platform/query/IInstructionQueryer.h"

namespace {

// Follows the entry box's suggestions from the instruction list to the selected line. Commands
// become signature lines, the typed text filters and sorts them, a whole typed name brings up
// operand hints, and Up and Down move a wrapping selection. Tests on ModelSuggestions use the
// commands of a real model, while the others build commands or lines by hand to reach rare cases.
// The helper here turns the lines into UTF-8 strings for comparison.
std::vector<std::string> Lines(const wxArrayString& lines) {
  std::vector<std::string> out;
  for (const wxString& l : lines) out.push_back(l.utf8_string());
  return out;
}

NewOperand Operand(uint32_t dataType, uint32_t direction, uint32_t mask = 1, uint32_t z = 0) {
  return NewOperand{"Op", dataType, direction, mask, z};
}

NewCommand Command(const char* name, uint32_t kind, uint32_t offer,
                   std::vector<NewOperand> operands = {}) {
  NewCommand c;
  c.strName = name;
  c.dwElemType = kind;
  c.dwOffer = offer;
  c.operands = std::move(operands);
  return c;
}

struct ModelSuggestions : EnglishModelFixture {
  std::vector<NewCommand> commands;
  wxArrayString source;
  // Both results are kept because the two steps need different input: the filter works on the
  // finished lines, the hints on the commands.
  ModelSuggestions() {
    app.GetInstructionQueryer()->GetAllCommands(&commands);
    source = g_fBuildSuggestionSource(commands);
  }
};

TEST_F(ModelSuggestions, EveryOfferedInstructionHasItsSignatureLine) {
  const auto lines = Lines(source);
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  // Names are padded to twelve characters, so the brace after MOV follows nine blanks and the
  // signatures line up.
  EXPECT_TRUE(has("MOV         {INT(in) INT(out)}"));
  EXPECT_TRUE(has("ADD         {INT(in) INT(in) INT(out)}"));
  EXPECT_TRUE(has("ASC         {STR(IN) WORD(OUT)}"));
  EXPECT_TRUE(has("LD          {BOOL(in)}"));
  // Horizontal and vertical lines are drawn, not typed.
  for (const auto& l : lines) EXPECT_NE(l.substr(0, 3), "HL ") << l;
}

TEST(SuggestionSource, SkipsLinesCommentsUnofferedAndRepeatedNames) {
  // The first four drop out by their kind and HIDDEN by its offer of 0. Of the two DMOV entries
  // the first wins, so its four operands make the line and the later one is ignored.
  const std::vector<NewCommand> commands = {
      Command("HLINE", 7, 1),
      Command("VLINE", 8, 1),
      Command("BLOCK", 11, 1),
      Command("NOLD", 9999, 1),
      Command("HIDDEN", 5, 0, {Operand(2, 0)}),
      Command("NOP", 5, 1),
      Command("DMOV", 5, 1, {Operand(24, 0), Operand(16, 1), Operand(32, 2), Operand(1, 3)}),
      Command("DMOV", 5, 1, {Operand(2, 0)}),
      Command("LONGNAMEOF12", 5, 1, {Operand(64, 7)}),
      Command("MODTCP", 5, 1, {Operand(2, 0)}),
      Command("FREETCP", 5, 1, {Operand(2, 0)}),
  };
  // NOP has no operands and gets neither padding nor braces. LONGNAMEOF12 fills all twelve
  // characters, so its brace follows at once, and its operand yields no text. MODTCP and FREETCP
  // show a fixed text in place of the single operand they are given here.
  EXPECT_EQ(Lines(g_fBuildSuggestionSource(commands)),
            (std::vector<std::string>{
                "NOP",
                "DMOV        {DINT(in) DINT(out) REAL(in_out) BOOL(temp)}",
                "LONGNAMEOF12{}",
                "MODTCP         {WORD(IN) WORD(IN) WORD(IN) WORD(IN) WORD(IN) WORD(OUT) IP(IN)",
                "FREETCP         {WORD(IN) WORD(IN) WORD(IN) WORD(OUT) WORD(OUT) WORD(IN) IP(IN)",
            }));
}

TEST(SuggestionFilter, MatchesTheTypedStartIgnoringCaseAndSortsTheMatches) {
  wxArrayString source;
  for (const char* l : {"MOV         {INT(in) INT(out)}", "ADDP        {INT(in)}", "add",
                        "ADD         {INT(in)}", "ABS", "Adc"})
    source.Add(l);
  struct Case {
    const char* typed;
    std::vector<std::string> shown;
  };
  // Sorting ignores case as well, which puts Adc before add. The bare "add" has no blank after its
  // name, so typing "add d0" drops it along with ADDP.
  const Case cases[] = {
      {"", {"ABS", "Adc", "add", "ADD         {INT(in)}", "ADDP        {INT(in)}",
            "MOV         {INT(in) INT(out)}"}},
      {"aD", {"Adc", "add", "ADD         {INT(in)}", "ADDP        {INT(in)}"}},
      // After a blank only the whole name counts.
      {"add d0", {"ADD         {INT(in)}"}},
      {"xyz", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(g_fFilterSuggestions(source, c.typed)), c.shown) << c.typed;
}

TEST_F(ModelSuggestions, TypingMovAndABlankLeavesMovWithItsOperandHints) {
  EXPECT_EQ(Lines(g_fFilterSuggestions(source, "mov ")),
            (std::vector<std::string>{"MOV         {INT(in) INT(out)}"}));
  // One blank line comes first, then two lines for each operand: its name and its kinds. The
  // literal is split before "Destination" because a hex escape takes in all hex digits that
  // follow, and D and e would be read as part of \x9A.
  EXPECT_EQ(Lines(g_fBuildParameterHints(commands, "mov ")),
            (std::vector<std::string>{
                " ",
                "Operator1\xEF\xBC\x9ASource Data",
                "    Constant/KnX/KnY/KnM/KnS/KnLM/KnSM/D/SD/C/T/V/Z (Z)",
                "Operator2\xEF\xBC\x9A" "Destination",
                "    KnY/KnM/KnS/KnLM/D/SD/C/T/V/Z (Z)",
            }));
}

// ADD has three operands, so its hints are one blank line and three times two lines, seven in all.
// What follows the first blank in the typed text plays no part in finding the name.
TEST_F(ModelSuggestions, HintsFollowTheTypedNameNotTheRemainingLine) {
  // "add d0" still names ADD.
  EXPECT_EQ(Lines(g_fBuildParameterHints(commands, "add d0")).size(), 7u);
  // A part of a name leaves one line but names nothing yet.
  EXPECT_TRUE(g_fBuildParameterHints(commands, "mo").empty());
  // An instruction without operands has no hints.
  EXPECT_TRUE(g_fBuildParameterHints(commands, "NOP").empty());
}

TEST_F(ModelSuggestions, AscShowsItsStringAndLastOperandOnly) {
  EXPECT_EQ(Lines(g_fBuildParameterHints(commands, "ASC")),
            (std::vector<std::string>{" ", "Operator1\xEF\xBC\x9A" "Character", "    STR",
                                      "Operator2\xEF\xBC\x9A" "Destination",
                "    KnY/KnM/KnS/KnLM/D/SD/C/T/V/Z (Z)"}));
}

TEST(OperandKindsText, NamesEverySetBitLowestFirst) {
  ScopedEnglish english;
  struct Case {
    uint32_t mask;
    bool indexed;
    const char* text;
  };
  // 8191 sets bits 0 to 12, which gives the thirteen names from Constant to Z. A slash follows
  // each name except that of the highest set bit, so with bit 27 set above bit 7 the text ends as
  // "D/". An empty mask leaves nothing but the index mark.
  const Case cases[] = {
      {8191, true, "Constant/KnX/KnY/KnM/KnS/KnLM/KnSM/D/SD/C/T/V/Z (Z)"},
      {(1u << 13) | (1u << 14) | (1u << 21), false, "X/Y/Dx.y"},
      {(1u << 19) | (1u << 20) | (1u << 22), false, "SUB/Hn/R"},
      {(1u << 23) | (1u << 24), false, "STR/IP"},
      // A bit above the named ones adds no name but is still the highest.
      {(1u << 7) | (1u << 27), false, "D/"},
      {0, true, " (Z)"},
  };
  for (const Case& c : cases) EXPECT_EQ(g_fOperandKindsText(c.mask, c.indexed), c.text) << c.mask;
}

TEST(SuggestionSelection, UpAndDownWrapAround) {
  struct Case {
    int current, count, previous, next;
  };
  // With nothing selected, Up fits the plain sum -1 - 1 + 5 = 3. A single line gives 0 in both
  // directions, and an empty list gives -1, which means no selection.
  const Case cases[] = {
      {-1, 5, 3, 0},  // nothing selected: Up takes the second-to-last line
      {0, 5, 4, 1},
      {4, 5, 3, 0},   // Down on the last line wraps to the first
      {-1, 1, 0, 0},
      {-1, 0, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g_fPreviousSelection(c.current, c.count), c.previous) << c.current << "/" << c.count;
    EXPECT_EQ(g_fNextSelection(c.current, c.count), c.next) << c.current << "/" << c.count;
  }
}

TEST(SuggestionName, IsTheLineUpToItsFirstBlank) {
  EXPECT_EQ(g_fSuggestionName("MOV         {INT(in) INT(out)}"), "MOV");
  EXPECT_EQ(g_fSuggestionName("NOP"), "NOP");
  EXPECT_EQ(g_fSuggestionName(" "), "");
  // The kinds lines of the hints start with blanks and so give an empty name, which keeps them
  // from being taken for an instruction.
  EXPECT_EQ(g_fSuggestionName("    Constant/KnX"), "");
}

}  // namespace
