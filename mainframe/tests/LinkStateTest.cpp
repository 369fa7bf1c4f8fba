// The frame's link state: the link ini file, the start-up set-up, the
// series that force the serial link, and the connect pane.
#include <wx/app.h>
#include <wx/ffile.h>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/link/CommunicaterIni.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"

namespace {

wxString FileText(const wxString& path) {
  wxString text;
  // Binary mode keeps line ends as they are, so tests can compare the exact file content. A file
  // that can't be opened gives an empty text.
  wxFFile file(path, "rb");
  if (file.IsOpened()) file.ReadAll(&text, wxConvUTF8);
  return text;
}

void WriteText(const wxString& path, const wxString& text) {
  // Opening with "wb" replaces earlier content, so each call leaves just the given text in the
  // file.
  wxFFile file(path, "wb");
  ASSERT_TRUE(file.IsOpened());
  file.Write(text, wxConvUTF8);
}

TEST(CommunicaterIni, AMissingFileGivesTheDefaults) {
  ScopedSettingsFolder settings;
  tagSocketInfo info;
  // Filled with other values beforehand, so the test shows that the reader puts in the defaults
  // itself and doesn't just leave a fresh struct alone.
  info.Address[0] = 10;
  std::strcpy(info.ipStr, "10.0.0.1");
  g_fReadSocketIni(g_fCommunicaterIniPath(), &info);
  EXPECT_EQ(std::vector<int>(info.Address, info.Address + 4), (std::vector<int>{127, 0, 0, 1}));
  EXPECT_EQ(info.nPort, 502);
  EXPECT_EQ(info.localPort, 503);
  EXPECT_STREQ(info.ipStr, "");
  EXPECT_STREQ(info.macStr, "");
  EXPECT_STREQ(info.subNetStr, "");
  EXPECT_STREQ(info.gateStr, "");
}

TEST(CommunicaterIni, TheSocketSectionIsWrittenWholeAndReadBackEqual) {
  ScopedSettingsFolder settings;
  const wxString path = g_fCommunicaterIniPath();
  EXPECT_TRUE(path.EndsWith("/CommunicaterInfo"));
  // The file starts with a foreign section, which must still stand unchanged in front of the new
  // one after the write.
  WriteText(path, "[UsbInfo]\nserialNumber=/dev/hidraw3\n");
  tagSocketInfo info;
  const uint8_t address[4] = {192, 168, 1, 10};
  std::memcpy(info.Address, address, 4);
  info.nPort = 502;
  info.localPort = 4001;
  std::strcpy(info.ipStr, "192.168.1.10");
  std::strcpy(info.macStr, "00:1A:2B:3C:4D:5E");
  std::strcpy(info.subNetStr, "255.255.255.0");
  std::strcpy(info.gateStr, "192.168.1.1");
  ASSERT_TRUE(g_fWriteSocketIni(path, info));
  // Compares the whole file, which fixes the order of the sections and keys as well as the values.
  // A change of key order in the writer fails here.
  EXPECT_EQ(FileText(path),
            "[UsbInfo]\nserialNumber=/dev/hidraw3\n"
            "[SocketInfo]\nAddress0=192\nAddress1=168\nAddress2=1\nAddress3=10\nnPort=502\n"
            "localPort=4001\nipStr=192.168.1.10\nmacStr=00:1A:2B:3C:4D:5E\nsubNetStr=255.255.255.0\n"
            "gateStr=192.168.1.1\n");
  tagSocketInfo back;
  g_fReadSocketIni(path, &back);
  EXPECT_TRUE(back == info);
  tagUsbInfo usb;
  g_fReadUsbIni(path, &usb);
  EXPECT_STREQ(usb.serialNumber, "/dev/hidraw3");
}

TEST(CommunicaterIni, OverlongTextsAreCutAtTheirField) {
  ScopedSettingsFolder settings;
  const wxString path = g_fCommunicaterIniPath();
  // The 30 digits are cut to 15, which leaves room for the closing zero in a field of 16 bytes. A
  // port that isn't a number counts as absent and gives 502.
  WriteText(path, "[SocketInfo]\nipStr=123456789012345678901234567890\nnPort=x\n");
  tagSocketInfo info;
  g_fReadSocketIni(path, &info);
  EXPECT_STREQ(info.ipStr, "123456789012345");
  EXPECT_EQ(info.nPort, 502);
}

// A value that does not fit its field loses whole characters only, so the
// next write stores what was read instead of an empty value.
TEST(CommunicaterIni, AValueCutAtItsFieldKeepsWholeCharactersThroughARoundTrip) {
  ScopedSettingsFolder settings;
  const wxString path = g_fCommunicaterIniPath();
  // 14 letters and a two-byte letter: the field holds 15 bytes.
  WriteText(path, wxString::FromUTF8("[SocketInfo]\nipStr=aaaaaaaaaaaaaa\xC3\xA9\n"
                                     "gateStr=\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\n"));
  tagSocketInfo info;
  // In ipStr 14 + 2 = 16 bytes are one too many, so the two-byte letter goes as a whole and 14
  // letters stay. In gateStr six characters of three bytes need 18, and five fill the 15 exactly.
  g_fReadSocketIni(path, &info);
  EXPECT_STREQ(info.ipStr, "aaaaaaaaaaaaaa");
  EXPECT_STREQ(info.gateStr, "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD");  // five of six
  ASSERT_TRUE(g_fWriteSocketIni(path, info));
  const wxString text = FileText(path);
  EXPECT_NE(text.Find("\nipStr=aaaaaaaaaaaaaa\n"), wxNOT_FOUND) << text;
  EXPECT_NE(text.Find(wxString::FromUTF8("\ngateStr=\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\n")),
            wxNOT_FOUND)
      << text;

  // A field that ends inside a character (filled elsewhere) is written
  // without the broken character, not emptied.
  std::memcpy(info.macStr, "ab\xC3", 4);
  ASSERT_TRUE(g_fWriteSocketIni(path, info));
  EXPECT_NE(FileText(path).Find("\nmacStr=ab\n"), wxNOT_FOUND) << FileText(path);
}

TEST(CommunicaterIni, ValuesKeepTheirBlanksAndQuotesThroughARoundTrip) {
  ScopedSettingsFolder settings;
  const wxString path = g_fCommunicaterIniPath();
  // Values that a plain reader would change: blanks at the ends, quotes that belong to the value,
  // a single blank. The inner blank of "a b" needs no special care.
  const char* const serials[] = {"  /dev/hid raw  ", "\"quoted\"", "'x'", " ", "a b"};
  for (const char* serial : serials) {
    tagUsbInfo usb;
    std::strcpy(usb.serialNumber, serial);
    ASSERT_TRUE(g_fWriteUsbIni(path, usb));
    tagUsbInfo back;
    g_fReadUsbIni(path, &back);
    EXPECT_STREQ(back.serialNumber, serial);
  }
  // Each write replaced the one before, so one key is left, with the last value and without added
  // quotes.
  EXPECT_EQ(FileText(path), "[UsbInfo]\nserialNumber=a b\n");
  // A file edited by hand: blanks around the equals sign and after the closing quote are dropped,
  // while those inside the quotes belong to the value.
  WriteText(path, "[UsbInfo]\nserialNumber = \" two blanks \" \n");
  tagUsbInfo usb;
  g_fReadUsbIni(path, &usb);
  EXPECT_STREQ(usb.serialNumber, " two blanks ");
}

// Bytes the toolkit decodes into text it cannot encode again make the file
// unreadable as a whole; writing a section then gives a sound file.
TEST(CommunicaterIni, AFileWithMalformedTextReadsAsMissingAndIsWrittenAnew) {
  const struct {
    const char* what;
    const char* serial;
  } cases[] = {
      {"above U+10FFFF", "/dev/hid\xF4\x90\x80\x80"},
      {"a surrogate", "/dev/hid\xED\xA0\x80"},
  };
  for (const auto& c : cases) {
    ScopedSettingsFolder settings;
    const wxString path = g_fCommunicaterIniPath();
    {
      // The bytes are written raw, because text holding these sequences can't be encoded again by
      // the conversion in WriteText. The inner block closes the file before it is read.
      wxFFile file(path, "wb");
      ASSERT_TRUE(file.IsOpened());
      const std::string bytes = std::string("[UsbInfo]\nserialNumber=") + c.serial + "\n[SocketInfo]\nnPort=600\n";
      file.Write(bytes.data(), bytes.size());
    }
    tagUsbInfo usb;
    // A value that must disappear: reading an unreadable file sets the field to empty and doesn't
    // keep the old content.
    std::strcpy(usb.serialNumber, "kept?");
    g_fReadUsbIni(path, &usb);
    EXPECT_STREQ(usb.serialNumber, "") << c.what;
    tagSocketInfo info;
    g_fReadSocketIni(path, &info);
    // The file does say nPort=600 in a well-formed section, but one malformed value elsewhere
    // makes the whole file count as missing, so the default 502 comes back.
    EXPECT_EQ(info.nPort, 502) << c.what;
    info.nPort = 700;
    ASSERT_TRUE(g_fWriteSocketIni(path, info)) << c.what;
    // The old content is gone, including the [UsbInfo] section. What remains are the defaults read
    // above with the port changed to 700.
    EXPECT_EQ(FileText(path),
              "[SocketInfo]\nAddress0=127\nAddress1=0\nAddress2=0\nAddress3=1\nnPort=700\n"
              "localPort=503\nipStr=\nmacStr=\nsubNetStr=\ngateStr=\n")
        << c.what;
  }
}

// Adds two things to the workspace: English texts, set up as a member before SetUp runs, and the
// removal of the link a test installed, done before the frame is taken down.
class LinkStartUp : public ProjectWorkspace {
 protected:
  void TearDown() override {
    CCommunicater::SetCurrentLink(nullptr);
    ProjectWorkspace::TearDown();
  }
  ScopedEnglish english_;
};

TEST_F(LinkStartUp, TheStoredLinkCodeChoosesLinkAndPanes) {
  CCommunicater::SetCurrentLink(std::make_shared<CControllerLink>());
  // Codes 1, 4 and 5 are taken over as the link code under protocol 1; stored 4, for example,
  // gives protocol 1, code 4 and the UDP text. Code 0 selects the program port, and 9 ends up
  // there as well.
  const struct {
    int stored;
    int protocol;
    int code;
    const char* address;
    const char* type;
  } cases[] = {
      {9, 0, 0, "Program port", "Link Type: Serial"},
      {0, 0, 0, "Program port", "Link Type: Serial"},
      {1, 1, 1, "ID:1", "Link Type: Serial"},
      {4, 1, 4, "", "Link Type: UDP"},
      {5, 1, 5, "", "Link Type: TCP"},
  };
  for (const auto& c : cases) {
    // Emptied for each case, since UDP and TCP expect an empty address pane and would otherwise
    // still find "ID:1" from the case before.
    frame_->SetStatusPaneText(ID_INDICATOR_ADDRESS, "");
    CResourceCenter::m_pSimpleDatas->Write("CommunicaterProtocal", c.stored);
    frame_->SetUpLink();
    EXPECT_EQ(frame_->GetProtocol(), c.protocol) << c.stored;
    EXPECT_EQ(frame_->GetLinkCode(), c.code) << c.stored;
    EXPECT_EQ(frame_->GetLinkInterface(), 0);
    EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_ADDRESS), c.address) << c.stored;
    EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_LINK), c.type) << c.stored;
    int protocol = -1, code = -1;
    CCommunicater::GetProtocal(protocol, code);
    EXPECT_EQ(protocol, c.protocol);
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(LinkStartUp, TheSeriesWithoutANetworkPortSwitchToTheSerialModbusLink) {
  CCommunicater::SetCurrentLink(std::make_shared<CControllerLink>());
  frame_->SetLink(PROTOCAL_MODBUS, LINK_MODBUS_TCP);
  // The first project's series keeps the TCP link. It is the counterpart to the second project
  // below, whose creation alone must move the frame to the serial link.
  QueueNewProjectDialog(ui_, Wx(work_.path()), "p5e", "HX5E");
  ASSERT_TRUE(app_.NewProject(0, "", 0));
  EXPECT_EQ(frame_->GetLinkCode(), LINK_MODBUS_TCP);
  app_.CloseProject(false, true);

  NewProject("p5");
  EXPECT_EQ(frame_->GetLinkCode(), LINK_SERIAL_MODBUS);
  EXPECT_EQ(frame_->GetProtocol(), PROTOCAL_MODBUS);
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_LINK), "Link Type: Serial");
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_ADDRESS), "");
}

