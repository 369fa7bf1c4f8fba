/*
 * Checks the rules behind the unit dialogs and the project tree without opening a window: password
 * input, unit names, the choice of interrupt numbers, and the commands, menus and order of tree
 * nodes. The rules are free functions that get what they need, such as the file list or the event
 * table, as arguments. Those that check input answer with the id of the message to show, where 0
 * means accepted.
 */
#include <gtest/gtest.h>

#include "app/common/ResString.h"
#include "app/encrypt/CryptCheck.h"
#include "app/tree/TreeRules.h"
#include "app/unitprops/UnitProperties.h"

TEST(CryptInput, PasswordRulesOfEncryptingAndDecrypting) {
  struct Case {
    bool encrypt;
    const char* password;
    const char* confirm;
    int message;
    EnumCryptField focus;
  };
  // The order of the checks shows where an input breaks two rules: in the row with the accented
  // letters the confirmation differs as well, but the answer is 63241 and not 62907. Decrypting
  // ignores the confirmation, so an empty one passes there.
  const Case cases[] = {
      {true, "", "", 62905, CRYPT_FIELD_PASSWORD},
      {true, "abc", "", 62906, CRYPT_FIELD_PASSWORD},
      {true, "abc", "abd", 62907, CRYPT_FIELD_CONFIRM},
      {true, "abc", "ABC", 62907, CRYPT_FIELD_CONFIRM},
      {true, "a\tb", "a\tb", 63241, CRYPT_FIELD_PASSWORD},  // checked before the comparison
      {true, "\xc3\xa9t\xc3\xa9", "x\xc3\xa9", 63241, CRYPT_FIELD_PASSWORD},
      {true, "0123456789abcdef", "0123456789abcdef", 0, CRYPT_FIELD_NONE},
      {true, "a b!~", "a b!~", 0, CRYPT_FIELD_NONE},
      {false, "", "", 62905, CRYPT_FIELD_PASSWORD},
      {false, "\xc3\xa9\t", "", 0, CRYPT_FIELD_NONE},  // decrypting takes any characters
  };
  for (const Case& c : cases) {
    // The cases hold UTF-8 bytes; a plain conversion would read them in the encoding of the
    // current locale.
    const tagCryptRefusal r = g_fCheckCryptInput(c.encrypt, wxString::FromUTF8(c.password),
                                                 wxString::FromUTF8(c.confirm));
    EXPECT_EQ(r.messageId, c.message) << c.password << " / " << c.confirm;
    EXPECT_EQ(r.focus, c.focus) << c.password << " / " << c.confirm;
  }
}

TEST(UnitName, EmptyInvalidAndDuplicateNamesAreRefused) {
  std::list<tagFileProp> files(3);
  auto it = files.begin();
  it->nId = 1, it->nProgType = 0, it->strName = "MAIN";
  (++it)->nId = 2, it->nProgType = 1, it->strName = "SBR_1";
  (++it)->nId = 3, it->nProgType = 3, it->strName = "Datablock";
  // The number is the id of the unit being named, which is left out of the comparison with the
  // others.
  EXPECT_EQ(g_fCheckUnitName("", 2, files), 62934);
  EXPECT_EQ(g_fCheckUnitName("a:b", 2, files), 62935);
  EXPECT_EQ(g_fCheckUnitName("1abc", 2, files), 62935);
  // Upper and lower case count as equal between units, so this clashes with "MAIN" of unit 1.
  EXPECT_EQ(g_fCheckUnitName("main", 2, files), 62936);
  EXPECT_EQ(g_fCheckUnitName("sbr_1", 2, files), 0);      // its own name in another case
  EXPECT_EQ(g_fCheckUnitName("DATABLOCK", 2, files), 0);  // tables are not compared
}

TEST(InterruptChoice, PartnersOfOtherProgramsAreNotOffered) {
  // Numbers that differ by 10 are partners here: 3 with 13 and 4 with 14.
  const std::map<int, wxString> table = {{3, "X3"}, {4, "X4"}, {13, "T3"}, {14, "T4"}};
  std::list<tagFileProp> files(2);
  auto it = files.begin();
  it->nId = 5, it->nProgType = 2, it->nNumber = 3, it->strName = "INT_1";
  (++it)->nId = 6, it->nProgType = 2, it->nNumber = 4, it->strName = "INT_2";
  // The choice is made for the program with number 3. Its own partner 13 stays free, while 14 is
  // missing from both lists because its partner 4 belongs to INT_2. The free list starts with -1,
  // the entry without an event.
  const tagInterruptChoice choice = g_fBuildInterruptChoice(&table, files, 3);
  std::vector<int> freeNumbers, allocated;
  for (const auto& r : choice.free) freeNumbers.push_back(r.number);
  for (const auto& r : choice.allocated) allocated.push_back(r.number);
  EXPECT_EQ(freeNumbers, (std::vector<int>{-1, 13}));
  EXPECT_EQ(allocated, (std::vector<int>{3, 4}));
  EXPECT_EQ(choice.allocated[0].program, "INT_1");

  // Without a table both lists are empty, even though the files hold two interrupt programs.
  const tagInterruptChoice unreadable = g_fBuildInterruptChoice(nullptr, files, 3);
  EXPECT_TRUE(unreadable.free.empty());
  EXPECT_TRUE(unreadable.allocated.empty());
  EXPECT_EQ(g_fInterruptPartner(7), 17);
  EXPECT_EQ(g_fInterruptPartner(17), 7);
  EXPECT_EQ(g_fInterruptPartner(8), -1);
}

