// The two generated subprograms, line by line as the project receives them.
#include <gtest/gtest.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/pto/PTOProgram.h"

namespace {

using Lines = std::vector<std::string>;

// Only the steps and the two names are set. Port Y0, start D3000 and the limits 100000, 500, 1000
// and 1000 come from the defaults of tagPTOConfigData, so changing one of those breaks the
// expected lines below.
tagPTOConfigData Example() {
  tagPTOConfigData c;
  c.m_lstStep = {{50000, 20000}, {10000, 5000}};
  c.m_strSetName = "PLS_SET_Y0";
  c.m_strExeName = "PLS_EXE_Y0";
  return c;
}

// The texts are copied into both before the output is freed, so the order of those two statements
// matters. The language is shared state, chosen before generating and put back to 2052 for the
// next test. EXPECT is used because ASSERT cannot stand in a function that returns a value; a
// missing subprogram makes at() throw.
std::pair<Lines, Lines> Generate(const tagPTOConfigData& config, int language) {
  g_fSetInterfaceLanguage(language);
  auto* out = new tagGuideOutputData;
  EXPECT_TRUE(g_fGeneratePTOProgram(out, &config));
  EXPECT_EQ(out->m_mapChildProgram.size(), 2u);
  auto lines = [&](const wxString& name) {
    Lines result;
    for (tagBaseData* line : out->m_mapChildProgram.at(name)->m_lstLine)
      result.push_back(line->m_strText.utf8_string());
    return result;
  };
  std::pair<Lines, Lines> both{lines(config.m_strSetName), lines(config.m_strExeName)};
  g_fFreeGuideOutput(out);
  g_fSetInterfaceLanguage(2052);
  return both;
}

const char* const kSetComment =
    "//This POU is generated automatically by PTO instruction wizard of Varnix Vuvovovir.\n"
    "//To enable this configuration in program, the subprogram should be called after user "
    "program launched. \n"
    "//The codes configure the initialization parameters of PTO instruction. For the detailed "
    "information of the initialization parameters of PTO instruction, \n"
    "//please refer to the user manual. \n\n"
    "//Note: This subprogram is executed one time at startup and needs to be called again if the "
    "parameter settings have any changes.\n\n\n";

}  // namespace

TEST(PTOProgram, TheExampleWritesTheTableAndRunsPlsOnIt) {
  const auto [set, exe] = Generate(Example(), 1033);
  // A step takes four registers, two double words holding speed and distance: step 0 at D3000 and
  // D3002, step 1 at D3004 and D3006. The maximum speed follows as a double word at D3008, then
  // three single words from D3010.
  EXPECT_EQ(set, (Lines{kSetComment, "LD SM0", "DMOV 50000 D3000", "DMOV 20000 D3002",
                        "DMOV 10000 D3004", "DMOV 5000 D3006", "DMOV 100000 D3008",
                        "MOV 500 D3010", "MOV 1000 D3011", "MOV 1000 D3012"}));
  EXPECT_EQ(exe,
            (Lines{"//This POU is generated automatically by PTO instruction wizard of Varnix "
                   "Vuvovovir.\n//To enable the configuration in program, The subprogram can only "
                   "be executed when called by user in each scan cycle. The codes in subprogram "
                   "execute the PTO calculation. The data is calculated according to the "
                   "PLS_SET_Y0 subprogram contents and \n//other middle variables. \n\n//Note: "
                   "Confirm whether the initialized parameters are set before calling the "
                   "subprogram.\n\n\n",
                   "LD SM0", "PLS 3000 2 Y0"}));
}

TEST(PTOProgram, ChineseCommentsAroundTheSameInstructions) {
  tagPTOConfigData config = Example();
  config.m_strSetName = "SETUP";
  const auto [set, exe] = Generate(config, 2052);
  // One comment entry, LD, two DMOV for each of the two steps and four limits make 1 + 1 + 4 + 4 =
  // 10. The whole comment block is a single entry with line breaks inside, which is why the next
  // check cuts it at the first one.
  ASSERT_EQ(set.size(), 10u);
  EXPECT_EQ(set[0].substr(0, set[0].find('\n')), "//本子程序由Varnix Vuvovovir的PTO指令向导自动生成。");
  EXPECT_EQ(set[2], "DMOV 50000 D3000");
  EXPECT_EQ(set[9], "MOV 1000 D3012");
  EXPECT_NE(exe[0].find("按SETUP子程序的内容"), std::string::npos) << exe[0];
  EXPECT_EQ(exe[2], "PLS 3000 2 Y0");
}

TEST(PTOProgram, WithoutStepsOnlyTheLimitsAreWritten) {
  tagPTOConfigData config = Example();
  config.m_lstStep.clear();
  config.m_strPort = "Y3";
  config.m_nDStart = 6000;
  // 65535 is the largest value one 16-bit register holds; the minimum speed is still written with
  // MOV, not DMOV.
  config.m_nMinSpeed = 65535;
  config.m_nAccTime = 50;
  config.m_nDecTime = 30000;
  const auto [set, exe] = Generate(config, 1033);
  EXPECT_EQ(set, (Lines{kSetComment, "LD SM0", "DMOV 100000 D6000", "MOV 65535 D6002",
                        "MOV 50 D6003", "MOV 30000 D6004"}));
  EXPECT_EQ(exe.back(), "PLS 6000 0 Y3");
}

TEST(PTOProgram, TwoHundredFiftyFiveStepsReachTheTablesLastRegister) {
  tagPTOConfigData config = Example();
  config.m_lstStep.assign(255, {600, 7});
  config.m_lstStep.back() = {700, 9};
  const auto [set, exe] = Generate(config, 1033);
  ASSERT_EQ(set.size(), 2u + 2 * 255 + 4);
  // Entries 0 and 1 are the comment and LD, so the last step, index 254, starts at entry 510. Its
  // register is 3000 + 4 * 254 = 4016, and the limits then run from D4020 to D4024.
  EXPECT_EQ(set[2 + 2 * 254], "DMOV 700 D4016");
  EXPECT_EQ(set[3 + 2 * 254], "DMOV 9 D4018");
  EXPECT_EQ(set.back(), "MOV 1000 D4024");
  EXPECT_EQ(exe.back(), "PLS 3000 255 Y0");
}

TEST(PTOProgram, NothingWithoutARecord) {
  tagPTOConfigData config = Example();
  tagGuideOutputData out;
  EXPECT_FALSE(g_fGeneratePTOProgram(nullptr, &config));
  EXPECT_FALSE(g_fGeneratePTOProgram(&out, nullptr));
  EXPECT_TRUE(out.m_mapChildProgram.empty());
}
