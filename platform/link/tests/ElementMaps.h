// Element maps as the editors hand them to the link: keyed by the data
// type's character and the name (tests and benchmarks).
#pragma once
#include <initializer_list>

#include "platform/datamodel/SoftAddr.h"

inline tagSoftAddr g_fTestElement(const wxString& name, int type, const wxString& value = wxString()) {
  tagSoftAddr e;
  e.strElemName = name;
  e.nDataType = type;
  e.strValue = value;
  return e;
}

// A new map; the write, force and unforce calls take it over.
inline CSoftAddrMap* g_fNewElementMap(std::initializer_list<tagSoftAddr> elements) {
  auto* map = new CSoftAddrMap;
  for (const tagSoftAddr& e : elements) map->SetAt(wxString(wxUniChar(e.nDataType)) + e.strElemName, e);
  return map;
}
