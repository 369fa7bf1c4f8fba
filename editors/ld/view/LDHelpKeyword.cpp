/*
 * Picks the help keyword by element kind, with an empty string for a null element as well as for
 * kinds without an instruction.
 */
#include "editors/ld/view/LDHelpKeyword.h"

#include "platform/datamodel/ladder/LDElement.h"

wxString g_fLDHelpKeyword(const CLDElement* element) {
  if (!element) return wxString();
  switch (element->GetType()) {
    case CLDElement::ELEM_HLINE:
    case CLDElement::ELEM_VLINE:
    case CLDElement::ELEM_BLOCK_COMMENT:
      return wxString();
    default:
      return element->GetInstructionName();
  }
}
