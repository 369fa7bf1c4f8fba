// The controller's clock and its information record.
#include "platform/link/sim/engine/tests/SimTestSupport.h"

namespace {

using SimClockAndInfo = SimControllerTest;

// Checks no ranges, so the tests can also build times that do not exist, such as month 13.
tagSimClock Time(int y, int mo, int d, int h, int mi, int s) {
  tagSimClock c;
  c.year = static_cast<uint16_t>(y);
  c.month = static_cast<uint16_t>(mo);
  c.day = static_cast<uint16_t>(d);
  c.hour = static_cast<uint16_t>(h);
  c.minute = static_cast<uint16_t>(mi);
  c.second = static_cast<uint16_t>(s);
  return c;
}

// A failed ASSERT here leaves only this helper; the calling test records the failure and goes on.
void ExpectClock(CSimController& plc, const tagSimClock& e) {
  tagSimClock c;
  ASSERT_EQ(plc.GetClock(&c), SIM_OK);
  EXPECT_EQ(c.year, e.year);
  EXPECT_EQ(c.month, e.month);
  EXPECT_EQ(c.day, e.day);
  EXPECT_EQ(c.hour, e.hour);
  EXPECT_EQ(c.minute, e.minute);
  EXPECT_EQ(c.second, e.second);
}

// Step takes microseconds, while the clock record shows whole seconds, so the parts of a second
// have to add up across calls.
TEST_F(SimClockAndInfo, ClockKeepsTheSetTimeAndAdvancesWithTheScans) {
  ASSERT_EQ(plc.SetClock(Time(2024, 2, 29, 12, 34, 56)), SIM_OK);
  ExpectClock(plc, Time(2024, 2, 29, 12, 34, 56));
  // Two steps of 1.5 s must give 3 s, from 56 to 59. A clock that dropped the fraction at each
  // step would show 58.
  plc.Step(1500000);  // a stopped controller's clock runs too
  plc.Step(1500000);
  ExpectClock(plc, Time(2024, 2, 29, 12, 34, 59));
  // 0.6 s is not yet a full second, so the shown time stays. The 0.4 s that follows completes it
  // and carries into the minute.
  plc.Step(600000);
  ExpectClock(plc, Time(2024, 2, 29, 12, 34, 59));
  plc.Step(400000);
  ExpectClock(plc, Time(2024, 2, 29, 12, 35, 0));

  // One second carries through every field up to the year. The second case shows that 28 February
  // is followed by the 29th in a leap year.
  ASSERT_EQ(plc.SetClock(Time(2023, 12, 31, 23, 59, 59)), SIM_OK);
  plc.Step(1000000);
  ExpectClock(plc, Time(2024, 1, 1, 0, 0, 0));
  ASSERT_EQ(plc.SetClock(Time(2024, 2, 28, 23, 59, 59)), SIM_OK);
  plc.Step(1000000);
  ExpectClock(plc, Time(2024, 2, 29, 0, 0, 0));
}

// Each entry is wrong in one respect: a day its month lacks, a year just outside the range, or a
// field one past its limit or at zero where counting starts at one.
TEST_F(SimClockAndInfo, ClockRefusesTimesItCannotHold) {
  ASSERT_EQ(plc.SetClock(Time(2030, 6, 15, 8, 0, 0)), SIM_OK);
  const tagSimClock refused[] = {Time(2023, 2, 29, 0, 0, 0), Time(2024, 4, 31, 0, 0, 0),
                                 Time(1999, 1, 1, 0, 0, 0),  Time(2100, 1, 1, 0, 0, 0),
                                 Time(2024, 13, 1, 0, 0, 0), Time(2024, 0, 1, 0, 0, 0),
                                 Time(2024, 1, 0, 0, 0, 0),  Time(2024, 1, 1, 24, 0, 0),
                                 Time(2024, 1, 1, 0, 60, 0), Time(2024, 1, 1, 0, 0, 60)};
  for (const auto& t : refused) EXPECT_EQ(plc.SetClock(t), SIM_ERROR);
  // A refused time must leave the clock untouched. No Step runs in between, so the time set at the
  // start is expected exactly.
  ExpectClock(plc, Time(2030, 6, 15, 8, 0, 0));
  // The 31st is accepted in May, so the refusal of 31 April depends on the month.
  EXPECT_EQ(plc.SetClock(Time(2024, 5, 31, 0, 0, 0)), SIM_OK);
}

TEST_F(SimClockAndInfo, InformationRecordFieldByField) {
  RunProgram(CSimImageBuilder().Main({"LD X0", "OUT Y0"}));
  plc.Step(1000);
  tagSimInfo info;
  ASSERT_EQ(plc.GetInfo(&info), SIM_OK);
  EXPECT_EQ(info.typeId, 12);
  EXPECT_EQ(info.variant, 3);
  EXPECT_EQ(info.version, 0x0123);
  // The record counts in thousands of steps, so 64000 appears as 64.
  EXPECT_EQ(info.capacity, 64);  // 64000 steps
  EXPECT_EQ(info.systemError, 0);
  EXPECT_EQ(info.executionError, 0);
  EXPECT_EQ(info.batteryVoltage, 0);
  // Only the order of the scan times is checked, so the test does not depend on how long a scan
  // takes.
  EXPECT_LE(info.scanMinimum, info.scanCurrent);
  EXPECT_LE(info.scanCurrent, info.scanMaximum);
  EXPECT_EQ(info.runState, 1);
  EXPECT_EQ(info.batteryState, 0);
  EXPECT_EQ(info.localOutputs, 8);  // variant 3: 16 points
  EXPECT_EQ(info.localInputs, 8);
  EXPECT_EQ(info.expansionOutputs, 0);
  EXPECT_EQ(info.expansionInputs, 0);
  for (uint16_t module : info.expansionModules) EXPECT_EQ(module, 0);
  EXPECT_EQ(info.analogOutputs, 0);
  EXPECT_EQ(info.analogInputs, 0);
  EXPECT_EQ(info.port1, 0);
  for (uint16_t module : info.commModules) EXPECT_EQ(module, 0);
  EXPECT_EQ(info.port2, 0);
  EXPECT_EQ(info.port3, 0);
  // The first part of the address stands in the highest byte.
  EXPECT_EQ(info.ipAddress, 0x7F000001u);  // 127.0.0.1, where it serves
  EXPECT_EQ(info.uid, "");

  // The record can still be read after a stop; the run state then falls from 1 to 0.
  ASSERT_EQ(plc.Stop(), SIM_OK);
  ASSERT_EQ(plc.GetInfo(&info), SIM_OK);
  EXPECT_EQ(info.runState, 0);
}

TEST_F(SimClockAndInfo, TheVariantGivesTheLocalPointsAndTheServedSpeedThePortWord) {
  const struct {
    int variant;
    uint8_t inputs, outputs;
  } units[] = {{1, 8, 6}, {2, 8, 6}, {4, 8, 8}, {5, 14, 10}, {8, 16, 16}, {9, 24, 16}, {12, 36, 24}};
  for (const auto& u : units) {
    // The controller is closed before each Open, so every variant starts from a newly opened one.
    plc.Close();
    ASSERT_TRUE(plc.Open(hardware.get(), kTypeHX5E, u.variant, 0x0123));
    tagSimInfo info;
    ASSERT_EQ(plc.GetInfo(&info), SIM_OK);
    EXPECT_EQ(info.localInputs, u.inputs) << u.variant;
    EXPECT_EQ(info.localOutputs, u.outputs) << u.variant;
  }
  // The words do not rise with the speed: 76800 gives 5 but 57600 gives 6. Word 5 also stands for
  // 1200 on type 10, so it can only be read together with the type.
  const struct {
    int typeId, baud;
    uint16_t word;
  } ports[] = {{12, 38400, 0}, {12, 19200, 1}, {12, 9600, 2}, {12, 4800, 3}, {12, 2400, 4}, {12, 76800, 5},
               {10, 1200, 5},  {12, 57600, 6}, {12, 115200, 7}};
  for (const auto& p : ports) {
    OpenSeries(p.typeId == 10 ? "HX5" : "HX5E", p.typeId);
    plc.SetSerialSpeed(p.baud);
    tagSimInfo info;
    ASSERT_EQ(plc.GetInfo(&info), SIM_OK);
    EXPECT_EQ(info.port1, p.word) << p.baud;
  }
}

// Capacity is in thousands of steps. HX5E is the only one of the three series that reports byte
// order 1.
TEST_F(SimClockAndInfo, SeriesDecidesTypeCapacityAndByteOrder) {
  const struct {
    const char* series;
    int typeId;
    uint16_t capacity;
    uint8_t endian;
  } cases[] = {{"HX5", 10, 16, 0}, {"HX5S", 11, 24, 0}, {"HX5E", 12, 64, 1}};
  for (const auto& c : cases) {
    // Adds the series to any failure message below, including those raised inside helpers.
    SCOPED_TRACE(c.series);
    OpenSeries(c.series, c.typeId);
    tagSimInfo info;
    ASSERT_EQ(plc.GetInfo(&info), SIM_OK);
    EXPECT_EQ(info.typeId, c.typeId);
    EXPECT_EQ(info.capacity, c.capacity);
    // Starts at a value that no case expects, so a call that reports success without writing the
    // result is noticed.
    uint8_t endian = 9;
    ASSERT_EQ(plc.GetEndianState(&endian), SIM_OK);
    EXPECT_EQ(endian, c.endian);
  }
}

// The text and its level come back separately, and a code the model does not list gives false.
TEST_F(SimClockAndInfo, ErrorTextsComeFromTheModel) {
  wxString text, level;
  ASSERT_TRUE(plc.GetErrorText(69, &text, &level));
  EXPECT_EQ(text, "divided by 0 error");
  EXPECT_EQ(level, "execution error");
  EXPECT_FALSE(plc.GetErrorText(9999, &text, &level));
}

// After Close, queries and commands report SIM_ERROR through their result, so a caller needs no
// check of its own before each call.
TEST_F(SimClockAndInfo, AClosedControllerAnswersNothing) {
  plc.Close();
  tagSimInfo info;
  tagSimClock clock;
  EXPECT_FALSE(plc.IsOpen());
  EXPECT_EQ(plc.GetInfo(&info), SIM_ERROR);
  EXPECT_EQ(plc.GetClock(&clock), SIM_ERROR);
  EXPECT_EQ(plc.Run(), SIM_ERROR);
  EXPECT_EQ(plc.DownloadFile(SIM_FILE_UCD, {1}), SIM_ERROR);
  // Step gives no result to compare; the test only needs the call to return on a closed
  // controller.
  plc.Step(1000);
}

}  // namespace
