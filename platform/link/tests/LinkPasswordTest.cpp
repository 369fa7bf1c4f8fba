// Controller passwords: the challenge, changes, and the local cache.
#include "platform/link/PasswordCache.h"
#include "platform/link/PasswordProof.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

using LinkPasswords = LinkFixture;

// With no password set on the controller, the check returns 1 whatever text comes with it, empty
// or not.
TEST_F(LinkPasswords, AnUnprotectedControllerAcceptsAnyCheck) {
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "whatever", 1, 0), 1);
}

// Result 1 means the password was accepted, 5 that it was refused. An empty password counts as a
// wrong one once protection is set.
TEST_F(LinkPasswords, RightPasswordPassesWrongOrMissingOneIsRefused) {
  // The old password is empty because none is set yet. The test stops here on failure, since the
  // refusals below mean nothing without a password in force.
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "", "ab 12", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "ab 13", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "ab 12", 1, 0), 1);
  // Other kinds keep their own password (none here).
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_UPLOAD_PSW, "", 1, 0), 1);
}

TEST_F(LinkPasswords, ChangedPasswordTakesEffectAndOldOneNoLongerWorks) {
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "", "first", 1, 0), 1);
  // A change with the wrong old password must leave "first" in force. The next change proves it by
  // passing with "first" as the old one.
  EXPECT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "wrong", "second", 1, 0), 5);
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "first", "second", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "first", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "second", 1, 0), 1);
  // An empty new password removes the protection.
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "second", "", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "", 1, 0), 1);
}

// The controller object is called directly instead of through the link, so the very same proof
// bytes can be presented twice.
TEST_F(LinkPasswords, ARepeatedProofIsRefused) {
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_UPLOAD_PSW, "", "pw", 1, 0), 1);
  // Capture one valid exchange: the challenge, then the proof, sent twice.
  tagSimChallenge challenge;
  ASSERT_EQ(controller.GetChallenge(SIM_PSW_UPLOAD, &challenge), SIM_OK);
  uint8_t key[kPasswordKeyBytes];
  // The key comes from the password and the challenge's salt, and the proof from that key and the
  // challenge's nonce, so a proof belongs to one challenge.
  ASSERT_TRUE(g_fDerivePasswordKey("pw", challenge.salt.data(), key));
  std::array<uint8_t, kSimAuthBytes> proof;
  g_fPasswordProof(challenge.nonce.data(), key, proof.data());
  EXPECT_EQ(controller.CheckPassword(SIM_PSW_UPLOAD, proof), SIM_OK);
  // The bytes are unchanged, so only their earlier use can explain the refusal.
  EXPECT_EQ(controller.CheckPassword(SIM_PSW_UPLOAD, proof), SIM_PASSWORD_NEEDED);
}

// Result 2 marks a request refused for its form, unlike 5 for a wrong password: nine characters, a
// hyphen, then a command that sets no password.
TEST_F(LinkPasswords, PasswordsOutsideTheControllerRuleAreRefusedBeforeSending) {
  controller.calls.clear();
  EXPECT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "", "toolong99", 1, 0), 2);
  EXPECT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "", "a-b", 1, 0), 2);
  EXPECT_EQ(CCommunicater::SettingPassword(CMD_RUN, "", "ab", 1, 0), 2);
  // An empty password still passes, so the refused changes above left no download password behind.
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "", 1, 0), 1);
}

// SettingCardPsw takes only the new password, yet the check afterwards still tells "card1" from
// "card2".
TEST_F(LinkPasswords, CardPasswordIsSetWithoutAnOldOne) {
  ASSERT_EQ(CCommunicater::SettingCardPsw(CMD_SET_CARD_DOWNLOAD_PSW, "card1", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_CARD_DOWNLOAD_PSW, "card1", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_CARD_DOWNLOAD_PSW, "card2", 1, 0), 5);
}

// Only static functions of the cache are used, so this test needs neither the fixture's server nor
// its link.
TEST(PasswordCache, ClearingEmptiesTheRightEntries) {
  ASSERT_TRUE(CPasswordCache::Set(PASSWORD_DOWNLOAD, "dl", true));
  ASSERT_TRUE(CPasswordCache::Set(PASSWORD_MONITOR, "mon 1", true));
  ASSERT_TRUE(CPasswordCache::Set(PASSWORD_CARD_UPLOAD, "card", true));
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_MONITOR), "mon 1");
  // This clears the download and monitor entries but must spare the card entry, which
  // ClearCardPasswords empties further down.
  CPasswordCache::ClearTransferPasswords();
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_DOWNLOAD), "");
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_DOWNLOAD));
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_MONITOR), "");
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_CARD_UPLOAD), "card");
  EXPECT_TRUE(CPasswordCache::IsCached(PASSWORD_CARD_UPLOAD));
  CPasswordCache::ClearCardPasswords();
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_CARD_UPLOAD), "");
  // Nine characters are refused here too, as "toolong99" is when setting a controller password.
  // The next line shows that a short text does not help when the kind, 7, is not accepted.
  EXPECT_FALSE(CPasswordCache::Set(PASSWORD_UPLOAD, "123456789", true));
  EXPECT_FALSE(CPasswordCache::Set(7, "x", true));
}

}  // namespace
