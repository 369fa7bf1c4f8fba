// Passwords proven in this run and the controller's storage card, on an
// HX5E project (the series with a card) against a simulated controller.
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "online/SetPasswordDlg.h"

namespace {

using Texts = std::vector<wxString>;
using Calls = std::vector<std::string>;

// Runs the card commands of a real frame against the simulated controller. Tests queue answers in
// typed_, send a command, then compare prompts_, the controller's calls and the output lines.
class StorageCard : public ControllerFrame {
 protected:
  void SetUp() override {
    ControllerFrame::SetUp();
    QueueNewProjectDialog(ui_, Wx(work_.path()), "card", "HX5E");
    ASSERT_TRUE(app_.NewProject(0, "", 0));
    // The new project reset the link: point it at the controller again.
    link_ = g_fNewLoopbackTcpLink(server_.GetTcpPort(), frame_);
    // The link object alone is not enough: protocol and link code must name the TCP program port
    // too.
    frame_->SetLink(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
    frame_->SetConfirmationCheck([](int) { return true; });
    // Stands in for the password dialog. The kind is recorded first, so a refused prompt still
    // shows in prompts_; with typed_ empty the prompt counts as cancelled.
    frame_->SetPasswordPrompt([this](const wxString& kind, wxString* password) {
      prompts_.push_back(kind);
      if (typed_.empty()) return false;
      *password = typed_.front();
      typed_.erase(typed_.begin());
      return true;
    });
    // Creating the project may leave lines behind; clearing them lets the tests compare Lines() in
    // full.
    CErrorCenter::ClearAllMessage();
  }
  // Sets the password on the controller itself, so the program's cache does not learn it and has
  // to ask.
  void Protect(EnumSimPassword kind, const std::string& password) {
    tagSimPasswordChange change;
    change.plainPassword = password;
    ASSERT_EQ(controller_.SetPassword(kind, change), SIM_OK);
  }

  std::vector<wxString> prompts_;
  std::vector<wxString> typed_;
};

TEST_F(StorageCard, SaveOutcomesBecomeTheirLines) {
  const struct {
    int outcome;
    Texts lines;
  } cases[] = {
      {0, {"W2015: No TF Card"}},
      {1, {"W2016: Write TF Card success"}},
      {-1, {"W2017: Write TF Card fail"}},
      {7, {}},
  };
  // The message list is emptied in each round, so a line can only come from the current outcome.
  // The last case, 7, is an outcome without a text and must leave the list empty.
  for (const auto& c : cases) {
    CErrorCenter::ClearAllMessage();
    controller_.cardOutcome = c.outcome;
    Command(ID_CARD_SAVE);
    EXPECT_EQ(Lines(), c.lines) << c.outcome;
  }
  // No card password: nothing was asked.
  EXPECT_TRUE(prompts_.empty());
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(StorageCard, LoadOutcomesBecomeTheirLines) {
  const struct {
    int outcome;
    Texts lines;
  } cases[] = {
      {0, {"W2015: No TF Card"}},
      {1, {"W2018: Read TF Card success"}},
      {-1, {"W2019: Read TF Card fail"}},
      {-2, {"W2020: File not correct"}},
      {-3, {"W2021: The file \"PLCAPP.DOWNLOAD\" is missing"}},
      {9, {}},
  };
  // Loading has two more failures than saving, -2 and -3, each with a line of its own; 9 again
  // stands for an outcome without a text.
  for (const auto& c : cases) {
    CErrorCenter::ClearAllMessage();
    controller_.cardOutcome = c.outcome;
    Command(ID_CARD_LOAD);
    EXPECT_EQ(Lines(), c.lines) << c.outcome;
  }
}

// Two saves with one typed password: the first prompts, proves "card1" and writes the W2001 line,
// the second finds it in the cache. That gives one prompt, one verify line and two transfers. A
// second prompt would find typed_ empty and cancel.
TEST_F(StorageCard, TheCardPasswordIsAskedOnceThenServedFromTheCache) {
  Protect(SIM_PSW_CARD_DOWNLOAD, "card1");
  typed_ = {"card1"};
  Command(ID_CARD_SAVE);
  Command(ID_CARD_SAVE);
  EXPECT_EQ(prompts_, Texts{"Download"});
  EXPECT_EQ(controller_.calls, (Calls{"SaveToCard", "SaveToCard"}));
  EXPECT_EQ(Lines(), (Texts{"W2001: Verify TF card download password communication command executed correctly",
                            "W2016: Write TF Card success", "W2016: Write TF Card success"}));
}

TEST_F(StorageCard, AWrongCardPasswordWarnsAndTransfersNothing) {
  Protect(SIM_PSW_CARD_DOWNLOAD, "card1");
  typed_ = {"nope"};
  Command(ID_CARD_SAVE);
  EXPECT_EQ(MessageTexts(), Texts{"The password of the local Download is different from the password of the "
                                  "PLC TF card Download, input again"});
  EXPECT_TRUE(controller_.calls.empty());
  // A rejected password must not stay in the cache, or the next command would use it without
  // asking.
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_CARD_DOWNLOAD));
}

TEST_F(StorageCard, AfterACardFormatTheCardPasswordIsAskedAgain) {
  Protect(SIM_PSW_CARD_DOWNLOAD, "card1");
  // Two entries, one for each expected prompt: the save before the format and the save after it.
  typed_ = {"card1", "card1"};
  Command(ID_CARD_SAVE);
  // Answers the question that the format command asks before it acts.
  ui_.QueueAnswer(IDOK);
  Command(ID_CARD_FORMAT);
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_CARD_DOWNLOAD));
  Command(ID_CARD_SAVE);
  EXPECT_EQ(prompts_, (Texts{"Download", "Download"}));
  EXPECT_EQ(controller_.calls, (Calls{"SaveToCard", "FormatCard", "SaveToCard"}));
}

