/*
 * Checks the document base through a recording document and a fake host: how the title follows the
 * file record and the modified flag, when a save is carried out or refused, what opening loads,
 * and how edit lock and save permission follow the host's states. A FakeDocumentHost is in place
 * before a test creates its documents; the last test does without one to see the default answers.
 * The DocumentFiles tests work on real files in a temporary folder and read what the user would
 * have been told from a scripted user interaction, so no dialog waits for a person.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/common/ResString.h"
#include "app/common/ScriptedUserInteraction.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/Crypter.h"
#include "WorkspaceFakes.h"

namespace {
// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, the same as an empty file, so compare with non-empty content where the difference
// matters.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(DocumentTitle, TheModifiedMarkerFollowsTheModifiedFlag) {
  FakeDocumentHost host;
  // The key in files is the id that SetFileID takes below; through it the document finds this
  // record and prefers its name to the title it was given.
  host.files[1] = Program("MAIN", 0);
  RecordingDoc doc;
  doc.SetFileID(1);
  doc.SetTitle("ignored: the record names the document");
  EXPECT_EQ(doc.GetTitle(), "MAIN");
  doc.Modify(true);
  doc.UpdateModifiedTitle();
  EXPECT_EQ(doc.GetTitle(), "MAIN *");
  doc.UpdateModifiedTitle();  // no second marker
  EXPECT_EQ(doc.GetTitle(), "MAIN *");
  doc.Modify(false);
  doc.UpdateModifiedTitle();
  EXPECT_EQ(doc.GetTitle(), "MAIN");
}

TEST(DocumentTitle, WithoutARecordTheGivenTitleStands) {
  FakeDocumentHost host;
  RecordingDoc doc;
  doc.SetTitle("Untitled table");
  EXPECT_EQ(doc.GetTitle(), "Untitled table");
  EXPECT_EQ(doc.GetBaseTitle(), "Untitled table");
}

TEST(DocumentTitle, ATitleSetBeforeABaseExistsIsTakenOverAndAnEmptyOneNeverMarked) {
  FakeDocumentHost host;
  RecordingDoc doc;
  doc.wxDocument::SetTitle("SBR_1");  // set by the toolkit, not through the base
  doc.Modify(true);
  // The update takes the toolkit's title over as the base title before it adds the marker, so the
  // base stays "SBR_1" while the title becomes "SBR_1 *".
  doc.UpdateModifiedTitle();
  EXPECT_EQ(doc.GetTitle(), "SBR_1 *");
  EXPECT_EQ(doc.GetBaseTitle(), "SBR_1");

  // With an empty title the marker would stand alone, so the title stays empty although the
  // document is modified.
  RecordingDoc untitled;
  untitled.Modify(true);
  untitled.UpdateModifiedTitle();
  EXPECT_EQ(untitled.GetTitle(), "");
}

TEST(DocumentRecord, AMissingRecordAnswersRole3AndNumber0) {
  FakeDocumentHost host;
  host.files[4] = Program("INT_1", 2, 13);
  RecordingDoc doc;
  // The host has no record 99, so the document falls back to 3 and 0. Once the id is 4, the same
  // calls answer from the record with 2 and 13.
  doc.SetFileID(99);
  EXPECT_EQ(doc.GetProgType(), 3);
  EXPECT_EQ(doc.GetProgNumber(), 0);
  doc.SetFileID(4);
  EXPECT_EQ(doc.GetProgType(), 2);
  EXPECT_EQ(doc.GetProgNumber(), 13);
}

// Members are built in this order and destroyed in reverse, so both folders exist before the host
// and the message recorder and outlive them. Each test gets a new set, and its message list starts
// empty.
class DocumentFiles : public testing::Test {
 protected:
  ScopedSettingsFolder settings_;
  TempFolder folder_;
  FakeDocumentHost host_;
  ScriptedUserInteraction ui_;
};

TEST_F(DocumentFiles, AFileDeletedOutsideTheProgramIsWrittenAgain) {
  const auto path = folder_.Write("MAIN.ld", "old");
  RecordingDoc doc;
  doc.SetFilename(path.string());
  doc.Modify(true);
  // The file goes after the document got its name, so the save has to create it again instead of
  // overwriting it. The folder is still there, which makes this possible.
  std::filesystem::remove(path);
  EXPECT_TRUE(doc.Save());
  EXPECT_EQ(ReadAll(path), "LD");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(DocumentFiles, AFileWithoutWriteBitsIsRefusedAndStaysModified) {
  const auto path = folder_.Write("MAIN.ld", "old");
  // Only the read bits stay. Root could open such a file for writing all the same, so a refusal
  // that waits for the write to fail would not be enough.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  RecordingDoc doc;
  doc.SetFilename(path.string());
  doc.Modify(true);
  EXPECT_FALSE(doc.Save());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(ReadAll(path), "old");  // also when the tests run as root
  ASSERT_EQ(ui_.Messages().size(), 1u);
  // The expected text comes from the same string resource with the path put in, so the test does
  // not depend on the wording.
  wxString expected = CResString(63109);
  expected.Replace("%s", path.string());
  EXPECT_EQ(ui_.Messages()[0].text, expected);
  EXPECT_TRUE(ui_.Messages()[0].style & MB_ICONWARNING);
}

TEST_F(DocumentFiles, AFileWhoseFolderIsGoneIsNotSavedAndSaysWhy) {
  // The folder POUS is never created, so the file has no place to go, unlike the deleted file
  // above, whose folder remains.
  const auto path = folder_.path() / "POUS" / "MAIN.ld";
  RecordingDoc doc;
  doc.SetFilename(path.string());
  doc.Modify(true);
  EXPECT_FALSE(doc.Save());
  EXPECT_TRUE(doc.IsModified());
  ASSERT_EQ(ui_.Messages().size(), 1u) << "a failed save is never silent";
  EXPECT_NE(ui_.Messages()[0].text.Find(wxString(path.string())), wxNOT_FOUND) << ui_.Messages()[0].text;
  EXPECT_TRUE(ui_.Messages()[0].style & MB_ICONWARNING);
}

TEST_F(DocumentFiles, AUnitOfAReadOnlyProjectIsNotSavedAndSaysWhy) {
  const auto path = folder_.Write("MAIN.ld", "old");
  host_.files[1] = Program("MAIN", 0);
  // The text is both the switch and the message: a record with a reason here refuses the save, and
  // that reason is shown as it stands. The file itself is writable, so the refusal comes from the
  // record.
  host_.files[1].strReadOnly = "The project is read-only.";
  RecordingDoc doc;
  doc.SetFileID(1);
  doc.SetFilename(path.string());
  doc.Modify(true);
  EXPECT_FALSE(doc.Save());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(ReadAll(path), "old");
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text, "The project is read-only.");
}

TEST_F(DocumentFiles, SavingAWizardProgramRenumbersItAndAnOrdinaryOneKeepsItsNumber) {
  // Both records have role 1, so the role alone does not decide: the one numbered 257 is
  // renumbered and the one numbered 3 is not.
  host_.files[5] = Program("POS_1", 1, 257);
  host_.files[6] = Program("SBR_1", 1, 3);
  for (int id : {5, 6}) {
    RecordingDoc doc;
    doc.SetFileID(id);
    doc.SetFilename((folder_ / ("f" + std::to_string(id))).string());
    doc.Modify(true);
    ASSERT_TRUE(doc.Save());
  }
  EXPECT_EQ(host_.renumbered, std::vector<int>{5});
}

TEST_F(DocumentFiles, OpeningReadsThePlainContentAndLeavesTheDocumentUnmodified) {
  const auto path = folder_.Write("MAIN.ld", "abc");
  RecordingDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(path.string()));
  EXPECT_EQ(std::string(doc.loaded.begin(), doc.loaded.end()), "abc");
  EXPECT_FALSE(doc.IsModified());

  const auto empty = folder_.Write("EMPTY.ld", "");
  // An empty file still opens successfully, but the loading step is skipped, so loads stays 0.
  RecordingDoc emptyDoc;
  ASSERT_TRUE(emptyDoc.OnOpenDocument(empty.string()));
  EXPECT_EQ(emptyDoc.loads, 0);
  EXPECT_FALSE(emptyDoc.IsModified());
}

TEST_F(DocumentFiles, AProtectedUnitOpensWithItsPasswordVerifier) {
  const auto path = folder_.Write("SBR_1.ld", "secret program");
  // A result other than 0 means success. The file is encrypted under its own path, so opening has
  // to decrypt it to get the plain content back.
  ASSERT_NE(CCrypter::EncryptFile(path.string(), "pass", PROGRAM_CIPHER_PARAM, 0), 0);
  // Opening hands the verifier over through the virtual SetPassword, so an override is enough to
  // catch it.
  struct Doc : RecordingDoc {
    wxString password;
    void SetPassword(const wxString& p) override { password = p; }
  } doc;
  ASSERT_TRUE(doc.OnOpenDocument(path.string()));
  EXPECT_EQ(std::string(doc.loaded.begin(), doc.loaded.end()), "secret program");
  EXPECT_FALSE(doc.password.empty());
  EXPECT_NE(doc.password, "pass");  // a verifier, never the password
}

TEST_F(DocumentFiles, AnUnreadableFileFailsQuietlyAndADamagedOneSaysSo) {
  RecordingDoc missing;
  EXPECT_FALSE(missing.OnOpenDocument((folder_ / "none.ld").string()));
  EXPECT_TRUE(ui_.Messages().empty());

  const auto path = folder_.Write("MAIN.ld", "abc");
  RecordingDoc damaged;
  // The file can be read here; it is the loading of its content that fails. This case gets a
  // message, while the missing file above only returns false.
  damaged.failLoad = true;
  EXPECT_FALSE(damaged.OnOpenDocument(path.string()));
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text, CResString(61697));
  EXPECT_FALSE(damaged.IsModified());
}

TEST_F(DocumentFiles, TheSavePromptNamesTheRecordAndHonoursEachAnswer) {
  host_.files[2] = Program("SBR_1", 1, 1);
  const auto path = folder_.Write("SBR_1.ld", "old");
  RecordingDoc doc;
  doc.SetFileID(2);
  doc.SetFilename(path.string());

  EXPECT_TRUE(doc.OnSaveModified());  // unmodified: no question
  EXPECT_TRUE(ui_.Messages().empty());

  doc.Modify(true);
  // The answer must be queued before the call, because the prompt takes it from the queue while
  // OnSaveModified runs.
  ui_.QueueAnswer(IDCANCEL);
  EXPECT_FALSE(doc.OnSaveModified());
  wxString prompt = CResString(61699);
  prompt.Replace("%1", "SBR_1");
  EXPECT_EQ(ui_.Messages().back().text, prompt);

  // Neither Cancel nor No clears the modified flag. If one did, the later Yes call would return at
  // once, as for the unmodified document above, and "LD" would not be written.
  ui_.QueueAnswer(IDNO);
  EXPECT_TRUE(doc.OnSaveModified());
  EXPECT_EQ(ReadAll(path), "old");

  ui_.QueueAnswer(IDYES);
  EXPECT_TRUE(doc.OnSaveModified());
  EXPECT_EQ(ReadAll(path), "LD");
}

TEST(DocumentStates, EditLockAndSaveFollowTheFrameStates) {
  FakeDocumentHost host;
  RecordingDoc doc;
  struct Case {
    bool monitoring, online, pending, modified;
    bool locked, canSave;
  };
  // In these rows a document is locked while monitoring without online editing, and can be saved
  // when it is modified and no action is pending. Row three has both: monitoring locks the
  // editing, yet earlier changes can still be saved.
  const Case cases[] = {
      {false, false, false, false, false, false}, {false, false, false, true, false, true},
      {true, false, false, true, true, true},     {true, true, false, true, false, true},
      {false, false, true, true, false, false},
  };
  for (const Case& c : cases) {
    host.monitoring = c.monitoring;
    host.onlineEditing = c.online;
    host.actionPending = c.pending;
    doc.Modify(c.modified);
    EXPECT_EQ(doc.IsEditLocked(), c.locked) << c.monitoring << c.online << c.pending;
    EXPECT_EQ(doc.CanSave(), c.canSave) << c.monitoring << c.online << c.pending << c.modified;
    // File > Save as the frame asks for it: the document answers its update event.
    wxUpdateUIEvent update(57603);
    // Preset to the opposite of the expected answer, so a handler that leaves the event untouched
    // fails the test.
    update.Enable(!c.canSave);
    EXPECT_TRUE(doc.ProcessEvent(update));
    EXPECT_TRUE(update.GetSetEnabled());
    EXPECT_EQ(update.GetEnabled(), c.canSave) << c.monitoring << c.online << c.pending << c.modified;
  }
}

TEST(DocumentStates, WithoutAHostOverwriteModeStillTogglesAndNothingIsShared) {
  IDocumentHost& host = g_fDocumentHost();
  EXPECT_EQ(host.IsOverwriteMode(), 1) << "overwrite is the initial mode";
  // The toggle returns the new mode, not the old one. Two toggles lead from 1 to 0 and back, so
  // the default host is left as it was found.
  EXPECT_EQ(host.ToggleOverwriteMode(), 0);
  EXPECT_EQ(host.IsOverwriteMode(), 0);
  EXPECT_EQ(host.ToggleOverwriteMode(), 1);
  EXPECT_EQ(host.GetServices(), nullptr);
  EXPECT_EQ(host.GetForceTable(), nullptr);
  EXPECT_EQ(host.GetGDIItems(), nullptr);
  EXPECT_FALSE(host.IsConverting());
  // These have no result to compare; they only have to return normally when there is no host
  // behind them.
  host.SetStatusPaneText(1, "ignored");
  host.InvalidateLDLayouts(0);
  host.RelayoutLDViews();
}
