// Test support: the model queryers of a series from the program folder, a
// data centre holding them with its variable tables, and the checkers.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/InterfaceLanguage.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"

struct ReleaseObject {
  template <typename T>
  void operator()(T* object) const {
    if (object) object->Release();
  }
};
using ExecuterPtr = std::unique_ptr<ICompileExecuter, ReleaseObject>;

class ScopedLanguage {
 public:
  explicit ScopedLanguage(int language) : m_old(g_fGetInterfaceLanguage()) {
    g_fSetInterfaceLanguage(language);
  }
  ~ScopedLanguage() { g_fSetInterfaceLanguage(m_old); }

 private:
  int m_old;
};

// One series loaded as a project would hold it.
class SeriesProject {
 public:
  explicit SeriesProject(const std::string& series) {
    IQueryerCreater().CreateZRDQueryer(wxString(series) + ".so", m_hardware, m_instructions);
    m_center.SetQueryer(m_hardware, m_instructions, nullptr);
  }
  ~SeriesProject() {
    m_verifier.reset();
    m_center.SetQueryer(nullptr, nullptr, nullptr);
    if (m_hardware) m_hardware->Release();
    if (m_instructions) m_instructions->Release();
  }
  bool Loaded() const { return m_hardware && m_instructions; }
  CDataManageCenter& Center() { return m_center; }
  IHardwareQueryer* Hardware() { return m_hardware; }

  ICompileExecuter& Verifier() {
    if (!m_verifier) m_verifier.reset(ICompilerCreater().CreateILVerifier(nullptr, &m_center));
    return *m_verifier;
  }
  // Checks a line; the result stays readable in Result().
  bool Accepts(const wxString& line) { return Verifier().Verify(line, &m_result, 0) != 0; }
  const tagCheckResult& Result() const { return m_result; }

 private:
  IHardwareQueryer* m_hardware = nullptr;
  IInstructionQueryer* m_instructions = nullptr;
  CDataManageCenter m_center;
  ExecuterPtr m_verifier;
  tagCheckResult m_result;
};
