/*
 * Holds a program text as separate lines plus a list of markers, and converts between that form, a
 * single string and the archive. SetText replaces the lines but leaves the markers as they are, so
 * a caller that changes the text decides what happens to them. Loading builds both lists aside and
 * swaps them in at the end.
 */
#include "platform/datamodel/TextBaseData.h"

wxString CTextBaseData::GetText() const {
  wxString text;
  std::size_t length = 0;
  // One extra character per line makes room for the line breaks, so the appends below need not
  // grow the string.
  for (const wxString& line : m_lines) length += line.length() + 1;
  text.reserve(length);
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    if (i) text += '\n';
    text += m_lines[i];
  }
  return text;
}

void CTextBaseData::SetText(const wxString& text) {
  m_lines.clear();
  // Empty text gives no lines at all, not one empty line.
  if (text.empty()) return;
  wxString line;
  for (auto it = text.begin(); it != text.end(); ++it) {
    const wxUniChar c = *it;
    if (c == '\r' || c == '\n') {
      m_lines.push_back(line);
      line.clear();
      if (c == '\r') {
        auto next = it;
        ++next;
        // Moves onto the "\n" of a "\r\n" pair, which the loop then steps past; otherwise the pair
        // would count as two line ends.
        if (next != text.end() && *next == '\n') it = next;
      }
    } else {
      line += c;
    }
  }
  // The rest after the last break is a line even when empty: "a\n" gives "a" and "", which GetText
  // joins back to "a\n".
  m_lines.push_back(line);
}

bool CTextBaseData::GetMarker(int index, int* row, int* type) const {
  if (index < 0 || index >= MarkerCount()) return false;
  if (row) *row = m_markers[index].row;
  if (type) *type = m_markers[index].type;
  return true;
}

void CTextBaseData::AddMarker(int row, int type) { m_markers.push_back({row, type}); }

void CTextBaseData::ClearContent() {
  m_lines.clear();
  m_markers.clear();
}

void CTextBaseData::SerializeContent(CDataArchive& ar, uint16_t /*version*/) {
  if (ar.IsStoring()) {
    ar.WriteUInt32(static_cast<uint32_t>(m_lines.size()));
    for (const wxString& line : m_lines) ar.WriteString(line);
    ar.WriteUInt32(static_cast<uint32_t>(m_markers.size()));
    for (const Marker& m : m_markers) {
      ar.WriteInt32(m.row);
      ar.WriteInt32(m.type);
    }
    return;
  }
  const uint32_t lineCount = ar.ReadUInt32();
  if (lineCount > ar.Remaining()) throw CArchiveException("line count larger than the data");
  std::vector<wxString> lines;
  lines.reserve(lineCount);
  for (uint32_t i = 0; i < lineCount; ++i) lines.push_back(ar.ReadString());
  const uint32_t markerCount = ar.ReadUInt32();
  // A marker takes two 4-byte integers. Dividing the remaining size, rather than multiplying the
  // count, avoids overflow.
  if (markerCount > ar.Remaining() / 8) throw CArchiveException("marker count larger than the data");
  std::vector<Marker> markers;
  markers.reserve(markerCount);
  for (uint32_t i = 0; i < markerCount; ++i) {
    const int32_t row = ar.ReadInt32();
    const int32_t type = ar.ReadInt32();
    if (row < 0) throw CArchiveException("marker on a negative line");
    markers.push_back({row, type});
  }
  // Reached when the whole content was read, so an exception above leaves the old lines and
  // markers in place.
  m_lines = std::move(lines);
  m_markers = std::move(markers);
}