TEST(InterruptChoice, EventTextsOfNumbers) {
  const std::map<int, wxString> table = {{3, "X3 rising"}};
  EXPECT_EQ(g_fInterruptEventText(-1, &table), CResString(62937));
  wxString expected = CResString(62938);
  expected.Replace("%s", "X3 rising");
  expected.Replace("%d", "3");
  EXPECT_EQ(g_fInterruptEventText(3, &table), expected);
  // Without a table the text is empty, not the pattern with its placeholders left in.
  EXPECT_EQ(g_fInterruptEventText(3, nullptr), "");
}

TEST(ProjectTreeRules, CommandsFollowTheNodeAndTheFrameState) {
  tagTreeState idle, monitoring, pending;
  monitoring.monitoring = true;
  pending.actionPending = true;
  tagTreeSelection main{NODE_PROGRAM, true, 1, 0};
  tagTreeSelection table{NODE_MONITOR_TABLE, true, 6, 3};
  tagTreeSelection crossRef{NODE_CROSSREF, true, 7, 3};
  tagTreeSelection block{NODE_PROGRAM_BLOCK, false, -1, 3};
  tagTreeSelection root{NODE_ROOT, false, -1, 3};
  // Monitoring and a pending action do not lock alike: the same table can be deleted during the
  // first but not during the second.
  EXPECT_TRUE(g_fIsTreeCommandEnabled(ID_TREE_DELETE, table, monitoring));
  EXPECT_FALSE(g_fIsTreeCommandEnabled(ID_TREE_DELETE, main, monitoring));
  EXPECT_FALSE(g_fIsTreeCommandEnabled(ID_TREE_DELETE, crossRef, idle));
  EXPECT_FALSE(g_fIsTreeCommandEnabled(ID_TREE_DELETE, table, pending));
  EXPECT_TRUE(g_fIsTreeCommandEnabled(ID_TREE_ADD_SUBPROGRAM, block, idle));
  // Adding belongs to the block node that holds the programs, not to a program inside it.
  EXPECT_FALSE(g_fIsTreeCommandEnabled(ID_TREE_ADD_SUBPROGRAM, main, idle));
  EXPECT_FALSE(g_fIsTreeCommandEnabled(ID_TREE_ADD_INTERRUPT, block, monitoring));
  EXPECT_TRUE(g_fIsTreeCommandEnabled(ID_TREE_PROPERTY, root, idle));
  EXPECT_FALSE(g_fIsTreeCommandEnabled(ID_TREE_PROPERTY, root, monitoring));
  EXPECT_FALSE(g_fIsTreeCommandEnabled(ID_TREE_PROPERTY, table, idle));  // role 3
  EXPECT_TRUE(g_fIsTreeCommandEnabled(ID_TREE_CRYPT, main, idle));
  EXPECT_FALSE(g_fIsTreeCommandEnabled(ID_TREE_CRYPT, table, idle));
  EXPECT_EQ(g_fTreeContextMenu(NODE_ROOT, false), 346);
  EXPECT_EQ(g_fTreeContextMenu(NODE_SYSBLOCK_PAGE, true), 348);
  EXPECT_EQ(g_fTreeContextMenu(NODE_SYSBLOCK_PAGE, false), 0);
  EXPECT_EQ(g_fTreeContextMenu(NODE_MONITOR_TABLE, false), 376);
  // The role is compared before the name, so "Z" with role 0 comes before "A" with role 1. Within
  // a role case is ignored: "a" comes before "B", though by character code "B" (66) would precede
  // "a" (97).
  EXPECT_LT(g_fCompareProgramUnits(0, "Z", 1, "A"), 0);
  EXPECT_LT(g_fCompareProgramUnits(1, "a", 1, "B"), 0);
  EXPECT_EQ(g_fCompareProgramUnits(2, "x", 2, "X"), 0);
}
