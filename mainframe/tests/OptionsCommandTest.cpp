// Tool > Options from the frame: the restart question comes only when the
// language chosen differs from the one in effect.
#include <wx/choice.h>

#include "MainFrameFixture.h"
#include "app/language/LanguageManager.h"
#include "app/options/OptionDlg.h"
#include "app/testing/ScopedSystemLocale.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/OptionsCommand.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/Registry.h"

namespace {
// The list entry exactly as it is displayed. It is compared with the selection the dialog opens
// with and also used to find the entry to select.
const char* const kEnglish = "English (United States)[en-US]";
const char* const kRestartQuestion =
    "You have changed program language, this change would take effect only when next time this "
    "program starts. \nDo you want to restart the program now?";

class OptionsCommand : public MainFrameTest {
 protected:
  void SetUp() override {
    MainFrameTest::SetUp();
    // Records the restart instead of carrying it out. The function captures the fixture, so
    // TearDown clears it before the fixture goes away.
    g_fSetRestartRequester([this](wxFrame* frame, const wxString& path) {
      EXPECT_EQ(frame, frame_);
      restarts_.push_back(path);
    });
  }
  void TearDown() override {
    g_fSetRestartRequester(nullptr);
    // The language manager is global; without this the next test would begin with the language of
    // this one.
    g_fDestroyLanguageManager();
    MainFrameTest::TearDown();
  }
  // Starts the interface language as the program does.
  void StartLanguage() {
    g_fCreateLanguageManager();
    g_fApplyUILanguage();
  }
  // Runs 33022; the dialog's language list is set to `language` (or left as
  // it opened when empty) and the dialog ends with `end`.
  void RunOptions(const wxString& language, int end) {
    // The callback runs while the menu event at the end of this method is being processed. The
    // opening selection is read before it is changed, so opened_ tells which language the dialog
    // considered to be in effect.
    ui_.QueueDialog([language, end, this](wxDialog& dialog) {
      auto& options = dynamic_cast<COptionDlg&>(dialog);
      opened_ = options.GetLanguageList()->GetStringSelection();
      if (!language.empty()) {
        const int index = options.GetLanguageList()->FindString(language);
        EXPECT_NE(index, wxNOT_FOUND) << language;
        options.GetLanguageList()->SetSelection(index);
      }
      // OK counts only if the dialog accepts its contents; a refusal ends it as Cancel. With
      // wxID_CANCEL the accept step is not run at all.
      return end == wxID_OK && !options.TryAccept() ? wxID_CANCEL : end;
    });
    wxCommandEvent command(wxEVT_MENU, ID_OPTIONS);
    command.SetEventObject(frame_);
    frame_->ProcessWindowEvent(command);
  }
  long StoredLanguage() {
    // Starts from 0, which is neither of the ids the tests look for, 1033 and 2052.
    long id = 0;
    CRegistry::ReadDword(kRegistrySettingsKey, "Language", &id);
    return id;
  }

  std::vector<wxString> restarts_;
  wxString opened_;
};
}  // namespace

TEST_F(OptionsCommand, IsEnabledWithoutAProject) {
  wxUpdateUIEvent update(ID_OPTIONS);
  update.SetEventObject(frame_);
  frame_->ProcessWindowEvent(update);
  // An update event whose enabled state nobody set leaves the item enabled, so only an explicit
  // disable fails the test.
  EXPECT_TRUE(!update.GetSetEnabled() || update.GetEnabled());
}

TEST_F(OptionsCommand, SameLanguageOnANonChineseSystemAsksNothing) {
  ScopedSystemLocale locale("de_DE.UTF-8");
  StartLanguage();
  // The empty name leaves the list as it opened. Accepting still stores the language, 1033, though
  // nothing was changed.
  RunOptions(wxString(), wxID_OK);
  EXPECT_EQ(opened_, kEnglish);
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_TRUE(restarts_.empty());
  EXPECT_FALSE(g_fIsLanguageChanged());
  EXPECT_EQ(StoredLanguage(), 1033);
}

