// The system block file: the byte block exactly as it lies in memory, then
// the interrupt priorities, special modules, communication modules and
// drive links.
#pragma once
#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/sysblock/SysBlockInfo.h"

class CSysBlockData : public CBaseData {
 public:
  tagSysBlockInfo* GetSysBlockInfoPtr() { return &m_info; }
  const tagSysBlockInfo* GetSysBlockInfoPtr() const { return &m_info; }
  bool LoadFile(const wxString& path) { return OpenFile(path); }

 protected:
  const char* GetFileKind() const override { return "SSC "; }
  // 1.1: the Ethernet device password is kept as a hash (1.0 kept it in clear).
  // 1.2: CANopen slaves keep five change-flag sets per direction (ModuleArchive.h).
  uint16_t GetCurrentVersion() const override { return 0x0102; }
  uint16_t GetOldestVersion() const override { return 0x0100; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  // An empty system block is a model-free default one.
  void ClearContent() override { m_info = tagSysBlockInfo(); }

 private:
  tagSysBlockInfo m_info;
};
