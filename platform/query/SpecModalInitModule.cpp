/*
 * Copies a parsed special-module description into a SpecModal record. The record and the kind are
 * checked first, so a refused call returns false with the record unchanged. Then the identity
 * fields, the module items and one channel per description entry are filled, with ItemOf turning
 * each cell into an item.
 */
#include "platform/query/SpecModalInitModule.h"

#include "platform/datamodel/modules/SpecModal.h"
#include "platform/query/SpecModuleSet.h"

namespace {

tagBFMItem ItemOf(const tagBfmCell& cell) {
  tagBFMItem item;
  item.nBFMId = cell.nId;
  // An access code above BFM_WRITE_REPEATED falls back to reading once. The cell id passes through
  // unchanged, so tagBfmCell::kNone still marks a cell the module lacks.
  item.nAccess = cell.nWRAttr <= BFM_WRITE_REPEATED ? cell.nWRAttr : uint8_t{BFM_READ_ONCE};
  return item;
}

}  // namespace

bool g_fInitSpecModal(const tagSpecModuleDef& module, SpecModal* record) {
  if (!record || module.nKind > SPEC_MODAL_LC) return false;
  record->m_nIdentifier = static_cast<uint32_t>(module.nIdentifier);
  record->m_nKind = static_cast<EnumSpecModalKind>(module.nKind);
  record->m_nStatusWords = module.nErrorStateCount;

  // Module items: speed or channel status, identification, version, error
  // state, temperature over-range.
  record->m_items[MOD_SPEED_OR_STATUS] = ItemOf(module.transSpeed);
  record->m_items[MOD_ID_REGISTER] = ItemOf(module.identify);
  record->m_items[MOD_VERSION_REGISTER] = ItemOf(module.version);
  record->m_items[MOD_ERROR_REGISTER] = ItemOf(module.errorState);
  record->m_items[MOD_SECOND_STATUS] = ItemOf(module.overflow);

  // Cleared so that a second call for the same record replaces the channels instead of adding to
  // them.
  record->m_channels.clear();
  for (const tagSpecChannelDef& def : module.channels) {
    SpecChannel channel;
    channel.bInputChannel = def.bInput ? 1 : 0;
    channel.items[CH_MODE_IN] = ItemOf(def.modeIn);
    channel.items[CH_MODE_OUT] = ItemOf(def.modeOut);
    channel.items[CH_AVG_COUNT] = ItemOf(def.avgCount);
    channel.items[CH_AVG_VALUE] = ItemOf(def.avgValue);
    channel.items[CH_CUR_VALUE] = ItemOf(def.curValue);
    channel.items[CH_X0] = ItemOf(def.x0);
    channel.items[CH_X1] = ItemOf(def.x1);
    channel.items[CH_Y0] = ItemOf(def.y0);
    channel.items[CH_Y1] = ItemOf(def.y1);
    channel.items[CH_F0] = ItemOf(def.f0);
    channel.items[CH_F1] = ItemOf(def.f1);
    record->m_channels.push_back(channel);
  }
  return true;
}
