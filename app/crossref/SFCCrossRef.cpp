/*
 * Rebuilds the cross-reference entries of one chart unit. The unit's old entries are deleted
 * first, then one pass over the element map adds chart entries here and hands embedded ladders to
 * the ladder builder, so a second run does not pile up duplicates.
 */
#include "app/crossref/SFCCrossRef.h"

#include <memory>

#include "app/crossref/LDCrossRef.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace {
// An entry of the chart itself: no ladder cell, no context.
void AddChartEntry(CCrossRefData& data, const wxString& fileName, const wxString& address,
                   const CSFCElemBase& element) {
  auto info = std::make_unique<CCrossRefInfo>();
  info->SetFileName(fileName);
  info->SetElemName(address);
  // -1 in both ladder coordinates marks an entry without a ladder cell; the chart cell goes into
  // the separate SFC pair.
  info->m_nRow = -1;
  info->m_nCol = -1;
  info->m_nSFCRow = element.GetRow();
  info->m_nSFCCol = element.GetCol();
  data.Add(std::move(info));
}
}  // namespace

void g_fAddSFCToCrossRef(CSFCData* chart, const wxString& fileName, CCrossRefData* data,
                         ICompileExecuter* verifier, const CGVTList* globals) {
  if (!chart || !data) return;
  // Remembered because it decides both the switch to address form and the way back at the end.
  const bool switched = chart->IsShowSymbol() && globals;
  if (switched) chart->SetAddressingWay(0, globals);

  data->DelFromCrossRefTbl(fileName);
  for (const auto& [key, element] : *chart->GetSFCMap()) {
    const wxString address = element->GetSoftAddr(true, chart->GetLVTList());
    if (element->HasInnerLAD()) {
      // A step gets an entry of its own besides those of its ladder; other elements with a ladder
      // are listed through the ladder alone.
      if (element->IsStep()) AddChartEntry(*data, fileName, address, *element);
      g_fAddLDToCrossRef(element->GetLDData(), fileName, data,
                         tagCrossRefChartElem{address, element->GetRow(), element->GetCol()}, verifier,
                         globals);
    } else if (element->IsJumpOrReset()) {
      AddChartEntry(*data, fileName, address, *element);
    }
  }

  if (switched) chart->SetAddressingWay(1, globals);
}
