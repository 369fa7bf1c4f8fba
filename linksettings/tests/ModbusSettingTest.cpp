// The Modbus RTU link setting: the form, its defaults and the port test.
#include "linksettings/logic/ModbusSetting.h"
#include "linksettings/tests/SerialLinkFixture.h"

namespace {

// Runs each test against a controller at 19200. The port list is kept with the entry because a
// form names its port by an index into that list.
class ModbusSetting : public SerialLinkFixture {
 protected:
  void SetUp() override {
    SerialLinkFixture::SetUp();
    StartController(19200, true);
    entry = TerminalEntry(&ports);
    // A fatal failure in SetUp keeps the test body from running, so no test works with an empty
    // entry.
    ASSERT_FALSE(entry.empty());
    port = g_fCommPortNumber(entry);
  }
  wxString entry;
  std::vector<wxString> ports;
  int port = 0;
};

// Index 0 of the data bits stands for 8, so a record with 7 comes back as 8. The other lists count
// from one: 2 stop bits give index 1, station 5 gives index 4.
TEST_F(ModbusSetting, SevenDataBitsShowAndWriteEight) {
  tagModbusSerialInfo record;
  record.nPort = port;
  record.nBaud = 19200;
  record.nDataBits = 7;
  record.nParity = 2;
  record.nStopBits = 2;
  record.nStation = 5;
  record.nRetries = 7;
  record.nTimeout = 250;
  const tagModbusForm form = g_fModbusFormOf(record, ports);
  EXPECT_EQ(form.nDataBitsIndex, 0);
  EXPECT_EQ(ports[form.nPortIndex], entry);
  EXPECT_EQ(form.strBaud, "19200");
  EXPECT_EQ(form.nStopBitsIndex, 1);
  EXPECT_EQ(form.nStationIndex, 4);
  // Starts at a value that is neither outcome: 1 means the port test passed, 0 that it failed, and
  // -1 that it was never reached.
  int changed = -1;
  ASSERT_TRUE(g_fApplyModbusForm(form, ports, &record, &changed));
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(record.nDataBits, 8);
  EXPECT_EQ(record.nStation, 5);
  EXPECT_EQ(record.nRetries, 7);
  EXPECT_EQ(record.nTimeout, 250);
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{
                                wxString::Format("Set PC serial port COM%d Modbus protocol successful", port)}));
}

// Each row spoils one field of an otherwise good form. The numbers lie just outside their ranges:
// 101 is one above the highest retry count, 9 one below the shortest time-out.
TEST_F(ModbusSetting, RefusedFormsKeepTheDialogOpenAndTheRecord) {
  const tagModbusForm good = g_fModbusFormOf(tagModbusSerialInfo{}, ports);
  tagModbusForm retries = good, timeout = good, noBaud = good, noPort = good;
  retries.nRetries = 101;
  timeout.nTimeout = 9;
  noBaud.strBaud = "";
  noPort.nPortIndex = -1;
  const struct {
    const char* name;
    tagModbusForm form;
    const char* message;
  } cases[] = {
      {"101 retries", retries, "Please input an integer between 0 and 100."},
      {"time-out 9", timeout, "Please input an integer between 10 and 65535."},
      {"no baud", noBaud, "Please select baud rate"},
      {"no port", noPort, "Select a serial port connected to the PLC"},
  };
  for (const auto& c : cases) {
    // A new script for each row, so the count of one message covers that row alone.
    ScriptedUserInteraction script;
    tagModbusSerialInfo record;
    // Differs from the 101 of the first row, so a value written before the check would show.
    record.nRetries = 9;
    int changed = -1;
    EXPECT_FALSE(g_fApplyModbusForm(c.form, ports, &record, &changed)) << c.name;
    ASSERT_EQ(script.Messages().size(), 1u) << c.name;
    EXPECT_EQ(script.Messages()[0].text, c.message) << c.name;
    EXPECT_EQ(changed, -1) << c.name;
    EXPECT_EQ(record.nRetries, 9) << c.name;
  }
}

TEST_F(ModbusSetting, AFailedPortTestReportsFailureAndLeavesTheRecord) {
  tagModbusSerialInfo record;
  record.nPort = port;
  const tagModbusForm form = g_fModbusFormOf(record, ports);
  server.Stop();  // the terminal is gone
  // Changed after the form was taken, so the form still holds the old count; 42 surviving proves
  // that nothing was written back.
  record.nRetries = 42;
  int changed = -1;
  // True although the port test failed: the form itself was accepted. A refused form returns false
  // and leaves `changed` alone.
  EXPECT_TRUE(g_fApplyModbusForm(form, ports, &record, &changed));
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(record.nRetries, 42);
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{wxString::Format("Set PC serial port COM%dFailure", port)}));
}

// Only the port is taken from the record. Its baud, parity and retries are set to values that
// neither row expects, so one slipping through into the defaults would show.
TEST_F(ModbusSetting, DefaultsFollowTheModelsPort0) {
  tagModbusSerialInfo record;
  record.nPort = port;
  record.nBaud = 1200;
  record.nParity = 1;
  record.nRetries = 50;
  const struct {
    bool programPortOnPort0;
    const char* baud;
    int parity;
  } cases[] = {{true, "19200", 2}, {false, "38400", 0}};
  for (const auto& c : cases) {
    const tagModbusForm form = g_fModbusDefaults(record, ports, c.programPortOnPort0);
    EXPECT_EQ(ports[form.nPortIndex], entry);
    EXPECT_EQ(form.strBaud, c.baud);
    EXPECT_EQ(form.nParity, c.parity);
    EXPECT_EQ(form.nDataBitsIndex, 0);
    EXPECT_EQ(form.nStopBitsIndex, 0);
    EXPECT_EQ(form.nStationIndex, 0);
    EXPECT_EQ(form.nRetries, 3);
    EXPECT_EQ(form.nTimeout, 1000);
  }
}

}  // namespace
