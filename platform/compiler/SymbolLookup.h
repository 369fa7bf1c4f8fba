// Variable names of a program line: "#name" is a local variable of the
// program, any other name a global one. Addresses map back to the local
// name first, then the global one.
#pragma once
#include <wx/string.h>

class CGVTList;
class CLVTList;

class CSymbolLookup {
 public:
  CSymbolLookup(const CGVTList* globals, const CLVTList* locals)
      : m_globals(globals), m_locals(locals) {}

  bool IsKnownName(const wxString& name) const;
  // The address of a variable name; false for unknown names.
  bool AddressOf(const wxString& name, wxString* address) const;
  // The variable name of an address ("#name" for locals), or the address itself.
  wxString NameOf(const wxString& address) const;
  void NameOf(const wxString& address, wxString* name) const;

 private:
  const CGVTList* m_globals;
  const CLVTList* m_locals;
};
