// Shared pieces of the simulated controller's tests: a controller of a
// series opened over the built model library, and element helpers.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/query/tests/ModelTestSupport.h"

constexpr int kTypeHX5E = 12;

class SimControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenSeries("HX5E", kTypeHX5E); }

  void OpenSeries(const std::string& series, int typeId) {
    plc.Close();
    hardware = HardwareOf(series);
    ASSERT_TRUE(hardware);
    ASSERT_TRUE(plc.Open(hardware.get(), typeId, 3, 0x0123));
  }

  // Downloads the program and puts the controller into RUN.
  void RunProgram(const CSimImageBuilder& program) {
    ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, program.Build()), SIM_OK);
    ASSERT_EQ(plc.Run(), SIM_OK);
  }

  uint16_t Word(const char* address, int dataType = 2) {
    std::vector<uint16_t> words;
    EXPECT_EQ(plc.ReadElement(address, dataType, &words), SIM_OK) << address;
    return words.empty() ? 0xDEAD : words[0];
  }
  bool Bit(const char* address) { return Word(address, 1) != 0; }
  uint16_t ExecutionError() {
    tagSimInfo info;
    EXPECT_EQ(plc.GetInfo(&info), SIM_OK);
    return info.executionError;
  }
  void Force(const char* address, bool on) {
    ASSERT_EQ(plc.ForceElement(address, 1, {static_cast<uint16_t>(on)}), SIM_OK) << address;
  }

  ScopedInterfaceLanguage english{1033};  // the model's texts as an English user reads them
  HardwarePtr hardware;  // before the controller: it is used until the controller goes
  CSimController plc;
};
