/*
 * Turns one program unit into coded instructions in two stages. ReadUnit loads the file by its
 * type and reduces instruction lists, ladders and charts to one list of text lines, each with the
 * place it came from. Compile then takes each line through the checker, the placement rules, the
 * operand encoding and CUnitStructure, in that order. A line that fails is reported and dropped,
 * and the loop goes on, so one run can report several faults. While the loop runs, the data
 * centre's local variable table is the unit's own and has to be put back afterwards.
 */
#include "platform/compiler/UnitCompiler.h"

#include <memory>

#include "platform/compiler/ChartToIL.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/CompileReport.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/compiler/InstructionPlacement.h"
#include "platform/compiler/LadderToIL.h"
#include "platform/compiler/OperandEncoding.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace {
struct tagSourceLine {
  wxString strText;
  tagSourcePlace place;
  int nContext = LDDOC_STANDALONE;  // where the editor placed the instruction
};

// `locals` is not owned here: it comes from the unit data that ReadUnit returns, so that data has
// to be kept for as long as the lines are being checked.
struct tagUnitText {
  std::vector<tagSourceLine> lines;
  CLVTList* locals = nullptr;
  wxString strVerifier;
};

// The structure of one unit as its lines go by.
class CUnitStructure {
 public:
  CUnitStructure(CCompileReport& report, const tagProgramLimits& limits, const wxString& unit,
                 const wxString& path)
      : m_report(report), m_limits(limits), m_unit(unit), m_path(path) {}

  void Line(const wxString& mnemonic, const tagCodeInstruction& ins, const tagSourcePlace& place);
  void End();

 private:
  struct Open {
    int64_t nLevel;
    tagSourcePlace place;
  };
  CCompileReport& m_report;
  const tagProgramLimits& m_limits;
  wxString m_unit, m_path;
  std::map<uint32_t, tagSourcePlace> m_labels;
  // Jumps wait here until End, because a CJ may stand before its LBL.
  std::vector<std::pair<uint32_t, tagSourcePlace>> m_jumps;
  std::vector<tagSourcePlace> m_loops;
  // A stack of the MC levels still open, in the order they were opened.
  std::vector<Open> m_masters;
};

// The cast makes the argument match %lld on platforms where int64_t is a different type.
wxString NumberText(int64_t n) { return wxString::Format("%lld", static_cast<long long>(n)); }

// Takes the encoded instructions in program order. Labels and loop or master nesting are judged at
// once where possible; what depends on later lines is left to End.
void CUnitStructure::Line(const wxString& mnemonic, const tagCodeInstruction& ins,
                          const tagSourcePlace& place) {
  const tagCodeOperand* first = ins.operands.empty() ? nullptr : &ins.operands[0];
  if (mnemonic == "LBL" && first) {
    // Label numbers run from 0 to nMaxLabels - 1: with a limit of 256, label 255 is accepted and
    // 256 is refused, the message naming 255 as the highest. For a number used twice the first
    // place stays in the map and the second is reported.
    if (first->nNumber >= static_cast<uint32_t>(m_limits.nMaxLabels))
      m_report.Error(E_CMP_LABEL_RANGE, {m_unit, NumberText(first->nNumber), NumberText(m_limits.nMaxLabels - 1)},
                     m_path, place);
    else if (!m_labels.emplace(first->nNumber, place).second)
      m_report.Error(E_CMP_LABEL_TWICE, {m_unit, NumberText(first->nNumber)}, m_path, place);
  } else if (mnemonic == "CJ" && first) {
    // A jump out of range is not stored, so End does not report it a second time as a missing
    // label.
    if (first->nNumber >= static_cast<uint32_t>(m_limits.nMaxLabels))
      m_report.Error(E_CMP_LABEL_RANGE, {m_unit, NumberText(first->nNumber), NumberText(m_limits.nMaxLabels - 1)},
                     m_path, place);
    else
      m_jumps.emplace_back(first->nNumber, place);
  } else if (mnemonic == "FOR") {
    m_loops.push_back(place);
    // Tests for equality so that one deep nest gives one error: with a limit of 8 the ninth open
    // FOR is reported, and a tenth inside it is not.
    if (m_loops.size() == static_cast<size_t>(m_limits.nMaxForDepth) + 1)
      m_report.Error(E_CMP_FOR_DEPTH, {m_unit, NumberText(m_limits.nMaxForDepth)}, m_path, place);
  } else if (mnemonic == "NEXT") {
    if (m_loops.empty())
      m_report.Error(E_CMP_NEXT_ALONE, {m_unit}, m_path, place);
    else
      m_loops.pop_back();
  } else if ((mnemonic == "MC" || mnemonic == "MCR") && first) {
    const int64_t level = first->nValue;
    if (mnemonic == "MC") {
      m_masters.push_back({level, place});
      return;
    }
    // MCR closes its level and every level opened inside it.
    size_t i = m_masters.size();
    while (i > 0 && m_masters[i - 1].nLevel != level) --i;
    // With levels 0, 1 and 2 open, MCR 1 stops at i = 2 and resize(1) leaves level 0 open. If i
    // reaches 0 the level was not open, and the stack stays as it is.
    if (i == 0)
      m_report.Error(E_CMP_MCR_ALONE, {m_unit, NumberText(level)}, m_path, place);
    else
      m_masters.resize(i - 1);
  }
}

