// The call dialog's line, callees and parameter rows; the comment dialog's
// choice of operands.
#include <gtest/gtest.h>

#include "editors/ld/entry/CallLine.h"
#include "editors/ld/entry/CommentTargets.h"
#include "platform/datamodel/tables/LVTList.h"

namespace {

// Checks the text work behind the call and comment dialogs without opening a window. A call line
// is parsed into callee and values, built again from row values and split over a number of rows.
// Subprograms and local variables are filtered into the callees and parameters on offer, and
// ladder operands into those whose comment may be edited. The tests hand literal input to free
// functions and compare the results, so no project or document is needed; the helper here builds
// the wxArrayString inputs.
wxArrayString Strings(std::initializer_list<const char*> texts) {
  wxArrayString list;
  for (const char* t : texts) list.Add(t);
  return list;
}

TEST(CallLine, ReadsTheCalleeAndItsValues) {
  struct Case {
    const char* line;
    const char* callee;
    const char* parameters;
  };
  // The callee comes back in upper case, so sbr_2 gives SBR_2. An empty line and a bare CALL both
  // give empty parts.
  const Case cases[] = {
      {"CALL SBR_1 D0 K5", "SBR_1", "D0 K5"},
      {"CALL sbr_2", "SBR_2", ""},
      {"", "", ""},
      {"CALL", "", ""},
  };
  for (const Case& c : cases) {
    const tagCallLine parsed = g_fParseCallLine(c.line);
    EXPECT_EQ(parsed.callee, c.callee) << c.line;
    EXPECT_EQ(parsed.parameters, c.parameters) << c.line;
  }
}

TEST(CallLine, BuildsTheLineFromTheRowValues) {
  int row = 0, message = 0;
  // Blanks around a value are trimmed: "  K5 " joins the line as K5.
  EXPECT_EQ(g_fBuildCallLine("SBR_1", Strings({"D0", "  K5 "}), &row, &message),
            "CALL SBR_1 D0 K5");
  EXPECT_EQ(g_fBuildCallLine("SBR_1", wxArrayString(), &row, &message), "CALL SBR_1");
}

TEST(CallLine, AnEmptyOrMultiLineValueNamesItsRow) {
  struct Case {
    std::vector<const char*> values;
    int row, message;
  };
  // Rows count from 1, and a value of blanks alone counts as empty. An empty value and one holding
  // a line feed or carriage return give different message numbers.
  const Case cases[] = {
      {{"D0", "  "}, 2, 62827},
      {{""}, 1, 62827},
      {{"D0", "K1", "D1\nD2"}, 3, 62826},
      {{"D0\r"}, 1, 62826},
  };
  for (const Case& c : cases) {
    wxArrayString values;
    for (const char* v : c.values) values.Add(v);
    int row = 0, message = 0;
    EXPECT_EQ(g_fBuildCallLine("SBR_1", values, &row, &message), "");
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(message, c.message);
  }
}

TEST(CallValues, FillAsManyRowsAsThereAre) {
  // The row count is a cap, not a target: D7 is dropped for two rows, while one value for three
  // rows is not padded.
  EXPECT_EQ(g_fSplitCallValues("D0 K5 D7", 2), (Strings({"D0", "K5"})));
  EXPECT_EQ(g_fSplitCallValues("D0", 3), (Strings({"D0"})));
  EXPECT_TRUE(g_fSplitCallValues("", 3).empty());
}

TEST(CallableSubprograms, AreNamedSubprogramsOtherThanTheCaller) {
  std::list<tagFileProp> files;
  auto add = [&](int id, int role, const char* name) {
    tagFileProp f;
    f.nId = id;
    f.nProgType = role;
    f.strName = name;
    files.push_back(f);
  };
  add(1, PROG_TYPE_MAIN, "MAIN");
  add(2, PROG_TYPE_SUB, "SBR_1");
  add(3, PROG_TYPE_SUB, "SELF");
  add(4, PROG_TYPE_SUB, "");
  add(5, PROG_TYPE_INT, "INT_1");
  add(6, PROG_TYPE_SUB, "SBR_2");
  add(7, PROG_TYPE_NONE, "GVT");
  std::vector<std::string> names;
  // The 3 is the caller's id and drops SELF; the order of the file list is kept.
  for (const tagCallee& c : g_fCallableSubprograms(files, 3)) names.push_back(c.name.utf8_string());
  EXPECT_EQ(names, (std::vector<std::string>{"SBR_1", "SBR_2"}));
}

TEST(CallParameters, LeaveOutTempUnnamedAndFaultyVariables) {
  CLVTList locals;
  auto add = [&](const char* name, EnumLVTIOType io, const char* comment) {
    CLVTItem* item = locals.AddElemAt(locals.GetSize());
    item->SetValueName(name);
    item->SetIOType(io);
    item->SetComment(comment);
    return item;
  };
  add("speed", LVT_IN, "set point");
  add("", LVT_IN, "");
  add("result", LVT_OUT, "");
  add("scratch", LVT_TEMP, "");
  std::vector<std::string> rows;
  for (const tagCallParameter& p : g_fCallParameters(locals))
    rows.push_back((p.name + "|" + p.ioType + "|" + p.comment).utf8_string());
  EXPECT_EQ(rows, (std::vector<std::string>{"speed|IN|set point", "result|OUT|"}));
}

TEST(CommentTargets, AreElementsOtherThanLocalsAndConstantsEachOnce) {
  // The three lists run in parallel. M10 would qualify by its text and drops out only through its
  // true flag; the second D0 drops as a repeat.
  const wxArrayString elements = Strings({"D0", "5", "16#FF", "1.5", "LM3", "V1", "D0", "M10", "Y2"});
  const wxArrayString symbols = Strings({"speed", "5", "16#FF", "1.5", "LM3", "V1", "speed", "M10", ""});
  const std::vector<bool> noElement = {false, false, false, false, false, false, false, true, false};
  std::vector<std::string> labels;
  for (const tagCommentTarget& t : g_fCommentTargets(elements, symbols, noElement))
    labels.push_back((t.element + " " + t.label).utf8_string());
  // The symbol stands in parentheses; an empty symbol, as for Y2, leaves just the element and a
  // colon.
  EXPECT_EQ(labels, (std::vector<std::string>{"D0 D0(speed):", "Y2 Y2:"}));
  EXPECT_EQ(g_fCommentLabelElement("D0(speed):"), "D0");
  EXPECT_EQ(g_fCommentLabelElement("X17:"), "X17");
}

}  // namespace
