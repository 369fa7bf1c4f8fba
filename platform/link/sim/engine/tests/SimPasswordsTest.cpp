// Controller passwords: a challenge answered under a key derived from the
// password, each answer good once; changes travel sealed under the old key.
#include <sodium.h>

#include <array>
#include <string>
#include <vector>

#include "platform/datamodel/sysblock/EthernetPassword.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/link/sim/engine/tests/SimTestSupport.h"

namespace {

// What the computer does with a challenge (its own side of the exchange).
std::array<uint8_t, kSimKeyBytes> KeyOf(const std::string& password, const tagSimChallenge& c) {
  std::array<uint8_t, kSimKeyBytes> key{};
  // The key depends on the salt, the algorithm and both cost limits, so these must equal the
  // controller's own or no password would match. EXPECT is used because GoogleTest's ASSERT macros
  // work only in functions that return void.
  EXPECT_EQ(crypto_pwhash(key.data(), key.size(), password.data(), password.size(), c.salt.data(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                          crypto_pwhash_ALG_ARGON2ID13),
            0);
  return key;
}

std::array<uint8_t, kSimAuthBytes> Answer(const std::array<uint8_t, kSimKeyBytes>& key,
                                          const tagSimChallenge& c) {
  std::array<uint8_t, kSimAuthBytes> tag{};
  // The answer is a keyed authentication tag over the nonce. It shows knowledge of the key without
  // carrying the key or the password.
  crypto_auth(tag.data(), c.nonce.data(), c.nonce.size(), key.data());
  return tag;
}

// Plays the computer's side of the password exchange against the controller. The helpers work on
// whichever session is in use, so a test that opens sessions must call UseSession before them.
class SimPasswords : public SimControllerTest {
 protected:
  void SetUp() override {
    SimControllerTest::SetUp();
    // sodium_init returns 0 the first time and 1 when the library is already set up; only a
    // negative result is a failure.
    ASSERT_GE(sodium_init(), 0);
  }

  // Asking changes the controller's state as well, so some tests call this and ignore the result.
  tagSimChallenge Challenge(EnumSimPassword kind) {
    tagSimChallenge c;
    EXPECT_EQ(plc.GetChallenge(kind, &c), SIM_OK);
    return c;
  }
  // One complete login: ask, derive the key from the salt received, answer the nonce. The
  // controller's result is returned unchecked so that tests can expect a failure too.
  long Prove(EnumSimPassword kind, const std::string& password) {
    const tagSimChallenge c = Challenge(kind);
    return plc.CheckPassword(kind, Answer(KeyOf(password, c), c));
  }
  // A first password travels in plain form because there is no old key yet to prove or to seal
  // with.
  long SetFirst(EnumSimPassword kind, const std::string& password) {
    tagSimPasswordChange change;
    change.plainPassword = password;
    return plc.SetPassword(kind, change);
  }
  // A change proven with the old password; an empty new one removes it.
  long Change(EnumSimPassword kind, const std::string& oldPassword, const std::string& newPassword) {
    // One challenge serves the proof and both keys. The new key is derived with the same salt, so
    // the controller must keep handing out that salt for the new password to match at the next
    // login.
    const tagSimChallenge c = Challenge(kind);
    const auto oldKey = KeyOf(oldPassword, c);
    tagSimPasswordChange change;
    change.proof = Answer(oldKey, c);
    if (!newPassword.empty()) {
      const auto newKey = KeyOf(newPassword, c);
      // Every sealed box needs a fresh nonce, since using one twice under the same key would break
      // the secrecy of secretbox.
      randombytes_buf(change.boxNonce.data(), change.boxNonce.size());
      // crypto_secretbox_easy writes the key plus its authentication tag, so the buffer must be
      // sized for both beforehand.
      change.sealedKey.resize(kSimKeyBytes + kSimBoxTagBytes);
      crypto_secretbox_easy(change.sealedKey.data(), newKey.data(), newKey.size(),
                            change.boxNonce.data(), oldKey.data());
    }
    return plc.SetPassword(kind, change);
  }
};

TEST_F(SimPasswords, AnUnprotectedControllerAsksForNothing) {
  const tagSimChallenge c = Challenge(SIM_PSW_DOWNLOAD);
  EXPECT_FALSE(c.bProtected);
  // Without a password even an empty answer passes, so a caller need not treat this case apart.
  EXPECT_EQ(plc.CheckPassword(SIM_PSW_DOWNLOAD, {}), SIM_OK);
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_GVT, {1, 2}), SIM_OK);
}

