// The long ladder program the benchmarks share: each network is X || M
// then a box and a coil in parallel, on two rows.
#pragma once
#include "platform/datamodel/ladder/LDData.h"

inline void PutBenchElement(CLDData& data, int kind, int row, int column, const wxString& name,
                            const wxString& text,
                            uint16_t width = 1, bool downLink = false) {
  SmartPtr<CLDElement> e = CLDData::CreateCorrespondElem(kind);
  e->SetCoor(row, column);
  e->SetWidth(width);
  e->SetName(name);
  e->SetText(text);
  e->SetDownLink(downLink);
  data.AddElem(e);
}

// Network n takes rows 2n and 2n + 1. Network 3 fills rows 6 and 7 with X3, M3, Y3 and "MOV D3
// D4".
inline void BuildBenchLadder(CLDData& data, int networks) {
  for (int n = 0; n < networks; ++n) {
    const int row = 2 * n;
    // The operands wrap while the rows go on: network 600 uses number 88 (600 - 512) and target
    // D601, and targets stay within D1 to D7000.
    const wxString i = wxString::Format("%d", n % 512);
    PutBenchElement(data, CLDElement::ELEM_NO_CONTACT, row, 0, "LD", "X" + i);
    // The down link on this contact ties the two rows together ahead of the box and the coil.
    PutBenchElement(data, CLDElement::ELEM_NC_CONTACT, row, 1, "ANI", "M" + i, 1, true);
    const wxString target = wxString::Format("D%d", n % 7000 + 1);
    PutBenchElement(data, CLDElement::ELEM_BOX, row, 2, "", "MOV D" + i + " " + target, 3);
    PutBenchElement(data, CLDElement::ELEM_NO_CONTACT, row + 1, 0, "LD", "M" + i);
    PutBenchElement(data, CLDElement::ELEM_RISING_CONTACT, row + 1, 1, "ANP", "X" + i);
    PutBenchElement(data, CLDElement::ELEM_COIL, row + 1, 2, "OUT", "Y" + i);
  }
  // The last row used is 2 * networks - 1.
  data.IncreaseMaxElemRow(2 * networks);
}

