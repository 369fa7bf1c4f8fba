#include "sysblock/logic/AdvancedLogic.h"

void CAdvancedLogic::Load(const tagSysBlockInfo& info) {
  const uint8_t bits = info.bytes.byOptions;
  autoUpdate = OffersAutoUpdate() && (bits & OPTION_AUTO_UPDATE);
  littleEndian = bits & OPTION_LITTLE_ENDIAN;
  valuesRetained = bits & OPTION_VALUES_RETAINED;
  datablockEnabled = bits & OPTION_DATABLOCK_ENABLED;
  formatForbidden = OffersFormatForbid() && (bits & OPTION_FORMAT_FORBIDDEN);
}

void CAdvancedLogic::SetDefaults() {
  const uint8_t bits = g_fSysBlockDefaults(m_model).bytes.byOptions;
  if (OffersAutoUpdate()) autoUpdate = bits & OPTION_AUTO_UPDATE;
  littleEndian = bits & OPTION_LITTLE_ENDIAN;
  valuesRetained = bits & OPTION_VALUES_RETAINED;
  datablockEnabled = bits & OPTION_DATABLOCK_ENABLED;
  if (OffersFormatForbid()) formatForbidden = bits & OPTION_FORMAT_FORBIDDEN;
}

void CAdvancedLogic::Commit(tagSysBlockInfo& info) const {
  uint8_t bits = 0;
  if (OffersAutoUpdate() && autoUpdate) bits |= OPTION_AUTO_UPDATE;
  if (littleEndian) bits |= OPTION_LITTLE_ENDIAN;
  if (valuesRetained) bits |= OPTION_VALUES_RETAINED;
  if (datablockEnabled) bits |= OPTION_DATABLOCK_ENABLED;
  if (OffersFormatForbid() && formatForbidden) bits |= OPTION_FORMAT_FORBIDDEN;
  info.bytes.byOptions = bits;
  info.bytes.byOptions2 = 0;
}
