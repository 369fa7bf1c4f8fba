/*
 * Loads one wizard plug-in and looks up its entries. Open tests name and file before loading, then
 * compares the exported identity, and keeps the handle only if all of it matches.
 */
#include "app/wizardhost/WizardLibrary.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>

#include "app/wizardhost/BuildInstruction.h"

bool CWizardLibrary::Open(const wxString& folder, const wxString& internalName) {
  // Opening again releases the previous plug-in, so entries taken from it must no longer be
  // called.
  Close();
  bool allowed = false;
  for (const wxString& name : CBuildInstruction::AllowedWizards())
    if (name == internalName) allowed = true;
  if (!allowed || folder.empty()) return false;
  const std::filesystem::path file =
      std::filesystem::path(folder.utf8_string()) / (internalName.utf8_string() + ".so");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  // RTLD_NOW makes an unresolved function fail here and not at a later call.
  m_handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) return false;
  const auto* identity = static_cast<const tagWizardIdentity*>(Symbol(kWizardIdentitySymbol));
  const bool matches = identity && identity->CompanyName && identity->Comments &&
                       identity->InternalName &&
                       std::strcmp(identity->CompanyName, kWizardCompanyName) == 0 &&
                       std::strcmp(identity->Comments, kWizardComments) == 0 &&
                       internalName == identity->InternalName;
  if (!matches) Close();
  return matches;
}

void CWizardLibrary::Close() {
  if (m_handle) dlclose(m_handle);
  // Resetting the handle lets the destructor run after an explicit Close.
  m_handle = nullptr;
}

void* CWizardLibrary::Symbol(const char* name) const {
  return m_handle ? dlsym(m_handle, name) : nullptr;
}