// The command forgets the download and upload passwords of the controller but leaves the card's
// own in place.
TEST_F(StorageCard, ClearLocalPasswordKeepsTheCardPasswords) {
  CPasswordCache::Set(PASSWORD_DOWNLOAD, "dl", true);
  CPasswordCache::Set(PASSWORD_UPLOAD, "ul", true);
  CPasswordCache::Set(PASSWORD_CARD_UPLOAD, "cu", true);
  ui_.QueueAnswer(IDYES);
  Command(ID_CLEAR_LOCAL_PASSWORD);
  EXPECT_EQ(MessageTexts(), Texts{"Are you sure to clear the local password?"});
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_DOWNLOAD));
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_UPLOAD));
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_CARD_UPLOAD), "cu");
}

TEST_F(StorageCard, UnderModbusTheCardBaudAndDatablockCommandsAreRefused) {
  frame_->SetLink(PROTOCAL_MODBUS, LINK_SERIAL_MODBUS);
  // Dialogs opened during set-up may already be listed, so the test compares with this count
  // instead of zero.
  const std::size_t dialogs = ui_.DialogTitles().size();
  for (int id : {ID_CARD_SAVE, ID_CARD_LOAD, ID_CARD_FORMAT, ID_READ_PLC_BAUD, ID_DATABLOCK_FROM_RAM}) Command(id);
  // The parentheses build five copies of the text, one for each command in the loop; each must be
  // refused with its own message.
  EXPECT_EQ(MessageTexts(), Texts(5, "MODBUS protocol does not support this operation"));
  EXPECT_EQ(ui_.DialogTitles().size(), dialogs);
  EXPECT_TRUE(controller_.calls.empty());
}

TEST_F(StorageCard, TheCardPasswordCommandsSetTheirOwnCardPassword) {
  const std::size_t before = ui_.DialogTitles().size();
  for (int id : {ID_CARD_DOWNLOAD_PASSWORD, ID_CARD_UPLOAD_PASSWORD}) {
    ui_.QueueDialog([](wxDialog& dialog) {
      auto& setter = dynamic_cast<CSetPassWordDlg&>(dialog);
      // Old password empty, then the new one twice, as no card password has been set before.
      setter.SetTexts("", "card1", "card1");
      return setter.TryAccept() ? wxID_OK : wxID_CANCEL;
    });
    Command(id);
  }
  // Takes only the titles added since the count was made; their order shows that each command
  // opened its own dialog.
  EXPECT_EQ(Texts(ui_.DialogTitles().begin() + before, ui_.DialogTitles().end()),
            (Texts{"Download TF Card Password", "Upload TF Card Password"}));
  EXPECT_EQ(Lines(), (Texts{"W2001: Download TF Card Password communication command executed correctly",
                            "W2001: Upload TF Card Password communication command executed correctly"}));
  // The new password is not yet proven: the next save to the card asks for it.
  typed_ = {"card1"};
  Command(ID_CARD_SAVE);
  EXPECT_EQ(prompts_, Texts{"Download"});
  EXPECT_EQ(controller_.calls, Calls{"SaveToCard"});
}

TEST_F(StorageCard, ACardCheckThatIsNeitherAcceptedNorAskingStopsTheTransfer) {
  Protect(SIM_PSW_CARD_DOWNLOAD, "card1");
  CPasswordCache::Set(PASSWORD_CARD_DOWNLOAD, "card1", true);
  // The cached password's proof gets no answer: nothing is sent to the card.
  faults_.nDropAnswer = 3;
  Command(ID_CARD_SAVE);
  EXPECT_TRUE(controller_.calls.empty());
  // Exactly one line: the failed proof is reported, and no card outcome follows it.
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(Lines()[0].StartsWith("W2003"));
}

}  // namespace
