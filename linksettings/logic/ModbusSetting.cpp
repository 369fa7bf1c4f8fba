/*
 * Holds the rules of the Modbus form: it turns a record into a form, supplies defaults and applies
 * a form. Applying works on a trial copy, which is written back to the record only if the port
 * opens with it. The return value says whether the form got as far as the port test, while
 * *changed holds the result of that test.
 */
#include "linksettings/logic/ModbusSetting.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/CommPortMap.h"
#include "platform/link/Communicater.h"

namespace {

// Compares port numbers rather than texts, and gives -1 when no entry has the number.
int PortIndexOf(const std::vector<wxString>& ports, int port) {
  for (std::size_t i = 0; i < ports.size(); ++i)
    if (g_fCommPortNumber(ports[i]) == port) return static_cast<int>(i);
  return -1;
}

// True means the value was outside the limits and the user has been told. Both limits themselves
// are accepted.
bool Refuse(long value, long low, long high) {
  if (value >= low && value <= high) return false;
  g_fMessageBox(wxString::Format(CResString(62828), static_cast<int>(low), static_cast<int>(high)),
                MB_ICONWARNING);
  return true;
}

}  // namespace

const std::vector<wxString>& g_fModbusBauds() {
  static const std::vector<wxString> bauds = {"1200",  "2400",  "4800",  "9600", "19200",
                                              "38400", "57600", "76800", "115200"};
  return bauds;
}

tagModbusForm g_fModbusFormOf(const tagModbusSerialInfo& record, const std::vector<wxString>& ports) {
  tagModbusForm form;
  form.nPortIndex = PortIndexOf(ports, record.nPort);
  // A stored port that is no longer listed falls back to the first entry; with an empty list the
  // index stays -1.
  if (form.nPortIndex < 0 && !ports.empty()) form.nPortIndex = 0;
  // A record with 9600 finds "9600"; one with 14400 finds nothing, and strBaud stays empty.
  const wxString baud = wxString::Format("%d", record.nBaud);
  for (const wxString& b : g_fModbusBauds())
    if (b == baud) form.strBaud = b;
  form.nParity = record.nParity >= 0 && record.nParity <= 2 ? record.nParity : 0;
  form.nDataBitsIndex = 0;
  form.nStopBitsIndex = record.nStopBits == 2 ? 1 : 0;
  // Station 5 becomes index 4, while 0 or 40 is out of range and becomes index 0, station 1.
  form.nStationIndex = record.nStation >= 1 && record.nStation <= 31 ? record.nStation - 1 : 0;
  form.nRetries = record.nRetries;
  form.nTimeout = record.nTimeout;
  return form;
}

tagModbusForm g_fModbusDefaults(const tagModbusSerialInfo& record, const std::vector<wxString>& ports,
                                bool programPortOnPort0) {
  // Fields not set below keep the initial values of tagModbusForm, so changing those also changes
  // what the defaults button fills in.
  tagModbusForm form;
  form.nPortIndex = PortIndexOf(ports, record.nPort);
  form.strBaud = programPortOnPort0 ? "19200" : "38400";
  form.nParity = programPortOnPort0 ? 2 : 0;
  return form;
}

bool g_fApplyModbusForm(const tagModbusForm& form, const std::vector<wxString>& ports,
                        tagModbusSerialInfo* record, int* changed) {
  // The second check runs only if the first passes, so one message appears at a time: 101 retries
  // are refused, a timeout of 10 is accepted.
  if (Refuse(form.nRetries, 0, 100) || Refuse(form.nTimeout, 10, 65535)) return false;
  CCommunicater::SetProtocal(PROTOCAL_MODBUS, LINK_SERIAL_MODBUS);
  // Both links are closed before the test because a serial port that is already open cannot
  // normally be opened again.
  CCommunicater::CloseCPPCommunicatPort();
  CCommunicater::CloseModbusCommunicatPort();
  const wxString portText =
      form.nPortIndex >= 0 && form.nPortIndex < static_cast<int>(ports.size()) ? ports[form.nPortIndex] : wxString();
  const int port = g_fCommPortNumber(portText);
  if (port <= 0) {
    g_fMessageBox(CResString(62784), MB_ICONWARNING);
    return false;
  }
  long baud = 0;
  if (form.strBaud.empty() || !form.strBaud.ToLong(&baud) || baud <= 0) {
    g_fMessageBox(CResString(62894), MB_ICONWARNING);
    return false;
  }
  // Starting from the record keeps any field the form does not cover.
  tagModbusSerialInfo trial = *record;
  trial.nPort = port;
  trial.nBaud = static_cast<int32_t>(baud);
  trial.nDataBits = form.nDataBitsIndex == 1 ? 7 : 8;
  trial.nStopBits = form.nStopBitsIndex + 1;
  trial.nStation = static_cast<uint8_t>(form.nStationIndex + 1);
  trial.nParity = form.nParity;
  trial.nRetries = static_cast<int32_t>(form.nRetries);
  trial.nTimeout = static_cast<int32_t>(form.nTimeout);
  const wxString head = CResString(62895) + wxString::Format("COM%d", port);
  if (CCommunicater::OpenModbusCommunicaterPort(&trial) == RESULT_OK) {
    // The open was only a test, so the port is released at once.
    CCommunicater::CloseModbusCommunicatPort();
    *record = trial;
    *changed = 1;
    g_fMessageBox(head + CResString(62896), MB_ICONWARNING);
  } else {
    *changed = 0;
    g_fMessageBox(head + CResString(62897), MB_ICONWARNING);
  }
  return true;
}
