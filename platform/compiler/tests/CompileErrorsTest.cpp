// Every fault of a compile is one compile page line with its code, its
// parameters and the place it points at; nothing is written then.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/compiler/tests/CompileProjectFixture.h"

namespace {
// Builds small projects with one fault each, compiles them and compares the resulting compile page
// line. A table row holds the function that builds the project and the line expected; the loop
// makes a new project for each row, compiles it and passes the one error to ExpectLine, which
// compares text, code, file and position. Errors is called on the class and not on a project, so
// it is read straight after each compile, before the next one starts. The last two tests cover
// what reaches the Release folder: a failed compile keeps the earlier code image, and checking a
// single unit or data block creates no folder.
std::string ReadBytes(const wxString& path) {
  // Binary mode keeps line ends from being translated, so that images compare byte for byte. A
  // file that cannot be opened reads as an empty string.
  std::ifstream in(path.utf8_string(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using Lines = std::vector<std::string>;

// The count must not be negative, since the cast would turn it into a huge size. The parentheses
// choose the constructor that takes a count and a value; braces would mean a list of elements.
std::vector<std::string> Repeat(const std::string& line, int count) {
  return std::vector<std::string>(static_cast<size_t>(count), line);
}

// One row of the fault table. The expected text also supplies the expected code, since its first
// five characters are compared with the code field.
struct ErrorCase {
  const char* what;
  std::function<void(CompileProject&)> build;
  const char* text;  // "{project}" stands for the project folder's name; a final "*" ends a prefix
  const char* file;  // the file the line points at, "" for none
  int line;          // text line from 0, -1 for none
  // Stands last so that a row can leave it out. The row on program size names HX5, whose 16384
  // steps the program exceeds by two.
  const char* series = "HX5E";
};

// Compares one compile page line with its row. The project name is passed in because the folder is
// known only when the test runs.
void ExpectLine(const ErrorCase& c, const tagErrorMessage& m, const wxString& projectName) {
  std::string expected = c.text;
  // Only the first "{project}" is replaced; the 9 is the length of that word with its braces.
  if (const size_t at = expected.find("{project}"); at != std::string::npos)
    expected.replace(at, 9, projectName.utf8_string());
  const std::string text = m.strText.utf8_string();
  // A final "*" leaves the rest of the text open: "E1250: MAIN cannot be read: *" is compared up
  // to the blank after the colon, because the reason that follows is not part of the test. A text
  // that is too short still fails, since substr then returns fewer characters.
  if (!expected.empty() && expected.back() == '*')
    EXPECT_EQ(text.substr(0, expected.size() - 1), expected.substr(0, expected.size() - 1)) << c.what;
  else
    EXPECT_EQ(text, expected) << c.what;
  EXPECT_EQ(m.strCode.utf8_string(), expected.substr(0, 5)) << c.what;
  EXPECT_EQ(m.nPage, PAGE_COMPILE) << c.what;
  // Only the end of the path is compared, as the project folder before it differs from run to run.
  if (*c.file)
    EXPECT_TRUE(m.strFilePath.EndsWith(wxString::FromUTF8(c.file))) << c.what << ": " << m.strFilePath;
  else
    EXPECT_TRUE(m.strFilePath.empty()) << c.what;
  // Kind 3 goes with a place in a text line. A fault of a whole unit or project has -1 here and in
  // nLine.
  EXPECT_EQ(m.nLocateKind, c.line >= 0 ? 3 : -1) << c.what;
  EXPECT_EQ(m.nLine, c.line) << c.what;
}
}  // namespace

TEST(CompileErrors, EachFaultIsOneLineWithItsCodeParametersAndPlace) {
  // The expected texts are the English ones, so the language is set before the first compile.
  ScopedLanguage english(1033);
  const ErrorCase cases[] = {
      {"a line the checker refuses",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, {"LD X0", "LD X9"}); },
       "E1006: MAIN, line 2: \"X9\": X and Y elements are numbered in octal (digits 0 to 7)", "POUS/MAIN.il", 1},
      {"a main program instruction in a subprogram",
       [](CompileProject& p) {
         // MC by itself is accepted in MAIN, as the row on an open MC shows; the same word is a
         // fault here because of the unit it stands in.
         p.AddIL("MAIN", 0, 0, {"CALL Sub"});
         p.AddIL("Sub", 1, 0, {"LD X0", "MC 0"});
       },
       "E1112: Sub, line 2: The instruction \"MC\" is not allowed here (main program only)", "POUS/Sub.il", 1},
      {"a call in an interrupt program",
       [](CompileProject& p) {
         // Sub exists so that the call has no fault but its place; a CALL that names no subprogram
         // is a fault of its own, E1262.
         p.AddIL("MAIN", 0, 0, {"LD X0"});
         p.AddIL("Sub", 1, 0, {"LD X0"});
         p.AddIL("Int", 2, 4, {"CALL Sub"});
       },
       "E1118: Int, line 1: This instruction cannot be used in an interrupt program", "POUS/Int.il", 0},
      {"a structural word written in a unit",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, {"LD X0", "OUT Y0", "FEND"}); },
       "E0001: MAIN, line 3: \"FEND\" is not an instruction that can be placed in a program", "POUS/MAIN.il", 2},
      {"an undefined subprogram",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, {"LD X0", "CALL Nowhere"}); },
       "E1262: MAIN, line 2: CALL Nowhere names no subprogram of the project", "POUS/MAIN.il", 1},
      {"a label set twice",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, {"LBL 3", "LBL K3"}); },
       "E1254: MAIN, line 2: the label 3 is set more than once", "POUS/MAIN.il", 1},
      {"a jump to a label of another unit",
       [](CompileProject& p) {
         // Labels belong to their unit: LBL 4 exists in Sub, and Sub is even called, yet the CJ in
         // MAIN does not find it.
         p.AddIL("MAIN", 0, 0, {"LD X0", "CJ 4", "CALL Sub"});
         p.AddIL("Sub", 1, 0, {"LBL 4"});
       },
       "E1255: MAIN, line 2: no LBL 4 in this program unit for the jump", "POUS/MAIN.il", 1},
      {"a jump past the labels of the model",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, {"LD X0", "CJ 200"}); },
       "E1256: MAIN, line 2: the label 200 is outside the labels of this PLC model (0 to 127)",
       "POUS/MAIN.il", 1},
      {"FOR without NEXT",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, {"FOR K3", "LD X0", "OUT Y0"}); },
       "E1257: MAIN, line 1: FOR without NEXT", "POUS/MAIN.il", 0},
      {"NEXT without FOR",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, {"LD X0", "NEXT"}); },
       "E1258: MAIN, line 2: NEXT without FOR", "POUS/MAIN.il", 1},
      {"FOR nested deeper than the model allows",
       [](CompileProject& p) {
         // Nine loops, one inside the other, exceed the limit of 8, so the ninth FOR is reported,
         // at index 8. The nine NEXT lines close them all and keep E1257 out of the result.
         Lines lines = Repeat("FOR K2", 9);
         for (const std::string& next : Repeat("NEXT", 9)) lines.push_back(next);
         p.AddIL("MAIN", 0, 0, lines);
       },
       "E1259: MAIN, line 9: FOR loops are nested deeper than 8", "POUS/MAIN.il", 8},
      {"MC left open",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, {"LD X0", "MC 0", "LD X1", "OUT Y1"}); },
       "E1260: MAIN, line 2: MC 0 is not closed by an MCR", "POUS/MAIN.il", 1},
      {"MCR without its MC",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, {"LD X0", "MC 0", "MCR 1", "MCR 0"}); },
       "E1261: MAIN, line 3: MCR 1 without an MC of that level before it", "POUS/MAIN.il", 2},
      {"calls nested deeper than the model allows",
       [](CompileProject& p) {
         p.AddIL("MAIN", 0, 0, {"CALL Pump0"});
         // Pump0 to Pump7 each call the next one and Pump8 ends the chain, which makes nine calls
         // from MAIN down. The loop index also serves as the subprogram number, because two equal
         // numbers would be a fault too.
         for (int i = 0; i < 9; ++i)
           p.AddIL("Pump" + std::to_string(i), 1, i,
                   i < 8 ? Lines{"CALL Pump" + std::to_string(i + 1)} : Lines{"LD X0"});
       },
       "E1264: MAIN: subprogram calls are nested deeper than 8 "
       "(MAIN > Pump0 > Pump1 > Pump2 > Pump3 > Pump4 > Pump5 > Pump6 > Pump7 > Pump8)",
       "POUS/MAIN.il", -1},
      {"a subprogram that calls itself",
       [](CompileProject& p) {
         // MAIN leads into the loop but is no part of it, so the fault is placed at A and the path
         // shown starts there.
         p.AddIL("MAIN", 0, 0, {"CALL A"});
         p.AddIL("A", 1, 0, {"CALL B"});
         p.AddIL("B", 1, 1, {"CALL A"});
       },
       "E1263: A: the subprogram calls itself (A > B > A)", "POUS/A.il", -1},
      {"a program larger than the model holds",
       [](CompileProject& p) { p.AddIL("MAIN", 0, 0, Repeat("LD X0", 8192)); },
       "E1265: {project}: the program takes 16386 steps, this PLC model holds 16384", "", -1,
       "HX5"},
      {"a chart unit that cannot be read",
       [](CompileProject& p) { p.AddRecord(2, 0, 0, "MAIN", "POUS/MAIN.sfc"); },
       "E1250: MAIN cannot be read: *", "POUS/MAIN.sfc", -1},
      {"no main program",
       [](CompileProject& p) { p.AddIL("Sub", 1, 0, {"LD X0"}); },
       "E1252: {project}: the project has no main program", "", -1},
      {"two interrupt programs on one event",
       [](CompileProject& p) {
         // The units are taken in order: I1 claims event 3, and I2, which comes second, gets the
         // fault.
         p.AddIL("MAIN", 0, 0, {"LD X0"});
         p.AddIL("I1", 2, 3, {"LD X0"});
         p.AddIL("I2", 2, 3, {"LD X1"});
       },
       "E1268: I2: I1 already serves interrupt event 3", "POUS/I2.il", -1},
      {"an interrupt event the model does not have",
       [](CompileProject& p) {
         p.AddIL("MAIN", 0, 0, {"LD X0"});
         p.AddIL("I1", 2, 8, {"LD X0"});
       },
       "E1277: I1: 8 is not an interrupt event of this PLC model", "POUS/I1.il", -1},
      {"two subprograms with one number",
       [](CompileProject& p) {
         // Both calls name existing subprograms, so the number 5 used twice is the one fault. It
         // is placed at B, the later unit.
         p.AddIL("MAIN", 0, 0, {"CALL A", "CALL B"});
         p.AddIL("A", 1, 5, {"LD X0"});
         p.AddIL("B", 1, 5, {"LD X1"});
       },
       "E1276: B: A already has subprogram number 5", "POUS/B.il", -1},
      {"a unit that cannot be read",
       [](CompileProject& p) { p.AddRecord(0, 0, 0, "MAIN", "POUS/MAIN.il"); },
       "E1250: MAIN cannot be read: *", "POUS/MAIN.il", -1},
      {"a data block line without an address",
       [](CompileProject& p) {
         // The comment line counts as a line, so the fault is at index 1. No address has been
         // given yet, which is why the 5 is taken for a wrong one and not for a value.
         p.AddIL("MAIN", 0, 0, {"LD X0"});
         p.AddDataBlock("// values\n5 6");
       },
       "E1050: Datablock, line 2: \"5\" is not a data register address (D or R)", "DATA/DatBlock.DB", 1},
      {"a data block run past the last register",
       [](CompileProject& p) {
         // A line without an address goes on where the line before it stopped: 1 fills D11999, so
         // the 2 would go to D12000.
         p.AddIL("MAIN", 0, 0, {"LD X0"});
         p.AddDataBlock("D11999 1\n2");
       },
       "E1054: Datablock, line 2: \"2\" would be stored in D12000, outside the data block range (D0-D11999)",
       "DATA/DatBlock.DB", 1},
  };
  for (const ErrorCase& c : cases) {
    CompileProject project(c.series);
    c.build(project);
    const auto finished = project.Compile(CMP_OPTION_PROJECT);
    ASSERT_TRUE(finished) << c.what;
    // wParam is 2 after a project compile, against 1 for a single unit or data block below; lParam
    // is 1 for the one fault.
    EXPECT_EQ(finished->wParam, 2) << c.what;
    EXPECT_EQ(finished->lParam, 1) << c.what;
    const auto errors = CompileProject::Errors();
    // If there are several errors, the message shows the second, which is the one too many; an
    // empty list is tested first, before the modulo.
    ASSERT_EQ(errors.size(), 1u) << c.what << ": "
                                 << (errors.empty() ? "" : errors[1 % errors.size()].strText);
    ExpectLine(c, errors[0], project.Folder().path().filename().string());
    // Each project has a new folder, so a code image found here could come only from the failed
    // compile.
    EXPECT_FALSE(wxFileExists(project.Release(kImageCode))) << c.what;
  }
}

