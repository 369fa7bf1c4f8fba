/*
 * Clones and compares communication module records through their base class, which gives the
 * owning list value semantics. The list copies itself through Clone and compares through Equals,
 * position by position, so a module type with fields of its own must cover them in both.
 */
#include "platform/datamodel/modules/CommModals.h"

#include <cstring>

namespace {
bool SameBlock(const tagProtocolBlock& a, const tagProtocolBlock& b) {
  // Compares raw bytes, so a difference anywhere in the block counts.
  return std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

bool CCommModalBase::Equals(const CCommModalBase& other) const {
  return m_nModalId == other.m_nModalId && m_nType == other.m_nType;
}

std::unique_ptr<CCommModalBase> CCommProfibus::Clone() const {
  return std::make_unique<CCommProfibus>(*this);
}

bool CCommProfibus::Equals(const CCommModalBase& other) const {
  auto* o = dynamic_cast<const CCommProfibus*>(&other);
  return o && CCommModalBase::Equals(other) && m_nBFMStart == o->m_nBFMStart;
}

CCommSerial::CCommSerial() : CCommModalBase(COMM_MODAL_485), m_freePort(g_fDefaultFreePortBlock()) {}

std::unique_ptr<CCommModalBase> CCommSerial::Clone() const {
  return std::make_unique<CCommSerial>(*this);
}

bool CCommSerial::Equals(const CCommModalBase& other) const {
  auto* o = dynamic_cast<const CCommSerial*>(&other);
  // All three blocks take part, even those the current protocol code does not select.
  return o && CCommModalBase::Equals(other) && m_nProtocol == o->m_nProtocol &&
         SameBlock(m_reserved, o->m_reserved) && SameBlock(m_modbus, o->m_modbus) &&
         SameBlock(m_freePort, o->m_freePort);
}

CCommModals::CCommModals(const CCommModals& other) { *this = other; }

CCommModals& CCommModals::operator=(const CCommModals& other) {
  if (this == &other) return *this;
  // The clones are gathered first and moved in last, so a Clone that throws leaves the old list
  // intact.
  std::vector<std::unique_ptr<CCommModalBase>> copies;
  for (const auto& m : other.m_modals) copies.push_back(m->Clone());
  m_modals = std::move(copies);
  return *this;
}

bool CCommModals::operator==(const CCommModals& other) const {
  if (m_modals.size() != other.m_modals.size()) return false;
  for (size_t i = 0; i < m_modals.size(); ++i)
    if (!m_modals[i]->Equals(*other.m_modals[i])) return false;
  return true;
}
