// main() of the headless test programs: the toolkit's base is initialised
// (configuration files and paths need it), then every test runs.
#include <gtest/gtest.h>
#include <wx/init.h>

namespace {
// A failed toolkit assertion fails the running test.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_string().c_str(), line)
      << "toolkit assertion " << cond.utf8_string() << " in " << func.utf8_string() << ": "
      << msg.utf8_string();
}
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wxInitializer toolkit;
  if (!toolkit.IsOk()) return 2;
  wxSetAssertHandler(FailOnAssert);
  return RUN_ALL_TESTS();
}