TEST(CompileErrors, AFailedCompileLeavesTheEarlierImagesAsTheyWere) {
  CompileProject project;
  project.AddIL("MAIN", 0, 0, {"LD X0", "OUT Y0"});
  ASSERT_EQ(project.Compile(CMP_OPTION_PROJECT)->lParam, 0);
  const auto before = ReadBytes(project.Release(kImageCode));
  // The new MAIN writes to X0, which is refused. AddIL appends its record to the list, so the
  // first MAIN has to be erased next, or the project would hold two.
  project.AddIL("MAIN", 0, 0, {"LD X0", "OUT X0"});
  project.Files().erase(project.Files().begin());
  EXPECT_EQ(project.Compile(CMP_OPTION_PROJECT)->lParam, 1);
  // The bytes were read before the second compile, so the comparison also notices an image that
  // was written anew with other content.
  EXPECT_EQ(ReadBytes(project.Release(kImageCode)), before);
}

TEST(CompileErrors, OneUnitOrDataBlockIsCheckedAloneAndNothingIsWritten) {
  ScopedLanguage english(1033);
  struct Case {
    const char* what;
    EnumCmpOption option;
    std::function<void(CompileProject&)> build;
    long lParam;
    const char* code;
  };
  // The sound unit calls Other, which the project does not hold, and there is no main program
  // either. Both are faults of a whole project (E1262, E1252) but not of a unit checked alone.
  const Case cases[] = {
      {"a sound unit", CMP_OPTION_PROGRAM,
       [](CompileProject& p) { p.AddIL("Sub", 1, 0, {"LD X0", "CALL Other", "OUT Y0"}); }, 0, ""},
      {"a unit with a fault", CMP_OPTION_PROGRAM,
       [](CompileProject& p) { p.AddIL("Sub", 1, 0, {"LD X0", "NEXT"}); }, 1, "E1258"},
      {"a sound data block", CMP_OPTION_DATABLOCK,
       [](CompileProject& p) { p.AddDataBlock("D0 1 2 3"); }, 0, ""},
      {"a data block with a fault", CMP_OPTION_DATABLOCK,
       [](CompileProject& p) { p.AddDataBlock("D0 1 70000"); }, 1, "E1055"},
  };
  for (const Case& c : cases) {
    CompileProject project;
    c.build(project);
    const auto finished = project.Compile(c.option);
    ASSERT_TRUE(finished) << c.what;
    EXPECT_EQ(finished->wParam, 1) << c.what;
    EXPECT_EQ(finished->lParam, c.lParam) << c.what;
    const auto errors = CompileProject::Errors();
    // An empty code marks a row that must give no error.
    if (*c.code) {
      ASSERT_EQ(errors.size(), 1u) << c.what;
      EXPECT_EQ(errors[0].strCode, c.code) << c.what;
    } else {
      EXPECT_TRUE(errors.empty()) << c.what;
    }
    // With no file name, Release gives the folder itself. It must not exist even after a sound
    // check, since checking alone has nothing to store.
    EXPECT_FALSE(wxDirExists(project.Release(nullptr))) << c.what;
  }
}
