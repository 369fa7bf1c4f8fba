// Switching a ladder program's operands between addresses and symbols, one
// element's IL line at a time.
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/tables/ILSymbolConversion.h"

bool CLDData::SetAddressingWay(int way, const CGVTList* globals) {
  SetAddressWayFlag(way);
  if (!globals) return false;
  bool changed = false;
  for (const auto& [key, element] : m_elements) {
    const CLDElement::EnumElemType kind = element->GetType();
    if (kind == CLDElement::ELEM_BLOCK_COMMENT || element->GetOperands().empty()) continue;
    const wxString converted = g_fConvertILLine(element->GetWholeInstruction(), m_addressWay, *globals, &m_locals);
    // Boxes and comparisons keep their mnemonic in the text; the others only the operands.
    const wxString text = CLDElement::IsWideKind(kind) ? converted : converted.AfterFirst(' ');
    if (text == element->GetText()) continue;
    element->SetText(text);
    element->SetRelayout(true);
    changed = true;
  }
  return changed;
}