TEST_F(OptionsCommand, AnotherLanguageAsksToRestartWithTheProject) {
  const struct {
    int answer;
    bool restarted;
  } cases[] = {{IDYES, true}, {IDNO, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    ScopedSystemLocale locale("en_US.UTF-8");
    // The first pass stores 2052. Without this the second pass would start with that language and
    // find nothing changed.
    CRegistry::DeleteValue(kRegistrySettingsKey, "Language");
    StartLanguage();
    restarts_.clear();
    // The messages of both passes pile up in ui_, so the new question is found at the index equal
    // to the old count.
    const std::size_t asked = ui_.Messages().size();
    frame_->SetProjectPath("/work/plc/Demo/Demo.sfr");
    // The other entry: the program's own Chinese.
    const wxString chinese = g_fGetLanguageManager()->GetEntry(1)->m_strDisplayName;
    ui_.QueueAnswer(c.answer);
    RunOptions(chinese, wxID_OK);
    EXPECT_EQ(opened_, kEnglish);
    ASSERT_EQ(ui_.Messages().size(), asked + 1);
    EXPECT_EQ(ui_.Messages()[asked].text, kRestartQuestion);
    // The style also carries the button bits, so the icon bits are masked out before they are
    // compared.
    EXPECT_EQ(ui_.Messages()[asked].style & MB_ICONMASK, MB_ICONQUESTION);
    // The choice is kept whatever the answer is: No gives up the restart, not the new language.
    EXPECT_TRUE(g_fIsLanguageChanged());
    EXPECT_EQ(StoredLanguage(), 2052);
    if (c.restarted)
      EXPECT_EQ(restarts_, std::vector<wxString>{"/work/plc/Demo/Demo.sfr"});
    else
      EXPECT_TRUE(restarts_.empty());
    // Ends this pass's manager, so that the next StartLanguage begins from the registry and the
    // locale again.
    g_fDestroyLanguageManager();
  }
}

TEST_F(OptionsCommand, CancelledOptionsStoreNoLanguage) {
  ScopedSystemLocale locale("zh_CN.UTF-8");
  CRegistry::WriteDword(kRegistrySettingsKey, "Language", 2052);
  StartLanguage();
  // English is selected but the dialog is cancelled, so neither a question nor a write may follow
  // and the stored 2052 remains.
  RunOptions(kEnglish, wxID_CANCEL);
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_TRUE(restarts_.empty());
  EXPECT_EQ(StoredLanguage(), 2052);
}

namespace {
// A frame whose close the user may cancel, as the unsaved-changes question allows.
class CancellableFrame : public wxFrame {
 public:
  // Counts each close request before deciding on it, so a vetoed one counts too. A close that
  // cannot be vetoed destroys the frame even when cancel is set.
  explicit CancellableFrame(bool cancel) : wxFrame(nullptr, wxID_ANY, "frame") {
    Bind(wxEVT_CLOSE_WINDOW, [this, cancel](wxCloseEvent& event) {
      ++closes;
      if (cancel && event.CanVeto())
        event.Veto();
      else
        Destroy();
    });
  }
  int closes = 0;
};
}  // namespace

TEST(RestartRequest, ACancelledCloseWithdrawsTheRestart) {
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "close cancelled" : "closed");
    // Made with new because wxWidgets deletes a top-level window itself after Destroy().
    auto* frame = new CancellableFrame(cancel);
    std::vector<std::pair<bool, wxString>> requests;
    g_fCloseToRestart(frame, "/p/Demo.sfr", [&](bool restart, const wxString& path) {
      requests.emplace_back(restart, path);
    });
    // The close is only posted by the call, so the frame sees nothing until pending events are
    // processed.
    EXPECT_EQ(frame->closes, 0) << "closed only after the question's box is gone";
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(frame->closes, 1);
    // The restart is requested before the close. If the close is then vetoed, a second request
    // with false and an empty path takes it back; otherwise the first stands alone.
    std::vector<std::pair<bool, wxString>> expected = {{true, "/p/Demo.sfr"}};
    if (cancel) expected.emplace_back(false, "");
    EXPECT_EQ(requests, expected);
    // A vetoed close leaves the frame alive, so the test has to destroy it.
    if (cancel) frame->Destroy();
    wxTheApp->ProcessPendingEvents();
  }
}
