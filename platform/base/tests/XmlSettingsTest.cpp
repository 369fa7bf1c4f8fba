/*
 * Checks that built-in settings texts are found by number: 291 and 292 exist, 290 does not.
 */
#include <gtest/gtest.h>

#include "platform/base/XmlSettings.h"

TEST(XmlSettings, BuiltInSettingsAreFoundByIdAndUnknownIdsAreNot) {
  wxString text;
  ASSERT_TRUE(g_fGetXMLSetting(291, text));
  EXPECT_TRUE(text.Contains("WordDelimeters"));
  EXPECT_TRUE(text.Contains("darkgreen"));
  ASSERT_TRUE(g_fGetXMLSetting(292, text));
  EXPECT_FALSE(g_fGetXMLSetting(290, text));
}
