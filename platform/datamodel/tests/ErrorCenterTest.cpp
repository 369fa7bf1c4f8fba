#include <gtest/gtest.h>

#include <vector>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {
// Stands for the output window: records what arrives and answers a clear
// request the way the window does, by clearing the page in the centre.
class OutputWindow : public wxEvtHandler {
 public:
  OutputWindow() { Bind(EVT_OUTPUT_MESSAGE, &OutputWindow::OnMessage, this, WM_OUTPUT_MESSAGE); }
  // The message is copied out of the event, so it can still be examined after the handler has
  // returned.
  struct Received {
    int request;
    tagErrorMessage message;
  };
  std::vector<Received> received;

 private:
  void OnMessage(COutputMessageEvent& event) {
    // Recording comes before the answer, so a second request caused by the nested ClearMessage
    // would show up in the list as well.
    received.push_back({event.GetRequest(), event.GetMessageRecord()});
    // Clear requests are numbered by page from OUTPUT_CLEAR_PAGE1, so that code itself means page
    // 1 and the next one page 2.
    if (event.GetRequest() >= OUTPUT_CLEAR_PAGE1)
      CErrorCenter::ClearMessage(event.GetRequest() - OUTPUT_CLEAR_PAGE1 + 1);
  }
};

class ErrorCenterTest : public testing::Test {
 protected:
  void SetUp() override {
    g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
    // Lines left by an earlier test would shift the counts and indexes, so the centre is emptied
    // before the window is set.
    CErrorCenter::Destroy();
    CErrorCenter::SetOutputWnd(&window_);
  }
  void TearDown() override {
    CErrorCenter::Destroy();
    // The language is global too; it goes back to Chinese for whichever test runs next.
    g_fSetInterfaceLanguage(LANGID_CHINESE_PRC);
  }
  // The sender mark selects among the text variants that a code has in the catalogue.
  static tagErrorMessage Coded(const char* code, int mark = 0) {
    tagErrorMessage m;
    m.strCode = code;
    m.nSenderMark = mark;
    return m;
  }
  OutputWindow window_;
};
}  // namespace

TEST_F(ErrorCenterTest, CodedLinesTakeTextAndPageFromTheCatalogue) {
  tagErrorMessage m = Coded("W2001");
  // The page given here must lose against the one the catalogue holds for W2001.
  m.nPage = PAGE_COMPILE;  // the code decides: communication
  ASSERT_TRUE(CErrorCenter::AddMessage(m, "Download", "Download"));
  ASSERT_EQ(window_.received.size(), 1u);
  const tagErrorMessage& line = window_.received[0].message;
  EXPECT_EQ(window_.received[0].request, OUTPUT_INSERT);
  EXPECT_EQ(line.nPage, PAGE_COMMUNICATION);
  EXPECT_EQ(line.strText, "W2001: Download communication command executed correctly");
  EXPECT_EQ(line.nIndex, 0);
  EXPECT_EQ(CErrorCenter::GetMessageCount(PAGE_COMMUNICATION), 1);
}

TEST_F(ErrorCenterTest, SenderMarkChoosesTheVariantAndMissingVariantsFallBackToTheFirst) {
  CErrorCenter::AddMessage(Coded("W2002", 1), "Write", "Write", "D100");
  // This variant has no place for parameters, so both are dropped. Its text begins with a space,
  // hence the two spaces after the colon below.
  CErrorCenter::AddMessage(Coded("W2004", 2), "Download", "Download");
  // E1132 has no variant for mark 2 and gets its first text, which is still filled with the
  // parameter.
  CErrorCenter::AddMessage(Coded("E1132", 2), "HX5");
  ASSERT_EQ(window_.received.size(), 3u);
  EXPECT_EQ(window_.received[0].message.strText,
            "W2002: Write communication command executed incorrectly, Write element is [D100]");
  EXPECT_EQ(window_.received[1].message.strText, "W2004:  serial port cannot open ");
  EXPECT_EQ(window_.received[2].message.strText,
            "E1132: The PLC model HX5 does not support program encryption");
  EXPECT_EQ(window_.received[2].message.nPage, PAGE_COMPILE);
}

