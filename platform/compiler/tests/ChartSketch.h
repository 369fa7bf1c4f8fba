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

// Charts several tests share, drawn as the editor's branch tools draw them.
// S0, S20, then a selection branch (X1 to S21, X2 to S22) that merges into
// S23 (X3, X4), which jumps back to S0 on X5.
inline void SelectionBranchAndMerge(Chart& c) {
  c.Step(0, 0, "S0").Trans(1, 0).Step(2, 0, "S20");
  c.Line(3, 0, "udr").Line(3, 1, "dl");
  c.Trans(4, 0, {"LD:X1 [TRANS]"}).Trans(4, 1, {"LD:X2 [TRANS]"});
  c.Step(5, 0, "S21").Step(5, 1, "S22");
  c.Trans(6, 0, {"LD:X3 [TRANS]"}).Trans(6, 1, {"LD:X4 [TRANS]"});
  c.Line(7, 0, "udr").Line(7, 1, "ul");
  c.Step(8, 0, "S23").Trans(9, 0, {"LD:X5 [TRANS]"}).Jump(10, 0, "S0");
}
// S0 (Y0 on) and, on X0, a parallel branch: S20 (Y1 on), then S22 on X1,
// beside S21 (Y2 on); the merge waits for S22 and S21 and jumps back to S0
// on X2.
inline void ParallelBranchAndMerge(Chart& c) {
  c.Step(0, 0, "S0", {"LD:SM0 OUT:Y0"}).Trans(1, 0, {"LD:X0 [TRANS]"});
  c.Line(2, 0, "udrp").Line(2, 1, "dlp");
  c.Step(3, 0, "S20", {"LD:SM0 OUT:Y1"}).Step(3, 1, "S21", {"LD:SM0 OUT:Y2"});
  c.Trans(4, 0, {"LD:X1 [TRANS]"}).Line(4, 1, "ud");
  c.Step(5, 0, "S22").Line(5, 1, "ud");
  c.Line(6, 0, "udrp").Line(6, 1, "ulp");
  c.Trans(7, 0, {"LD:X2 [TRANS]"}).Jump(8, 0, "S0");
}

}  // namespace chartsketch
