// The password proof before a download or upload: asked once, then the
// cache serves; a wrong password, a cancelled prompt or an unreachable
// controller stops the transfer.
#include "online/TransferPassword.h"
#include "online/tests/OnlineFixture.h"
#include "platform/link/PasswordCache.h"

namespace {

class TransferPassword : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // The cache is static and outlives a test, so it is cleared before and after each one;
    // otherwise a password left by one test would answer for the next.
    CPasswordCache::ClearTransferPasswords();
  }
  void TearDown() override {
    CPasswordCache::ClearTransferPasswords();
    OnlineFixture::TearDown();
  }
  void ProtectDownload(const wxString& password) {
    ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "", password, 1, 0), 1);
  }
  // A prompt that answers `entered` (or is cancelled) and counts its use.
  AskPasswordFn Prompt(const wxString& entered, bool ok = true) {
    // The function keeps a pointer to the fixture and its own copy of the answer. It writes the
    // answer even when it reports a cancel, so the caller must go by the returned value.
    return [this, entered, ok](const wxString& kind, wxString* out) {
      asked.push_back(kind);
      *out = entered;
      return ok;
    };
  }
  // One entry for each prompt shown, so its size is the number of times the user was asked.
  std::vector<wxString> asked;
};

TEST_F(TransferPassword, AnUnprotectedControllerPassesWithoutPromptOrLine) {
  // The prompt would leave an entry in `asked` if it were called, which the next check rules out.
  EXPECT_TRUE(g_fProveTransferPassword(kDownloadPasswordRoad, Prompt("x"), nullptr));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(CommunicationLines().empty());
}

TEST_F(TransferPassword, ThePasswordIsAskedOnceThenTheCacheServesUntilCleared) {
  ProtectDownload("abc 12");
  EXPECT_TRUE(g_fProveTransferPassword(kDownloadPasswordRoad, Prompt("abc 12"), nullptr));
  EXPECT_EQ(asked, std::vector<wxString>{"Download"});
  EXPECT_EQ(CommunicationLines(),
            std::vector<wxString>{"W2001: Verify downloaded password communication command executed correctly"});

  // This prompt would give a wrong password, so passing shows that the cached one was used.
  EXPECT_TRUE(g_fProveTransferPassword(kDownloadPasswordRoad, Prompt("never used"), nullptr));
  EXPECT_EQ(asked.size(), 1u);

  CPasswordCache::ClearTransferPasswords();  // as Clear Local Password and PLC Format do
  EXPECT_TRUE(g_fProveTransferPassword(kDownloadPasswordRoad, Prompt("abc 12"), nullptr));
  // One prompt from the first proof and one after the clearing; the proof in between added none.
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(TransferPassword, AWrongPasswordWarnsAndCachesNothing) {
  ProtectDownload("right");
  EXPECT_FALSE(g_fProveTransferPassword(kDownloadPasswordRoad, Prompt("wrong"), nullptr));
  EXPECT_EQ(Boxes(), std::vector<wxString>{"The password of the local Download is different from the password "
                                           "of the PLC Download, input again"});
  // A rejected password must not stay, or the next transfer would try it again without asking.
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_DOWNLOAD));
}

TEST_F(TransferPassword, ACancelledPromptStopsWithoutAMessage) {
  ProtectDownload("right");
  EXPECT_FALSE(g_fProveTransferPassword(kDownloadPasswordRoad, Prompt("", false), nullptr));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(CommunicationLines().empty());
}

TEST_F(TransferPassword, AStaleCachedPasswordAsksAgain) {
  ProtectDownload("first");
  // The cache holds "old" while the controller expects "first": the cached one fails, one prompt
  // follows, and the proven answer replaces it in the cache.
  ASSERT_TRUE(CPasswordCache::Set(PASSWORD_DOWNLOAD, "old", true));
  EXPECT_TRUE(g_fProveTransferPassword(kDownloadPasswordRoad, Prompt("first"), nullptr));
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_DOWNLOAD), "first");
}

TEST_F(TransferPassword, AControllerThatDoesNotAnswerStopsTheTransfer) {
  server.Stop();
  EXPECT_FALSE(g_fProveTransferPassword(kUploadPasswordRoad, Prompt("x"), nullptr));
  // The missing connection is noticed before the user is asked for anything.
  EXPECT_TRUE(asked.empty());
  // A network link names its own cause, not the serial port's.
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(CommunicationLines(), std::vector<wxString>{"W2013: Connect to server failure"});
}

}  // namespace
