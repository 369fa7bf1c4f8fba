/*
 * Opens a shared library, looks up its exports by name and copies out the strings they return. The
 * object owns the handle, so the function pointers are valid exactly as long as it lives.
 */
#include "platform/query/ModelLibrary.h"

#include <dlfcn.h>

std::unique_ptr<CModelLibrary> CModelLibrary::Open(const std::string& path) {
  // RTLD_LOCAL keeps the equally named exports of several libraries apart.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  std::unique_ptr<CModelLibrary> library(new CModelLibrary);
  // From here on the destructor closes the handle, also on the early returns below.
  library->m_handle = handle;
  using IdentifierExport = const char* (*)(int*);
  auto identify = reinterpret_cast<IdentifierExport>(dlsym(handle, "GetModuleIdentifier"));
  // These three may be null; Read then returns nothing.
  library->m_readHardware = reinterpret_cast<TextExport>(dlsym(handle, "ReadHardwareInfo"));
  library->m_readInstructions = reinterpret_cast<TextExport>(dlsym(handle, "ReadIstructionInfo"));
  library->m_readSpecModules = reinterpret_cast<TextExport>(dlsym(handle, "ReadSpecModalInfo"));
  if (!identify) return nullptr;
  const char* name = identify(&library->m_series);
  if (!name || !*name) return nullptr;
  library->m_seriesName = name;
  return library;
}

CModelLibrary::~CModelLibrary() {
  if (m_handle) dlclose(m_handle);
}

std::optional<std::string> CModelLibrary::Read(EnumModelText which) const {
  TextExport read = which == EnumModelText::Hardware       ? m_readHardware
                    : which == EnumModelText::Instructions ? m_readInstructions
                                                           : m_readSpecModules;
  const char* text = read ? read() : nullptr;
  if (!text) return std::nullopt;
  return std::string(text);
}
