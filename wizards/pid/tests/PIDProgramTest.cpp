// The two generated PID subprograms, line by line as the project receives them.
#include <gtest/gtest.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/pid/PIDProgram.h"

namespace {

using Lines = std::vector<std::string>;

// The page defaults.
tagPIDConfigData Defaults() {
  tagPIDConfigData c;
  c.m_nParamStart = 0;
  c.m_nTargetAddr = 20;
  c.m_nSampleAddr = 21;
  c.m_nOutAddr = 22;
  // Sampling time and proportional gain start at 1, the lowest value their ranges allow; the
  // settings not assigned here keep the record's own defaults, which the first test expects to see
  // written as 0.
  c.m_nSampleTime = 1;
  c.m_nPropGain = 1;
  c.m_strSetName = "PID_SET";
  c.m_strExeName = "PID_EXE";
  return c;
}

// Runs the generator in the given language and returns the lines of the setting subprogram first,
// those of the executing one second. The language goes back to 2052 before returning, so a caller
// wanting another one must pass it each time.
std::pair<Lines, Lines> Generate(const tagPIDConfigData& config, int language = 1033) {
  g_fSetInterfaceLanguage(language);
  auto* out = new tagGuideOutputData;
  // EXPECT and not ASSERT, because ASSERT_TRUE can only be used in a function returning void. If
  // generation fails, at() below throws for the missing name and the test fails there.
  EXPECT_TRUE(g_fGeneratePIDProgram(out, &config));
  auto lines = [&](const wxString& name) {
    Lines result;
    for (tagBaseData* line : out->m_mapChildProgram.at(name)->m_lstLine)
      result.push_back(line->m_strText.utf8_string());
    return result;
  };
  // The texts are copied into std::string before the output is freed; the line records must not be
  // used after that.
  std::pair<Lines, Lines> both{lines(config.m_strSetName), lines(config.m_strExeName)};
  g_fFreeGuideOutput(out);
  g_fSetInterfaceLanguage(2052);
  return both;
}

// The same 16 blanks that the comment texts in the table begin with.
const std::string kPad(16, ' ');

}  // namespace

// With S3 = 0 the setting subprogram has 14 entries: the header, LD SM0, the target value to S1,
// then D0 to D6 and D15 to D18. No MOV is expected for D7 to D14 or for D19. The header is a
// single entry although it holds several line breaks, so indices into the list do not match
// printed lines.
TEST(PIDProgram, TheDefaultsWriteTheWholeAreaAndRunPid) {
  const auto [set, exe] = Generate(Defaults());
  const Lines expected{
      "//The POU is auto-generated from PID instruction wizard of Varnix Vuvovovir.\n//To enable "
      "the configuration in the program, user needs to call the subprogram after enabling user "
      "program.The code configures the initialization parameters of PID instruction. If you need "
      "to learn the details about parameters initialization of PID instructions,\n//Please read "
      "user manual.\n\n//Note: The subprogram should be executed once when starting up, if "
      "setting parameters need to be called again when any change happens.\n\n",
      "LD SM0",
      "MOV 0 D20" + kPad + "//Set Target Value",
      "MOV 1 D0" + kPad + "//Sampling Time (Ts) range is 1~32767(ms), time value shorter than "
                          "calculating cycle cannot be accepted",
      "MOV 0 D1" + kPad + "//Action Direction",
      "MOV 0 D2" + kPad + "//Input filter constant(α) range is 0~99[%], no filter when it is 0",
      "MOV 1 D3" + kPad + "//Proportional gain (Kp) range 1~32767[%]",
      "MOV 0 D4" + kPad + "//Integral Time (TI) range is 0~32767(*100ms),handled as ∞(no "
                          "intergral) when it is 0",
      "MOV 0 D5" + kPad + "//Differential gain (KD) range is 0~100[%], no differential gain when "
                          "it is 0",
      "MOV 0 D6" + kPad + "//Differential time(TD) range is 0~32767(×10ms),no differential "
                          "opertion when it is 0",
      "MOV 0 D15" + kPad + "//Alarm setting value for input variation (Plus) is 0~32767",
      "MOV 0 D16" + kPad + "//Alarm setting value for input variation (Minus) is 0~32767",
      "MOV 0 D17" + kPad + "//Alarm is invalid",
      "MOV 0 D18" + kPad + "//Alarm is invalid"};
  EXPECT_EQ(set, expected);
  // The operands follow S1, S2, S3, D: target 20, sample 21, area start 0, output 22. The header
  // carries the name of the setting subprogram, filled into its %s.
  EXPECT_EQ(exe,
            (Lines{"//The POU is auto-generated from PID instruction wizard of Varnix Vuvovovir.\n"
                   "//To enable the configuration in the program, user needs to execute the "
                   "subprogram during each scanning cycle. Code in subprogram executes PID "
                   "calculating, data are output according to PID_SET subprogram settings and \n"
                   "//other intermediate variable calculating.\n\n//Note: Please confirm whether "
                   "the initialization parameters have been set before calling the "
                   "subprogram.\n\n",
                   "LD SM0",
                   "PID D20 D21 D0 D22" + kPad +
                       "//PID instruction generated formula of subprogram PID S1 S2 S3 D"}));
}

