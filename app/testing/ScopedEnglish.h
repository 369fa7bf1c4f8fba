// Test support: the English interface (the languages library and the
// libraries' own texts) for the life of the object, so that tests read what
// an English user reads.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/InterfaceLanguage.h"
#include "platform/base/ProgramPaths.h"
#include "resources/ResourceModule.h"

class ScopedEnglish {
 public:
  ScopedEnglish()
      : m_module(g_fLoadResourceModuleLibrary(g_fGetModulePath() + "languages.so")),
        m_oldModule(g_fGetCurrentResourceModule()),
        m_oldLanguage(g_fGetInterfaceLanguage()) {
    EXPECT_NE(m_module, nullptr);
    if (m_module) g_fSetCurrentResourceModule(m_module.get());
    g_fSetInterfaceLanguage(1033);
  }
  ~ScopedEnglish() {
    g_fSetCurrentResourceModule(m_oldModule);
    g_fSetInterfaceLanguage(m_oldLanguage);
  }
  ScopedEnglish(const ScopedEnglish&) = delete;
  ScopedEnglish& operator=(const ScopedEnglish&) = delete;
  bool Ok() const { return m_module != nullptr; }

 private:
  std::unique_ptr<CResourceModule> m_module;
  CResourceModule* m_oldModule;
  int m_oldLanguage;
};
