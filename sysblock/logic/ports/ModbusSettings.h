// The Modbus settings of one protocol block: line, station role and number,
// RTU or ASCII, and the master's time-out and retries. Used by the port page
// (modes 0 and 1) and the 485 module (mode 2); the block is written only by
// Apply, after every check passed.
#pragma once
#include "platform/datamodel/sysblock/PortRecords.h"
#include "platform/query/tagModCharacter.h"
#include "sysblock/logic/PageRefusal.h"
#include "sysblock/logic/ports/PortMessages.h"
#include "sysblock/logic/ports/SerialLineForm.h"

enum EnumModbusRole { MODBUS_SLAVE = 0, MODBUS_MASTER = 1 };

struct tagModbusBlockForm {
  tagLineForm line;
  int nRole = MODBUS_SLAVE;
  int nTransmission = 0;  // 0 RTU, 1 ASCII; -1 none
  int nStation = 0;       // list index (station - 1); -1 none
  FieldNumber timeout = 1000, retries = 0;
  bool bRoleEnabled = true;

  bool TimingEnabled() const { return nRole == MODBUS_MASTER; }
  bool operator==(const tagModbusBlockForm&) const = default;
};

class CModbusSettings {
 public:
  enum { kTransmissionList = 1071, kTimeoutEdit = 1056, kRetriesEdit = 1052 };
  static constexpr long kTimeoutMin = 10, kTimeoutMax = 65535, kRetriesMax = 100;
  static constexpr int kMasterStation = 244;

  // `mode`: 0 port 0, 1 ports 1 and 2, 2 the 485 module. `stations`: how
  // many numbers the station list offers (g_fModbusStationCount()).
  CModbusSettings(const tagModCharacter& caps, int mode, int stations)
      : m_caps(caps), m_mode(mode), m_stations(stations) {}

  int Mode() const { return m_mode; }
  int StationCount() const { return m_stations; }
  std::vector<wxString> BaudTexts() const { return g_fPortBaudTexts(m_caps.SaveAreaMode); }
  bool OffersAscii() const { return m_caps.ModbusASC != 0; }

  // A block without the Modbus mark opens with the defaults.
  tagModbusBlockForm Load(const tagProtocolBlock& block);
  // "Default Value": slave station 1, RTU, 19200 Even; 38400 None on port 0
  // of a model without the programming-port protocol.
  tagModbusBlockForm Defaults();
  // The role list changed: a master is station 244, a slave station 1; both
  // start with 1000 ms and no retries.
  tagModbusBlockForm RoleChanged(tagModbusBlockForm form) const;
  // OK: a transmission mode must be chosen (63112) and the time-out and
  // retries lie in range (62745). No station chosen keeps the stored one.
  PageCheck Apply(const tagModbusBlockForm& form, tagProtocolBlock& block) const;

 private:
  bool RoleListEnabled() const { return m_mode != 0 || m_caps.Comm0SupportModbusM != 0; }

  tagModCharacter m_caps;
  int m_mode;
  int m_stations;
  uint8_t m_line = 0;
  uint8_t m_flags = 0;
};

// The station list's length in the interface language: the Chinese texts
// list 244 stations, the English 247.
int g_fModbusStationCount();
