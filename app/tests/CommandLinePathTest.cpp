#include <gtest/gtest.h>

#include "app/startup/CommandLinePath.h"

TEST(CommandLinePath, RelativePathsBecomeAbsoluteWithoutDots) {
  const struct {
    const char* argument;
    const char* expected;
  } cases[] = {
      {"Demo.sfr", "/home/u/proj/Demo.sfr"},
      {"./Demo.sfr", "/home/u/proj/Demo.sfr"},
      {"sub/./Demo.sfr", "/home/u/proj/sub/Demo.sfr"},
      {"../other/Demo.sfr", "/home/u/other/Demo.sfr"},
      {"/srv/p/Demo.sfr", "/srv/p/Demo.sfr"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g_fAbsoluteCommandLinePath(c.argument, "/home/u/proj"), c.expected) << c.argument;
}
