// One wizard plug-in opened for one call: only an allowed name, only from
// the given folder, and only when the identity it declares is a wizard's
// and matches its file name. Closed when this object goes.
#pragma once
#include <wx/string.h>

#include "platform/datamodel/wizard/WizardPlugin.h"

class CWizardLibrary {
 public:
  CWizardLibrary() = default;
  ~CWizardLibrary() { Close(); }
  CWizardLibrary(const CWizardLibrary&) = delete;
  CWizardLibrary& operator=(const CWizardLibrary&) = delete;

  // Opens "<folder>/<internalName>.so"; false (and nothing open) when the
  // name is not allowed, the file is missing or cannot be loaded, or its
  // identity differs in any letter.
  bool Open(const wxString& folder, const wxString& internalName);
  void Close();
  bool IsOpen() const { return m_handle != nullptr; }

  // An exported entry, or null.
  void* Symbol(const char* name) const;
  template <typename Fn>
  Fn Entry(const char* name) const {
    return reinterpret_cast<Fn>(Symbol(name));
  }

 private:
  void* m_handle = nullptr;
};
