// Test support: a chart put together cell by cell. Ladders inside steps,
// blocks and transitions are sketch rows (LadderSketch.h); a transition's
// rows carry its "[TRANS]" box themselves.
#pragma once
#include <string>
#include <vector>

#include "platform/compiler/tests/LadderSketch.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace chartsketch {

class Chart {
 public:
  // Initial step (S0-S19) or step, by its number.
  Chart& Step(int row, int col, const std::string& text, const std::vector<std::string>& ladder = {}) {
    const long number = CSFCElemBase::GetStepNumber(wxString::FromUTF8(text));
    return Put(number >= 0 && number < 20 ? SFC_ELEM_INITIAL_STEP : SFC_ELEM_STEP, row, col, text, ladder);
  }
  // An initial step whatever its number.
  Chart& Initial(int row, int col, const std::string& text) {
    return Put(SFC_ELEM_INITIAL_STEP, row, col, text, {});
  }
  Chart& Trans(int row, int col, const std::vector<std::string>& ladder = {"LD:X0 [TRANS]"}) {
    return Put(SFC_ELEM_TRANSITION, row, col, "", ladder);
  }
  Chart& Block(int row, int col, const std::string& name, const std::vector<std::string>& ladder) {
    return Put(SFC_ELEM_LADDER_BLOCK, row, col, name, ladder);
  }
  Chart& Jump(int row, int col, const std::string& step) { return Put(SFC_ELEM_JUMP, row, col, step, {}); }
  Chart& Reset(int row, int col, const std::string& step) { return Put(SFC_ELEM_RESET, row, col, step, {}); }
  // A line joined to the sides named: u d l r, and p for a parallel line.
  Chart& Line(int row, int col, const std::string& sides) {
    auto has = [&](char c) { return sides.find(c) != std::string::npos; };
    auto line = std::make_shared<CSFCLine>(tagSFCCoordinate{row, col}, has('u'), has('d'), has('l'), has('r'),
                                           has('p'));
    m_chart.GetSFCMap()->SetAt(line->GetItemKey(CSFCElemBase::m_lMaxCols), line);
    return *this;
  }
  CSFCData& Data() { return m_chart; }

 private:
  Chart& Put(int type, int row, int col, const std::string& text, const std::vector<std::string>& ladder) {
    const tagSFCCoordinate cell{row, col};
    const wxString shown = wxString::FromUTF8(text);
    SmartPtr<CSFCElemBase> element = CSFCElemBase::CreateElem(type, &cell, text.empty() ? nullptr : &shown);
    if (element->GetLDData()) sketch::Draw(*element->GetLDData(), ladder);
    m_chart.GetSFCMap()->SetAt(element->GetItemKey(CSFCElemBase::m_lMaxCols), element);
    return *this;
  }
  CSFCData m_chart;
};

}  // namespace chartsketch
