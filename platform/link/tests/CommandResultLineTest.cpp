// Command results become the output lines the user reads.
#include <gtest/gtest.h>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/link/CommandResultLine.h"

namespace {

// Formats a result, stores it in the error center and returns the text read back, so the tests
// compare the finished line with its parameters filled in. The center is destroyed first so that
// index 0 is this message, and again afterwards so that nothing is left for the next case.
wxString LineText(const tagCommandResult& result) {
  const tagCommandResultLine line = g_fCommandResultLine(result);
  CErrorCenter::Destroy();
  // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning
  // wxString cannot do.
  EXPECT_TRUE(CErrorCenter::AddMessage(line.message, line.params));
  tagErrorMessage stored;
  EXPECT_TRUE(CErrorCenter::GetMessageA(0, PAGE_COMMUNICATION, stored));
  CErrorCenter::Destroy();
  return stored.strText;
}

TEST(CommandResultLine, ResultsBecomeTheirOutputLines) {
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
  // The message number does not follow from the result by a fixed offset: 8 gives W2007 but 11
  // gives W2012. Results 5, 7, 21 and 0 share the line of result 2.
  const struct {
    long result;
    const char* line;
  } cases[] = {
      {1, "W2001: Run communication command executed correctly"},
      {2, "W2002: Run communication command executed incorrectly"},
      {3, "W2003: Run communication command overtime"},
      {4, "W2004:  serial port cannot open "},
      {5, "W2002: Run communication command executed incorrectly"},
      {6, "W2006: Run: the local file and the PLC file differ"},
      {7, "W2002: Run communication command executed incorrectly"},
      {8, "W2007: Connect to simulator succeeded"},
      {9, "W2008: Connect to simulator failed"},
      {10, "W2009: Simulator connection has been disconnected"},
      {11, "W2012: Server not start"},
      {12, "W2013: Connect to server failure"},
      {13, "W2014: USB cannot Open"},
      {14, "W2015: No TF Card"},
      {15, "W2016: Write TF Card success"},
      {16, "W2017: Write TF Card fail"},
      {17, "W2018: Read TF Card success"},
      {18, "W2019: Read TF Card fail"},
      {19, "W2020: File not correct"},
      {20, "W2021: The file \"PLCAPP.DOWNLOAD\" is missing"},
      {21, "W2002: Run communication command executed incorrectly"},
      {0, "W2002: Run communication command executed incorrectly"},
  };
  for (const auto& c : cases) {
    tagCommandResult r;
    r.nResult = c.result;
    r.strOperation = "Run";
    EXPECT_EQ(LineText(r), wxString::FromUTF8(c.line)) << c.result;
  }
}

TEST(CommandResultLine, AFailureThatEndedMonitoringNamesMonitoringAndSaysItStopped) {
  const struct {
    long result;
    int language;
    const char* line;
  } cases[] = {
      {3, LANGID_ENGLISH_US, "W2003: Monitoring communication command overtime; monitoring stopped"},
      {2, LANGID_ENGLISH_US, "W2002: Monitoring communication command executed incorrectly; monitoring stopped"},
      {4, LANGID_ENGLISH_US, "W2004: Monitoring: serial port cannot open; monitoring stopped"},
      {12, LANGID_ENGLISH_US, "W2013: Monitoring: Connect to server failure; monitoring stopped"},
      {13, LANGID_ENGLISH_US, "W2014: Monitoring: USB cannot Open; monitoring stopped"},
      {12, LANGID_CHINESE_PRC, "W2013: 监控：连接服务器失败；监控已停止"},
  };
  for (const auto& c : cases) {
    // Set before the line is made, since the expected text depends on the language.
    g_fSetInterfaceLanguage(c.language);
    tagCommandResult r;
    r.nResult = c.result;
    r.strOperation = wxString::FromUTF8(c.language == LANGID_ENGLISH_US ? "Monitoring" : "监控");
    // This flag brings in the ending and the operation's name: result 12 reads "Connect to server
    // failure" without it and "Monitoring: Connect to server failure; monitoring stopped" with it.
    r.bStoppedMonitoring = true;
    EXPECT_EQ(LineText(r), wxString::FromUTF8(c.line)) << c.result;
  }
  // The language outlives the test, and the last case left it Chinese.
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
}

TEST(CommandResultLine, ParametersFillTheVariantWithTheOperationRepeated) {
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
  // The third value picks the wording: with 1 the line has a single element list, with 2 it names
  // the succeeded elements from the fourth value and the failed ones from the fifth.
  tagCommandResult one{1, "Force", 1, "Y0,D5", ""};
  EXPECT_EQ(LineText(one), "W2001: Force communication command executed correctly,Force element is[Y0,D5]");
  tagCommandResult two{1, "Force", 2, "Y0", "SD3"};
  EXPECT_EQ(LineText(two),
            "W2001: Force communication command executed correctly, Force success element [Y0],Force "
            "failure element[SD3]");
  tagCommandResult timeout{3, "Write", 1, "D1", ""};
  EXPECT_EQ(LineText(timeout), "W2003: Write communication command overtime, Write element is [D1]");
  // LineText gives back only the text, so the sender mark and page are checked on a line formatted
  // anew.
  const tagCommandResultLine line = g_fCommandResultLine(two);
  EXPECT_EQ(line.message.nSenderMark, 2);
  EXPECT_EQ(line.message.nPage, PAGE_COMMUNICATION);
}

}  // namespace
