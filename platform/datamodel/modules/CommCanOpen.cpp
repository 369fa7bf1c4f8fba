/*
 * Copies and compares the CANopen master record. The slaves sit behind unique pointers, so the
 * copy constructor, assignment and Clone all end in Copy, which duplicates each slave. A new field
 * must be added by hand to both Copy and Equals.
 */
#include "platform/datamodel/modules/CommCanOpen.h"

// The header zeroes both address tables, so the constructor has to mark their entries as
// kNoDAddress.
CCommCanOpen::CCommCanOpen() : CCommModalBase(COMM_MODAL_CANOPEN) {
  m_wRxAddress.fill(kNoDAddress);
  m_wTxAddress.fill(kNoDAddress);
}

CCommCanOpen::CCommCanOpen(const CCommCanOpen& other) : CCommModalBase(other) { Copy(other); }

std::unique_ptr<CCommModalBase> CCommCanOpen::Clone() const {
  return std::make_unique<CCommCanOpen>(*this);
}

void CCommCanOpen::Copy(const CCommCanOpen& other) {
  // Without this check, self-assignment would clear m_slaves before the loop reads it and lose the
  // slaves.
  if (this == &other) return;
  CCommModalBase::operator=(other);
  m_byMasterNode = other.m_byMasterNode;
  m_nBaudCode = other.m_nBaudCode;
  m_wSyncPeriod = other.m_wSyncPeriod;
  m_wSyncCobId = other.m_wSyncCobId;
  m_slaves.clear();
  for (const auto& s : other.m_slaves) m_slaves.push_back(std::make_unique<tagSLAVEINFO>(*s));
  m_wGuardTime = other.m_wGuardTime;
  m_byLifeTimeFactor = other.m_byLifeTimeFactor;
  m_wRxCount = other.m_wRxCount;
  m_wRxAreaStart = other.m_wRxAreaStart;
  m_byRxSizes = other.m_byRxSizes;
  m_wRxAddress = other.m_wRxAddress;
  m_wTxCount = other.m_wTxCount;
  m_wBFMStart = other.m_wBFMStart;
  m_byTxSizes = other.m_byTxSizes;
  m_wTxAddress = other.m_wTxAddress;
}

bool CCommCanOpen::Equals(const CCommModalBase& other) const {
  auto* o = dynamic_cast<const CCommCanOpen*>(&other);
  if (!o || !CCommModalBase::Equals(other)) return false;
  // The loop indexes both lists, so the sizes must match first. Slaves are compared by value and
  // position: the same slaves in another order make the records unequal.
  if (m_slaves.size() != o->m_slaves.size()) return false;
  for (size_t i = 0; i < m_slaves.size(); ++i)
    if (!(*m_slaves[i] == *o->m_slaves[i])) return false;
  return m_byMasterNode == o->m_byMasterNode && m_nBaudCode == o->m_nBaudCode &&
         m_wSyncPeriod == o->m_wSyncPeriod && m_wSyncCobId == o->m_wSyncCobId &&
         m_wGuardTime == o->m_wGuardTime && m_byLifeTimeFactor == o->m_byLifeTimeFactor &&
         m_wRxCount == o->m_wRxCount && m_wRxAreaStart == o->m_wRxAreaStart &&
         m_byRxSizes == o->m_byRxSizes && m_wRxAddress == o->m_wRxAddress &&
         m_wTxCount == o->m_wTxCount && m_wBFMStart == o->m_wBFMStart &&
         m_byTxSizes == o->m_byTxSizes && m_wTxAddress == o->m_wTxAddress;
}