TEST_F(SimPasswords, TheRightPasswordPassesAndUnlocksItsOperations) {
  ASSERT_EQ(SetFirst(SIM_PSW_DOWNLOAD, "ab 12"), SIM_OK);
  EXPECT_TRUE(plc.IsProtected(SIM_PSW_DOWNLOAD));
  EXPECT_TRUE(Challenge(SIM_PSW_DOWNLOAD).bProtected);
  // The refusal differs from SIM_ERROR, so a caller can tell a missing proof from an operation
  // that failed.
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_GVT, {1, 2}), SIM_PASSWORD_NEEDED);
  std::vector<uint8_t> back;
  EXPECT_EQ(plc.UploadFile(SIM_FILE_GVT, &back), SIM_ERROR);  // upload is not protected, just empty

  EXPECT_EQ(Prove(SIM_PSW_DOWNLOAD, "ab 12"), SIM_OK);
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_GVT, {1, 2}), SIM_OK);
  // The proof ends with the link.
  plc.ForgetProofs();
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_GVT, {1, 2}), SIM_PASSWORD_NEEDED);
}

TEST_F(SimPasswords, WrongAndReplayedAnswersFail) {
  ASSERT_EQ(SetFirst(SIM_PSW_MONITOR, "secret"), SIM_OK);
  // Case matters in passwords.
  EXPECT_EQ(Prove(SIM_PSW_MONITOR, "Secret"), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(Prove(SIM_PSW_MONITOR, ""), SIM_PASSWORD_NEEDED);
  std::vector<uint16_t> words;
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED);

  const tagSimChallenge c = Challenge(SIM_PSW_MONITOR);
  const auto answer = Answer(KeyOf("secret", c), c);
  ASSERT_EQ(plc.CheckPassword(SIM_PSW_MONITOR, answer), SIM_OK);
  // Dropping the proof just gained matters for the read at the end, which would otherwise succeed
  // on it.
  plc.ForgetProofs();
  EXPECT_EQ(plc.CheckPassword(SIM_PSW_MONITOR, answer), SIM_PASSWORD_NEEDED);  // nonce used up
  // Called for its effect alone: a new nonce is now waiting, and the old answer does not fit that
  // one either.
  Challenge(SIM_PSW_MONITOR);
  EXPECT_EQ(plc.CheckPassword(SIM_PSW_MONITOR, answer), SIM_PASSWORD_NEEDED);  // another nonce
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED);
}

