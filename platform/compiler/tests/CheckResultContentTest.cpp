// What an accepted line leaves in the check result: the definition that
// matched, the operands in both forms with their kinds and data types, the
// comment; and where a refused line went wrong.
#include <gtest/gtest.h>

#include <memory>

#include "platform/compiler/tests/VerifierTestSupport.h"
#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tables/LVTList.h"

namespace {

// Feeds single instruction lines to the checker and compares the result record it fills. The
// fixture loads an HX5E project and gives its data centre four global variables and one local, so
// that operands can be written as names and addresses can be turned back into names. A test calls
// Accepts first and then reads Result, which describes the latest line. The ILVerifierModel tests
// work without the fixture: they make a verifier over a data centre of their own, to show what it
// does with no model and after a change of model.
class CheckResultContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a project
    // that did not load.
    ASSERT_TRUE(project.Loaded());
    CGVTList* globals = project.Center().GetGVTList();
    ASSERT_NE(globals, nullptr);
    // The four addresses differ on purpose: X0 can be read but not written, D100 and D5 are
    // registers, and K100 is a constant, so Limit names no element at all.
    globals->InsertAt(0, std::make_unique<CGVTItem>("Start", "X0"), true);
    globals->InsertAt(1, std::make_unique<CGVTItem>("Total", "D100"), true);
    globals->InsertAt(2, std::make_unique<CGVTItem>("H10", "D5"), true);  // named like a constant
    globals->InsertAt(3, std::make_unique<CGVTItem>("Limit", "K100"), true);
    // The list starts without rows: one is added first and then filled in place at index 0. The
    // name is stored without the "#" that a program line puts before it.
    locals.AddElemToEnd(1);
    locals.GetAt(0)->SetValueName("Speed");
    locals.GetAt(0)->SetAddress("V0");
    locals.GetAt(0)->SetDataTypeStr("INT");
    project.Center().SetLVTList(&locals);
  }
  // The data centre holds a pointer to the member below. Members are destroyed in reverse order,
  // locals before project, so without this call the centre would be left pointing at a destroyed
  // list.
  void TearDown() override { project.Center().SetLVTList(nullptr); }

  SeriesProject project{"HX5E"};
  CLVTList locals;
};

TEST_F(CheckResultContent, AcceptedLineCarriesDefinitionOperandsAndComment) {
  ASSERT_TRUE(project.Accepts("mov k100 d0   // preset"));
  const tagCheckResult& r = project.Result();
  // The name comes back in capitals although the line was typed in small letters.
  EXPECT_EQ(r.strInsName, "MOV");
  EXPECT_EQ(r.strStoredName, "MOV");
  EXPECT_EQ(r.nInsClass, 3);
  EXPECT_EQ(r.nElemKind, 5);
  ASSERT_EQ(r.GetOperandCount(), 2);
  EXPECT_EQ(r.strAddrList[0], "K100");
  EXPECT_EQ(r.strAddrList[1], "D0");
  // Kinds, data types and positions run parallel to the address list: index 0 describes K100 and
  // index 1 describes D0.
  EXPECT_EQ(r.nOperandKinds, (std::vector<int>{OPERAND_CONSTANT, OPERAND_ELEMENT}));
  EXPECT_EQ(r.nDataTypes, (std::vector<int>{DATATYPE_INT, DATATYPE_INT}));
  // Positions are character offsets from 0 in the typed line: "mov " takes 0 to 3, k100 starts at
  // 4 and d0 at 9.
  EXPECT_EQ(r.nOperandPositions, (std::vector<int>{4, 9}));
  // The comment keeps its slashes but not the blanks before them.
  EXPECT_EQ(r.strComment, "// preset");
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(r.nFirstErrorPos, -1);
}

TEST_F(CheckResultContent, AddressesComeInNormalForm) {
  // Leading zeros go from the element number and from the index register alike: m010 becomes M10
  // and z01 becomes Z1.
  ASSERT_TRUE(project.Accepts("MOV k4m010z01 d0100"));
  EXPECT_EQ(project.Result().strAddrList[0], "K4M10Z1");
  EXPECT_EQ(project.Result().strAddrList[1], "D100");
  ASSERT_TRUE(project.Accepts("LD x017"));
  EXPECT_EQ(project.Result().strAddrList[0], "X17");
  // A hexadecimal constant is only put in capitals; it is not turned into the decimal 31.
  ASSERT_TRUE(project.Accepts("MOV h1f D1"));
  EXPECT_EQ(project.Result().strAddrList[0], "H1F");
}

