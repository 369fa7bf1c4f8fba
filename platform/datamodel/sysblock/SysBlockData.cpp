/*
 * Stores and loads the system block record, writing and reading its parts in the same order.
 * Loading fills a local record and moves it into the member as the last step, so an exception
 * thrown on the way leaves m_info as it was.
 */
#include "platform/datamodel/sysblock/SysBlockData.h"

#include "platform/datamodel/modules/ModuleArchive.h"
#include "platform/datamodel/sysblock/EthernetPassword.h"

namespace {
constexpr uint32_t kMaxInterrupts = 256;
}

void CSysBlockData::SerializeContent(CDataArchive& ar, uint16_t version) {
  if (ar.IsStoring()) {
    ar.WriteUInt32(sizeof m_info.bytes);
    ar.WriteBytes(&m_info.bytes, sizeof m_info.bytes);
    ar.WriteCount(static_cast<uint32_t>(m_info.intPriority.size()));
    ar.WriteBytes(m_info.intPriority.data(), m_info.intPriority.size());
    g_fSerializeSpecModals(ar, m_info.specModals);
    g_fSerializeCommModals(ar, m_info.commModals, version);
    g_fSerializeKVFConfig(ar, m_info.kvfConfig);
    return;
  }
  tagSysBlockInfo info;
  if (ar.ReadUInt32() != sizeof info.bytes) throw CArchiveException("system block of another size");
  ar.ReadBytes(&info.bytes, sizeof info.bytes);
  // Files below 1.1 hold this password in clear, so it is hashed before the record is taken over.
  // Newer files already hold the hash, which must not be hashed again.
  if (version < 0x0101 && !g_fHashClearEthernetPassword(&info.bytes.ethernet))
    throw CArchiveException("the device password cannot be protected");
  const uint32_t interrupts = ar.ReadCount(1);
  if (interrupts > kMaxInterrupts) throw CArchiveException("too many interrupt priorities");
  info.intPriority = ar.ReadByteVector(interrupts);
  g_fSerializeSpecModals(ar, info.specModals);
  g_fSerializeCommModals(ar, info.commModals, version);
  g_fSerializeKVFConfig(ar, info.kvfConfig);
  m_info = std::move(info);
}
