// main() of the headless test programs: the toolkit's base is initialised
// (configuration files and paths need it), then every test runs.
#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wxInitializer toolkit;
  if (!toolkit.IsOk()) return 2;
  return RUN_ALL_TESTS();
}
