// plcsim's controller scans beside its servers: a computer's request waits
// at most one scan, and the watchdog ends a scan that would run on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/link/sim/server/SimScanThread.h"
#include "platform/link/tests/TcpLinkSetup.h"
#include "platform/query/tests/ModelTestSupport.h"

namespace {

TEST(SimScanThread, TheInformationRecordIsAnsweredWhileAnEndlessProgramRuns) {
  ScopedSettingsFolder settings;
  CResourceCenter::m_pSimpleDatas->LoadFromReg();
  CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 600);
  CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
  HardwarePtr hardware = HardwareOf("HX5E");
  ASSERT_TRUE(hardware);
  CSimController plc;
  ASSERT_TRUE(plc.Open(hardware.get(), 12, 3, 0x0123));
  // 32767 x 32767 x 2000 moves: hours a scan without the watchdog.
  std::vector<std::string> lines{"LD SM0", "FOR K32767", "FOR K32767"};
  lines.insert(lines.end(), 2000, "MOV K1 D0");
  lines.insert(lines.end(), {"NEXT", "NEXT"});
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, CSimImageBuilder().Main(lines).Build()), SIM_OK);
  ASSERT_EQ(plc.Run(), SIM_OK);

  CSimControllerTarget target(plc);
  tagFaultPlan faults;
  CPlcSimServer server(target, faults);
  tagSimServerOptions options;
  options.nTcpPort = 0;
  wxString error;
  ASSERT_TRUE(server.Start(options, &error)) << error;
  {
    CSimScanThread scanning(plc, server.ControllerLock());
    auto link = g_fNewLoopbackTcpLink(server.GetTcpPort());
    // Asked again and again: each answer comes within the time-out, the
    // one asked during the scan once the watchdog has ended it.
    const auto begin = std::chrono::steady_clock::now();
    tagZRDInfo info;
    do {
      const auto start = std::chrono::steady_clock::now();
      ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    } while (info.nExecutionError == 0 && std::chrono::steady_clock::now() - begin < std::chrono::seconds(5));
    EXPECT_EQ(info.nExecutionError, 61);
    {
      std::lock_guard<std::mutex> guard(server.ControllerLock());
      EXPECT_FALSE(plc.IsRunning());
    }
    CCommunicater::SetCurrentLink(nullptr);
  }
  server.Stop();
}

}  // namespace
