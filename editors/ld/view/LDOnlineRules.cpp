/*
 * Folds an element's watched operands into one set of permissions: a flag is set once a single
 * operand allows it, so different operands may account for different flags. A CALL returns early
 * but keeps hasVariableOperand.
 */
#include "editors/ld/view/LDOnlineRules.h"

#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/ladder/LDElement.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/query/IHardwareQueryer.h"

tagLDOnlineAccess g_fLDOnlineAccess(const CLDElement* element, IHardwareQueryer* hardware,
                                    const CForceTable* forced) {
  tagLDOnlineAccess access;
  if (!element) return access;
  const auto& operands = element->GetAddrList();
  access.hasVariableOperand = !operands.empty();
  if (element->GetInstructionName().Upper() == "CALL") return access;
  for (const tagLDWatchedOperand& operand : operands) {
    const wxString address = operand.strAddress.Upper();
    // The force table numbers X and Y in decimal, as the controller does.
    wxString decimal = address;
    g_fChangeAddrBase(decimal, 8, 10);
    // Tested before the hardware checks, so a forced operand can be released even without a
    // queryer. An octal X10 is looked up as X8.
    if (forced && forced->CanUnforce(decimal, operand.nDataType)) access.canUnforce = true;
    if (!hardware || hardware->IsReadOnlyElement(address)) continue;
    if (CanForceOrWrite(hardware, address, 0)) access.canWrite = true;
    if (forced && CanForceOrWrite(hardware, address, 1) && forced->CanForce(decimal, operand.nDataType))
      access.canForce = true;
  }
  return access;
}
