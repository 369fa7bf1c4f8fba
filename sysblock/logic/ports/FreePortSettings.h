// The free-port settings of one protocol block: line, frame detection and
// time-outs. A port page (modes 0 and 1) and the 485 module (mode 2) use it
// alike; the block is written only by Apply, after every check passed.
#pragma once
#include "platform/datamodel/sysblock/PortRecords.h"
#include "platform/query/tagModCharacter.h"
#include "sysblock/logic/PageRefusal.h"
#include "sysblock/logic/ports/PortMessages.h"
#include "sysblock/logic/ports/SerialLineForm.h"

struct tagFreePortForm {
  tagLineForm line;
  int nValidBytes = 0;  // 0 low byte, 1 high and low bytes
  bool bStart = false, bEnd = false, bInterChar = false, bInterFrame = true;
  FieldNumber start = 0, end = 0, interChar = 0, interFrame = 200;

  bool operator==(const tagFreePortForm&) const = default;
};

class CFreePortSettings {
 public:
  enum { kStartEdit = 1052, kEndEdit = 1053, kInterCharEdit = 1054, kInterFrameEdit = 1055 };
  static constexpr long kCharacterMax = 65535;
  static constexpr long kTimeoutMax = 32767;

  // `mode`: 0 port 0, 1 ports 1 and 2, 2 the 485 module; it changes nothing.
  CFreePortSettings(const tagModCharacter& caps, int mode) : m_caps(caps), m_mode(mode) {}

  int Mode() const { return m_mode; }
  std::vector<wxString> BaudTexts() const { return g_fPortBaudTexts(m_caps.SaveAreaMode); }
  // The valid-bytes choice is hidden without it, yet still kept in the block.
  bool ShowsValidBytes() const { return m_caps.FreeHighLowByte != 0; }

  // The block as it stands (a free-port block has no kind mark to test). An
  // item switched off shows 0, whatever its word holds.
  tagFreePortForm Load(const tagProtocolBlock& block);
  // "Default Value": 9600, None, inter-frame time-out of 200 ms on.
  tagFreePortForm Defaults();
  // OK: the first value out of range refuses (message 62745 with its bounds,
  // focus on its field) and nothing is written.
  PageCheck Apply(const tagFreePortForm& form, tagProtocolBlock& block) const;

 private:
  tagModCharacter m_caps;
  int m_mode;
  uint8_t m_line = 0;
  uint8_t m_flags = 0;  // bits 5-7 are written back as they were
};
