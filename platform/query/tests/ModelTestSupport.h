// Shared pieces of the query tests: the built model libraries, the interface
// language for one test, and queryers freed by Release().
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/InterfaceLanguage.h"
#include "platform/base/ProgramPaths.h"
#include "platform/query/HardwareQueryer.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/ISpecModalQueryer.h"
#include "platform/query/ModelCatalog.h"
#include "platform/query/SpecModalQueryer.h"

inline const char* const kSeries[] = {"HX5", "HX5E", "HX5S"};

// The model library file of a series in the program's Config folder.
inline std::string ModelLibraryPath(const std::string& series) {
  return (g_fGetConfigPath() + series + ".so").utf8_string();
}

class ScopedInterfaceLanguage {
 public:
  explicit ScopedInterfaceLanguage(int language) : m_old(g_fGetInterfaceLanguage()) {
    g_fSetInterfaceLanguage(language);
  }
  ~ScopedInterfaceLanguage() { g_fSetInterfaceLanguage(m_old); }

 private:
  int m_old;
};

struct ReleaseQueryer {
  template <typename T>
  void operator()(T* queryer) const {
    if (queryer) queryer->Release();
  }
};
using HardwarePtr = std::unique_ptr<IHardwareQueryer, ReleaseQueryer>;
using SpecModalPtr = std::unique_ptr<ISpecModalQueryer, ReleaseQueryer>;

// A hardware queryer of a series from the program's Config folder, in the
// current interface language.
inline HardwarePtr HardwareOf(const std::string& series) {
  return HardwarePtr(g_fNewHardwareQueryer(
      CModelCatalog::Instance().Hardware(g_fGetConfigPath(), series + ".so")));
}

inline SpecModalPtr SpecModalOf(const std::string& series) {
  return SpecModalPtr(g_fNewSpecModalQueryer(
      CModelCatalog::Instance().SpecModules(g_fGetConfigPath(), series + ".so"),
      CModelCatalog::TextLanguage()));
}
