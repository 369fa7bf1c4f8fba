/*
 * Keeps a chart as a map of elements ordered by cell key, together with its local variables and
 * its addressing way, and answers questions about the whole chart by walking that map. Texts may
 * be symbols or addresses, so lookups by number or name resolve them through the global or local
 * tables before comparing. Searching and conversion go on into the ladder an element owns. Loading
 * depends on the key order that saving produces, and the chart is replaced after all of it has
 * been read.
 */
#include "platform/datamodel/sfc/SFCData.h"

#include <wx/filename.h>

#include <set>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {
constexpr int kLastInitialStep = 19;
// Upper end for step numbers and for LAD block numbers alike.
constexpr int kHighestStepNumber = 65535;

// A text in address form: a symbol of the global list becomes its address.
wxString AddressOf(const wxString& text, const CGVTList* globals) {
  wxString address;
  if (globals && globals->FindAddressByName(text, &address)) return address;
  return text;
}

// Both ends are included: with 0, 1 and 3 used, the range 0 to 19 gives 2. A full range gives -1.
int LowestFree(const std::set<long>& used, long from, long to) {
  for (long n = from; n <= to; ++n)
    if (!used.count(n)) return static_cast<int>(n);
  return -1;
}
}  // namespace

bool CSFCData::SetAddressingWay(int way, const CGVTList* globals) {
  m_addressWay = way ? 1 : 0;
  bool changed = false;
  // The loop must not stop at the first change, because the remaining elements need converting
  // too.
  for (const auto& [key, element] : m_elements)
    if (element->SetAddressingWay(m_addressWay, globals)) changed = true;
  return changed;
}

SmartPtr<CSFCElemBase> CSFCData::GetLeftElem(const SmartPtr<CSFCElemBase>& element) const {
  // The edge is left to the map's lookup, which is asked for column -1 when the element stands in
  // column 0.
  return element ? m_elements.At(element->GetRow(), element->GetCol() - 1) : nullptr;
}

SmartPtr<CSFCElemBase> CSFCData::GetUpElem(const SmartPtr<CSFCElemBase>& element) const {
  return element ? m_elements.At(element->GetRow() - 1, element->GetCol()) : nullptr;
}

SmartPtr<CSFCElemBase> CSFCData::GetDownElem(const SmartPtr<CSFCElemBase>& element) const {
  return element ? m_elements.At(element->GetRow() + 1, element->GetCol()) : nullptr;
}

int CSFCData::GetFirstUnuseID(int kind, const CGVTList* globals) const {
  std::set<long> used;
  for (const auto& [key, element] : m_elements) {
    const wxString text = element->GetSoftAddr(false, nullptr);
    if (kind == 2) {
      unsigned long n = 0;
      // The prefix counts in any case and the rest by its number, so "lad07" takes 7, while a bare
      // "LAD" takes none.
      if (element->GetType() == SFC_ELEM_LADDER_BLOCK && text.Upper().StartsWith("LAD") &&
          text.length() > 3 && text.Mid(3).ToULong(&n))
        used.insert(static_cast<long>(n));
    } else if (element->IsStep()) {
      // A step shown as a symbol has to become its address before its number can be read. Text
      // that still is no step address gives -1 and occupies nothing.
      const long number = CSFCElemBase::GetStepNumber(AddressOf(text, globals));
      if (number >= 0) used.insert(number);
    }
  }
  // With S0, S20 and S21 on the chart, kind 0 gives 1 and kind 1 gives 22.
  switch (kind) {
    case 0: return LowestFree(used, 0, kLastInitialStep);
    case 1: return LowestFree(used, kLastInitialStep + 1, kHighestStepNumber);
    case 2: return LowestFree(used, 0, kHighestStepNumber);
    default: return -1;
  }
}

SmartPtr<CSFCElemBase> CSFCData::GetFirstBlockbyName(const wxString& text) const {
  // Otherwise an element without text would match an empty name.
  if (text.empty()) return nullptr;
  for (const auto& [key, element] : m_elements) {
    if (!element->IsStep() && element->GetType() != SFC_ELEM_LADDER_BLOCK) continue;
    // The shown text is tried first, then its resolved address, so a step shown by a symbol for
    // S20 is found under either.
    if (element->GetSoftAddr(false, nullptr).IsSameAs(text, false) ||
        element->GetSoftAddr(true, &m_locals).IsSameAs(text, false))
      return element;
  }
  return nullptr;
}

