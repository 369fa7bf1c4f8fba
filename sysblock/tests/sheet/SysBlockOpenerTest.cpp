// The program's opener runs the sheet over the application: read-only while
// the frame is online, and an accepted change marks the data centre modified.
#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include <memory>

#include "app/common/ScriptedUserInteraction.h"
#include "app/project/ProjCenter.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/link/LinkRecords.h"
#include "sysblock/sheet/AppSheetHost.h"
#include "sysblock/sheet/SysBlockSheet.h"

namespace {

// Lets the opener run against real application services with a project frame that only reports
// whether it is online; its other overrides do nothing or return a fixed value. The fixture
// registers this frame and a new data centre with the services. A test then queues the answer to
// the sheet, calls g_fRunSysBlockSheet, and checks the OK button or the record and the modified
// mark.
class OnlineFrame : public IProjectFrame {
 public:
  void RefreshProjectView() override {}
  void CloseAllDocuments() override {}
  void ClearProjectPanes() override {}
  void ResetLink() override {}
  void RefreshTitle() override {}
  wxDocument* ActivateChildByFileId(int) override { return nullptr; }
  wxDocument* OpenDocument(int, int, const wxString&, const wxString&) override { return nullptr; }
  void GoToPositionInActiveView(int, int, int, int) override {}
  void CloseDocument(int) override {}
  bool UpdateDocumentPaths() override { return true; }
  void RefreshDocumentName(int, const wxString&) override {}
  bool SaveAllModified() override { return true; }
  bool HasModifiedDocuments() const override { return false; }
  bool IsOnlineBusy() const override { return busy; }
  void SetSocketInfo(const tagSocketInfo&) override {}
  void ShowSerialConfig() override {}
  void ShowSocketConfig() override {}
  void ShowUsbConfig() override {}

  bool busy = false;
};

struct OpenerFixture : ::testing::Test {
  OpenerFixture() {
    services.SetProjectFrame(&frame);
    services.AttachProject(nullptr, std::make_unique<CDataManageCenter>());
  }
  // Detaches the data centre and then the frame, the reverse of the set-up. The frame is declared
  // before the services, so it is still alive when they are destroyed.
  ~OpenerFixture() override {
    services.AttachProject(nullptr, nullptr);
    services.SetProjectFrame(nullptr);
  }
  OnlineFrame frame;
  CAppServices services;
  tagSysBlockInfo record;
  ScriptedUserInteraction script;
};

TEST_F(OpenerFixture, WhileOnlineTheSheetOpensWithOkDisabled) {
  frame.busy = true;
  // Starts as true, so the test fails if the script never runs to read the button.
  bool okEnabled = true;
  script.QueueDialog([&](wxDialog& sheet) {
    okEnabled = sheet.FindWindow(wxID_OK)->IsEnabled();
    return wxID_CANCEL;
  });
  g_fRunSysBlockSheet(services, 63830, record);
  EXPECT_TRUE(script.AllAnswersUsed());
  EXPECT_FALSE(okEnabled);
}

TEST_F(OpenerFixture, AnAcceptedChangeMarksTheDataCentreModified) {
  // With all options cleared first, the 0x04 expected below can come only from the ticked box.
  record.bytes.byOptions = 0;
  script.QueueDialog([&](wxDialog& dialog) {
    auto& sheet = dynamic_cast<CSysBlockSheet&>(dialog);
    dynamic_cast<wxCheckBox*>(sheet.FindWindow(1074))->SetValue(true);  // "Element value retained"
    // Accepted inside the script, while the opener still has the sheet open; wxID_OK then reports
    // the acceptance to the opener.
    EXPECT_TRUE(sheet.TryAccept());
    return wxID_OK;
  });
  g_fRunSysBlockSheet(services, 63830, record);
  EXPECT_EQ(record.bytes.byOptions, 0x04);
  EXPECT_TRUE(services.GetDataManageCenter()->IsModified());
}

}  // namespace