TEST_F(SimPasswords, AChangedPasswordTakesEffect) {
  ASSERT_EQ(SetFirst(SIM_PSW_UPLOAD, "old"), SIM_OK);
  // The proof made with the wrong old password fails, so the sealed key is not taken over and the
  // old password still works.
  EXPECT_EQ(Change(SIM_PSW_UPLOAD, "wrong", "new"), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(Prove(SIM_PSW_UPLOAD, "old"), SIM_OK);
  ASSERT_EQ(Change(SIM_PSW_UPLOAD, "old", "new"), SIM_OK);
  EXPECT_EQ(Prove(SIM_PSW_UPLOAD, "old"), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(Prove(SIM_PSW_UPLOAD, "new"), SIM_OK);
  // An empty new password removes the protection.
  ASSERT_EQ(Change(SIM_PSW_UPLOAD, "new", ""), SIM_OK);
  EXPECT_FALSE(plc.IsProtected(SIM_PSW_UPLOAD));
}

TEST_F(SimPasswords, AProofCountsOnlyOnTheSessionThatMadeIt) {
  ASSERT_EQ(SetFirst(SIM_PSW_MONITOR, "pw"), SIM_OK);
  std::vector<uint16_t> words;
  const int first = plc.OpenSession();
  plc.UseSession(first);
  ASSERT_EQ(Prove(SIM_PSW_MONITOR, "pw"), SIM_OK);

  // Another computer comes, is refused, and leaves.
  const int second = plc.OpenSession();
  EXPECT_NE(second, first);
  plc.UseSession(second);
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED);
  plc.CloseSession(second);
  // The controller's own session gains nothing from the proof made on the first one.
  plc.UseSession(kSimOwnSession);
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED);

  plc.UseSession(first);
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_OK);
  plc.CloseSession(first);
  // Closing the session in use ends its proof at once, without another UseSession call.
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED);
  plc.UseSession(first);  // a closed session's number opens nothing
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED);
  // A newly opened session starts without proofs, whatever earlier sessions had shown.
  plc.UseSession(plc.OpenSession());
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED);
}

TEST_F(SimPasswords, AChallengeIsAnsweredOnlyOnTheSessionThatAskedForIt) {
  ASSERT_EQ(SetFirst(SIM_PSW_DOWNLOAD, "pw"), SIM_OK);
  const int asking = plc.OpenSession(), other = plc.OpenSession();
  plc.UseSession(asking);
  const tagSimChallenge c = Challenge(SIM_PSW_DOWNLOAD);
  const auto answer = Answer(KeyOf("pw", c), c);
  plc.UseSession(other);
  Challenge(SIM_PSW_DOWNLOAD);  // a challenge of its own does not take the other one's place
  // The answer is correct for the asking session's nonce, but the session in use has a different
  // one.
  EXPECT_EQ(plc.CheckPassword(SIM_PSW_DOWNLOAD, answer), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_GVT, {1}), SIM_PASSWORD_NEEDED);
  plc.UseSession(asking);
  // The failed try on the other session did not use up this session's nonce, so the same answer
  // still counts here.
  EXPECT_EQ(plc.CheckPassword(SIM_PSW_DOWNLOAD, answer), SIM_OK);
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_GVT, {1}), SIM_OK);
}

TEST_F(SimPasswords, ANewKeyEndsTheProofsOfItsKindOnEverySession) {
  // Three ways in which the monitor key can be replaced. In the last two the password text stays
  // the same, so comparing passwords would not reveal the change.
  enum EnumHow { CHANGED, REMOVED_AND_SET_AGAIN, FORMATTED_AND_SET_AGAIN };
  const struct {
    const char* name;
    EnumHow how;
    const char* newPassword;
  } cases[] = {
      {"changed", CHANGED, "new"},
      // The same password set again is a new key: an old proof must not count for it.
      {"removed and set again", REMOVED_AND_SET_AGAIN, "pw"},
      {"formatted and set again", FORMATTED_AND_SET_AGAIN, "pw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens the controller anew before it sets passwords and opens sessions, so nothing
    // from the previous case counts.
    OpenSeries("HX5E", kTypeHX5E);
    ASSERT_EQ(SetFirst(SIM_PSW_MONITOR, "pw"), SIM_OK);
    ASSERT_EQ(SetFirst(SIM_PSW_CARD_DOWNLOAD, "card"), SIM_OK);
    // One session only watches and the other makes the change. Both prove the monitor password
    // first, so the loop below also shows that the changing session loses its own proof.
    const int watching = plc.OpenSession(), changing = plc.OpenSession();
    plc.UseSession(watching);
    ASSERT_EQ(Prove(SIM_PSW_MONITOR, "pw"), SIM_OK);
    ASSERT_EQ(Prove(SIM_PSW_CARD_DOWNLOAD, "card"), SIM_OK);
    plc.UseSession(changing);
    ASSERT_EQ(Prove(SIM_PSW_MONITOR, "pw"), SIM_OK);
    switch (c.how) {
      case CHANGED:
        ASSERT_EQ(Change(SIM_PSW_MONITOR, "pw", c.newPassword), SIM_OK);
        break;
      case REMOVED_AND_SET_AGAIN:
        ASSERT_EQ(Change(SIM_PSW_MONITOR, "pw", ""), SIM_OK);
        ASSERT_EQ(SetFirst(SIM_PSW_MONITOR, c.newPassword), SIM_OK);
        break;
      case FORMATTED_AND_SET_AGAIN:
        // Format removes the monitor password but keeps the one for card downloads, which the save
        // below depends on.
        ASSERT_EQ(plc.Format(), SIM_OK);
        ASSERT_EQ(SetFirst(SIM_PSW_MONITOR, c.newPassword), SIM_OK);
        break;
    }
    std::vector<uint16_t> words;
    for (const int session : {watching, changing}) {
      plc.UseSession(session);
      EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED) << "session " << session;
    }
    plc.UseSession(watching);
    int outcome = 0;
    // Only the return value counts here. No program is loaded, so the save itself cannot succeed,
    // but SIM_OK shows that no password was asked for.
    EXPECT_EQ(plc.SavePlcDataToCard(&outcome), SIM_OK);  // the other kind's proof stays
    ASSERT_EQ(Prove(SIM_PSW_MONITOR, c.newPassword), SIM_OK);
    EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_OK);
  }
}

