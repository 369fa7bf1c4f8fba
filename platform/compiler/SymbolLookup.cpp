/*
 * Resolves variable names to addresses and back, where a leading "#" selects the program's local
 * table and anything else the global one. A null table simply knows no names, and a name whose
 * address is empty counts as unknown.
 */
#include "platform/compiler/SymbolLookup.h"

#include "platform/datamodel/tables/GVTList.h"
#include "platform/datamodel/tables/LVTList.h"

bool CSymbolLookup::IsKnownName(const wxString& name) const {
  wxString address;
  return AddressOf(name, &address);
}

bool CSymbolLookup::AddressOf(const wxString& name, wxString* address) const {
  if (!name.empty() && name[0] == '#') {
    int dataType = 0;
    return m_locals && m_locals->FindAddressByName(name.Mid(1), address, &dataType) &&
           !address->empty();
  }
  return m_globals && m_globals->FindAddressByName(name, address) && !address->empty();
}

wxString CSymbolLookup::NameOf(const wxString& address) const {
  wxString name;
  NameOf(address, &name);
  return name;
}

void CSymbolLookup::NameOf(const wxString& address, wxString* name) const {
  if (m_locals) {
    for (int i = 0; i < m_locals->GetSize(); ++i) {
      const CLVTItem* item = m_locals->GetAt(i);
      // Compares without regard to case, and passes over an unnamed row so that the address is not
      // shown as a bare "#".
      if (!item->GetValueName().empty() && item->GetAddress().IsSameAs(address, false)) {
        *name = L"#" + item->GetValueName();
        return;
      }
    }
  }
  if (m_globals && m_globals->FindNameByAddress(address, name) && !name->empty()) return;
  *name = address;
}
