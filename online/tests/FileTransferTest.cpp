// Downloads and uploads through the transfer session against the stand-in
// controller: the files and commands the controller receives, completion
// counted from the files the link confirms, solidify only after the last.
#include <wx/filename.h>

#include <fstream>

#include <wx/statbox.h>

#include "online/ProgressDlg.h"
#include "online/TransferSession.h"
#include "online/tests/OnlineFixture.h"
#include "platform/datamodel/image/UCodeCrypt.h"

namespace {

// Each test here writes its Release files, starts a session with the collector as its target, and
// lets Deliver hand the collected messages back to the session, since the session learns that a
// file is done only through OnFileDone.
class FileTransfer : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // The plan builds its paths from this string, so Release, Temp and UpLoad all land inside the
    // temporary folder.
    project = folder.str();
  }
  // Writes a Release file; enciphered like a compile leaves the code and data block.
  void Release(const char* name, const std::string& bytes, bool encipher) {
    const auto path = folder / (std::string("Release/") + name);
    std::filesystem::create_directories(path.parent_path());
    if (encipher) {
      CUCodeCrypt crypt;
      // A failed ASSERT leaves only this helper; the test that called it goes on with the failure
      // recorded.
      ASSERT_TRUE(crypt.UCodeEncrypt(std::vector<uint8_t>(bytes.begin(), bytes.end()), path.string()));
    } else {
      folder.Write(std::string("Release/") + name, bytes);
    }
  }
  // Hands the session every file-done message the link posted.
  EnumTransferState Deliver(CTransferSession& session) {
    Drain();
    // Read before the loop, so a session that got no file-done message still returns its current
    // state.
    EnumTransferState state = session.State();
    // The list is walked from its start and not emptied here, so a second call replays the old
    // messages; a test that runs two sessions must clear it in between.
    for (const auto& m : collector.seen)
      if (m.message == WM_COMM_FILE_DONE) state = session.OnFileDone(m.wParam);
    return state;
  }
  std::string Stored(int kind) {
    const auto& bytes = controller.files[kind];
    return std::string(bytes.begin(), bytes.end());
  }

  TempFolder folder;
  wxString project;
};

TEST_F(FileTransfer, AFourPartDownloadSendsPlainImagesAndSolidifiesLast) {
  Release("PLCAPP.UCD", "code-bytes", true);
  Release("PLCAPP.POU", "units", false);
  Release("PLCAPP.GVT", "globals", false);
  Release("PLCAPP.SSC", "sysblock", false);
  Release("PLCAPP.DB", "datablock", true);
  tagTransferParts parts{true, true, true, true, false};
  CTransferSession session(g_fPlanTransfer(CMD_DOWNLOAD, parts, project, true, false));
  // The program part brings two files, PLCAPP.UCD and PLCAPP.POU, so four parts make five files,
  // and solidify is the sixth step.
  EXPECT_EQ(session.StepCount(), 6);
  ASSERT_TRUE(session.Start(&collector));
  EXPECT_EQ(Deliver(session), TRANSFER_COMPLETED);
  EXPECT_TRUE(session.Succeeded());
  // The whole list is compared, so a Solidify that came early, or came twice, would fail here as
  // well.
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"DownloadFile", "DownloadFile", "DownloadFile",
                                                       "DownloadFile", "DownloadFile", "Solidify"}));
  // This image and the data block lie enciphered in Release, yet the controller must hold the
  // plain bytes; the other three files travel as they are.
  EXPECT_EQ(Stored(SIM_FILE_UCD), "code-bytes");
  EXPECT_EQ(Stored(SIM_FILE_POU), "units");
  EXPECT_EQ(Stored(SIM_FILE_GVT), "globals");
  EXPECT_EQ(Stored(SIM_FILE_SSC), "sysblock");
  EXPECT_EQ(Stored(SIM_FILE_DB), "datablock");
  // The deciphered copies were only for the link.
  EXPECT_FALSE(std::filesystem::exists(folder / "Temp/PLCAPP.UCD"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Temp/PLCAPP.DB"));
}

TEST_F(FileTransfer, ASingleFileDownloadCompletes) {
  Release("PLCAPP.SSC", "sysblock", false);
  for (bool solidify : {false, true}) {
    controller.calls.clear();
    // Without this the second pass would feed the first session's file-done message to the new
    // session and complete it too early.
    collector.seen.clear();
    tagTransferParts parts;
    parts.bSysBlock = true;
    CTransferSession session(g_fPlanTransfer(CMD_DOWNLOAD, parts, project, solidify, false));
    ASSERT_TRUE(session.Start(&collector));
    EXPECT_EQ(Deliver(session), TRANSFER_COMPLETED) << solidify;
    // Solidify is a step but not a file, so the count stays 1 in both passes while the percentage
    // still reaches 100.
    EXPECT_EQ(session.FinishedFiles(), 1);
    EXPECT_EQ(session.StepPercent(), 100);
    EXPECT_EQ(controller.calls.back(), solidify ? "Solidify" : "DownloadFile");
  }
}

TEST_F(FileTransfer, AnOnlineEditDownloadSendsTheProgramWithoutSolidify) {
  Release("PLCAPP.UCD", "code", true);
  Release("PLCAPP.POU", "units", false);
  tagTransferParts parts;
  parts.bProgram = true;
  parts.bProgramOnly = true;
  CTransferSession session(g_fPlanTransfer(CMD_DOWNLOAD, parts, project, true, false));
  // Solidify was asked for, but bProgramOnly drops it: two files and nothing more, where bProgram
  // alone would give three steps.
  EXPECT_EQ(session.StepCount(), 2);
  ASSERT_TRUE(session.Start(&collector));
  EXPECT_EQ(Deliver(session), TRANSFER_COMPLETED);
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"DownloadFile", "DownloadFile"}));
}

