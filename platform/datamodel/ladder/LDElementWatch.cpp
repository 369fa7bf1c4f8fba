// The monitoring side of a ladder element: its watched operands as element
// records, in the key form the monitor buffer and the other watch lists use.
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/ladder/LDElement.h"
#include "platform/datamodel/monitor/ForceTable.h"

namespace {
wxString DecimalAddress(const tagLDWatchedOperand& operand) {
  wxString decimal = operand.strAddress.Upper();
  g_fChangeAddrBase(decimal, 8, 10);
  return decimal;
}

wxString MapKey(const tagLDWatchedOperand& operand) {
  return wxString(wxUniChar(operand.nDataType)) + DecimalAddress(operand);
}
}  // namespace

bool CLDElement::AppendToMap(CSoftAddrMap* map) const {
  if (!map) return false;
  for (const tagLDWatchedOperand& operand : m_addresses) {
    tagSoftAddr entry;
    entry.strElemName = operand.strAddress.Upper();
    entry.nDataType = operand.nDataType;
    // The value shown while monitoring: the value dialog proposes the
    // opposite of a bit's state and starts a register from its value.
    if (operand.bValid) {
      entry.strValue = operand.strValue;
      entry.nValueValid = 1;
    }
    map->SetAt(MapKey(operand), entry);
  }
  return !m_addresses.empty();
}

void CLDElement::GetFromBuffer(const CSoftAddrMap* map, const CForceTable* forced) {
  for (tagLDWatchedOperand& operand : m_addresses) {
    const tagSoftAddr* entry = map ? map->Lookup(MapKey(operand)) : nullptr;
    operand.bValid = entry && entry->nValueValid;
    operand.strValue = operand.bValid ? entry->strValue : wxString();
    operand.bForced = forced && forced->CanUnforce(DecimalAddress(operand), operand.nDataType);
  }
}
