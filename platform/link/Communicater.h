// The operations every online function calls. Each forwards to the current
// link (one per program; tests put their own in its place). The last two
// arguments of a command are the execute mode and the command level:
// (1, 0) waits and returns the result; (0, 1) or (0, 0) returns 1 at once
// and the answer arrives as the message the operation names, posted to the
// window passed. Operations that fill a record the caller passes always
// wait, since the record must not be written after the call returned.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/datamodel/link/LinkRecords.h"
#include "platform/link/LinkTypes.h"

class wxEvtHandler;
class CMonitElemBuffer;
class CSoftAddrMap;
class CControllerLink;

constexpr long kUnreadState = -1;

class CCommunicater {
 public:
  // The current link; created on first use.
  static std::shared_ptr<CControllerLink> GetCurrentLink();
  static void SetCurrentLink(std::shared_ptr<CControllerLink> link);
  // Closes the ports and ends the communication thread.
  static void Destroy();

  // Link configuration.
  static void SetProtocal(int protocol, int linkCode);
  static void GetProtocal(int& protocol, int& linkCode);
  static void SetInterface(int interfaceType, int second);
  static void SetCommunicatCPPCfg(const tagSerialInfo* info, wxEvtHandler* window);
  static void SetCommunicatModbusCfg(const tagModbusSerialInfo* info, wxEvtHandler* window);
  // The network record (address and port) the network links use when they
  // open next; nothing is connected.
  static void SetCommunicatSocketCfg(const tagSocketInfo* info);
  static long OpenCPPCommunicatPort(const tagSerialInfo* info);
  static long OpenCPPCommunicatPort(const tagSocketInfo* info);
  static long CloseCPPCommunicatPort();
  static long OpenModbusCommunicaterPort(const tagModbusSerialInfo* info);
  static long OpenModbusCommunicaterPort(const tagSocketInfo* info);
  static long OpenModbusCommunicaterPort(const tagUsbInfo* info);
  static long CloseModbusCommunicatPort();

  // Controller commands.
  static long SingleCommand(int command, wxEvtHandler* window, int mode, int level);
  // 1 accepted or no password needed, 5 a password is needed or wrong.
  static long CheckPassword(int command, const wxString& password, int mode, int level);
  static long SettingPassword(int command, const wxString& oldPassword, const wxString& newPassword,
                              int mode, int level);
  static long SettingCardPsw(int command, const wxString& password, int mode, int level);
  static long GetZRDInfo(tagZRDInfo* info, int mode, int level);
  // Waiting: the state (1 running, 0 stopped); returning at once:
  // WM_PLC_STATE_CHANGED with lParam the state, or kUnreadState when the
  // controller could not be asked.
  static long GetZRDState(int* state, wxEvtHandler* window, int mode, int level);
  static long GetZRDState(wxEvtHandler* window, int mode, int level);
  // Waiting: the record; returning at once: WM_SCAN_TIME with lParam microseconds.
  static long GetZRDScanTime(wxEvtHandler* window, int mode, int level, tagScanTime* scan = nullptr);
  static long GetZRDClock(tagZRDTime* time, int mode, int level);
  static long SetZRDClock(const tagZRDTime& time, int mode, int level);
  static long GetZRDEndianState(uint8_t* order, int mode, int level);
  static long ProgramValidate(tagProgramCheck* check, int command, int mode, int level);
  static long ReadSeriesWordElem(const wxString& first, uint16_t count, std::vector<uint16_t>* words,
                                 int mode, int level);
  static long SettingSerialBaud(int baudCode, int mode, int level);
  static long SendPlcDataToCard(tagTFCardRetVal* outcome, int mode, int level);
  static long SendCardDataToPlc(tagTFCardRetVal* outcome, int mode, int level);

  // Transfers: WM_COMM_PROGRESS (total, done) while the file travels and one
  // WM_COMM_FILE_DONE (1 success; lParam the result) at its end, to the window passed.
  static long Download(const wxString& path, int command, wxEvtHandler* window, int mode, int level);
  static long Upload(const wxString& path, int command, wxEvtHandler* window, int mode, int level);

  // Monitoring. The watch list is the buffer's elements; values read are
  // stored into the buffer. A failed read posts WM_MONITOR_FAILED (result).
  static long WriteWatchElem(int programNumber, int programType, CMonitElemBuffer* buffer,
                             wxEvtHandler* window, int mode, int level);
  static long ReadWatchElemValue(CMonitElemBuffer* buffer, wxEvtHandler* window, int mode, int level);
  static long ClearWatchCommand();
  // Fills the map with the forced elements (key "<type char><name>").
  static long ReadFouceElemTable(CSoftAddrMap* forced, int mode, int level);
  // The map passes to the library (null ends nothing); the answer comes as
  // WM_ELEM_WRITE_RESULT carrying copies of the map and of the refused
  // elements. `refused` is not used and may be null.
  static long Force(CSoftAddrMap* elements, wxEvtHandler* window, CSoftAddrMap* refused, int mode, int level);
  static long Unforce(CSoftAddrMap* elements, wxEvtHandler* window, CSoftAddrMap* refused, int mode, int level);
  static long WriteElemValue(CSoftAddrMap* elements, wxEvtHandler* window, CSoftAddrMap* refused,
                             int mode, int level);

  // A modem on the serial programming port. ATCmdSend: 0 when the modem
  // answered OK. ATDial and ATHangUp return at once and post
  // WM_MODEM_STATUS: 229 (dial) with 0 connected, -1 the port failed, -3 no
  // dial tone, -4 no connection; 230 (hang-up) with 0. ATIsConnected: 0
  // while a call is up, -1 the port failed, -2 the call was interrupted, 1
  // no call.
  static long ATCmdSend(const wxString& command, int mode, int level);
  static long ATDial(const wxString& number, wxEvtHandler* window, int mode, int level);
  static long ATHangUp(wxEvtHandler* window, int mode, int level);
  static long ATIsConnected(int mode, int level);

  // USB device paths the USB link can open (the record's serialNumber
  // field carries the chosen one); returns their number.
  static long ListUsbDevices(std::vector<wxString>* devices);
  // The computer's serial ports, "COMn (device)"; a device seen for the first
  // time gets the next free COM number and keeps it. Returns their number.
  static long GetCommPort(std::vector<wxString>& ports);
};
