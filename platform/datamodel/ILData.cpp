/*
 * Gives an IL unit its line access, addressing way, storage and text search on top of the base
 * class, which serializes and clears the lines. The converter is one process-wide atomic pointer
 * shared by all units and is loaded anew for each conversion. Search hits go to the error centre
 * as plain lines, so the search leaves the unit unchanged.
 */
#include "platform/datamodel/ILData.h"

#include <wx/filename.h>

#include <atomic>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {
std::atomic<ILAddressConverter> g_converter{nullptr};
}

void CILData::SetAddressConverter(ILAddressConverter converter) { g_converter = converter; }

bool CILData::GetLineText(int index, wxString& line) const {
  if (index < 0 || index >= GetLineCount()) return false;
  line = m_lines[index];
  return true;
}

// Any non-zero way counts as 1. The way is recorded only after the converter has succeeded, so a
// refused conversion or a missing converter keeps the old one.
bool CILData::SetAddressWay(int way, const CGVTList* globals, bool convert) {
  way = way ? 1 : 0;
  if (convert && globals) {
    const ILAddressConverter converter = g_converter.load();
    if (!converter || !converter(*this, way, globals)) return false;
  }
  m_addressWay = way;
  return true;
}

void CILData::ClearContent() {
  CTextBaseData::ClearContent();
  m_addressWay = 0;
  m_locals.ReleaseAll();
}

void CILData::SerializeContent(CDataArchive& ar, uint16_t version) {
  CTextBaseData::SerializeContent(ar, version);
  if (ar.IsStoring()) {
    ar.WriteUInt8(static_cast<uint8_t>(m_addressWay));
    m_locals.Serialize(ar);
    return;
  }
  // Way and table are read into temporaries, so an unknown way leaves both members as they were;
  // the base content has already been read by then.
  const uint8_t way = ar.ReadUInt8();
  if (way > 1) throw CArchiveException("unknown addressing way");
  CLVTList locals;
  locals.Serialize(ar);
  m_addressWay = way;
  m_locals = locals;
}

namespace {
bool IsWordChar(wxUniChar c) { return wxIsalnum(c) || c == '_' || c == '.' || c == '#'; }

// True when `line` holds `text`; a whole word has no word character beside it.
bool LineHolds(const wxString& line, const wxString& text, bool matchCase, bool wholeWord) {
  const wxString haystack = matchCase ? line : line.Upper();
  const wxString needle = matchCase ? text : text.Upper();
  for (size_t at = haystack.find(needle); at != wxString::npos; at = haystack.find(needle, at + 1)) {
    if (!wholeWord) return true;
    const size_t end = at + needle.length();
    // Whole word "X1" in "LD X10" matches at 3, but the "0" at 5 is a word character, so the
    // search goes on from 4.
    if ((at == 0 || !IsWordChar(haystack[at - 1])) && (end >= haystack.length() || !IsWordChar(haystack[end])))
      return true;
  }
  return false;
}
}  // namespace

int CILData::FindInProg(const wxString& filePath, const wxString& text, bool matchCase, bool wholeWord) const {
  // An empty text would otherwise match every line.
  if (text.empty()) return 0;
  const wxString fileName = wxFileName(filePath).GetFullName();
  int found = 0;
  for (size_t i = 0; i < m_lines.size(); ++i) {
    if (!LineHolds(m_lines[i], text, matchCase, wholeWord)) continue;
    tagErrorMessage line;
    line.nPage = PAGE_FIND;
    line.strFilePath = filePath;
    line.nLocateKind = 3;
    line.nLine = static_cast<int>(i);
    line.strText = fileName + ": " + wxString::Format(g_fLocalText("line %d", "第%d行"), static_cast<int>(i) + 1) +
                   ": " + wxString(m_lines[i]).Trim(false).Trim(true);
    CErrorCenter::AddMessage(line);
    ++found;
  }
  return found;
}
