// main() of the window test programs: a plain toolkit application runs every
// test from inside its event loop set-up (needs a display: Xvfb in the test
// script). Tests never sleep; they drive windows and events directly.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/common/CommandIds.h"
#include "app/testing/ToolkitCriticals.h"

namespace {
// A failed toolkit assertion fails the running test instead of opening a
// dialog that nobody answers (the command-id range check is let through,
// as in the program).
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
  if (g_fIsCommandIdRangeAssert(cond, msg)) return;
  ADD_FAILURE_AT(file.utf8_string().c_str(), line)
      << "toolkit assertion " << cond.utf8_string() << " in " << func.utf8_string() << ": "
      << msg.utf8_string();
}

class TestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new TestApp);
  if (!wxEntryStart(argc, argv)) return 2;
  if (!wxTheApp->CallOnInit()) return 2;
  wxSetAssertHandler(FailOnAssert);
  g_fInstallToolkitLogWriter();
  // Logged errors go to the terminal: a log window at exit would wait for a
  // click that never comes.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  const int result = RUN_ALL_TESTS();
  // Data a test left on the system clipboard is freed here, while the
  // toolkit still runs, not at an exit the leak checker already watches.
  if (wxTheClipboard->Open()) {
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
