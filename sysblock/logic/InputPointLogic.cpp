#include "sysblock/logic/InputPointLogic.h"

std::vector<wxString> CInputPointLogic::InputList() const {
  std::vector<wxString> list;
  if (m_caps.InputPoint0to17) {
    for (int n = 0; n < 16; ++n) list.push_back(wxString::Format("X%o%o", n / 8, n % 8));
  } else {
    for (int n = 0; n < 6; ++n) list.push_back(wxString::Format("X3%d", n));
  }
  return list;
}

void CInputPointLogic::Load(const tagSysBlockInfo& info) {
  const uint16_t mask = info.bytes.wRunInputMask;
  if (mask == 0) {
    disabled = true;
    selection = 0;
    return;
  }
  disabled = false;
  selection = kNoSelection;
  const int entries = static_cast<int>(InputList().size());
  for (int k = entries - 1; k >= 0; --k)
    if (mask & (1u << k)) {
      selection = k;
      break;
    }
}

void CInputPointLogic::SetDefaults() {
  disabled = true;
  selection = 0;
}

void CInputPointLogic::Commit(tagSysBlockInfo& info) const {
  if (disabled)
    info.bytes.wRunInputMask = 0;
  else if (selection >= 0 && selection < static_cast<int>(InputList().size()))
    info.bytes.wRunInputMask = static_cast<uint16_t>(1u << selection);
}
