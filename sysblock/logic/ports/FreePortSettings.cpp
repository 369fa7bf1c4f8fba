/*
 * Translates a free-port block to its form and back. Load or Defaults must come before Apply,
 * which reuses the remembered line byte for an unchosen baud and the remembered flag byte for the
 * mark bits. The start-character switch sits in the line byte, while the other switches are in the
 * flag byte.
 */
#include "sysblock/logic/ports/FreePortSettings.h"

namespace {
constexpr uint8_t kStartBit = 0x80;     // line byte
constexpr uint8_t kEndBit = 0x01;       // flag byte
constexpr uint8_t kInterCharBit = 0x02;
constexpr uint8_t kInterFrameBit = 0x04;
constexpr uint8_t kHighLowBit = 0x10;
constexpr int kStartWord = 3, kEndWord = 4, kInterCharWord = 5, kInterFrameWord = 6;

// An item that is off reads as 0, and Apply stores what the form holds, so loading and applying
// also clears its word.
long ValueIfOn(bool on, uint16_t word) { return on ? word : 0; }
}  // namespace

tagFreePortForm CFreePortSettings::Load(const tagProtocolBlock& block) {
  m_line = block.byLine;
  m_flags = block.byFlags;
  tagFreePortForm form;
  form.line = g_fReadLineByte(m_line, BaudTexts());
  form.bStart = (m_line & kStartBit) != 0;
  form.bEnd = (m_flags & kEndBit) != 0;
  form.bInterChar = (m_flags & kInterCharBit) != 0;
  form.bInterFrame = (m_flags & kInterFrameBit) != 0;
  form.start = ValueIfOn(form.bStart, block.wValues[kStartWord]);
  form.end = ValueIfOn(form.bEnd, block.wValues[kEndWord]);
  form.interChar = ValueIfOn(form.bInterChar, block.wValues[kInterCharWord]);
  form.interFrame = ValueIfOn(form.bInterFrame, block.wValues[kInterFrameWord]);
  form.nValidBytes = (m_flags & kHighLowBit) ? 1 : 0;
  return form;
}

tagFreePortForm CFreePortSettings::Defaults() {
  // Code 2 is 9600, with no parity and one stop bit. The remaining defaults come from the form's
  // own initializers.
  m_line = 0x02;
  m_flags = kFreePortMark | kInterFrameBit;
  tagFreePortForm form;
  form.line = g_fReadLineByte(m_line, BaudTexts());
  return form;
}

PageCheck CFreePortSettings::Apply(const tagFreePortForm& form, tagProtocolBlock& block) const {
  // The array's order decides which field is refused first. Items switched off are checked as
  // well, and since an empty field fails g_fFieldWithin, the values can be dereferenced below.
  const struct {
    const FieldNumber& value;
    long high;
    int field;
  } ranges[] = {{form.start, kCharacterMax, kStartEdit},
                {form.end, kCharacterMax, kEndEdit},
                {form.interChar, kTimeoutMax, kInterCharEdit},
                {form.interFrame, kTimeoutMax, kInterFrameEdit}};
  for (const auto& r : ranges)
    if (!g_fFieldWithin(r.value, 0, r.high)) return tagPageRefusal{kMsgNumberRange, {0, static_cast<int>(r.high)}, r.field};

  uint8_t line = g_fLineByte(form.line, m_line);
  // g_fLineByte returns bit 7 clear, so the start switch has to be added afterwards.
  if (form.bStart) line |= kStartBit;
  // Only the mark bits are carried over; the switches are rebuilt from the form, so one turned off
  // loses its bit.
  uint8_t flags = m_flags & kProtocolMarkMask;
  if (form.nValidBytes == 1) flags |= kHighLowBit;
  if (form.bInterFrame) flags |= kInterFrameBit;
  if (form.bInterChar) flags |= kInterCharBit;
  if (form.bEnd) flags |= kEndBit;
  block.byLine = line;
  block.byFlags = flags;
  block.wValues[kStartWord] = static_cast<uint16_t>(*form.start);
  block.wValues[kEndWord] = static_cast<uint16_t>(*form.end);
  block.wValues[kInterCharWord] = static_cast<uint16_t>(*form.interChar);
  block.wValues[kInterFrameWord] = static_cast<uint16_t>(*form.interFrame);
  return std::nullopt;
}
