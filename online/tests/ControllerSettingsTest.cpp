// Setting the controller's clock and passwords against the stand-in
// controller: what it receives, the output lines and the password cache.
#include "online/ClockCheck.h"
#include "online/SetPasswordRoad.h"
#include "online/TransferPassword.h"
#include "online/tests/OnlineFixture.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/Communicater.h"
#include "platform/link/LinkTypes.h"
#include "platform/link/PasswordCache.h"

namespace {

// The password cache is reached through static calls and outlives a test, so it is emptied on both
// sides of each one. Otherwise a password set in one test could answer for the controller of the
// next.
class ControllerSettings : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    CPasswordCache::ClearTransferPasswords();
  }
  void TearDown() override {
    CPasswordCache::ClearTransferPasswords();
    OnlineFixture::TearDown();
  }
};

TEST_F(ControllerSettings, AValidClockIsWrittenWithItsLine) {
  EXPECT_EQ(g_fWriteControllerClock({2024, 2, 29, 23, 59, 58}), 1);
  EXPECT_EQ(controller.clock.year, 2024);
  EXPECT_EQ(controller.clock.day, 29);
  EXPECT_EQ(controller.clock.second, 58);
  EXPECT_EQ(CommunicationLines(), std::vector<wxString>{"W2001: Set PLC time communication command executed correctly"});
}

// Having a password in the cache and being marked as cached are separate states. Setting one
// stores its text but leaves the mark off, so the next transfer has to prompt instead of using the
// stored text silently.
TEST_F(ControllerSettings, ANewDownloadPasswordIsAskedForAtTheNextDownload) {
  const tagPasswordSetting s = g_fSetControllerPassword(0, "", "ab 12", "ab 12", nullptr);
  EXPECT_EQ(s.nResult, 1);
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_DOWNLOAD), "ab 12");
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_DOWNLOAD));
  EXPECT_EQ(CommunicationLines(),
            std::vector<wxString>{"W2001: Set download password communication command executed correctly"});
  // Counts the prompts: one call shows that the user was asked, and that the right answer was
  // accepted the first time.
  int asked = 0;
  EXPECT_TRUE(g_fProveTransferPassword(kDownloadPasswordRoad,
                                       [&](const wxString&, wxString* out) {
                                         ++asked;
                                         *out = "ab 12";
                                         return true;
                                       },
                                       nullptr));
  EXPECT_EQ(asked, 1);
}

TEST_F(ControllerSettings, ACardPasswordProtectsOnlyItsOwnCardTransfer) {
  // The fixture clears the transfer passwords; the card passwords have their own call, so this
  // test makes it at both ends.
  CPasswordCache::ClearCardPasswords();
  // Check results: 5 a password is needed, 1 accepted or none needed.
  EXPECT_EQ(g_fSetControllerPassword(3, "", "card 1", "card 1", nullptr).nResult, 1);
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_CARD_DOWNLOAD), "card 1");
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_CARD_DOWNLOAD));
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_CARD_DOWNLOAD_PSW, "", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_CARD_DOWNLOAD_PSW, "card 1", 1, 0), 1);
  // With just the download password set, the card upload still needs none. Once kind 4 is set
  // below, the same empty password gives 5.
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_CARD_UPLOAD_PSW, "", 1, 0), 1);

  EXPECT_EQ(g_fSetControllerPassword(4, "", "card 2", "card 2", nullptr).nResult, 1);
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_CARD_UPLOAD), "card 2");
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_CARD_UPLOAD));
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_CARD_UPLOAD_PSW, "", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_CARD_UPLOAD_PSW, "card 2", 1, 0), 1);
  // Setting the upload password must leave the stored download password as it was.
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_CARD_DOWNLOAD), "card 1");

  EXPECT_EQ(CommunicationLines(),
            (std::vector<wxString>{"W2001: Download TF Card Password communication command executed correctly",
                                   "W2001: Upload TF Card Password communication command executed correctly"}));
  // The checks above are EXPECTs, which do not leave the test on failure, so this cleanup still
  // runs.
  CPasswordCache::ClearCardPasswords();
}

// Both refusals happen before anything goes to the controller: result 0, one message box, and no
// communication line, neither for success nor for failure.
TEST_F(ControllerSettings, RefusedPasswordsAreNeverSent) {
  const struct {
    const char* password;
    const char* confirm;
    const char* box;
  } cases[] = {
      {"ab-cd", "ab-cd", "The password may only contain the characters a-z, A-Z, 0-9 and blank, input again"},
      {"abc", "abd", "New password is different from the confirmed password, input again "},
  };
  for (const auto& c : cases) {
    // The boxes pile up over the loop, so the count is taken anew for each case. The ASSERT below
    // also guarantees that back() has an entry to return.
    const std::size_t before = Boxes().size();
    const tagPasswordSetting s = g_fSetControllerPassword(1, "", c.password, c.confirm, nullptr);
    EXPECT_EQ(s.nResult, 0) << c.password;
    ASSERT_EQ(Boxes().size(), before + 1) << c.password;
    EXPECT_EQ(Boxes().back(), c.box);
  }
  EXPECT_TRUE(CommunicationLines().empty());
}

// An answer is queued before the call because the question is put and answered inside it. Cancel
// returns 0 and OK returns 1 with the stored password emptied. The closing proof uses a prompt
// that returns false, so it can pass only if nobody is asked.
TEST_F(ControllerSettings, AnEmptyPasswordRemovesTheProtectionOnlyAfterTheQuestion) {
  ASSERT_EQ(g_fSetControllerPassword(0, "", "old", "old", nullptr).nResult, 1);
  user.QueueAnswer(IDCANCEL);
  EXPECT_EQ(g_fSetControllerPassword(0, "old", "", "", nullptr).nResult, 0);
  EXPECT_EQ(Boxes().back(), "Set the new password as null. The operation will cancel the password, continue?");
  user.QueueAnswer(IDOK);
  EXPECT_EQ(g_fSetControllerPassword(0, "old", "", "", nullptr).nResult, 1);
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_DOWNLOAD), "");
  // Unprotected again: no prompt.
  EXPECT_TRUE(g_fProveTransferPassword(kDownloadPasswordRoad, [](const wxString&, wxString*) { return false; },
                                       nullptr));
}

// The cache may change only after the controller has accepted the new password. If "second" were
// stored on a refusal, it would no longer match the controller, which still holds "first".
TEST_F(ControllerSettings, AWrongOldPasswordIsLoggedAndTheCacheKept) {
  ASSERT_EQ(g_fSetControllerPassword(2, "", "first", "first", nullptr).nResult, 1);
  const tagPasswordSetting s = g_fSetControllerPassword(2, "wrong", "second", "second", nullptr);
  // The exact failure code is left open; what counts is that it is not the success value 1.
  EXPECT_NE(s.nResult, 1);
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_MONITOR), "first");
  EXPECT_TRUE(CommunicationLines().back().StartsWith("W2002: Set monitor password")) << CommunicationLines().back();
}

}  // namespace