// One typed word can have several forms, and the operands choose among them: SET is stored as
// SETSA for S20 but as SET for M0, and LD becomes LDLM for LM3 and LDDXY for D100.5. A stored name
// can also be typed itself, as LD20 shows, and gives the same result as LD>=.
TEST_F(CheckResultContent, MatchingFormDecidesStoredNameKindAndDataType) {
  struct Case {
    const char* line;
    const char* stored;
    int kind;
    int firstType;
  } cases[] = {
      {"LD X0", "LD", 0, DATATYPE_BOOL},       {"LD LM3", "LDLM", 0, DATATYPE_BOOL},
      {"LD D100.5", "LDDXY", 0, DATATYPE_BOOL}, {"LDI X0", "LDI", 1, DATATYPE_BOOL},
      {"LD>= D0 K5", "LD20", 10, DATATYPE_INT}, {"LD20 D0 K5", "LD20", 10, DATATYPE_INT},
      {"LDD= D0 D2", "LDD0", 10, DATATYPE_DINT}, {"LDR< D0 1.5", "LDR1", 10, DATATYPE_REAL},
      {"OUT Y0", "OUT", 6, DATATYPE_BOOL},      {"RST T3", "RSTTA", 5, DATATYPE_INT},
      {"EU", "EU", 2, 0},                       {"ANB", "ANB", 7, 0},
      {"ORB", "ORB", 8, 0},                     {"MPS", "MPS", 9999, 0},
      {"STL S20", "STL", 4, DATATYPE_BOOL},     {"LDP X1", "LDP", 12, DATATYPE_BOOL},
      {"SET S20", "SETSA", 5, DATATYPE_BOOL},   {"SET M0", "SET", 5, DATATYPE_BOOL},
      {"ZRST C0 C5", "ZRSTCA", 5, DATATYPE_INT}, {"OUT LM0", "OUTLM", 6, DATATYPE_BOOL},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(project.Accepts(c.line)) << c.line << ": " << project.Result().GetMessageText(0);
    const tagCheckResult& r = project.Result();
    EXPECT_EQ(r.strStoredName, c.stored) << c.line;
    EXPECT_EQ(r.nElemKind, c.kind) << c.line;
    // A 0 marks the rows without operands (EU, ANB, ORB, MPS), where there is no data type to
    // read.
    if (c.firstType) {
      ASSERT_FALSE(r.nDataTypes.empty()) << c.line;
      EXPECT_EQ(r.nDataTypes[0], c.firstType) << c.line;
    }
  }
}

TEST_F(CheckResultContent, InstructionClassTellsWhereTheInstructionMayStand) {
  // Classes can be shared: STL and RET have one in common, and so do SBR and END, while CSRET and
  // CIRET each have their own.
  const struct {
    const char* line;
    int insClass;
  } cases[] = {{"MOV D0 D1", 3}, {"STL S20", 0}, {"RET", 0},       {"CSRET", 1},
               {"CIRET", 2},     {"TRANS", 4},   {"CALL Pump", 5}, {"SBR 0", 65535},
               {"END", 65535}};
  for (const auto& c : cases) {
    ASSERT_TRUE(project.Accepts(c.line)) << c.line << ": " << project.Result().GetMessageText(0);
    EXPECT_EQ(project.Result().nInsClass, c.insClass) << c.line;
  }
}

TEST_F(CheckResultContent, SymbolsResolveToAddressesAndAddressesToSymbols) {
  ASSERT_TRUE(project.Accepts("LD Start"));
  EXPECT_EQ(project.Result().strAddrList[0], "X0");
  EXPECT_EQ(project.Result().strSymbolList[0], "Start");

  // The lookup also runs backwards, from D100 to Total. A constant has no variable behind it, so
  // K1 stands in the symbol list as it was typed.
  ASSERT_TRUE(project.Accepts("MOV K1 D100"));
  EXPECT_EQ(project.Result().strSymbolList[1], "Total");
  EXPECT_EQ(project.Result().strSymbolList[0], "K1");

  // The "#" asks for a local variable and stays part of the symbol, while the address list holds
  // the plain V0.
  ASSERT_TRUE(project.Accepts("MOV #Speed Total"));
  EXPECT_EQ(project.Result().strAddrList[0], "V0");
  EXPECT_EQ(project.Result().strAddrList[1], "D100");
  EXPECT_EQ(project.Result().strSymbolList[0], "#Speed");

  ASSERT_TRUE(project.Accepts("MOV V0 D1"));
  EXPECT_EQ(project.Result().strSymbolList[0], "#Speed");  // the local name comes first
  EXPECT_EQ(project.Result().strSymbolList[1], "D1");      // no variable: the address

  // A variable named like a constant is the variable.
  ASSERT_TRUE(project.Accepts("MOV H10 D1"));
  EXPECT_EQ(project.Result().strAddrList[0], "D5");
}

