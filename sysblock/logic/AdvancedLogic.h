// Advanced settings page: the option bits of record byte 86; byte 87 is
// written as 0. "Auto update mode" needs UsbSupport, "Formatting is
// prohibited" FormatForbid.
#pragma once
#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

class CAdvancedLogic : public ISysBlockPageLogic {
 public:
  explicit CAdvancedLogic(const tagSysBlockModel& model) : m_model(model) {}

  void Load(const tagSysBlockInfo& info) override;
  void SetDefaults() override;
  void Commit(tagSysBlockInfo& info) const override;

  bool OffersAutoUpdate() const { return m_model.caps.UsbSupport != 0; }
  bool OffersFormatForbid() const { return m_model.caps.FormatForbid != 0; }

  bool autoUpdate = false;
  bool littleEndian = false;
  bool valuesRetained = false;
  bool datablockEnabled = false;
  bool formatForbidden = false;

 private:
  tagSysBlockModel m_model;
};
