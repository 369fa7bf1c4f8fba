/*
 * Checks a Profibus module's id and buffer start together and writes them only when both pass, so
 * a refusal leaves the module unchanged.
 */
#include "sysblock/logic/commmodules/ModuleDialogsLogic.h"

PageCheck g_fApplyProfibusSettings(CCommProfibus& module, long moduleId, long bfmStart, int lowestD, int highestD) {
  if (moduleId < 0 || moduleId > kProfibusHighestId)
    return tagPageRefusal{kMsgIntegerBetween, {0, kProfibusHighestId}, kProfibusIdEditId};
  // With a length of 10 and highestD 7999, the last start would be 7990.
  const long lastStart = static_cast<long>(highestD) - (kProfibusBFMLength - 1);
  if (bfmStart < lowestD || bfmStart > lastStart)
    return tagPageRefusal{kMsgBFMAreaBetween, {lowestD, static_cast<int>(lastStart), kProfibusBFMLength},
                          kProfibusBFMEditId};
  module.m_nModalId = static_cast<uint16_t>(moduleId);
  module.m_nBFMStart = static_cast<uint16_t>(bfmStart);
  return std::nullopt;
}
