// The ladder's side of the clip stream ("LD Clip Format"). The stream comes
// from outside the program, so it is read strictly before anything is kept.
#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/ladder/LDData.h"

// Writes the rectangle, the element count and the elements in key order, the order GetFromBuffer
// insists on. Returns the number written; an inverted rectangle yields a count of 0.
uint32_t CLDData::PutIntoBuffer(CDataArchive& ar, int firstRow, int lastRow, int firstCol,
                                int lastCol) const {
  std::vector<SmartPtr<CLDElement>> picked;
  if (firstRow <= lastRow && firstCol <= lastCol) {
    const auto from = m_elements.lower_bound(CLDElement::MakeKey(firstRow, firstCol));
    const auto to = m_elements.upper_bound(CLDElement::MakeKey(lastRow, lastCol));
    for (auto it = from; it != to; ++it) {
      const CLDElement& e = *it->second;
      // The key range runs row by row, so it also takes in cells beside the rectangle. For rows 2
      // to 4 and columns 3 to 5 it includes row 3, column 1.
      if (e.GetCol() < firstCol || e.GetCol() > lastCol) continue;
      // A vertical line in the last row leads to a row outside the clip, so it is left out.
      if (e.GetRow() == lastRow && e.GetType() == CLDElement::ELEM_VLINE) continue;
      picked.push_back(it->second);
    }
  }
  ar.WriteInt32(firstRow);
  ar.WriteInt32(lastRow);
  ar.WriteInt32(firstCol);
  ar.WriteInt32(lastCol);
  ar.WriteCount(static_cast<uint32_t>(picked.size()));
  for (const SmartPtr<CLDElement>& e : picked) {
    if (e->GetRow() == lastRow && e->HasDownLink()) {
      // The link down is removed from a copy, because the picked pointer shares the element with
      // the program itself.
      SmartPtr<CLDElement> copy = CreateCorrespondElem(e->GetType());
      *copy = *e;
      copy->ClearV();
      g_fWriteLDElement(ar, *copy);
    } else {
      g_fWriteLDElement(ar, *e);
    }
  }
  return static_cast<uint32_t>(picked.size());
}

// Reads into a local clip and replaces the caller's only after the stream has proved complete, so
// a refused stream leaves `clip` untouched.
bool CLDData::GetFromBuffer(CDataArchive& ar, tagLDClip& clip, wxString* why) {
  try {
    tagLDClip read;
    read.nFirstRow = ar.ReadInt32();
    read.nLastRow = ar.ReadInt32();
    read.nFirstCol = ar.ReadInt32();
    read.nLastCol = ar.ReadInt32();
    if (read.nFirstRow < nMinRow || read.nFirstRow > read.nLastRow || read.nLastRow > kMaxRow ||
        read.nFirstCol < nMinCol || read.nFirstCol > read.nLastCol || read.nLastCol > nMaxCol)
      throw CArchiveException("clip rectangle outside the grid");
    const uint32_t count = ar.ReadCount(4 + CLDElement::kMinStreamBytes);
    int32_t lastKey = -1;
    int lastRow = -1;
    int lastEnd = -1;
    for (uint32_t i = 0; i < count; ++i) {
      SmartPtr<CLDElement> e = g_fReadLDElement(ar);
      if (e->GetRow() < read.nFirstRow || e->GetRow() > read.nLastRow || e->GetCol() < read.nFirstCol ||
          e->GetCol() > read.nLastCol)
        throw CArchiveException("clip element outside its rectangle");
      // Keys must rise strictly, which also rules out duplicates. An element may span several
      // columns: after one covering columns 3 to 5, the next in that row must start at 6 or later.
      if (e->GetKey() <= lastKey || (e->GetRow() == lastRow && e->GetCol() <= lastEnd))
        throw CArchiveException("clip elements out of order or overlapping");
      lastKey = e->GetKey();
      lastRow = e->GetRow();
      lastEnd = e->GetLastCol();
      read.elements.push_back(std::move(e));
    }
    ar.ExpectEnd();
    clip = std::move(read);
    return true;
  } catch (const CArchiveException& e) {
    if (why) *why = wxString::FromUTF8(e.what());
    return false;
  }
}
