/*
 * Goes through a ladder's elements and adds their cross-reference entries, each placed at the
 * element's cell. An element is first rechecked, which may rebuild its operand list, and then
 * listed from its text or from that list. The ladder is put into address form around the loop if
 * it was showing symbols and globals are given.
 */
#include "app/crossref/LDCrossRef.h"

#include <memory>

#include "app/crossref/LDCheckRecord.h"
#include "app/docbase/MDIDocBase.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {

// The context of the kinds listed by their own text; null for the others.
const char* SymbolOf(CLDElement::EnumElemType kind) {
  switch (kind) {
    case CLDElement::ELEM_NO_CONTACT: return "-| |-";
    case CLDElement::ELEM_NC_CONTACT: return "-|/|-";
    case CLDElement::ELEM_COIL: return "-( )-";
    case CLDElement::ELEM_STEP: return "<STL>";
    default: return nullptr;
  }
}

// Builds the entries of one ladder and stamps each with the chart element, if there is one. It
// holds references to all three arguments, so they must outlive it.
class CEntryAdder {
 public:
  CEntryAdder(CCrossRefData& data, const wxString& fileName,
              const std::optional<tagCrossRefChartElem>& chartElem)
      : m_data(data), m_fileName(fileName), m_chartElem(chartElem) {}

  void Add(const wxString& element, const wxString& context, const CLDElement& at) {
    auto info = std::make_unique<CCrossRefInfo>();
    info->SetFileName(m_fileName);
    info->SetElemName(element);
    info->SetConText(context);
    info->m_nRow = at.GetRow();
    info->m_nCol = at.GetCol();
    if (m_chartElem) {
      info->SetSFCName(m_chartElem->strAddress);
      info->m_nSFCRow = m_chartElem->nRow;
      info->m_nSFCCol = m_chartElem->nCol;
    }
    m_data.Add(std::move(info));
  }

 private:
  CCrossRefData& m_data;
  const wxString& m_fileName;
  const std::optional<tagCrossRefChartElem>& m_chartElem;
};

// Only boxes and comparisons are listed by their operand list (the other
// kinds by their text), so only theirs is renewed: checking every element
// was most of the time a save of a long program took.
void Recheck(CLDElement& element, ICompileExecuter* verifier, tagCheckResult& result) {
  // Without a verifier, or for a kind not listed by operands, the element stays as it is.
  if (!verifier || !CLDElement::IsWideKind(element.GetType())) return;
  const wxString line = element.GetWholeInstruction();
  if (line.empty() || !verifier->Verify(line, &result, 0) || !result.HasInstruction()) return;
  // This changes the ladder itself, not a copy: the rebuilt list remains in the element after the
  // listing.
  element.RecreateAddrList(g_fMakeLDCheckRecord(result));
}

void AddElement(const CLDElement& element, CEntryAdder& adder) {
  if (const char* symbol = SymbolOf(element.GetType())) {
    adder.Add(element.GetText(), symbol, element);
    return;
  }
  if (!CLDElement::IsWideKind(element.GetType())) return;
  const wxString& text = element.GetText();
  const int blank = text.Find(' ');
  // The text up to the first blank serves as context. Text with no blank, or with one at the
  // start, has no mnemonic, and the element is skipped.
  if (blank <= 0) return;
  const wxString mnemonic = text.Left(blank);
  for (const tagLDWatchedOperand& operand : element.GetAddrList())
    if (g_fIsCrossRefOperand(operand.strAddress)) adder.Add(operand.strAddress, mnemonic, element);
}

}  // namespace

void g_fAddLDToCrossRef(CLDData* ladder, const wxString& fileName, CCrossRefData* data,
                        const std::optional<tagCrossRefChartElem>& chartElem,
                        ICompileExecuter* verifier, const CGVTList* globals) {
  if (!ladder || !data) return;

  const bool switched = ladder->GetAddressWay() == 1 && globals;
  if (switched) ladder->SetAddressingWay(0, globals);

  // Embedded ladders of one chart share its file name, so deleting here for each would wipe the
  // entries of those listed before.
  if (!chartElem) data->DelFromCrossRefTbl(fileName);
  CEntryAdder adder(*data, fileName, chartElem);
  tagCheckResult result;
  for (const auto& [key, element] : ladder->GetElemMap()) {
    if (!element) continue;
    // Has to precede AddElement, which reads the operand list renewed here, and to follow the
    // switch above, so that the instruction is checked in address form.
    Recheck(*element, verifier, result);
    AddElement(*element, adder);
  }

  // Reached from every path after the switch, since the loop only skips elements and never
  // returns.
  if (switched) ladder->SetAddressingWay(1, globals);
}