// The mode word is the sum of the chosen bits: backward action with output limits gives 1 + 32 =
// 33, the output alarm alone 4, the input alarm alone 2. S3+17 and S3+18 take either the output
// alarm values or the limits, and 0 when neither is on.
TEST(PIDProgram, ModeWordAndAlarmOrLimitLinesFollowTheChoices) {
  struct Case {
    const char* what;
    uint32_t backward, inputAlarm, outputAlarm, outputLimit;
    const char* mode;
    const char* d115;  // S3 + 15 .. S3 + 18 with S3 = 100
    const char* d116;
    const char* d117;
    const char* d118;
  } cases[] = {
      {"backward with limits", 1, 0, 0, 1, "MOV 33 D101", "MOV 0 D115", "MOV 0 D116",
       "MOV -200 D117" /*upper*/, "MOV -300 D118"},
      {"output alarm", 0, 0, 1, 0, "MOV 4 D101", "MOV 0 D115", "MOV 0 D116", "MOV 5 D117",
       "MOV 6 D118"},
      {"input alarm", 0, 1, 0, 0, "MOV 2 D101", "MOV 7 D115", "MOV 8 D116", "MOV 0 D117",
       "MOV 0 D118"},
  };
  for (const Case& c : cases) {
    tagPIDConfigData config = Defaults();
    config.m_nParamStart = 100;
    config.m_nDirection = c.backward;
    config.m_nInputAlarm = c.inputAlarm;
    config.m_nOutputAlarm = c.outputAlarm;
    config.m_nOutputLimit = c.outputLimit;
    // Every value is filled in for every case, whether its choice is on or not. The zeros expected
    // above thus show that a value whose choice is off is not written.
    config.m_nOutputUpper = -200;
    config.m_nOutputLower = -300;
    config.m_nOutputAlarmPlus = 5;
    config.m_nOutputAlarmMinus = 6;
    config.m_nInputAlarmPlus = 7;
    config.m_nInputAlarmMinus = 8;
    const Lines set = Generate(config).first;
    // The choices change the lines but not their number. ASSERT stops here on a short list, since
    // the indices up to 13 below would run past its end.
    ASSERT_EQ(set.size(), 14u) << c.what;
    // Cuts a line at its first double blank. An instruction has single blanks only, so "MOV 33
    // D101" survives whole and the 16 blanks and comment fall away.
    auto instruction = [](const std::string& line) { return line.substr(0, line.find("  ")); };
    // Entry 4 is the mode word at S3+1; entries 10 to 13 are S3+15 to S3+18.
    EXPECT_EQ(instruction(set[4]), c.mode) << c.what;
    EXPECT_EQ(instruction(set[10]), c.d115) << c.what;
    EXPECT_EQ(instruction(set[11]), c.d116) << c.what;
    EXPECT_EQ(instruction(set[12]), c.d117) << c.what;
    EXPECT_EQ(instruction(set[13]), c.d118) << c.what;
  }
  tagPIDConfigData limits = Defaults();
  limits.m_nOutputLimit = 1;
  const Lines set = Generate(limits).first;
  // The comment changes with the choice too: with limits on, these two lines name the limits where
  // the defaults say that the alarm is invalid.
  EXPECT_EQ(set[12].substr(set[12].find("//")), "//Output upper limit set value is -32768~32767");
  EXPECT_EQ(set[13].substr(set[13].find("//")), "//Output lower setting value is -32768~32767");
}

TEST(PIDProgram, ChineseCommentsAroundTheSameInstructions) {
  tagPIDConfigData config = Defaults();
  // A name outside ASCII has to survive both as the key of the subprogram and inside the header
  // text of the other one.
  config.m_strSetName = wxString::FromUTF8("温控设置");
  const auto [set, exe] = Generate(config, 2052);
  EXPECT_EQ(set[5], "MOV 0 D2" + kPad + "//输入滤波常数(α)范围为0~99[%]，为0时无滤波");
  EXPECT_NE(exe[0].find("数据按温控设置子程序的设置"), std::string::npos) << exe[0];
  EXPECT_EQ(exe[2], "PID D20 D21 D0 D22" + kPad + "//子程序生成的PID指令格式 PID S1 S2 S3 D");
}

TEST(PIDProgram, NothingWithoutARecord) {
  tagPIDConfigData config = Defaults();
  // On the stack and never handed to g_fFreeGuideOutput: both calls must leave it empty, so there
  // is nothing to free.
  tagGuideOutputData out;
  EXPECT_FALSE(g_fGeneratePIDProgram(nullptr, &config));
  EXPECT_FALSE(g_fGeneratePIDProgram(&out, nullptr));
  EXPECT_TRUE(out.m_mapChildProgram.empty());
}
