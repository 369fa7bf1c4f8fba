// The link against the simulated controller's engine itself, served over
// loopback TCP: what the stand-in cannot show (a program that runs, the
// engine's own password keys and file store).
#include <fstream>

#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/link/tests/LinkFixture.h"
#include "platform/query/tests/ModelTestSupport.h"

namespace {

class RealControllerLink : public ::testing::Test {
 protected:
  void SetUp() override {
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 500);
    hardware = HardwareOf("HX5E");
    ASSERT_TRUE(hardware);
    ASSERT_TRUE(plc.Open(hardware.get(), 12, 3, 0x0123));
    tagSimServerOptions options;
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    link = g_fNewLoopbackTcpLink(server.GetTcpPort());
  }
  void TearDown() override {
    CCommunicater::SetCurrentLink(nullptr);
    server.Stop();
  }
  // One scan of the controller while the server runs.
  void Scan() {
    std::lock_guard<std::mutex> guard(server.ControllerLock());
    plc.Step(1000);
  }
  wxString Watched(CMonitElemBuffer& buffer, const wxString& key) {
    EXPECT_EQ(CCommunicater::ReadWatchElemValue(&buffer, nullptr, 1, 0), 1);
    CSoftAddrMap values;
    buffer.ReadMonitBuf(&values);
    const tagSoftAddr* e = values.Lookup(key);
    return e ? e->strValue : wxString("(none)");
  }

  ScopedSettingsFolder settings;
  ScopedInterfaceLanguage english{1033};
  HardwarePtr hardware;
  CSimController plc;
  CSimControllerTarget target{plc};
  tagFaultPlan faults;
  CPlcSimServer server{target, faults};
  std::shared_ptr<CControllerLink> link;
};

TEST_F(RealControllerLink, ADownloadedProgramRunsAndItsOutputFollowsAForcedInput) {
  TempFolder folder;
  const std::vector<uint8_t> program = CSimImageBuilder("HX5E").Main({"LD X0", "OUT Y0"}).Build();
  const auto file = folder.Write("PLCAPP.UCD", std::string(program.begin(), program.end()));
  ASSERT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0), 1);
  ASSERT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);

  CSoftAddrMap watch;
  tagSoftAddr y0;
  y0.strElemName = "Y0";
  y0.nDataType = 1;
  watch.SetAt("\x01Y0", y0);
  CMonitElemBuffer buffer;
  buffer.WriteMonitBuf(&watch);
  ASSERT_EQ(CCommunicater::WriteWatchElem(0, 0, &buffer, nullptr, 1, 0), 1);

  Scan();
  EXPECT_EQ(Watched(buffer, "\x01Y0"), "OFF");
  auto* force = new CSoftAddrMap;
  tagSoftAddr x0;
  x0.strElemName = "X0";
  x0.nDataType = 1;
  x0.strValue = "ON";
  force->SetAt("\x01X0", x0);
  CCommunicater::Force(force, nullptr, nullptr, 0, 0);
  link->Flush();
  Scan();
  EXPECT_EQ(Watched(buffer, "\x01Y0"), "ON");
  CSoftAddrMap forced;
  ASSERT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);
  ASSERT_NE(forced.Lookup("\x01X0"), nullptr);
  EXPECT_EQ(forced.Lookup("\x01X0")->strValue, "ON");

  ASSERT_EQ(CCommunicater::SingleCommand(CMD_UNFORCE_ALL, nullptr, 1, 0), 1);
  Scan();
  EXPECT_EQ(Watched(buffer, "\x01Y0"), "OFF");
}

TEST_F(RealControllerLink, DownloadThenUploadGivesTheSameProgramAndChecksum) {
  TempFolder folder;
  const std::vector<uint8_t> program = CSimImageBuilder("HX5E").Main({"LD X1", "OUT Y2", "LD M0", "SET M1"}).Build();
  const auto file = folder.Write("PLCAPP.UCD", std::string(program.begin(), program.end()));
  ASSERT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0), 1);
  const auto back = folder / "back.UCD";
  ASSERT_EQ(CCommunicater::Upload(wxString::FromUTF8(back.string()), CMD_UPLOAD, nullptr, 1, 0), 1);
  std::ifstream in(back, std::ios::binary);
  const std::string uploaded((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(uploaded, std::string(program.begin(), program.end()));
  tagProgramCheck check;
  ASSERT_EQ(CCommunicater::ProgramValidate(&check, CMD_PROGRAM_VALIDATE, 1, 0), 1);
  uint16_t own = 0;
  ASSERT_EQ(plc.GetProgramChecksum(&own), SIM_OK);
  EXPECT_EQ(check.nChecksum, own);
}

TEST_F(RealControllerLink, PasswordsWorkAgainstTheEnginesKeys) {
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "", 1, 0), 1);
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "", "ab 12", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "ab 13", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "ab 12", 1, 0), 1);
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "ab 12", "new", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "ab 12", 1, 0), 5);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "new", 1, 0), 1);
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_DOWNLOAD_PSW, "new", "", 1, 0), 1);
  EXPECT_EQ(CCommunicater::CheckPassword(CMD_CHECK_DOWNLOAD_PSW, "", 1, 0), 1);
}

TEST_F(RealControllerLink, AProofMadeOverOneConnectionDoesNotOpenTheNext) {
  ASSERT_EQ(CCommunicater::SettingPassword(CMD_SET_MONITOR_PSW, "", "ab 12", 1, 0), 1);
  ASSERT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "ab 12", 1, 0), 1);
  CSoftAddrMap forced;
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);

  // Another computer on the port, which never proved the password.
  CCommunicater::SetCurrentLink(nullptr);
  link = g_fNewLoopbackTcpLink(server.GetTcpPort());
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 5);
  ASSERT_EQ(CCommunicater::CheckPassword(CMD_CHECK_MONITOR_PSW, "ab 12", 1, 0), 1);
  EXPECT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);
}

TEST_F(RealControllerLink, TheInformationRecordIsTheEnginesOwn) {
  tagZRDInfo info;
  ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
  EXPECT_EQ(info.nType, 12);
  EXPECT_EQ(info.nVariant, 3);
  EXPECT_EQ(info.nVersion, 0x0123);
  EXPECT_EQ(info.nRunState, 0);
}

}  // namespace