TEST_F(CheckResultContent, SymbolsAreCheckedLikeTheirAddresses) {
  EXPECT_FALSE(project.Accepts("OUT Start"));  // X0 cannot be written
  EXPECT_EQ(project.Result().GetFirstCode(), "E1003");
  // Limit stands for K100, so the name is found and the line is still refused.
  EXPECT_FALSE(project.Accepts("LD Limit"));  // a variable that names no element
  EXPECT_EQ(project.Result().GetFirstCode(), "E1013");
  // An undeclared local gives the same code as a variable that names no element.
  EXPECT_FALSE(project.Accepts("LD #Nothing"));
  EXPECT_EQ(project.Result().GetFirstCode(), "E1013");
}

TEST_F(CheckResultContent, CallKeepsTheSubprogramNameAndChecksItsArguments) {
  ASSERT_TRUE(project.Accepts("CALL Pump Start K5 D10"));
  const tagCheckResult& r = project.Result();
  // The first operand of CALL is the subprogram; those after it are classed and resolved like the
  // operands of other instructions, so Start arrives as X0.
  EXPECT_EQ(r.nOperandKinds,
            (std::vector<int>{OPERAND_SUBPROGRAM, OPERAND_ELEMENT, OPERAND_CONSTANT, OPERAND_ELEMENT}));
  EXPECT_EQ(r.strAddrList[0], "Pump");
  EXPECT_EQ(r.strAddrList[1], "X0");
  ASSERT_TRUE(project.Accepts("CALL Total K1"));  // a subprogram named like a variable
  EXPECT_EQ(project.Result().strAddrList[0], "Total");
  // D20000 lies past the last register of this model, D11999, so an argument of a call is held to
  // the same range as other operands.
  EXPECT_FALSE(project.Accepts("CALL Pump D20000"));
  EXPECT_EQ(project.Result().GetFirstCode(), "E1005");
}

TEST_F(CheckResultContent, RefusalGivesCodeParametersAndPosition) {
  // The two blanks before X0 matter: the position found must be that of the operand, 8, and not
  // that of the gap, which begins at 6.
  ASSERT_FALSE(project.Accepts("MOV D0  X0"));
  const tagCheckResult& r = project.Result();
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.GetFirstCode(), "E1003");
  EXPECT_EQ(r.GetFirstParam(), "X0");
  EXPECT_EQ(r.messages[0].GetSecondParam(), 2);  // the operand number
  EXPECT_EQ(r.nFirstErrorPos, 8);
  EXPECT_EQ(r.strInsName, "MOV");

  // An unknown instruction is placed at its name, after the two leading blanks.
  ASSERT_FALSE(project.Accepts("  MOVE D0 D1"));
  EXPECT_EQ(project.Result().nFirstErrorPos, 2);
  ASSERT_FALSE(project.Accepts("MOV D0 D1 D2"));
  EXPECT_EQ(project.Result().nFirstErrorPos, 10);  // the first operand too many
}

TEST_F(CheckResultContent, MessagesSayWhatIsWrongInTheUsersLanguage) {
  // The line is checked once and its message is read twice. The record keeps the code and
  // parameters, and the text is made when GetMessageText is called, in the language set at that
  // moment.
  ASSERT_FALSE(project.Accepts("MOV D0 X0"));
  {
    ScopedLanguage english(LANGID_ENGLISH_US);
    const wxString text = project.Result().GetMessageText(0);
    EXPECT_TRUE(text.Contains("\"X0\" cannot be operand 2 of MOV")) << text;
    EXPECT_TRUE(text.Contains("KnY")) << text;
    EXPECT_FALSE(text.Contains("constant")) << text;  // no constant as destination
  }
  {
    ScopedLanguage chinese(LANGID_CHINESE_PRC);
    const wxString text = project.Result().GetMessageText(0);
    EXPECT_TRUE(text.Contains(wxString::FromUTF8("第 2 个操作数（MOV）"))) << text;
  }
  // A refusal that several forms share names what any of them allows.
  ASSERT_FALSE(project.Accepts("LD D0"));
  ScopedLanguage english(LANGID_ENGLISH_US);
  const wxString text = project.Result().GetMessageText(0);
  EXPECT_TRUE(text.Contains("LM")) << text;
  EXPECT_TRUE(text.Contains("Dx.y")) << text;
}

