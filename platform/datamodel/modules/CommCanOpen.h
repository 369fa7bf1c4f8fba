// The CANopen master module record of the communication module list, with
// its slaves and their process data objects (PDOs). Directions are named
// from the slave's side: a transmit PDO is sent by the slave.
#pragma once
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/datamodel/modules/CommModals.h"

constexpr uint16_t kNoDAddress = 0xFFFF;
constexpr int kMaxPdoPerSlave = 16;
constexpr int kMaxMappedObjects = 8;
constexpr int kMaxPdoObjects = 256;
constexpr int kMaxCanOpenSlaves = 32;

struct tagPDOINFO {
  uint8_t byMarker = 0;            // 127 once initialised from a device description
  uint8_t byDirection = 0;         // 1 receive PDO, 0 transmit PDO
  uint8_t byTransType = 255;
  uint8_t byObjectCount = 0;       // 0..8
  uint16_t wCommIndex = 0;         // 0x1400 + n (receive) or 0x1800 + n (transmit)
  uint16_t wInhibitTime = 0;       // 100 us units
  uint16_t wEventTimer = 0;        // ms
  uint32_t dwCobId = 0;
  std::array<uint32_t, kMaxMappedObjects> dwMapped{};   // index << 16 | sub << 8 | bits
  std::array<uint8_t, kMaxMappedObjects> bySizes{};     // 1, 2 or 4 bytes
  std::array<uint16_t, kMaxMappedObjects> wDAddress{};  // per mapping position

  tagPDOINFO() { wDAddress.fill(kNoDAddress); }
  bool operator==(const tagPDOINFO&) const = default;
};

// Which settings of a slave's PDOs differ from its device description's
// defaults, one bit per PDO position (0..15) in each set.
struct tagPdoChangeFlags {
  uint16_t wMapping = 0;    // the mapping is not the default one
  uint16_t wTransType = 0;  // the following four only for PDOs with mapped objects
  uint16_t wCobId = 0;
  uint16_t wInhibitTime = 0;
  uint16_t wEventTimer = 0;

  bool operator==(const tagPdoChangeFlags&) const = default;
};

struct tagSLAVEINFO {
  uint32_t dwVendor = 0;
  uint32_t dwProduct = 0;
  uint32_t dwDeviceType = 0;
  tagPdoChangeFlags tpdoFlags;
  std::array<uint32_t, kMaxPdoPerSlave> dwTPdoCobIds{};
  tagPdoChangeFlags rpdoFlags;
  std::array<uint32_t, kMaxPdoPerSlave> dwRPdoCobIds{};
  uint8_t bySlaveNo = 0;       // node id 1..32
  uint8_t byFileVersion = 0;
  uint8_t byFileRevision = 0;
  uint8_t byErrorControl = 0;  // 0 none, 1 heartbeat, 2 node guarding
  uint8_t byActiveTPdos = 0;
  uint8_t byActiveRPdos = 0;
  uint8_t byTPdoCount = 0;
  uint8_t byRPdoCount = 0;
  wxString strProductName;
  uint16_t wHeartbeatTime = 1000;  // producer time, ms (a new slave starts within the dialog's 100..65534)
  uint8_t bySlaveNoCopy = 0;
  uint8_t byHeartbeatNo = 0;
  std::array<tagPDOINFO, kMaxPdoPerSlave> rpdos;
  std::array<tagPDOINFO, kMaxPdoPerSlave> tpdos;

  bool operator==(const tagSLAVEINFO&) const = default;
};

class CCommCanOpen : public CCommModalBase {
 public:
  CCommCanOpen();
  CCommCanOpen(const CCommCanOpen& other);
  CCommCanOpen& operator=(const CCommCanOpen& other) { Copy(other); return *this; }
  std::unique_ptr<CCommModalBase> Clone() const override;
  bool Equals(const CCommModalBase& other) const override;

  // Copies another record, slaves included.
  void Copy(const CCommCanOpen& other);
  void releaseSLAVEINFOList() { m_slaves.clear(); }

  uint8_t m_byMasterNode = 1;  // 1..127
  int32_t m_nBaudCode = 12;    // 500K
  uint16_t m_wSyncPeriod = 100;
  uint16_t m_wSyncCobId = 0x80;
  std::vector<std::unique_ptr<tagSLAVEINFO>> m_slaves;  // ascending slave number
  uint16_t m_wGuardTime = 100;
  uint8_t m_byLifeTimeFactor = 3;
  uint16_t m_wRxCount = 0;
  uint16_t m_wRxAreaStart = 0;
  std::array<uint8_t, kMaxPdoObjects> m_byRxSizes{};
  std::array<uint16_t, kMaxPdoObjects> m_wRxAddress{};
  uint16_t m_wTxCount = 0;
  uint16_t m_wBFMStart = 0;  // first D of the buffer area
  std::array<uint8_t, kMaxPdoObjects> m_byTxSizes{};
  std::array<uint16_t, kMaxPdoObjects> m_wTxAddress{};
};
