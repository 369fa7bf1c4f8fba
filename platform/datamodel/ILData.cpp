#include "platform/datamodel/ILData.h"

#include <atomic>

namespace {
std::atomic<ILAddressConverter> g_converter{nullptr};
}

void CILData::SetAddressConverter(ILAddressConverter converter) { g_converter = converter; }

bool CILData::GetLineText(int index, wxString& line) const {
  if (index < 0 || index >= GetLineCount()) return false;
  line = m_lines[index];
  return true;
}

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
  const uint8_t way = ar.ReadUInt8();
  if (way > 1) throw CArchiveException("unknown addressing way");
  CLVTList locals;
  locals.Serialize(ar);
  m_addressWay = way;
  m_locals = locals;
}
