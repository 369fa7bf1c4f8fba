/*
 * Splits an element's text at blanks and tabs and looks each word up in the global variable table,
 * first as an address and then as a symbol name.
 */
#include "editors/ld/view/LDElementComment.h"

#include <wx/tokenzr.h>

#include "platform/datamodel/ladder/LDElement.h"
#include "platform/datamodel/tables/GVTList.h"

wxString g_fLDElementComment(const CLDElement& element, const CGVTList& globals) {
  const int kind = element.GetType();
  if (kind == CLDElement::ELEM_BLOCK_COMMENT || kind == CLDElement::ELEM_HLINE ||
      kind == CLDElement::ELEM_VLINE || globals.GetSize() == 0)
    return wxString();
  wxStringTokenizer words(element.GetText(), " \t", wxTOKEN_STRTOK);
  // "MOV D0 D10" leaves D0 and D10 to look up.
  if ((kind == CLDElement::ELEM_BOX || kind == CLDElement::ELEM_COMPARE) && words.HasMoreTokens())
    words.GetNextToken();  // the mnemonic
  wxString shown;
  while (words.HasMoreTokens()) {
    const wxString operand = words.GetNextToken();
    wxString comment, address;
    if (!globals.GetCommFromAddr(operand, &comment) && globals.FindAddressByName(operand, &address))
      globals.GetCommFromAddr(address, &comment);
    // Skipping words without a comment keeps stray blanks out of the result.
    if (comment.empty()) continue;
    if (!shown.empty()) shown += " ";
    shown += comment;
  }
  return shown;
}