TEST_F(CheckResultContent, EachLineStartsFromNothingWhenCheckedInTurn) {
  // One checker and one result record for lines of different lengths, as an
  // editor checks a whole program: nothing of a line may reach the next.
  ASSERT_TRUE(project.Accepts("ADD D1 D2 D100 // sum"));
  EXPECT_EQ(project.Result().GetOperandCount(), 3);

  ASSERT_TRUE(project.Accepts("LD x0"));
  // This is a reference to the checker's one record and not a copy, so the checks further down
  // read through it what each later call to Accepts has left there.
  const tagCheckResult& r = project.Result();
  EXPECT_EQ(r.strInsName, "LD");
  ASSERT_EQ(r.GetOperandCount(), 1);
  EXPECT_EQ(r.strAddrList[0], "X0");
  EXPECT_EQ(r.strSymbolList[0], "Start");
  EXPECT_EQ(r.nDataTypes.size(), 1u);
  EXPECT_EQ(r.nOperandPositions, (std::vector<int>{3}));
  EXPECT_EQ(r.strComment, "");

  // A refused line leaves no operands, not even the K1 that was typed, and no stored name. Just
  // its one message remains.
  ASSERT_FALSE(project.Accepts("MOV K1"));
  EXPECT_EQ(r.GetOperandCount(), 0);
  EXPECT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.strStoredName, "");

  // After a refusal, an accepted line has to clear the message and set the error position back to
  // -1.
  ASSERT_TRUE(project.Accepts("MOV d100 D1"));
  EXPECT_EQ(r.GetOperandCount(), 2);
  EXPECT_EQ(r.strSymbolList[0], "Total");  // found whatever the letter case
  EXPECT_EQ(r.strSymbolList[1], "D1");
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(r.nFirstErrorPos, -1);

  // An empty line is accepted, and its record names no instruction.
  ASSERT_TRUE(project.Accepts(""));
  EXPECT_EQ(r.GetOperandCount(), 0);
  EXPECT_EQ(r.strInsName, "");
}

// The centre is given no hardware or instruction queryer, so even LD X0 is refused, with E1017.
// Verify returns 0 for a refusal and another value for acceptance. A pure comment needs no model
// and passes. Without a data centre no verifier is made at all.
TEST(ILVerifierModel, RefusesEveryInstructionWithoutAModel) {
  CDataManageCenter center;
  ExecuterPtr verifier(ICompilerCreater().CreateILVerifier(nullptr, &center));
  ASSERT_TRUE(verifier);
  tagCheckResult result;
  EXPECT_EQ(verifier->Verify("LD X0", &result, 0), 0);
  EXPECT_EQ(result.GetFirstCode(), "E1017");
  EXPECT_NE(verifier->Verify("// a comment", &result, 0), 0);
  EXPECT_EQ(ICompilerCreater().CreateILVerifier(nullptr, nullptr), nullptr);
}

// The verifier is made once, before a model is set, and has to look at the centre's queryers again
// on each call. D11999 tells the two models apart: HX5 refuses it and HX5E accepts it.
TEST(ILVerifierModel, FollowsTheModelTheDataCentreHolds) {
  SeriesProject hx5("HX5");
  SeriesProject hx5e("HX5E");
  ASSERT_TRUE(hx5.Loaded() && hx5e.Loaded());
  CDataManageCenter center;
  ExecuterPtr verifier(ICompilerCreater().CreateILVerifier(nullptr, &center));
  tagCheckResult result;
  center.SetQueryer(hx5.Hardware(), nullptr, nullptr);
  center.SetQueryer(hx5.Center().GetHardwareQueryer(), hx5.Center().GetInstructionQueryer(), nullptr);
  EXPECT_EQ(verifier->Verify("MOV K1 D11999", &result, 0), 0);
  center.SetQueryer(hx5e.Center().GetHardwareQueryer(), hx5e.Center().GetInstructionQueryer(),
                    nullptr);
  EXPECT_NE(verifier->Verify("MOV K1 D11999", &result, 0), 0);
  // The queryers come from the centres of the two projects, so this centre lets go of them before
  // the test ends.
  center.SetQueryer(nullptr, nullptr, nullptr);
}

}  // namespace
