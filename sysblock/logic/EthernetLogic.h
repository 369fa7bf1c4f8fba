// Ethernet page: the controller's own Ethernet port (protocol, Modbus
// station, address mode and addresses, remote access). The page works on a
// copy of the region: the network sheet's OK writes the copy, the system
// block sheet's OK the record, so Cancel of either leaves the record.
#pragma once
#include <wx/string.h>

#include "platform/datamodel/sysblock/EthernetRegion.h"
#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

constexpr int kEthernetStations = 244;

struct tagEthernetGeneral {
  int nProtocol = 0;       // list row 0-4; -1 none (an unknown stored value, kept)
  int nStation = 1;        // 1-244
  int nAddressMode = 0;    // 1 obtain automatically, 0 fixed; another value: neither (kept)
  wxString strIp, strMask, strGateway;  // "" for 0.0.0.0
  bool StationEnabled() const { return nProtocol == 2 || nProtocol == 3; }
};

struct tagEthernetRemote {
  bool bRemote = false;
  bool bSafeMode = false;
  wxString strServerIp;    // "" for 0.0.0.0
  wxString strServerName;  // at most 256 bytes
  bool bHasPassword = false;  // shown only as "set"; the password itself is never read back
};

class CEthernetLogic : public ISysBlockPageLogic {
 public:
  explicit CEthernetLogic(const tagSysBlockModel& model) : m_model(model) {}
  void Load(const tagSysBlockInfo& info) override;
  void Commit(tagSysBlockInfo& info) const override;

  bool CanEdit() const { return m_model.caps.SockeSupport != 0; }
  tagEthernetGeneral General() const;
  tagEthernetRemote Remote() const;
  // The network sheet's OK. An address text that is not four parts of
  // 0-255 (nor blank) is refused and nothing is written.
  bool SetGeneral(const tagEthernetGeneral& general);
  // An empty `typedPassword` keeps the stored one; a typed one replaces it
  // (hashed). False when an address is invalid or hashing failed.
  bool SetRemote(const tagEthernetRemote& remote, const wxString& typedPassword);
  const tagEthernetRegion& Region() const { return m_region; }

 private:
  tagSysBlockModel m_model;
  tagEthernetRegion m_region{};
};
