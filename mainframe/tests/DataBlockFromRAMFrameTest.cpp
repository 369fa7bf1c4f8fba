// Generate Datablock From RAM with the data block open in a window: the
// window shows what the file holds afterwards, and unsaved edits in it are
// saved, dropped or kept as the user answers, never lost unasked.
#include "app/childframe/PlaceholderUnits.h"
#include "app/startup/DocTemplates.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "online/DataRegisterDlg.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DBData.h"

namespace {

// A data block window holding the file's text.
class DataBlockTextDoc : public CMDIDocBase {
 public:
  bool OnNewDocument() override { return true; }
  wxString text;

 protected:
  void LoadContent(const std::vector<uint8_t>& content) override {
    CDBData data;
    if (!data.LoadFromBytes(content)) throw std::runtime_error("damaged");
    text = data.GetText();
  }
  std::vector<uint8_t> SaveContent() override {
    CDBData data;
    data.SetText(text);
    return data.SaveToBytes();
  }
};

const char* const kReadLines = "D0\t\t1000\nD1\t\t1001\n";

class DataBlockFromRAM : public ControllerFrame {
 protected:
  void SetUp() override {
    ControllerFrame::SetUp();
    for (wxObjectList::compatibility_iterator node = manager_->GetTemplates().GetFirst(); node;
         node = node->GetNext()) {
      auto* t = dynamic_cast<CVVDocTemplate*>(static_cast<wxDocTemplate*>(node->GetData()));
      if (t && t->GetFileType() == FILE_TYPE_DB)
        t->SetFactories([] { return new DataBlockTextDoc; }, [] { return new CPlaceholderUnitView(FILE_TYPE_DB); });
    }
    // HX5E: the link to the controller stays as it is set (an HX5 project goes back to the serial port).
    QueueNewProjectDialog(ui_, Wx(work_.path()), "registers", "HX5E");
    ASSERT_TRUE(app_.NewProject(0, "", 0));
    // The new project reset the link: point it at the controller again.
    link_ = g_fNewLoopbackTcpLink(server_.GetTcpPort(), frame_);
    frame_->SetLink(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
    for (const tagFileProp& f : *app_.GetFileList())
      if (f.nFileType == FILE_TYPE_DB) dataBlock_ = f.nId;
    ASSERT_NE(dataBlock_, 0);
    ASSERT_TRUE(app_.GetFilePathById(dataBlock_, &path_));
    Forget();
  }
  // Questions and messages from here on.
  void Forget() { seen_ = ui_.Messages().size(); }
  std::vector<wxString> NewMessages() {
    const std::vector<wxString> all = MessageTexts();
    return {all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end()};
  }
  DataBlockTextDoc* Window() { return dynamic_cast<DataBlockTextDoc*>(frame_->FindDocByFileId(dataBlock_)); }
  wxString FileText() {
    CDBData data;
    EXPECT_TRUE(data.OpenFile(path_)) << data.GetErrorText();
    return data.GetText();
  }
  // The user reads D0-D1 and merges them into the data block.
  void QueueReadAndMerge() {
    ui_.QueueDialog([](wxDialog& d) {
      auto& dialog = dynamic_cast<CReadDataRegDlg&>(d);
      dialog.SetRange("0", "1");
      return dialog.TryRead() && dialog.TryWrite(true) ? wxID_OK : wxID_CANCEL;
    });
  }

  int dataBlock_ = 0;
  wxString path_;
  std::size_t seen_ = 0;
};

TEST_F(DataBlockFromRAM, AnOpenWindowIsReloadedWithTheNewContents) {
  app_.OpenProjectFile(dataBlock_);
  ASSERT_NE(Window(), nullptr);
  EXPECT_FALSE(Window()->text.Contains(kReadLines));
  QueueReadAndMerge();
  Command(ID_DATABLOCK_FROM_RAM);
  EXPECT_EQ(NewMessages(), (std::vector<wxString>{"Datablock generation succeeded",
                                                   "The datablock file has been changed, reload the data to the opened file"}));
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Window()->text.Contains(kReadLines)) << Window()->text;
  EXPECT_EQ(Window()->text, FileText());
  EXPECT_FALSE(Window()->IsModified());
}

TEST_F(DataBlockFromRAM, UnsavedEditsAreSavedDroppedOrKeptAsTheUserAnswers) {
  const struct {
    int answer;
    bool edited, read, modifiedAfter;
  } cases[] = {
      {IDYES, true, true, false},   // saved first, the registers merged after them
      {IDNO, false, true, false},   // dropped: the window shows the file
      {IDCANCEL, true, false, true},  // nothing read, the edits stay in the window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    Forget();
    app_.OpenProjectFile(dataBlock_);
    ASSERT_NE(Window(), nullptr);
    const wxString before = FileText();
    Window()->text = before + "D100\t\t7\n";
    Window()->Modify(true);
    ui_.QueueAnswer(c.answer);
    if (c.read) QueueReadAndMerge();
    Command(ID_DATABLOCK_FROM_RAM);
    EXPECT_TRUE(ui_.AllAnswersUsed());
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->text.Contains("D100\t\t7\n"), c.edited);
    EXPECT_EQ(Window()->text.Contains(kReadLines), c.read);
    EXPECT_EQ(FileText().Contains("D100\t\t7\n"), c.answer == IDYES);
    EXPECT_EQ(FileText().Contains(kReadLines), c.read);
    EXPECT_EQ(Window()->IsModified(), c.modifiedAfter);
    frame_->CloseDocument(dataBlock_);
    ASSERT_TRUE(CDBData().SaveFile(path_));  // back to an empty data block
  }
}

TEST_F(DataBlockFromRAM, WithoutAWindowTheUserIsToldTheFileChanged) {
  QueueReadAndMerge();
  Command(ID_DATABLOCK_FROM_RAM);
  EXPECT_EQ(NewMessages(), (std::vector<wxString>{"Datablock generation succeeded", "Datablock file modified"}));
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(FileText().Contains(kReadLines));
}

}  // namespace