TEST_F(ErrorCenterTest, ElementResultLinesNameTheirElementLists) {
  struct Case {
    const char* code;
    int variant;
    std::vector<const char*> params;
    const char* english;
    const char* chinese;
  };
  // Every place in the text uses up one parameter, in order, so the command name is passed again
  // each time the sentence repeats it. The second W2001 line takes five: command, command,
  // elements written, command, elements that failed.
  const Case cases[] = {
      {"W2001", 1, {"Force", "Force", "X0 Y1"},
       "W2001: Force communication command executed correctly,Force element is[X0 Y1]",
       "W2001: Force 通讯命令执行正确，Force 元件为[X0 Y1]"},
      {"W2001", 2, {"Write", "Write", "D0", "Write", "D9000"},
       "W2001: Write communication command executed correctly, Write success element [D0],Write failure element[D9000]",
       "W2001: Write 通讯命令执行正确，Write 成功元件[D0]，Write 失败元件[D9000]"},
      {"W2003", 1, {"Unforce", "Unforce", "M5"},
       "W2003: Unforce communication command overtime, Unforce element is [M5]",
       "W2003: Unforce 通讯命令超时，Unforce 元件为[M5]"},
  };
  for (int language : {LANGID_ENGLISH_US, LANGID_CHINESE_PRC}) {
    // The language must be set before AddMessage, because the text is composed during that call.
    g_fSetInterfaceLanguage(language);
    for (const Case& c : cases) {
      wxArrayString params;
      for (const char* p : c.params) params.Add(p);
      // Each case expects exactly one line, so the previous one has to go first.
      window_.received.clear();
      ASSERT_TRUE(CErrorCenter::AddMessage(Coded(c.code, c.variant), params));
      ASSERT_EQ(window_.received.size(), 1u);
      EXPECT_EQ(window_.received[0].message.strText,
                wxString::FromUTF8(language == LANGID_ENGLISH_US ? c.english : c.chinese));
    }
  }
}

TEST_F(ErrorCenterTest, ParametersAreNeverReadAsFormats) {
  // The parameter goes in as it stands: its percent signs are neither expanded nor reduced, even
  // the doubled one.
  CErrorCenter::AddMessage(Coded("E1113"), "%s%d%n%%");
  ASSERT_EQ(window_.received.size(), 1u);
  EXPECT_EQ(window_.received[0].message.strText,
            "E1113: The instruction \"%s%d%n%%\" can only be used in a subprogram");
  wxArrayString none;
  // With no parameters left, %s and %d become empty and %% becomes a single percent sign. The
  // unknown %x is kept as text.
  EXPECT_EQ(CErrorCenter::FormatText("a %s b %d c %% d %x", none), "a  b  c % d %x");
}

TEST_F(ErrorCenterTest, PlainLinesNeedTextAndAValidPage) {
  tagErrorMessage find;
  find.nPage = PAGE_FIND;
  find.strText = "Main: line 3";
  find.strFilePath = "/p/POUS/Main.il";
  find.nLocateKind = 3;
  find.nLine = 3;
  EXPECT_TRUE(CErrorCenter::AddMessage(find));
  tagErrorMessage stored;
  ASSERT_TRUE(CErrorCenter::GetMessageA(0, PAGE_FIND, stored));
  EXPECT_EQ(stored.strText, "Main: line 3");
  EXPECT_EQ(stored.strFilePath, "/p/POUS/Main.il");
  EXPECT_EQ(stored.nLine, 3);
  // Index 0 was the only line, so 1 is past the end; below, 5 is past the last page, which is 4.
  EXPECT_FALSE(CErrorCenter::GetMessageA(1, PAGE_FIND, stored));
  EXPECT_FALSE(CErrorCenter::GetMessageA(0, 5, stored));

  tagErrorMessage empty;
  empty.nPage = PAGE_FIND;
  // A valid page is not enough: with neither a code nor a text there is nothing to show.
  EXPECT_FALSE(CErrorCenter::AddMessage(empty));
  tagErrorMessage badPage;
  badPage.strText = "x";
  badPage.nPage = 9;
  EXPECT_FALSE(CErrorCenter::AddMessage(badPage));
  // Refused messages do not reach the window, so only the first line was sent.
  EXPECT_EQ(window_.received.size(), 1u);
}