TEST_F(LinkStartUp, TheConnectPaneShowsTheStateInItsColour) {
  // The first value names the pane and the second the state: 161 is connected, in green, and 162
  // unconnected, in red.
  g_fSendWindowMessage(frame_, WM_LINK_STATUS, ID_INDICATOR_CONNECT, 161);
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_CONNECT), "Connected");
  EXPECT_EQ(frame_->GetConnectStateColour(), wxColour(47, 118, 8));
  g_fSendWindowMessage(frame_, WM_LINK_STATUS, ID_INDICATOR_CONNECT, 162);
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_CONNECT), "Unconnected");
  EXPECT_EQ(frame_->GetConnectStateColour(), wxColour(255, 0, 0));
}

TEST_F(LinkStartUp, LinkStatusMessagesFillTheAddressAndTypePanes) {
  tagSocketInfo socket;
  const uint8_t address[4] = {10, 1, 2, 3};
  std::memcpy(socket.Address, address, 4);
  frame_->SetSocketInfo(socket);
  const struct {
    int w;
    long l;
    int pane;
    const char* text;
  } cases[] = {
      {0, 0, ID_INDICATOR_ADDRESS, "Program port"},
      {1, 0, ID_INDICATOR_ADDRESS, "ID:1"},
      {7, 1, ID_INDICATOR_ADDRESS, "IP: 10.1.2.3"},
      {3, -1, ID_INDICATOR_ADDRESS, ""},
      {139, 0, ID_INDICATOR_LINK, "Link Type: USB"},
      {137, 0, ID_INDICATOR_LINK, "Link Type: UDP"},
  };
  for (const auto& c : cases) {
    // The placeholder shows that the message really writes the pane. For {3, -1} the expected text
    // is empty, so the pane must be cleared and not just left alone.
    frame_->SetStatusPaneText(c.pane, "before");
    g_fSendWindowMessage(frame_, WM_LINK_STATUS, c.w, c.l);
    EXPECT_EQ(frame_->GetStatusPaneText(c.pane), c.text) << c.w;
  }
}

TEST_F(LinkStartUp, SimulatorResultsAreReported) {
  // The messages are kept globally, so they are cleared before the test for an exact comparison
  // and again at its end for the tests that follow.
  CErrorCenter::ClearAllMessage();
  g_fSendWindowMessage(frame_, WM_SIM_CONNECT_RESULT, 1, 0);
  g_fSendWindowMessage(frame_, WM_SIM_CONNECT_RESULT, 0, 0);
  // Three results are sent but two lines are expected: 1 reports success, 0 a lost connection, and
  // 5 adds no line.
  g_fSendWindowMessage(frame_, WM_SIM_CONNECT_RESULT, 5, 0);
  std::vector<wxString> lines;
  for (int i = 0; i < CErrorCenter::GetMessageCount(PAGE_COMMUNICATION); ++i) {
    tagErrorMessage m;
    CErrorCenter::GetMessageA(i, PAGE_COMMUNICATION, m);
    lines.push_back(m.strText);
  }
  EXPECT_EQ(lines, (std::vector<wxString>{"W2007: Connect to simulator succeeded",
                                          "W2009: Simulator connection has been disconnected"}));
  CErrorCenter::ClearAllMessage();
}

}  // namespace
