// The whole round trip through the frame against the controller on loopback
// TCP: a ladder project compiled and downloaded, then uploaded into a new
// project folder and rebuilt into units the user can edit again.
#include <wx/tokenzr.h>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "online/DownloadDlg.h"
#include "online/ProgressDlg.h"
#include "online/UploadDlg.h"
#include "platform/base/FileTypes.h"
#include "platform/compiler/tests/LadderSketch.h"
#include "platform/datamodel/ILData.h"

namespace {
namespace fs = std::filesystem;

class UploadRoundTrip : public ControllerFrame {
 protected:
  void SetUp() override {
    ControllerFrame::SetUp();
    // HX5E: the link to the controller stays as it is set (an HX5 project goes back to the serial port).
    controller_.info.typeId = 12;
    QueueNewProjectDialog(ui_, Wx(work_.path()), "source", "HX5E");
    ASSERT_TRUE(app_.NewProject(0, "", 0));
    // The new project reset the link: point it at the controller again.
    link_ = g_fNewLoopbackTcpLink(server_.GetTcpPort(), frame_);
    frame_->SetLink(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
  }
  // The transfer window runs until the link has moved every file.
  void QueueTransfer() {
    ui_.QueueDialog([this](wxDialog& d) {
      auto& progress = dynamic_cast<CProgressDlg&>(d);
      progress.Begin();
      for (int round = 0; round < 100 && progress.Session().State() == TRANSFER_WAITING; ++round) {
        link_->Flush();
        wxTheApp->ProcessPendingEvents();
      }
      return progress.ResultCode();
    });
  }
  // The unit's lines with their words joined by one blank.
  static std::vector<wxString> Instructions(const wxString& path) {
    CILData il;
    EXPECT_TRUE(il.OpenFile(path)) << il.GetErrorText();
    std::vector<wxString> lines;
    wxString line;
    for (int i = 0; il.GetLineText(i, line); ++i) {
      const wxArrayString words = wxStringTokenize(line, " \t", wxTOKEN_STRTOK);
      if (!words.empty()) lines.push_back(wxJoin(words, ' ', '\0'));
    }
    return lines;
  }
};

TEST_F(UploadRoundTrip, ADownloadedLadderProjectComesBackAsAnEditableILProject) {
  // The source project's main program, drawn as a ladder.
  frame_->CloseAllDocuments(false);
  wxString mainPath;
  ASSERT_TRUE(app_.GetFilePathById(1, &mainPath));
  tagFileProp mainRecord;
  ASSERT_TRUE(app_.GetFileProp(1, mainRecord));
  ASSERT_EQ(mainRecord.nFileType, FILE_TYPE_LD);
  ASSERT_TRUE(sketch::Ladder({"LD:X0 OUT:Y0", "LD:X1 AND:X2 OUT:Y1"}).SaveFile(mainPath));
  const tagFileProp sub = Record("SBR_1");
  wxString subPath;
  ASSERT_TRUE(app_.GetFilePathById(sub.nId, &subPath));
  ASSERT_TRUE(sketch::Ladder({"LD:M0 OUT:Y7"}).SaveFile(subPath));
  const wxString sourceProject = app_.GetProjectFilePath();

  ui_.QueueDialog([](wxDialog& d) {
    auto& options = dynamic_cast<CDownLoadDlg&>(d);
    options.TryDownload();
    return options.GetReturnCode();
  });
  QueueTransfer();
  Command(ID_PLC_DOWNLOAD);
  ASSERT_TRUE(controller_.files.count(SIM_FILE_UCD)) << "the program reached the controller";
  EXPECT_EQ(Lines().back(), "W2001: Download communication command executed correctly");

  QueueNewProjectDialog(ui_, Wx(work_.path()), "uploaded", "HX5E");
  ui_.QueueDialog([](wxDialog& d) {
    auto& options = dynamic_cast<CUpLoadDlg&>(d);
    return options.TryUpload() ? wxID_OK : wxID_CANCEL;
  });
  QueueTransfer();
  Command(ID_PLC_UPLOAD);
  EXPECT_TRUE(ui_.AllAnswersUsed());

  // A new project in its own folder, saved, with the main program open.
  ASSERT_TRUE(app_.IsProjectOpen());
  EXPECT_EQ(app_.GetProjectFilePath(), Wx(work_.path() / "uploaded" / "uploaded.sfr"));
  EXPECT_NE(app_.GetProjectFilePath(), sourceProject);
  EXPECT_FALSE(app_.GetProjCenter()->IsModified());
  EXPECT_TRUE(fs::exists(work_.path() / "uploaded" / "uploaded.sfr"));
  EXPECT_NE(frame_->FindDocByFileId(1), nullptr);

  // The ladder came back as IL holding the downloaded instructions.
  ASSERT_TRUE(app_.GetFileProp(1, mainRecord));
  EXPECT_EQ(mainRecord.nFileType, FILE_TYPE_IL);
  ASSERT_TRUE(app_.GetFilePathById(1, &mainPath));
  EXPECT_TRUE(mainPath.StartsWith(Wx(work_.path() / "uploaded" / "POUS"))) << mainPath;
  EXPECT_EQ(Instructions(mainPath),
            (std::vector<wxString>{"LD X0", "OUT Y0", "LD X1", "AND X2", "OUT Y1"}));
  const tagFileProp upSub = Record("SBR_1");
  EXPECT_EQ(upSub.nFileType, FILE_TYPE_IL);
  ASSERT_TRUE(app_.GetFilePathById(upSub.nId, &subPath));
  EXPECT_EQ(Instructions(subPath), (std::vector<wxString>{"LD M0", "OUT Y7"}));
}

}  // namespace