int CSFCData::FindInProg(const wxString& filePath, const wxString& text, bool matchCase,
                         bool wholeWord) const {
  const wxString fileName = wxFileName(filePath).GetFullName();
  int found = 0;
  // Rows and columns are stored from 0 for locating but printed from 1. For a match in the
  // element's own text the ladder position is -1.
  auto report = [&](const CSFCElemBase& element, int kind, int ldRow, int ldCol, const wxString& shown) {
    tagErrorMessage line;
    line.nPage = PAGE_FIND;
    line.strFilePath = filePath;
    line.nLocateKind = kind;
    line.nSFCRow = element.GetRow();
    line.nSFCCol = element.GetCol();
    line.nLDRow = ldRow;
    line.nLDCol = ldCol;
    const wxString where =
        kind == 1 ? wxString::Format(g_fLocalText("row %d, column %d", "第%d行，第%d列"),
                                     element.GetRow() + 1, element.GetCol() + 1)
                  : wxString::Format(g_fLocalText("%s, ladder row %d, column %d", "%s，梯形图第%d行，第%d列"),
                                     element.GetSoftAddr(false, nullptr), ldRow + 1, ldCol + 1);
    line.strText = fileName + ": " + where + ": " + shown;
    CErrorCenter::AddMessage(line);
    ++found;
  };
  for (const auto& [key, element] : m_elements) {
    if (element->GetType() == SFC_ELEM_LINE) continue;
    if (element->DoFind(text, matchCase, wholeWord))
      report(*element, 1, -1, -1, element->GetSoftAddr(false, nullptr));
    // The ladder is searched whether or not the element's own text matched, so one element can add
    // several lines.
    if (const CLDData* ladder = element->GetLDData())
      for (const auto& [cell, ld] : ladder->GetElemMap())
        if (ld->DoFind(text, matchCase, wholeWord))
          report(*element, 2, ld->GetRow(), ld->GetCol(),
                 ld->GetType() == CLDElement::ELEM_BLOCK_COMMENT ? ld->GetText() : ld->GetWholeInstruction());
  }
  return found;
}

bool CSFCData::SameChart(const CSFCData& other) const {
  if (m_addressWay != other.m_addressWay || !(m_locals == other.m_locals) ||
      m_elements.GetCount() != other.m_elements.GetCount())
    return false;
  // The counts are equal at this point, so testing one iterator for the end is enough. Both maps
  // run in key order, which pairs the elements cell by cell.
  for (auto a = m_elements.begin(), b = other.m_elements.begin(); a != m_elements.end(); ++a, ++b)
    if (a->first != b->first || !a->second->SameContent(*b->second)) return false;
  return true;
}

void CSFCData::ClearContent() {
  m_elements.RemoveAll();
  m_locals.ReleaseAll();
  m_addressWay = 0;
}

void CSFCData::SerializeContent(CDataArchive& ar, uint16_t version) {
  if (ar.IsStoring()) {
    ar.WriteUInt8(static_cast<uint8_t>(m_addressWay));
    m_locals.Serialize(ar);
    ar.WriteCount(static_cast<uint32_t>(m_elements.GetCount()));
    for (const auto& [key, element] : m_elements) element->Write(ar);
    return;
  }
  // Version 1.0 is the empty file a new unit starts as.
  if (version == 0x0100) return;
  const uint8_t way = ar.ReadUInt8();
  if (way > 1) throw CArchiveException("unknown addressing way");
  // Content is read into local objects and put into the members at the end, so an exception on
  // damaged data leaves the chart as it was.
  CLVTList locals;
  locals.Serialize(ar);
  const uint32_t count = ar.ReadCount(CSFCElemBase::kMinRecordBytes);
  CSFCElemMap elements;
  // Starting at -1 lets key 0 pass as the first one, and 64 bits hold any unsigned 32-bit key
  // without a change of sign.
  int64_t lastKey = -1;
  for (uint32_t i = 0; i < count; ++i) {
    SmartPtr<CSFCElemBase> element = CSFCElemBase::Read(ar);
    const uint32_t key = element->GetItemKey(CSFCElemBase::m_lMaxCols);
    // Written in key order: anything else is a second element on a cell.
    if (static_cast<int64_t>(key) <= lastKey) throw CArchiveException("chart elements out of order or on one cell");
    lastKey = key;
    elements.SetAt(key, element);
  }
  m_addressWay = way;
  m_locals = locals;
  // The former elements are released with the local map.
  std::swap(m_elements, elements);
}
