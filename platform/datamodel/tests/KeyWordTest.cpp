/*
 * Loads keyword lists from XML and asks whether a word is reserved, which makes it unusable as a
 * name. The built-in list is tried first, then small texts that show how loading treats nesting,
 * spaces and errors.
 */
#include <gtest/gtest.h>

#include "platform/base/XmlSettings.h"
#include "platform/datamodel/KeyWord.h"

TEST(KeyWord, BuiltInSettingRefusesMnemonicsAndReservedWordsAsNames) {
  wxString xml;
  ASSERT_TRUE(g_fGetXMLSetting(292, xml));
  CKeyWord keywords;
  ASSERT_TRUE(keywords.LoadXMLSettingsFromBuffer(xml));
  // A lower limit, so the list may grow without a change here.
  EXPECT_GE(keywords.GetCount(), 343);
  for (const char* word : {"LD", "ld", "MOV", "LD<>", "BKCMP>=", "DDRVA", "MODTCP", "QVFWD",
                           "TRANS", "END", "BOOL", "REAL", "ON", "X", "SD", "KNX", "In_Out"})
    EXPECT_NE(keywords.VeryfyKeyword(word), 0) << word;
  // Whole words are compared: LD1 and MOVE pass although they begin with mnemonics.
  for (const char* name : {"Motor", "LD1", "Start_Button", "", "MOVE"})
    EXPECT_EQ(keywords.VeryfyKeyword(name), 0) << name;
}

TEST(KeyWord, MalformedSettingsLeaveTheListAsItWas) {
  CKeyWord keywords;
  // Keywords count at any depth shown here, and the spaces around Abc are trimmed.
  ASSERT_TRUE(keywords.LoadXMLSettingsFromBuffer(
      "<KEYWORDS><KEYWORD> Abc </KEYWORD><G><KEYWORD>def</KEYWORD></G></KEYWORDS>"));
  EXPECT_EQ(keywords.GetCount(), 2);
  EXPECT_NE(keywords.VeryfyKeyword("ABC"), 0);
  EXPECT_NE(keywords.VeryfyKeyword("Def"), 0);
  // One text is not well formed and the other has the wrong root; neither may add its x or drop
  // the two words loaded before.
  EXPECT_FALSE(keywords.LoadXMLSettingsFromBuffer("<KEYWORDS><KEYWORD>x</KEYWORDS>"));
  EXPECT_FALSE(keywords.LoadXMLSettingsFromBuffer("<OTHER><KEYWORD>x</KEYWORD></OTHER>"));
  EXPECT_EQ(keywords.GetCount(), 2);
}