// Call once after the last line. Whatever is still open is reported at the place where it was
// opened, and a jump without a label at the jump itself.
void CUnitStructure::End() {
  for (const auto& [label, place] : m_jumps)
    if (!m_labels.count(label))
      m_report.Error(E_CMP_NO_LABEL, {m_unit, NumberText(label)}, m_path, place);
  for (const tagSourcePlace& place : m_loops) m_report.Error(E_CMP_FOR_OPEN, {m_unit}, m_path, place);
  for (const Open& open : m_masters)
    m_report.Error(E_CMP_MC_OPEN, {m_unit, NumberText(open.nLevel)}, m_path, open.place);
}

tagSourcePlace ChartPlace(const tagChartPlace& at, const wxString& unit) {
  tagSourcePlace place;
  place.strUnit = unit;
  place.nChartRow = at.nChartRow;
  place.nChartCol = at.nChartCol;
  place.nLDRow = at.nLDRow;
  place.nLDCol = at.nLDCol;
  return place;
}

// A chart is compiled as the step ladder it stands for.
std::unique_ptr<CBaseData> ReadChart(const tagProjFileEntry& file, CCompileReport& report,
                                     tagUnitText* text, const tagChartContext& context) {
  auto chart = std::make_unique<CSFCData>();
  if (!chart->OpenFile(file.strPath)) {
    report.Error(E_CMP_UNREADABLE, {file.strName, chart->GetErrorText()}, file.strPath);
    return nullptr;
  }
  const tagChartToIL read = g_fChartToIL(*chart, context);
  for (const tagChartFault& fault : read.faults) {
    // The messages of the E128 group take the unit name as their first parameter; the other codes
    // come with their parameters complete.
    const bool own = fault.strCode.StartsWith("E128");
    wxArrayString params;
    if (own) params.Add(file.strName);
    for (const wxString& p : fault.params) params.Add(p);
    report.Error(fault.strCode, params, file.strPath, ChartPlace(fault.place, file.strName));
  }
  // Checked after the loop, so that all faults of the chart are reported before the unit is given
  // up.
  if (!read.Ok()) return nullptr;
  for (const tagChartILLine& line : read.lines)
    text->lines.push_back({line.strText, ChartPlace(line.place, file.strName), line.nContext});
  text->locals = chart->GetLVTList();
  text->strVerifier = chart->GetPassword();
  return chart;
}

// The unit's lines, its local variables and verifier; null data when it
// cannot be read (reported).
std::unique_ptr<CBaseData> ReadUnit(const tagProjFileEntry& file, CCompileReport& report,
                                    tagUnitText* text, const tagChartContext& context) {
  // Type 0 is an instruction list and type 2 a chart; any other value is read as a ladder.
  if (file.nFileType == 0) {
    auto il = std::make_unique<CILData>();
    if (!il->OpenFile(file.strPath)) {
      report.Error(E_CMP_UNREADABLE, {file.strName, il->GetErrorText()}, file.strPath);
      return nullptr;
    }
    wxString line;
    // GetLineText returning false ends the list. The line index is the only position such a unit
    // has, so the three ladder fields are -1.
    for (int i = 0; il->GetLineText(i, line); ++i)
      text->lines.push_back({line, {i, -1, -1, -1, file.strName}, LDDOC_STANDALONE});
    text->locals = il->GetLVTList();
    text->strVerifier = il->GetPassword();
    return il;
  }
  if (file.nFileType == 2) return ReadChart(file, report, text, context);
  auto ld = std::make_unique<CLDData>();
  if (!ld->OpenFile(file.strPath)) {
    report.Error(E_CMP_UNREADABLE, {file.strName, ld->GetErrorText()}, file.strPath);
    return nullptr;
  }
  const tagLadderToIL read = g_fLadderToIL(*ld);
  const std::vector<int>& networks = ld->GetNetworks();
  auto cell = [&](int row, int column) {
    return tagSourcePlace{-1, row, column, g_fNetworkOfRow(networks, row), file.strName};
  };
  for (const tagLadderFault& fault : read.faults) {
    wxArrayString params;
    for (const wxString& p : fault.params) params.Add(p);
    report.Error(fault.strCode, params, file.strPath, cell(fault.nLDRow, fault.nLDCol));
  }
  if (!read.Ok()) return nullptr;
  for (const tagILLine& line : read.lines)
    text->lines.push_back({line.strText, cell(line.nLDRow, line.nLDCol), LDDOC_STANDALONE});
  text->locals = ld->GetLVTList();
  text->strVerifier = ld->GetPassword();
  return ld;
}
}  // namespace

