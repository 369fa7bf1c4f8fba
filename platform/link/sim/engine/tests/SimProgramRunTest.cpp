// The controller runs its program cyclically: inputs, program, outputs.
#include <string>
#include <vector>

#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/link/sim/engine/tests/SimTestSupport.h"

namespace {

using SimProgramRun = SimControllerTest;

// Step takes microseconds, so this is one count of a 100 ms timer: T20 moves by exactly one with
// each such step while it is timing.
constexpr uint32_t k100ms = 100000;

TEST_F(SimProgramRun, OutputFollowsTheForcedInput) {
  RunProgram(CSimImageBuilder().Main({"LD X0", "OUT Y0"}));
  plc.Step(k100ms);
  EXPECT_FALSE(Bit("Y0"));
  Force("X0", true);
  plc.Step(k100ms);
  EXPECT_TRUE(Bit("Y0"));
  Force("X0", false);
  plc.Step(k100ms);
  EXPECT_FALSE(Bit("Y0"));
  Force("X0", true);
  plc.Step(k100ms);
  // Unforced, the input reads its (open) terminal again.
  ASSERT_EQ(plc.UnforceElement("X0", 1), SIM_OK);
  plc.Step(k100ms);
  EXPECT_FALSE(Bit("X0"));
  EXPECT_FALSE(Bit("Y0"));
}

TEST_F(SimProgramRun, OctalInputAndOutputNumbersMeetDecimalAddresses) {
  // X17 and Y12 in the program are the elements 15 and 10.
  RunProgram(CSimImageBuilder().Main({"LD X17", "OUT Y12"}));
  // The program text numbers X and Y in octal, the helpers in decimal: 17 is 1 * 8 + 7 = 15 and 12
  // is 1 * 8 + 2 = 10. Decimal Y12 is therefore a different output and has to stay off.
  Force("X15", true);
  plc.Step(k100ms);
  EXPECT_TRUE(Bit("Y10"));
  EXPECT_FALSE(Bit("Y12"));
}

TEST_F(SimProgramRun, OnDelayTimerCountsInItsTimeBaseWhileTheInputIsOn) {
  // T20 counts in 100 ms; the preset 5 is half a second.
  RunProgram(CSimImageBuilder().Main({"LD X0", "TON T20 K5", "LD T20", "OUT Y1"}));
  Force("X0", true);
  // The scan that first sees X0 on starts the timer and counts nothing, which is the leading 0
  // row. Five more scans reach K5 and the done bit. Y1 agrees in the same scan because LD T20
  // stands after TON.
  const struct {
    uint16_t value;
    bool done;
  } expected[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {5, true}, {6, true}};
  for (const auto& e : expected) {
    plc.Step(k100ms);
    EXPECT_EQ(Word("T20"), e.value);
    EXPECT_EQ(Bit("T20"), e.done);
    EXPECT_EQ(Bit("Y1"), e.done);
  }
  Force("X0", false);
  plc.Step(k100ms);
  EXPECT_EQ(Word("T20"), 0);
  EXPECT_FALSE(Bit("Y1"));
}

TEST_F(SimProgramRun, TimerBasesCarryTheRemainderToTheNextScan) {
  // T0 counts milliseconds, T4 tens of milliseconds.
  RunProgram(CSimImageBuilder().Main({"LD X0", "TON T0 K1000", "TON T4 K1000"}));
  Force("X0", true);
  plc.Step(2500);  // starts timing
  // T0 takes 2 ms from the first 2500 us and keeps 500; the next 2500 make that 3000, so it goes
  // to 5, where a lost remainder would give 4. T4 needs 10 ms: a sum of 12000 us gives 1 and 20500
  // us gives 2.
  const struct {
    uint32_t elapsed;
    uint16_t t0, t4;
  } rows[] = {{2500, 2, 0}, {2500, 5, 0}, {7000, 12, 1}, {8500, 20, 2}};
  for (const auto& row : rows) {
    plc.Step(row.elapsed);
    EXPECT_EQ(Word("T0"), row.t0);
    EXPECT_EQ(Word("T4"), row.t4);
  }
}

// The current value at and past the preset: TON and TONR count on to 32767
// with the done bit on; TOF stops timing once its preset is reached.
TEST_F(SimProgramRun, TimerValuesAtAndPastThePreset) {
  RunProgram(CSimImageBuilder().Main(
      {"LD X0", "TON T0 K50", "LD X0", "TONR T1 K50", "LD X1", "TOF T2 K50"}));
  Force("X0", true);
  Force("X1", true);
  plc.Step(1000);  // every timer starts here
  Force("X1", false);
  plc.Step(1000);  // TOF starts timing its off delay
  // The step before the table already gave T0 and T1 1 ms, while T2 began at 0. So 48 ms make 49,
  // 49 and 48, and 2 ms more make 51, 51 and 50, the preset of T2. From 80, another 40000 ms would
  // pass 32767, so the value stays there.
  const struct {
    uint32_t elapsed;
    uint16_t ton, tonr, tof;
    bool tonDone, tofOn;
  } rows[] = {
      {48000, 49, 49, 48, false, true},        // 1 ms timers, one below the preset
      {2000, 51, 51, 50, true, false},         // the preset: TOF drops and stops
      {29000, 80, 80, 50, true, false},        // TON and TONR count on
      {40000000, 32767, 32767, 50, true, false},  // and stop at the largest value
      {1000, 32767, 32767, 50, true, false},
  };
  for (const auto& row : rows) {
    plc.Step(row.elapsed);
    EXPECT_EQ(Word("T0"), row.ton) << row.elapsed;
    EXPECT_EQ(Word("T1"), row.tonr) << row.elapsed;
    EXPECT_EQ(Word("T2"), row.tof) << row.elapsed;
    EXPECT_EQ(Bit("T0"), row.tonDone) << row.elapsed;
    EXPECT_EQ(Bit("T1"), row.tonDone) << row.elapsed;
    EXPECT_EQ(Bit("T2"), row.tofOn) << row.elapsed;
  }
}

TEST_F(SimProgramRun, OffDelayAndRetentiveTimers) {
  RunProgram(CSimImageBuilder().Main(
      {"LD X0", "TOF T21 K2", "LD X1", "TONR T22 K3", "LD X2", "RST T22"}));
  Force("X0", true);
  Force("X1", true);
  plc.Step(k100ms);
  plc.Step(k100ms);
  EXPECT_TRUE(Bit("T21"));
  EXPECT_EQ(Word("T22"), 1);
  Force("X0", false);
  Force("X1", false);  // the retentive timer keeps its time
  // The first scan with X0 off starts the delay at 0 and the second brings it to 1, so T21 is
  // still on; the third reaches K2 and turns it off.
  plc.Step(k100ms);
  plc.Step(k100ms);
  EXPECT_TRUE(Bit("T21"));
  EXPECT_EQ(Word("T22"), 1);
  plc.Step(k100ms);
  EXPECT_FALSE(Bit("T21"));
  // T22 resumes from the 1 it kept. The scan that sees X1 return starts the timing again without
  // adding a count, so three scans give 1, 2 and then 3, the preset.
  Force("X1", true);
  plc.Step(k100ms);
  plc.Step(k100ms);
  plc.Step(k100ms);
  EXPECT_EQ(Word("T22"), 3);
  EXPECT_TRUE(Bit("T22"));
  Force("X2", true);
  plc.Step(k100ms);
  EXPECT_EQ(Word("T22"), 0);
  EXPECT_FALSE(Bit("T22"));
}

TEST_F(SimProgramRun, CounterCountsRisingEdgesUntilReset) {
  RunProgram(CSimImageBuilder().Main({"LD X1", "CTU C0 K3", "LD C0", "OUT Y2", "LD X2", "RST C0"}));
  // Only a change of X1 from off to on counts: rows one and two both have it on and the count
  // stays 1. The third rise reaches K3 and turns C0 on, and the fourth counts past it.
  const struct {
    bool input;
    uint16_t count;
    bool done;
  } steps[] = {{true, 1, false},  {true, 1, false},  {false, 1, false}, {true, 2, false},
               {false, 2, false}, {true, 3, true},   {false, 3, true},  {true, 4, true}};
  for (const auto& s : steps) {
    Force("X1", s.input);
    plc.Step(k100ms);
    EXPECT_EQ(Word("C0"), s.count);
    EXPECT_EQ(Bit("Y2"), s.done);
  }
  Force("X2", true);
  plc.Step(k100ms);
  EXPECT_EQ(Word("C0"), 0);
  EXPECT_FALSE(Bit("C0"));
}

// One scan of a program under "LD X0" with X0 on; the registers it leaves.
struct tagScanCase {
  const char* name;
  std::vector<std::string> lines;
  // Expected values are raw unsigned words, so -5 is 0xFFFB. A 32-bit result has its low word in
  // D0 and its high word in D1.
  uint16_t d0, d1;
  bool y0;
};

TEST_F(SimProgramRun, WordInstructionsGiveTheirResults) {
  // 30000 + 30000 is 60000, 0xEA60, which is -5536 as a signed word. -7 / 2 gives -3, 0xFFFD, not
  // -4. 100000 * 3 is 300000, 0x000493E0, so D0 holds 0x93E0 and D1 holds 4. The 16-bit MUL leaves
  // D1 at 0 even for the negative result -42.
  const tagScanCase cases[] = {
      {"move a negative constant", {"LD X0", "MOV K-5 D0"}, 0xFFFB, 0, false},
      {"16-bit add wraps", {"LD X0", "ADD K30000 K30000 D0"}, 0xEA60, 0, false},
      {"subtract", {"LD X0", "SUB K3 K10 D0"}, 0xFFF9, 0, false},
      {"multiply", {"LD X0", "MUL K-7 K6 D0"}, 0xFFD6, 0, false},
      {"divide truncates", {"LD X0", "DIV K-7 K2 D0"}, 0xFFFD, 0, false},
      {"32-bit multiply", {"LD X0", "DMUL K100000 K3 D0"}, 0x93E0, 0x0004, false},
      {"32-bit add carries", {"LD X0", "DADD K65535 K1 D0"}, 0x0000, 0x0001, false},
      {"32-bit move", {"LD X0", "DMOV K-2 D0"}, 0xFFFE, 0xFFFF, false},
      {"increment", {"LD X0", "MOV K9 D0", "INC D0"}, 10, 0, false},
      {"negate", {"LD X0", "MOV K9 D0", "NEG D0"}, 0xFFF7, 0, false},
      {"absolute value", {"LD X0", "VABS K-9 D0"}, 9, 0, false},
      {"word and", {"LD X0", "WAND K12 K10 D0"}, 8, 0, false},
      {"word or", {"LD X0", "WOR K12 K10 D0"}, 14, 0, false},
      {"word exclusive or", {"LD X0", "WXOR K12 K10 D0"}, 6, 0, false},
      {"word invert", {"LD X0", "WINV K0 D0"}, 0xFFFF, 0, false},
      {"no power flow, no move", {"LDI X0", "MOV K5 D0"}, 0, 0, false},
      {"compare equal", {"LD X0", "MOV K5 D0", "LD= D0 K5", "OUT Y0"}, 5, 0, true},
      {"compare signed", {"LD X0", "MOV K-1 D0", "LD< D0 K0", "OUT Y0"}, 0xFFFF, 0, true},
      {"compare greater-or-equal fails", {"LD X0", "MOV K4 D0", "LD>= D0 K5", "OUT Y0"}, 4, 0, false},
      {"compare in series", {"LD X0", "MOV K5 D0", "AND>= D0 K5", "OUT Y0"}, 5, 0, true},
      {"compare 32-bit", {"LD X0", "DMOV K70000 D0", "LDD> D0 K65536", "OUT Y0"}, 0x1170, 1, true},
      {"compare real", {"LD X0", "LDR< K1 2.5", "OUT Y0"}, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(plc.Format(), SIM_OK);
    Force("X0", true);
    RunProgram(CSimImageBuilder().Main(c.lines));
    plc.Step(k100ms);
    EXPECT_EQ(Word("D0"), c.d0);
    EXPECT_EQ(Word("D1"), c.d1);
    EXPECT_EQ(Bit("Y0"), c.y0);
    // A row that expects zeros would also match a program that stopped early, so the running state
    // is checked as well.
    EXPECT_TRUE(plc.IsRunning());
  }
}

// MPS stores the power flow and MPP takes it back: in the branch row AND X1 cuts Y1, yet Y0 gets
// the stored flow of X0. Y0 shows the last write of the scan, so an OUT without flow undoes the
// earlier SET. The edge rows rely on X0 counting as off before the first scan, though it is forced
// on before Run.
TEST_F(SimProgramRun, BitLogicStacksAndEdges) {
  // X0 on, X1 off in every case.
  const tagScanCase cases[] = {
      {"series and parallel", {"LD X0", "ANI X1", "OR X1", "OUT Y0"}, 0, 0, true},
      {"block and", {"LD X0", "OR X1", "LD X1", "OR X0", "ANB", "OUT Y0"}, 0, 0, true},
      {"block or", {"LD X1", "AND X0", "LD X0", "ANI X1", "ORB", "OUT Y0"}, 0, 0, true},
      {"block and fails", {"LD X0", "LD X1", "ANB", "OUT Y0"}, 0, 0, false},
      {"invert", {"LD X0", "INV", "OUT Y0"}, 0, 0, false},
      {"branch stack", {"LD X0", "MPS", "AND X1", "OUT Y1", "MPP", "OUT Y0"}, 0, 0, true},
      {"a later coil wins over a set", {"LD X0", "SET Y0", "LD X1", "OUT Y0"}, 0, 0, false},
      {"rising edge once", {"LD X0", "EU", "OUT Y0"}, 0, 0, true},
      {"rising edge contact", {"LDP X0", "OUT Y0"}, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(plc.Format(), SIM_OK);
    Force("X0", true);
    RunProgram(CSimImageBuilder().Main(c.lines));
    plc.Step(k100ms);
    EXPECT_EQ(Bit("Y0"), c.y0);
  }
}

TEST_F(SimProgramRun, EdgesFireForOneScanOnly) {
  RunProgram(CSimImageBuilder().Main({"LDP X0", "OUT Y0", "LD X0", "ED", "OUT Y1", "LD X0", "EU", "INC D0"}));
  // Row two is the rise: Y0 on and D0 1. Row three, still on, gives nothing, row four is the fall
  // and turns Y1 on, and the second rise makes D0 2. The first row shows that an input off from
  // the start is no falling edge.
  const struct {
    bool input, rising, falling;
    uint16_t count;
  } scans[] = {{false, false, false, 0}, {true, true, false, 1},  {true, false, false, 1},
               {false, false, true, 1},  {false, false, false, 1}, {true, true, false, 2}};
  for (const auto& s : scans) {
    Force("X0", s.input);
    plc.Step(k100ms);
    EXPECT_EQ(Bit("Y0"), s.rising);
    EXPECT_EQ(Bit("Y1"), s.falling);
    EXPECT_EQ(Word("D0"), s.count);
  }
}

TEST_F(SimProgramRun, FlowInstructionsTakeTheirPaths) {
  struct tagFlowCase {
    const char* name;
    std::vector<std::string> main;
    std::vector<std::string> sub;  // subprogram 2, when not empty
    uint16_t d0, d1;
    bool y0, y1;
  };
  // The nested loops run INC 3 * 2 = 6 times. A FOR without flow goes on after its NEXT, so D0
  // stays 0 and D1 gets 1. CALL finishes subprogram 2 before the next line, so D5 already holds 3
  // when it is copied. CSRET leaves before MOV K2, so D0 stays 1.
  const tagFlowCase cases[] = {
      {"loop runs its count", {"LD X0", "FOR K4", "LD X0", "INC D0", "NEXT"}, {}, 4, 0, false, false},
      {"nested loops", {"LD X0", "FOR K3", "LD X0", "FOR K2", "LD X0", "INC D0", "NEXT", "NEXT"}, {}, 6, 0, false, false},
      {"loop without power flow skips", {"LDI X0", "FOR K4", "LD X0", "INC D0", "NEXT", "LD X0", "INC D1"}, {}, 0, 1, false, false},
      {"jump skips to its label", {"LD X0", "CJ 1", "LD X0", "MOV K7 D0", "LBL 1", "LD X0", "MOV K9 D1"}, {}, 0, 9, false, false},
      {"jump without power flow", {"LDI X0", "CJ 1", "LD X0", "MOV K7 D0", "LBL 1"}, {}, 7, 0, false, false},
      {"call runs the subprogram first", {"LD X0", "CALL 2", "LD X0", "MOV D5 D0"}, {"LD X0", "MOV K3 D5"}, 3, 0, false, false},
      {"conditional return", {"LD X0", "CALL 2"}, {"LD X0", "MOV K1 D0", "LD X0", "CSRET", "LD X0", "MOV K2 D0"}, 1, 0, false, false},
      {"master control off cuts its coils", {"LDI X0", "MC 0", "LD X0", "OUT Y0", "MCR 0", "LD X0", "OUT Y1"}, {}, 0, 0, false, true},
      {"master control on", {"LD X0", "MC 0", "LD X0", "OUT Y0", "MCR 0"}, {}, 0, 0, true, false},
      {"end of the main program", {"LD X0", "OUT Y0", "LD X0", "CFEND", "LD X0", "OUT Y1"}, {}, 0, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(plc.Format(), SIM_OK);
    Force("X0", true);
    CSimImageBuilder program;
    program.Main(c.main);
    if (!c.sub.empty()) program.Subprogram(2, c.sub);
    RunProgram(program);
    plc.Step(k100ms);
    EXPECT_EQ(Word("D0"), c.d0);
    EXPECT_EQ(Word("D1"), c.d1);
    EXPECT_EQ(Bit("Y0"), c.y0);
    EXPECT_EQ(Bit("Y1"), c.y1);
    EXPECT_TRUE(plc.IsRunning());
  }
}

TEST_F(SimProgramRun, StepLadderMovesFromStepToStep) {
  // S20 is set by the rising edge of X0, not by its level: X0 stays on through the test, and a
  // plain LD would set S20 again in the scans after the move.
  RunProgram(CSimImageBuilder().Main({"LDP X0", "SET S20", "STL S20", "OUT Y0", "LD X1", "SETSA S21",
                                      "STL S21", "OUT Y1", "LD X2", "OUTSA S20", "RET"}));
  Force("X0", true);
  plc.Step(k100ms);
  EXPECT_TRUE(Bit("S20"));
  EXPECT_TRUE(Bit("Y0"));
  EXPECT_FALSE(Bit("Y1"));
  Force("X1", true);
  plc.Step(k100ms);  // the move happens inside this scan: S21 runs already
  EXPECT_FALSE(Bit("S20"));
  EXPECT_TRUE(Bit("S21"));
  EXPECT_TRUE(Bit("Y1"));
  // Y0 takes one more scan to fall: in the scan of the move, OUT Y0 ran while S20 was still
  // active, before LD X1 moved on to S21.
  plc.Step(k100ms);  // an inactive step's coils fall
  EXPECT_FALSE(Bit("Y0"));
  Force("X1", false);
  Force("X2", true);
  plc.Step(k100ms);
  EXPECT_TRUE(Bit("S20"));
  EXPECT_FALSE(Bit("S21"));
}

TEST_F(SimProgramRun, AnInstructionItDoesNotExecuteStopsWithError62) {
  // BITS is a valid instruction of the series that this controller lacks.
  RunProgram(CSimImageBuilder().Main({"LD X0", "OUT Y0", "LD X0", "BITS D0 D1", "LD X0", "OUT Y1"}));
  Force("X0", true);
  plc.Step(k100ms);
  // The scan ends at BITS itself: Y0, written before it, keeps its new state, and OUT Y1 after it
  // is not reached.
  EXPECT_FALSE(plc.IsRunning());
  EXPECT_TRUE(Bit("Y0"));
  EXPECT_FALSE(Bit("Y1"));
  tagSimInfo info;
  ASSERT_EQ(plc.GetInfo(&info), SIM_OK);
  EXPECT_EQ(info.executionError, 62);
  EXPECT_EQ(info.runState, 0);
  wxString text, level;
  ASSERT_TRUE(plc.GetErrorText(62, &text, &level));
  EXPECT_EQ(text, "illegal user program instruction execution error");
  EXPECT_EQ(level, "execution error");
  // Clearing the error keeps the controller stopped; running meets it again.
  ASSERT_EQ(plc.ClearPlcError(), SIM_OK);
  EXPECT_EQ(ExecutionError(), 0);
  ASSERT_EQ(plc.Run(), SIM_OK);
  plc.Step(k100ms);
  EXPECT_FALSE(plc.IsRunning());
}

TEST_F(SimProgramRun, IndexedOperandsAreNotExecutedEither) {
  RunProgram(CSimImageBuilder().Main({"LD X0", "MOV K1 D10Z2"}));
  Force("X0", true);
  plc.Step(k100ms);
  EXPECT_FALSE(plc.IsRunning());
  EXPECT_EQ(ExecutionError(), 62);
}

TEST_F(SimProgramRun, DivisionByZeroIsReportedAndTheProgramRunsOn) {
  RunProgram(CSimImageBuilder().Main({"LD X0", "MOV K4 D0", "DIV K7 K0 D0", "LD X0", "OUT Y0"}));
  Force("X0", true);
  plc.Step(k100ms);
  // Error 69 does not stop the scan, unlike 62: the division leaves its target alone, so D0 keeps
  // the 4 moved in before, and the lines after it still run.
  EXPECT_TRUE(plc.IsRunning());
  EXPECT_EQ(Word("D0"), 4);
  EXPECT_TRUE(Bit("Y0"));
  EXPECT_EQ(ExecutionError(), 69);
}

TEST_F(SimProgramRun, AnEndlessLoopEndsWithTheOvertimeError) {
  RunProgram(CSimImageBuilder().Main({"LBL 1", "LD X0", "CJ 1"}));
  Force("X0", true);
  // The jump goes back for as long as X0 is on, which the force keeps up, so the watchdog is what
  // makes this step return.
  plc.Step(k100ms);
  EXPECT_FALSE(plc.IsRunning());
  EXPECT_EQ(ExecutionError(), 61);
}

// Every executed step counts against the watchdog time of the system
// block, straight code in nested loops as much as a jump back: a scan ends
// with error 61 once it passes that time, never long after.
TEST_F(SimProgramRun, AScanPastTheWatchdogTimeStopsTheProgramWithTheOvertimeError) {
  std::vector<std::string> lines{"LD SM0", "FOR K32767", "FOR K32767"};
  // The two loops would run the 2000 moves 32767 * 32767 times, some two million million
  // instructions, so the scan cannot reach OUT Y0 within either watchdog time. The body has no
  // jump of its own, so time has to be counted inside straight code.
  lines.insert(lines.end(), 2000, "MOV K1 D0");
  lines.insert(lines.end(), {"NEXT", "NEXT", "LD SM0", "OUT Y0"});
  CSysBlockData block;
  block.GetSysBlockInfoPtr()->bytes.wWatchdog = 300;
  const struct {
    const char* what;
    std::vector<uint8_t> systemBlock;
    uint32_t watchdogMicros;
  } cases[] = {{"no system block: a new block's 200 ms", {}, 200000},
               {"a system block with 300 ms", block.SaveToBytes(), 300000}};
  for (const auto& c : cases) {
    ASSERT_EQ(plc.Format(), SIM_OK);
    if (!c.systemBlock.empty()) {
      ASSERT_EQ(plc.DownloadFile(SIM_FILE_SSC, c.systemBlock), SIM_OK);
    }
    RunProgram(CSimImageBuilder().Main(lines));
    plc.Step(k100ms);
    EXPECT_FALSE(plc.IsRunning()) << c.what;
    EXPECT_EQ(ExecutionError(), 61) << c.what;
    EXPECT_FALSE(Bit("Y0")) << c.what;
    uint32_t scan = 0;
    ASSERT_EQ(plc.GetScanTime(&scan), SIM_OK);
    EXPECT_GE(scan, c.watchdogMicros) << c.what;
    // The scan must last at least the limit, with less than a second of overrun accepted: for 200
    // ms, from 200000 up to but not including 1200000 us.
    EXPECT_LT(scan, c.watchdogMicros + 1000000) << c.what;
  }
}

TEST_F(SimProgramRun, EndlessRecursionEndsWithTheStackError) {
  CSimImageBuilder program;
  program.Main({"LD X0", "CALL 1"}).Subprogram(1, {"LD X0", "CALL 1"});
  RunProgram(program);
  Force("X0", true);
  // Each call goes one level deeper and none returns, so the call stack runs out first: the error
  // is 66 and not the watchdog's 61.
  plc.Step(k100ms);
  EXPECT_FALSE(plc.IsRunning());
  EXPECT_EQ(ExecutionError(), 66);
}

TEST_F(SimProgramRun, RunStopAndTheModeSwitch) {
  EXPECT_EQ(plc.Run(), SIM_ERROR);  // no program yet
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, CSimImageBuilder().Main({"LD X0", "INC D0"}).Build()), SIM_OK);
  plc.SetRunSwitch(false);
  EXPECT_EQ(plc.Run(), SIM_RUN_SWITCH_OFF);
  plc.SetRunSwitch(true);
  ASSERT_EQ(plc.Run(), SIM_OK);
  Force("X0", true);
  plc.Step(k100ms);
  plc.Step(k100ms);
  ASSERT_EQ(plc.Stop(), SIM_OK);
  plc.Step(k100ms);  // stopped: nothing runs
  EXPECT_EQ(Word("D0"), 2);
  // Going to RUN clears the elements outside the retentive blocks.
  ASSERT_EQ(plc.Run(), SIM_OK);
  // D0 is 1 and not 3, because Run cleared it; the force on X0 outlived that clear, or INC would
  // have had no power flow.
  plc.Step(k100ms);
  EXPECT_EQ(Word("D0"), 1);
}

TEST_F(SimProgramRun, ResetRestartsWithTheRetentiveBlocksKept) {
  // D5120 lies in the series' retentive block, D0 does not.
  RunProgram(CSimImageBuilder().Main({"LD X0", "INC D0", "LD X0", "INC D5120", "LD X0", "DIV K1 K0 D1"}));
  Force("X0", true);
  plc.Step(k100ms);
  plc.Step(k100ms);
  EXPECT_EQ(ExecutionError(), 69);
  // Reset brings the controller back to RUN without a call of Run. The error is read as 0 before
  // the next step, because the DIV by K0 raises 69 again as soon as a scan runs.
  ASSERT_EQ(plc.Reset(), SIM_OK);
  EXPECT_TRUE(plc.IsRunning());
  EXPECT_EQ(Word("D0"), 0);
  EXPECT_EQ(Word("D5120"), 2);
  EXPECT_EQ(ExecutionError(), 0);
  plc.Step(k100ms);
  EXPECT_EQ(Word("D0"), 1);
  EXPECT_EQ(Word("D5120"), 3);
}

// SM0 is on in every scan of every series; its normally closed contact never passes.
TEST_F(SimProgramRun, SpecialBitSM0IsAlwaysOn) {
  const struct {
    const char* series;
    int typeId;
  } series[] = {{"HX5", 10}, {"HX5S", 11}, {"HX5E", 12}};
  for (const auto& c : series) {
    SCOPED_TRACE(c.series);
    OpenSeries(c.series, c.typeId);
    RunProgram(CSimImageBuilder(c.series).Main({"LD SM0", "MOV K5 D0", "LDI SM0", "OUT Y0"}));
    // Run alone executes nothing, so the MOV has not yet written D0.
    EXPECT_EQ(Word("D0"), 0);  // no scan yet
    plc.Step(k100ms);
    EXPECT_TRUE(Bit("SM0"));
    EXPECT_EQ(Word("D0"), 5);
    EXPECT_FALSE(Bit("Y0"));
    // A clear of the element values does not turn it off for the next scan.
    ASSERT_EQ(plc.ClearElementValues(), SIM_OK);
    plc.Step(k100ms);
    EXPECT_TRUE(Bit("SM0"));
    EXPECT_EQ(Word("D0"), 5);
  }
}

}  // namespace
