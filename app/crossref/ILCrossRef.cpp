/*
 * Walks an instruction list line by line and stores one entry per element operand. The verifier's
 * reading of a line is preferred, with splitting at spaces as the fallback, and both feed the same
 * adder. The program may be switched to address form for the walk, so every path after the switch
 * has to reach the switch back at the end.
 */
#include "app/crossref/ILCrossRef.h"

#include <memory>

#include "app/docbase/MDIDocBase.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/crossref/CrossRefData.h"

namespace {

// Filters operands and builds their entries. It keeps references, so the data and the file name
// must outlive it.
class CILEntryAdder {
 public:
  CILEntryAdder(CCrossRefData& data, const wxString& fileName) : m_data(data), m_fileName(fileName) {}
  // Constants and anything else that names no element are left out.
  void Add(const wxString& element, const wxString& mnemonic, int line, int position) {
    if (!g_fIsCrossRefOperand(element)) return;
    auto info = std::make_unique<CCrossRefInfo>();
    info->SetFileName(m_fileName);
    info->SetElemName(wxString(element).Trim(true).Trim(false));
    info->SetConText(mnemonic);
    info->m_nRow = line;
    info->m_nCol = position;
    m_data.Add(std::move(info));
  }

 private:
  CCrossRefData& m_data;
  const wxString& m_fileName;
};

bool IsBlank(wxUniChar c) { return c == ' ' || c == '\t'; }

// The space-separated reading: the mnemonic ends at the first space, which
// must not open the line; operands follow, separated by spaces, up to a
// "//" comment. Each operand's position is where it stands, so an operand
// written twice gets two positions.
void AddSplitAtSpaces(const wxString& line, int index, CILEntryAdder& adder) {
  // "LD X0 // a" has its space at 2, giving mnemonic "LD" and operand "X0" at position 3; the
  // comment at 6 then ends the line. A line without a space (-1) or opening with one (0) yields
  // nothing.
  const int space = line.Find(' ');
  if (space <= 0) return;
  const wxString mnemonic = line.Left(space);
  size_t pos = space + 1;
  const size_t length = line.length();
  while (true) {
    while (pos < length && IsBlank(line[pos])) ++pos;
    // A comment is recognized only where an operand would start; "X0//a" is read as one operand.
    if (pos >= length || line.compare(pos, 2, "//") == 0) return;
    const size_t end = line.find(' ', pos);
    const wxString operand = line.substr(pos, end == wxString::npos ? wxString::npos : end - pos);
    adder.Add(operand, mnemonic, index, static_cast<int>(pos));
    if (end == wxString::npos) return;
    pos = end + 1;
  }
}

}  // namespace

void g_fAddILToCrossRef(CILData* program, const wxString& fileName, CCrossRefData* data,
                        ICompileExecuter* verifier, const CGVTList* globals) {
  if (!program || !data) return;
  // Must come before the deletion below, or a library unit would lose its entries.
  if (fileName.Upper().EndsWith(".LIB")) return;

  const bool showsSymbols = program->GetAddressWay() == 1;
  // Remembers whether the switch really took place, so that only then is it undone.
  const bool switched = showsSymbols && globals && program->SetAddressWay(0, globals, true);

  data->DelFromCrossRefTbl(fileName);
  CILEntryAdder adder(*data, fileName);
  tagCheckResult result;
  wxString line;
  // `i` counts comment lines too, so stored rows match the program's own line numbers.
  for (int i = 0; program->GetLineText(i, line); ++i) {
    if (line.StartsWith("//")) continue;
    if (verifier && verifier->Verify(line, &result, 0) && result.HasInstruction()) {
      for (int k = 0; k < result.GetOperandCount(); ++k) {
        if (result.nOperandKinds[k] != OPERAND_ELEMENT) continue;
        adder.Add(result.strAddrList[k], result.strInsName, i, result.nOperandPositions[k]);
      }
      // An accepted line is finished even if it had no element operand; splitting it as well would
      // list operands twice.
      continue;
    }
    AddSplitAtSpaces(line, i, adder);
  }

  if (switched) program->SetAddressWay(1, globals, true);
}
