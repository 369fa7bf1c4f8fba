/*
 * Edits the communication modules as four row slots, each empty or owning one module. Load fills
 * the slots with clones from the record, ChooseType replaces one, Check looks for conflicts, and
 * Commit hands fresh clones to the record, so the page's slots stay its own.
 */
#include "sysblock/logic/commmodules/CommModulesLogic.h"

#include "platform/datamodel/modules/CommCanOpen.h"
#include "platform/datamodel/sysblock/SysBlockInfo.h"

void CCommModulesLogic::Load(const tagSysBlockInfo& info) {
  for (auto& row : m_rows) row.reset();
  for (size_t i = 0; i < info.commModals.GetCount() && i < kRows; ++i)
    m_rows[i] = info.commModals.GetAt(i)->Clone();
}

PageCheck CCommModulesLogic::Check() const {
  int modules = 0;
  bool has485 = false;
  for (const auto& m : m_rows) {
    if (!m) continue;
    ++modules;
    has485 = has485 || m->m_nType == COMM_MODAL_485;
  }
  // Alone, a 485 module passes with modules at 1; with any second module the count is 2 and the
  // page is refused.
  if (has485 && modules > 1) return tagPageRefusal{kMsgOnly485Module, {}, 0};
  for (int j = 1; j <= kRows; ++j)
    for (int k = j + 1; k <= kRows; ++k) {
      const CCommModalBase* a = Module(j);
      const CCommModalBase* b = Module(k);
      // Ids clash only within one type. Rows 2 and 4 alike report {4, 2}, while a Profibus and a
      // CANopen module may both have id 1.
      if (a && b && a->m_nModalId == b->m_nModalId && a->m_nType == b->m_nType)
        return tagPageRefusal{kMsgModuleIdRepeated, {k, j}, kModuleGridId};
    }
  return std::nullopt;
}

void CCommModulesLogic::Commit(tagSysBlockInfo& info) const {
  info.commModals.ClearAll();
  for (const auto& m : m_rows)
    if (m) info.commModals.AddTail(m->Clone());
}

std::vector<EnumCommModalType> CCommModulesLogic::TypeChoices() const {
  std::vector<EnumCommModalType> types;
  if (m_model.caps.SupportCanOpenModal) types.push_back(COMM_MODAL_CANOPEN);
  if (m_model.caps.SupportProfibus) types.push_back(COMM_MODAL_PROFIBUS);
  if (m_model.caps.Support485Modal) types.push_back(COMM_MODAL_485);
  return types;
}

void CCommModulesLogic::ChooseType(int row, int type) {
  // Rows count from 1, so the caller must pass 1 to 4.
  auto& slot = m_rows[row - 1];
  switch (type) {
    case COMM_MODAL_PROFIBUS: slot = std::make_unique<CCommProfibus>(); break;
    case COMM_MODAL_485: slot = std::make_unique<CCommSerial>(); break;
    case COMM_MODAL_CANOPEN: slot = std::make_unique<CCommCanOpen>(); break;
    default: slot.reset(); break;
  }
}

int CCommModulesLogic::TypeNameId(EnumCommModalType type) {
  switch (type) {
    case COMM_MODAL_PROFIBUS: return kProfibusModuleName;
    case COMM_MODAL_485: return k485ModuleName;
    default: return kCanOpenModuleName;
  }
}