TEST_F(SimPasswords, AChangeWithADamagedSealIsRefused) {
  ASSERT_EQ(SetFirst(SIM_PSW_DOWNLOAD, "old"), SIM_OK);
  const tagSimChallenge c = Challenge(SIM_PSW_DOWNLOAD);
  tagSimPasswordChange change;
  change.proof = Answer(KeyOf("old", c), c);
  // The seal has the right length and the proof is correct, so the refusal comes from opening the
  // box. Hence the result is SIM_ERROR and not SIM_PASSWORD_NEEDED, and the old key stays in
  // force.
  change.sealedKey.assign(kSimKeyBytes + kSimBoxTagBytes, 0x55);
  EXPECT_EQ(plc.SetPassword(SIM_PSW_DOWNLOAD, change), SIM_ERROR);
  EXPECT_EQ(Prove(SIM_PSW_DOWNLOAD, "old"), SIM_OK);
}

TEST_F(SimPasswords, FirstPasswordsAreLettersDigitsOrBlanksUpToEight) {
  const struct {
    const char* password;
    long result;
    bool protectedAfter;
  } cases[] = {{"", SIM_OK, false},         {"a b C 9", SIM_OK, true},  {"12345678", SIM_OK, true},
               {"123456789", SIM_ERROR, false}, {"ab-c", SIM_ERROR, false}, {"\xC3\xA9", SIM_ERROR, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password);
    // Format removes the password a previous row may have set, so every row starts unprotected.
    plc.Format();
    EXPECT_EQ(SetFirst(SIM_PSW_DOWNLOAD, c.password), c.result);
    EXPECT_EQ(plc.IsProtected(SIM_PSW_DOWNLOAD), c.protectedAfter);
  }
}