// Returns with bOk false and no code when the unit cannot be read. In other failures `code` may
// still hold the lines that passed, so look at bOk before using it.
tagCompiledUnit CUnitCompiler::Compile(const tagProjFileEntry& file, int role) {
  tagCompiledUnit out;
  // The report may already hold errors of other units; only an increase counts against this one.
  const int errorsBefore = m_report.ErrorCount();
  tagUnitText text;
  std::unique_ptr<CBaseData> data = ReadUnit(file, m_report, &text, {m_center.GetHardwareQueryer(), m_center.GetGVTList()});
  if (!data) return out;
  out.strVerifier = text.strVerifier;

  // Symbols resolve through the unit's own local variables.
  CLVTList* previousLocals = m_center.GetLVTList();
  m_center.SetLVTList(text.locals);
  CUnitStructure structure(m_report, m_limits, file.strName, file.strPath);
  tagCheckResult result;
  out.code.reserve(text.lines.size());
  for (const tagSourceLine& line : text.lines) {
    if (!m_verifier.Verify(line.strText, &result, 0)) {
      for (const tagCheckMessage& message : result.messages)
        m_report.CheckerError(message, file.strPath, line.place);
      continue;
    }
    // A line can pass the check without holding an instruction. It adds no code, so positions in
    // `code` do not match line numbers.
    if (!result.HasInstruction()) continue;
    const wxString refusal = g_fInstructionRefusalCode(result.strInsName, result.nInsClass,
                                                       result.nElemKind, line.nContext, role);
    if (!refusal.empty()) {
      m_report.Error(refusal, wxArrayString(1, &result.strInsName), file.strPath, line.place);
      continue;
    }
    tagCodeInstruction ins;
    ins.nOpcode = static_cast<uint16_t>(result.dwCode);
    // The first operand of LBL and CJ is a label number and has its own encoder.
    const bool labelled = result.strInsName == "LBL" || result.strInsName == "CJ";
    // A flag rather than an early exit, so that the remaining operands of the line are still
    // checked and reported.
    bool encoded = true;
    for (int i = 0; i < result.GetOperandCount(); ++i) {
      const wxString& operand = result.strAddrList[i];
      tagCodeOperand op;
      if (result.nOperandKinds[i] == OPERAND_SUBPROGRAM) {
        op.nTag = CODE_SUBPROGRAM;
        if (m_subprograms) {
          // The keys are upper case, so "Lamp" is looked up as "LAMP".
          const auto it = m_subprograms->find(operand.Upper());
          if (it == m_subprograms->end()) {
            m_report.Error(E_CMP_NO_SUBPROGRAM, {file.strName, operand}, file.strPath, line.place);
            encoded = false;
            continue;
          }
          op.nNumber = it->second;
          // Not made unique: a subprogram called twice appears twice.
          out.calls.push_back(it->second);
        }
      } else if (!(labelled && i == 0 ? g_fEncodeLabel(operand, &op)
                                      : g_fEncodeOperand(operand, &op))) {
        m_report.Error(E_CMP_NOT_ENCODABLE, {file.strName, operand}, file.strPath, line.place);
        encoded = false;
        continue;
      }
      ins.operands.push_back(std::move(op));
    }
    if (!encoded) continue;
    // Must come before the push_back, which moves the operands out of `ins`.
    structure.Line(result.strInsName, ins, line.place);
    out.code.push_back(std::move(ins));
  }
  structure.End();
  // text.locals belongs to `data`, which is destroyed on return, so the former table has to be
  // back in place by then.
  m_center.SetLVTList(previousLocals);
  out.bOk = m_report.ErrorCount() == errorsBefore;
  return out;
}
