// Text program data: lines of text and the markers (bookmarks, error marks)
// that the editors keep on them. Base of the IL program and the data block.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/datamodel/BaseData.h"

class CTextBaseData : public CBaseData {
 public:
  // The lines joined with "\n".
  wxString GetText() const;
  // Splits at "\n" ("\r\n" and a lone "\r" count as line ends too).
  void SetText(const wxString& text);

  int GetLineCount() const { return static_cast<int>(m_lines.size()); }

  int MarkerCount() const { return static_cast<int>(m_markers.size()); }
  // False for an index outside the list.
  bool GetMarker(int index, int* row, int* type) const;
  void AddMarker(int row, int type);
  void CleanMarker() { m_markers.clear(); }

 protected:
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override;

  std::vector<wxString> m_lines;

 private:
  struct Marker {
    int row;
    int type;
  };
  std::vector<Marker> m_markers;
};