TEST_F(FileTransfer, AnImageThatCannotBeDecipheredStopsTheDownloadBeforeAnythingIsSent) {
  Release("PLCAPP.UCD", "not an enciphered image", false);
  Release("PLCAPP.POU", "units", false);
  // A plain copy of an earlier download must not travel in its place.
  folder.Write("Temp/PLCAPP.UCD", "stale copy");
  tagTransferParts parts;
  parts.bProgram = true;
  CTransferSession session(g_fPlanTransfer(CMD_DOWNLOAD, parts, project, true, false));
  // Deciphering happens inside Start, so the state is already failed when it returns, before a
  // file-done message has been delivered.
  EXPECT_FALSE(session.Start(&collector));
  EXPECT_EQ(session.State(), TRANSFER_FAILED);
  Drain();
  EXPECT_TRUE(controller.calls.empty());
  // The stale copy must be gone, not merely unsent, or a later run could pick it up.
  EXPECT_FALSE(std::filesystem::exists(folder / "Temp/PLCAPP.UCD"));
}

TEST_F(FileTransfer, AFailedFileFailsTheDownloadAndNothingIsSolidified) {
  Release("PLCAPP.UCD", "code", true);  // PLCAPP.POU is missing
  tagTransferParts parts;
  parts.bProgram = true;
  CTransferSession session(g_fPlanTransfer(CMD_DOWNLOAD, parts, project, true, false));
  // Start succeeds because the first file can be deciphered and sent; the missing second file
  // shows only through the delivered messages.
  ASSERT_TRUE(session.Start(&collector));
  EXPECT_EQ(Deliver(session), TRANSFER_FAILED);
  EXPECT_FALSE(session.Succeeded());
  // A single DownloadFile means the missing file never reached the controller, and the requested
  // solidify did not follow the failure.
  EXPECT_EQ(controller.calls, std::vector<std::string>{"DownloadFile"});
}

TEST_F(FileTransfer, AnUploadWritesEveryPartIntoTheUploadFolder) {
  controller.files[SIM_FILE_UCD] = {'c'};
  controller.files[SIM_FILE_POU] = {'p'};
  controller.files[SIM_FILE_GVT] = {'g'};
  controller.files[SIM_FILE_SSC] = {'s'};
  controller.files[SIM_FILE_DB] = {'d'};
  tagTransferParts parts{true, true, true, true, false};
  CTransferSession session(g_fPlanTransfer(CMD_UPLOAD, parts, project, true, false));
  // One step for each file: the solidify flag is passed as true here too, but an upload plan
  // leaves it out.
  EXPECT_EQ(session.StepCount(), 5);
  ASSERT_TRUE(session.Start(&collector));
  EXPECT_EQ(Deliver(session), TRANSFER_COMPLETED);
  // Only the presence of the files is checked, not their contents.
  for (const char* name : {"PLCAPP.UCD", "PLCAPP.POU", "PLCAPP.GVT", "PLCAPP.SSC", "PLCAPP.DB"})
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string("UpLoad/") + name))) << name;
  EXPECT_EQ(std::find(controller.calls.begin(), controller.calls.end(), "Solidify"), controller.calls.end());
}

