// The whole download after the frame's checks, through the dialogs as a
// user answers them, against the stand-in controller.
#include <functional>

#include "online/DownloadDlg.h"
#include "online/DownloadRoad.h"
#include "online/ProgressDlg.h"
#include "online/tests/OnlineFixture.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/link/PasswordCache.h"

namespace {

class DownloadRoad : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    CPasswordCache::ClearTransferPasswords();
    project.strFolder = folder.str();
    project.strModel = "HX5";
    project.bNeedSolidify = true;
  }
  void TearDown() override {
    CPasswordCache::ClearTransferPasswords();
    OnlineFixture::TearDown();
  }
  void Compiled(bool withUnits) {
    CUCodeCrypt crypt;
    std::filesystem::create_directories(folder / "Release");
    const std::string code = "code", db = "datablock";
    ASSERT_TRUE(crypt.UCodeEncrypt({code.begin(), code.end()}, (folder / "Release/PLCAPP.UCD").string()));
    ASSERT_TRUE(crypt.UCodeEncrypt({db.begin(), db.end()}, (folder / "Release/PLCAPP.DB").string()));
    if (withUnits) folder.Write("Release/PLCAPP.POU", "units");
    folder.Write("Release/PLCAPP.GVT", "globals");
    folder.Write("Release/PLCAPP.SSC", "sysblock");
  }
  // The user presses Download; the transfer window runs until the link is
  // done, `meanwhile` running as it starts.
  void AnswerDialogs(std::function<void()> meanwhile = {}) {
    user.QueueDialog([](wxDialog& d) {
      auto& options = static_cast<CDownLoadDlg&>(d);
      options.TryDownload();
      return options.GetReturnCode();
    });
    user.QueueDialog([this, meanwhile](wxDialog& d) {
      auto& progress = static_cast<CProgressDlg&>(d);
      if (meanwhile) meanwhile();
      progress.Begin();
      Drain();
      return progress.ResultCode();
    });
  }

  TempFolder folder;
  tagDownloadProject project;
};

TEST_F(DownloadRoad, AFullDownloadSendsEveryPartSolidifiesAndReportsSuccess) {
  Compiled(true);
  AnswerDialogs();
  user.QueueAnswer(IDCANCEL);  // leave the controller stopped
  EXPECT_TRUE(g_fRunDownload(project));
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"DownloadFile", "DownloadFile", "DownloadFile",
                                                       "DownloadFile", "DownloadFile", "Solidify"}));
  EXPECT_EQ(CommunicationLines(), std::vector<wxString>{"W2001: Download communication command executed correctly"});
  EXPECT_EQ(Boxes(), std::vector<wxString>{"The PLC is in STOP status, are you sure to run PLC and continue the "
                                           "operation? "});
  EXPECT_TRUE(user.AllAnswersUsed());
}

TEST_F(DownloadRoad, EnablingTheUploadWithoutEveryPartIsRefused) {
  Compiled(false);  // the units file is missing: the program part fails
  // The program box stays off without its units file; choose the rest.
  user.QueueDialog([](wxDialog& d) {
    auto& options = static_cast<CDownLoadDlg&>(d);
    options.TryDownload();  // refused: enabling the upload needs every part
    return options.GetReturnCode();
  });
  EXPECT_FALSE(g_fRunDownload(project));
  EXPECT_EQ(Boxes(), std::vector<wxString>{"\"Enable Upload\" can only be selected when all the contents are "
                                           "downloaded at the same time"});
  EXPECT_TRUE(controller.calls.empty());
}

TEST_F(DownloadRoad, AFileTheControllerRefusesFailsTheDownloadWithItsLine) {
  Compiled(true);
  // A part that goes missing after the choice fails on its way.
  user.QueueDialog([this](wxDialog& d) {
    auto& options = static_cast<CDownLoadDlg&>(d);
    const bool ok = options.TryDownload();
    std::filesystem::remove(folder / "Release/PLCAPP.SSC");
    return ok ? wxID_OK : wxID_CANCEL;
  });
  user.QueueDialog([this](wxDialog& d) {
    auto& progress = static_cast<CProgressDlg&>(d);
    progress.Begin();
    Drain();
    return progress.ResultCode();
  });
  EXPECT_FALSE(g_fRunDownload(project));
  EXPECT_EQ(Boxes(), std::vector<wxString>{"Download failed"});
  EXPECT_EQ(CommunicationLines(),
            std::vector<wxString>{"W2002: Download communication command executed incorrectly"});
  EXPECT_EQ(std::count(controller.calls.begin(), controller.calls.end(), "Solidify"), 0);
}

TEST_F(DownloadRoad, ADownloadWhoseAnswersTimeOutEndsOvertime) {
  Compiled(true);
  AnswerDialogs([this] { faults.nDelayMs = 5000; });  // the controller stops answering in time
  EXPECT_FALSE(g_fRunDownload(project));
  faults.nDelayMs = 0;
  EXPECT_EQ(Boxes(), std::vector<wxString>{"Download failed"});
  EXPECT_EQ(CommunicationLines(), std::vector<wxString>{"W2003: Download communication command overtime"});
}

}  // namespace
