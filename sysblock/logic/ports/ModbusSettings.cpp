/*
 * Translates a Modbus block to its form and back, with the model's abilities deciding what is
 * offered. Load or Defaults remembers the line and flag bytes that Apply needs for the mark bits
 * and for a baud left unchosen. RoleChanged only adjusts the form; nothing reaches the block
 * before Apply.
 */
#include "sysblock/logic/ports/ModbusSettings.h"

#include "platform/base/InterfaceLanguage.h"

namespace {
constexpr uint8_t kAsciiBit = 0x08;
constexpr uint8_t kMasterBit = 0x10;
constexpr int kStationWord = 0, kTimeoutWord = 1, kRetriesWord = 2;
constexpr long kSlaveTimeout = 1000;
}  // namespace

int g_fModbusStationCount() { return g_fIsInterfaceChinese() ? 244 : 247; }

tagModbusBlockForm CModbusSettings::Load(const tagProtocolBlock& block) {
  if ((block.byFlags & kProtocolMarkMask) != kModbusMark) return Defaults();
  m_line = block.byLine;
  m_flags = block.byFlags;
  tagModbusBlockForm form;
  form.bRoleEnabled = RoleListEnabled();
  form.line = g_fReadLineByte(m_line, BaudTexts());
  form.nTransmission = (m_flags & kAsciiBit) ? 1 : 0;
  // A stored ASCII mode the model does not offer is shown as no choice, and Apply refuses until
  // one is made.
  if (form.nTransmission == 1 && !OffersAscii()) form.nTransmission = -1;
  form.nRole = (m_flags & kMasterBit) ? MODBUS_MASTER : MODBUS_SLAVE;
  const int station = block.wValues[kStationWord];
  // The list starts at station 1, so station 1 is entry 0. With 244 entries a stored 247 shows as
  // none, and Apply leaves it in the block.
  form.nStation = station >= 1 && station <= m_stations ? station - 1 : -1;
  form.timeout = block.wValues[kTimeoutWord];
  form.retries = block.wValues[kRetriesWord];
  return form;
}

tagModbusBlockForm CModbusSettings::Defaults() {
  const uint16_t word = (m_caps.Com0SupportCPPP != 0 || m_mode != 0) ? 0x4021 : 0x4000;
  m_line = static_cast<uint8_t>(word & 0xFF);
  m_flags = static_cast<uint8_t>(word >> 8);
  tagModbusBlockForm form;
  form.line = g_fReadLineByte(m_line, BaudTexts());
  form.bRoleEnabled = RoleListEnabled();
  return form;
}

tagModbusBlockForm CModbusSettings::RoleChanged(tagModbusBlockForm form) const {
  form.timeout = kSlaveTimeout;
  form.retries = 0;
  form.nStation = form.nRole == MODBUS_MASTER ? kMasterStation - 1 : 0;
  return form;
}

PageCheck CModbusSettings::Apply(const tagModbusBlockForm& form, tagProtocolBlock& block) const {
  if (form.nTransmission < 0) return tagPageRefusal{kMsgSelectTransmission, {}, kTransmissionList};
  // Applies to a slave too; the 1000 and 0 that RoleChanged sets lie within both ranges.
  if (!g_fFieldWithin(form.timeout, kTimeoutMin, kTimeoutMax))
    return tagPageRefusal{kMsgNumberRange, {kTimeoutMin, kTimeoutMax}, kTimeoutEdit};
  if (!g_fFieldWithin(form.retries, 0, kRetriesMax))
    return tagPageRefusal{kMsgNumberRange, {0, kRetriesMax}, kRetriesEdit};

  block.byLine = g_fLineByte(form.line, m_line);
  uint8_t flags = m_flags & kProtocolMarkMask;
  if (form.nRole == MODBUS_MASTER) flags |= kMasterBit;
  if (form.nTransmission == 1) flags |= kAsciiBit;
  block.byFlags = flags;
  block.wValues[kTimeoutWord] = static_cast<uint16_t>(*form.timeout);
  block.wValues[kRetriesWord] = static_cast<uint16_t>(*form.retries);
  if (form.nStation >= 0) block.wValues[kStationWord] = static_cast<uint16_t>(form.nStation + 1);
  return std::nullopt;
}