TEST_F(FileTransfer, AnUploadWhoseLastFileFailsReportsFailure) {
  controller.files[SIM_FILE_SSC] = {'s'};  // the data block is missing
  tagTransferParts parts;
  // One file arrives and the other fails, so a session that judged by the first file alone would
  // wrongly report success.
  parts.bSysBlock = parts.bDataBlock = true;
  CTransferSession session(g_fPlanTransfer(CMD_UPLOAD, parts, project, false, false));
  ASSERT_TRUE(session.Start(&collector));
  EXPECT_EQ(Deliver(session), TRANSFER_FAILED);
  EXPECT_FALSE(session.Succeeded());
}

TEST(TransferPlan, TheDataBlockStoreTravelsLastDownAndFirstUp) {
  tagTransferParts parts;
  parts.bDataBlock = true;
  // The last argument adds DatBlock.DB to the data block part; with false, as in the tests above,
  // that part is PLCAPP.DB alone.
  const tagTransferPlan down = g_fPlanTransfer(CMD_DOWNLOAD, parts, "/p", true, true);
  ASSERT_EQ(down.files.size(), 2u);
  // The path sent is the plain copy in Temp, and strDecryptFrom names the enciphered source it is
  // made from.
  EXPECT_EQ(down.files[0].strPath, "/p/Temp/PLCAPP.DB");
  EXPECT_EQ(down.files[0].strDecryptFrom, "/p/Release/PLCAPP.DB");
  EXPECT_EQ(down.files[0].nCommand, 191);
  EXPECT_EQ(down.files[1].strPath, "/p/Release/DatBlock.DB");
  EXPECT_EQ(down.files[1].nCommand, 194);
  // Two files and the solidify step.
  EXPECT_EQ(down.StepCount(), 3);
  const tagTransferPlan up = g_fPlanTransfer(CMD_UPLOAD, parts, "/p", true, true);
  ASSERT_EQ(up.files.size(), 2u);
  // The order is the reverse of the download, and both files go to UpLoad instead of Release or
  // Temp.
  EXPECT_EQ(up.files[0].strPath, "/p/UpLoad/DatBlock.DB");
  EXPECT_EQ(up.files[0].nCommand, 200);
  EXPECT_EQ(up.files[1].strPath, "/p/UpLoad/PLCAPP.DB");
  EXPECT_EQ(up.files[1].nCommand, 197);
  EXPECT_FALSE(up.bSolidify);
}

TEST(TransferProgress, PercentOfAProgressMessageAndOfFinishedSteps) {
  const struct {
    unsigned long total, done;
    int percent;
  } cases[] = {{0, 5, 500}, {200, 50, 25}, {3, 3, 100}, {4000000000ul, 2000000000ul, 50}};
  for (const auto& c : cases) EXPECT_EQ(CTransferSession::ProgressPercent(c.total, c.done), c.percent) << c.total;

  tagTransferParts parts;
  parts.bProgram = true;
  // Planning and counting steps need no files on disk; the session is never started, so its
  // percentage stays 0.
  CTransferSession session(g_fPlanTransfer(CMD_DOWNLOAD, parts, "/nowhere", true, false));
  EXPECT_EQ(session.StepCount(), 3);
  EXPECT_EQ(session.StepPercent(), 0);
}

TEST(TransferProgressWindow, HasNoCaptionOrSystemMenuAndItsGroupBoxFillsIt) {
  ScopedEnglish english;
  tagTransferParts parts;
  parts.bSysBlock = true;
  CProgressDlg window(g_fPlanTransfer(CMD_DOWNLOAD, parts, "/nonexistent", false, false), nullptr);
  EXPECT_FALSE(window.HasFlag(wxCAPTION));
  EXPECT_FALSE(window.HasFlag(wxSYSTEM_MENU));
  EXPECT_FALSE(window.HasFlag(wxCLOSE_BOX));
  wxStaticBox* box = nullptr;
  for (wxWindow* child : window.GetChildren())
    if (auto* b = dynamic_cast<wxStaticBox*>(child)) box = b;
  ASSERT_NE(box, nullptr);
  // One file without solidify is a single step, and the label already counts it as the current one
  // before the transfer starts.
  EXPECT_EQ(box->GetLabel(), "Download progress:(1 / 1)");
  const wxSize client = window.GetClientSize();
  const wxRect r = box->GetRect();
  EXPECT_LE(r.x, 4);
  EXPECT_LE(r.y, 4);
  // GetRight is the last column inside the box. In a client area 300 wide the columns end at 299,
  // so 295 is the smallest value accepted, a gap of four pixels as on the left.
  EXPECT_GE(r.GetRight(), client.x - 5);
  EXPECT_GE(r.GetBottom(), client.y - 5);
}

}  // namespace
