/*
 * Checks where an instruction may be placed and how a refusal reaches the user. A table pins the
 * bare rule, which turns name, class, element kind, context and role into an error code, or an
 * empty string when the instruction is allowed. A document test then follows such codes through
 * the error centre to the message text, and a last table covers which operand texts count for the
 * cross reference.
 */
#include <gtest/gtest.h>

#include "app/common/ScriptedUserInteraction.h"
#include "platform/base/MessageBoxTypes.h"
#include "app/docbase/InstructionRules.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ErrorCenter.h"
#include "WorkspaceFakes.h"

TEST(InstructionPlacement, ClassContextAndRoleDecideTheRefusalCode) {
  struct Case {
    const char* name;
    int instructionClass, elementKind, context, role;
    const char* code;
  };
  // The class picks the rule and with it the code. Class 3, for example, looks at kind and
  // context: kinds 5 and 6 are refused in a transition, while kind 4 passes there and kind 5
  // passes in a step. Class 7 passes even with role 3.
  const Case cases[] = {
      // class 0: in an SFC ladder block only STL and RET are refused ...
      {"LD", 0, 0, LDDOC_SFC_BLOCK, 1, ""},
      {"STL", 0, 0, LDDOC_SFC_BLOCK, 0, "E1112"},
      {"RET", 0, 0, LDDOC_SFC_BLOCK, 0, "E1112"},
      {"ret", 0, 0, LDDOC_SFC_BLOCK, 1, ""},  // the names compare exactly
      // ... elsewhere class 0 needs the main program
      {"END", 0, 0, LDDOC_STANDALONE, 0, ""},
      {"END", 0, 0, LDDOC_STANDALONE, 1, "E1112"},
      {"END", 0, 0, LDDOC_SFC_STEP, 3, "E1112"},
      {"SRET", 1, 0, LDDOC_STANDALONE, 1, ""},
      {"SRET", 1, 0, LDDOC_STANDALONE, 0, "E1113"},
      {"IRET", 2, 0, LDDOC_STANDALONE, 2, ""},
      {"IRET", 2, 0, LDDOC_STANDALONE, 1, "E1114"},
      {"OUT", 3, 5, LDDOC_SFC_TRANSITION, 0, "E1117"},
      {"OUT", 3, 6, LDDOC_SFC_TRANSITION, 0, "E1117"},
      {"OUT", 3, 5, LDDOC_SFC_STEP, 0, ""},
      {"OUT", 3, 4, LDDOC_SFC_TRANSITION, 0, ""},
      {"TRANS", 4, 0, LDDOC_SFC_TRANSITION, 0, ""},
      {"TRANS", 4, 0, LDDOC_STANDALONE, 0, "E1119"},
      {"PLSY", 5, 0, LDDOC_STANDALONE, 2, "E1118"},
      {"PLSY", 5, 0, LDDOC_STANDALONE, 1, ""},
      {"???", 65535, 0, LDDOC_STANDALONE, 0, "E0001"},
      {"MOV", 7, 0, LDDOC_STANDALONE, 3, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(g_fInstructionRefusalCode(c.name, c.instructionClass, c.elementKind, c.context, c.role),
              c.code)
        << c.name << " class " << c.instructionClass << " context " << c.context << " role "
        << c.role;
}

TEST(InstructionPlacement, TheDocumentRefusesWithTheCodesTextAndShowsItWhenAsked) {
  // The message texts depend on the interface language, which outlives this test, so the last line
  // sets it again for the tests that follow.
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
  FakeDocumentHost host;
  host.files[3] = Program("SBR_1", 1);
  ScriptedUserInteraction ui;
  RecordingDoc doc;
  doc.SetFileID(3);

  wxString message = "untouched";
  EXPECT_TRUE(doc.CheckInstructionAllowed("SRET", 1, 0, true, LDDOC_STANDALONE, message));
  EXPECT_EQ(message, "untouched");

  // Record 3 has role 1, so class 0 is refused with E1112. The text given last takes the place of
  // the instruction name in the message, and false keeps the message from being shown.
  EXPECT_FALSE(doc.CheckInstructionAllowed("END", 0, 0, false, LDDOC_STANDALONE, message,
                                           "END (shown)"));
  tagErrorMessage e1112;
  e1112.strCode = "E1112";
  CErrorCenter::GetMessageA(e1112);
  wxArrayString params;
  params.Add("END (shown)");
  EXPECT_EQ(message, CErrorCenter::FormatText(e1112.strText, params));
  EXPECT_TRUE(ui.Messages().empty());

  // The document keeps id 3. Exchanging the record is enough to change the role, since the check
  // asks the host again.
  host.files[3] = Program("INT_1", 2);
  EXPECT_FALSE(doc.CheckInstructionAllowed("PLSY", 5, 0, true, LDDOC_STANDALONE, message));
  tagErrorMessage e1118;
  e1118.strCode = "E1118";
  CErrorCenter::GetMessageA(e1118);
  EXPECT_EQ(message, e1118.strText);  // taken as it is
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text, message);
  EXPECT_TRUE(ui.Messages()[0].style & MB_ICONWARNING);
  g_fSetInterfaceLanguage(LANGID_CHINESE_PRC);
}

TEST(CrossReferenceOperands, OnlyRegistersAndGroupsCount) {
  struct Case {
    const char* text;
    bool listed;
  };
  // Blanks around an operand are ignored. A leading K does not decide: "K4M0" is a group and
  // counts, "K100" does not.
  const Case cases[] = {{"  D100 ", true}, {"M0", true}, {"K4M0", true}, {"D10Z0", true},
                        {"", false},       {"   ", false}, {"K100", false}, {"MAIN", false}};
  for (const Case& c : cases) EXPECT_EQ(g_fIsCrossRefOperand(c.text), c.listed) << c.text;
}