TEST_F(SimPasswords, EachOperationAsksForItsOwnKind) {
  const auto program = CSimImageBuilder().Main({"LD X0", "OUT Y0"}).Build();
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, program), SIM_OK);
  // Four kinds get the same password, so a proof counting for the wrong kind would be noticed.
  for (auto kind : {SIM_PSW_UPLOAD, SIM_PSW_MONITOR, SIM_PSW_CARD_DOWNLOAD, SIM_PSW_CARD_UPLOAD})
    ASSERT_EQ(SetFirst(kind, "pw"), SIM_OK);
  std::vector<uint8_t> back;
  std::vector<uint16_t> words;
  std::vector<tagSimForced> forced;
  int outcome = 0;
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_UCD, program), SIM_OK);  // download has none
  EXPECT_EQ(plc.UploadFile(SIM_FILE_UCD, &back), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(plc.WriteElement("D0", 2, {1}), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(plc.ForceElement("D0", 2, {1}), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(plc.GetForcedList(&forced), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(plc.SavePlcDataToCard(&outcome), SIM_PASSWORD_NEEDED);
  EXPECT_EQ(plc.LoadCardDataToPlc(&outcome), SIM_PASSWORD_NEEDED);
  // Proving the upload password opens uploads only; the monitor operations still ask for their own
  // proof.
  ASSERT_EQ(Prove(SIM_PSW_UPLOAD, "pw"), SIM_OK);
  EXPECT_EQ(plc.UploadFile(SIM_FILE_UCD, &back), SIM_OK);
  EXPECT_EQ(plc.ReadElement("D0", 2, &words), SIM_PASSWORD_NEEDED);
}

TEST_F(SimPasswords, FormatRemovesTheTransferAndMonitorPasswords) {
  for (auto kind : {SIM_PSW_DOWNLOAD, SIM_PSW_UPLOAD, SIM_PSW_MONITOR, SIM_PSW_CARD_DOWNLOAD})
    ASSERT_EQ(SetFirst(kind, "pw"), SIM_OK);
  ASSERT_EQ(plc.Format(), SIM_OK);
  EXPECT_FALSE(plc.IsProtected(SIM_PSW_DOWNLOAD));
  EXPECT_FALSE(plc.IsProtected(SIM_PSW_UPLOAD));
  EXPECT_FALSE(plc.IsProtected(SIM_PSW_MONITOR));
  // Formatting the controller leaves the card's password alone.
  EXPECT_TRUE(plc.IsProtected(SIM_PSW_CARD_DOWNLOAD));
}

// A system block image whose Ethernet region holds the hashed "net42".
std::vector<uint8_t> SystemBlockWithDevicePassword(bool safeMode) {
  CSysBlockData block;
  tagEthernetRegion& region = block.GetSysBlockInfoPtr()->bytes.ethernet;
  // The region receives the stored form of the password, the one the controller later compares a
  // plain text with.
  EXPECT_TRUE(g_fSetEthernetPassword(&region, "net42"));
  // This switch decides whether the password is asked for at all. With it off, the password stays
  // in the block but any text in the test passes.
  region.wSafeMode = safeMode ? 1 : 0;
  return block.SaveToBytes();
}

TEST_F(SimPasswords, TheRemotePasswordIsCheckedAgainstTheSystemBlocksStoredForm) {
  const std::vector<uint8_t> safe = SystemBlockWithDevicePassword(true);
  const std::vector<uint8_t> open = SystemBlockWithDevicePassword(false);
  std::vector<uint8_t> damaged = safe;
  // One byte in the middle is inverted. The download still accepts the block, so the damage comes
  // to light only when the remote password is checked.
  damaged[damaged.size() / 2] ^= 0xFF;
  const struct {
    const char* name;
    const std::vector<uint8_t>* block;  // null: none downloaded
    std::string text;
    long result;
  } cases[] = {
      {"right", &safe, "net42", SIM_OK},
      {"wrong", &safe, "net43", SIM_PASSWORD_NEEDED},
      {"empty", &safe, "", SIM_PASSWORD_NEEDED},
      {"safe mode off", &open, "anything", SIM_OK},
      {"no system block", nullptr, "anything", SIM_OK},
      {"unreadable system block", &damaged, "net42", SIM_ERROR},
  };
  for (const auto& c : cases) {
    // Removes the system block of the previous row, so the row with a null block really runs
    // without one.
    ASSERT_EQ(plc.RestoreDefaultConfig(), SIM_OK);
    if (c.block) {
      ASSERT_EQ(plc.DownloadFile(SIM_FILE_SSC, *c.block), SIM_OK) << c.name;
    }
    EXPECT_EQ(plc.CheckRemotePassword(c.text), c.result) << c.name;
  }
}

}  // namespace