TEST_F(ErrorCenterTest, ClearingAPageEmptiesItOnceAndLeavesTheOthers) {
  tagErrorMessage line;
  line.strText = "found";
  line.nPage = PAGE_FIND;
  CErrorCenter::AddMessage(line);
  CErrorCenter::AddMessage(line);
  CErrorCenter::AddMessage(Coded("W2001"), "Run");
  // Forget the three insert events, so that only clear requests are counted from here on.
  window_.received.clear();

  CErrorCenter::ClearMessage(PAGE_FIND);
  // One request, although the window answers it with ClearMessage itself.
  ASSERT_EQ(window_.received.size(), 1u);
  EXPECT_EQ(window_.received[0].request, OUTPUT_CLEAR_PAGE1 + PAGE_FIND - 1);
  EXPECT_EQ(CErrorCenter::GetMessageCount(PAGE_FIND), 0);
  EXPECT_EQ(CErrorCenter::GetMessageCount(PAGE_COMMUNICATION), 1);

  CErrorCenter::AddMessage(line);
  tagErrorMessage stored;
  ASSERT_TRUE(CErrorCenter::GetMessageA(0, PAGE_FIND, stored));
  EXPECT_EQ(stored.nIndex, 0);  // indexes start again on a cleared page

  window_.received.clear();
  CErrorCenter::ClearAllMessage();
  // One request goes out for each of the four pages, including the two that never held a line.
  EXPECT_EQ(window_.received.size(), 4u);
  for (int page = 1; page <= 4; ++page) EXPECT_EQ(CErrorCenter::GetMessageCount(page), 0);
}

TEST_F(ErrorCenterTest, CatalogueTextsComeInBothLanguagesAndUnknownCodesAreReported) {
  tagErrorMessage m = Coded("E1118");
  ASSERT_TRUE(CErrorCenter::GetMessageA(m));
  // This overload gives the bare catalogue text, without the "E1118: " that AddMessage puts in
  // front.
  EXPECT_EQ(m.strText, "This instruction cannot be used in an interrupt program");
  g_fSetInterfaceLanguage(LANGID_CHINESE_PRC);
  // The same record is used again, so the English text has to be replaced, not kept.
  ASSERT_TRUE(CErrorCenter::GetMessageA(m));
  EXPECT_EQ(m.strText, wxString::FromUTF8("此指令不能用于中断程序"));

  for (const char* code : {"E0001", "E1112", "E1113", "E1114", "E1117", "E1119", "W2001",
                           "W2003", "W2006", "W2007", "W2012", "W2015", "W2020", "W2021"}) {
    tagErrorMessage known = Coded(code);
    EXPECT_TRUE(CErrorCenter::GetMessageA(known)) << code;
    EXPECT_FALSE(known.strText.empty()) << code;
  }
  tagErrorMessage unknown = Coded("E9999");
  unknown.strText = "old";
  EXPECT_FALSE(CErrorCenter::GetMessageA(unknown));
  // A failed lookup clears the old text, so a caller cannot mistake it for the text of the code.
  EXPECT_TRUE(unknown.strText.empty());
  // An unknown code is still reported: the line shows the code and then the parameters, joined by
  // a space.
  EXPECT_TRUE(CErrorCenter::AddMessage(unknown, "a", "b"));
  EXPECT_EQ(window_.received.back().message.strText, "E9999: a b");
}

TEST_F(ErrorCenterTest, OtherLibrariesAddTheirOwnCodes) {
  // The table is static, so it outlives the test whether or not the centre keeps the pointer.
  static const tagMessageText kCompilerTexts[] = {
      {"E2001", 0, 0, "Unknown instruction %s", "未知指令 %s"}};
  CErrorCenter::AddCatalogue(kCompilerTexts, 1);
  tagErrorMessage m = Coded("E2001");
  // Both numbers in the catalogue entry are 0, and the line then stays on the page its sender
  // chose, unlike W2001 above.
  m.nPage = PAGE_CONVERSION;
  CErrorCenter::AddMessage(m, "LDX");
  ASSERT_EQ(window_.received.size(), 1u);
  EXPECT_EQ(window_.received[0].message.strText, "E2001: Unknown instruction LDX");
  EXPECT_EQ(window_.received[0].message.nPage, PAGE_CONVERSION);
}
