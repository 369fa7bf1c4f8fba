/*
 * Gives documents one access point that always yields a host: the installed one, or a stand-by
 * object that reports no records and no activity. Callers need no null check on the host itself,
 * but pointers they get from it can be null.
 */
#include "app/docbase/DocumentHost.h"

namespace {
class CEmptyHost : public IDocumentHost {
 public:
  bool GetFileInfo(int, tagDocFileInfo*) override { return false; }
  wxString GetFileDisplayName(int) override { return wxString(); }
  bool IsMonitoring() override { return false; }
  bool IsOnlineEditing() override { return false; }
  bool IsActionPending() override { return false; }
  void RenumberWizardProgram(int) override {}
  wxWindow* GetMainWindow() override { return nullptr; }
  CAppServices* GetServices() const override { return nullptr; }
  int IsOverwriteMode() const override { return m_overwrite; }
  // The flag is kept even without a frame: from the initial 1 the first call returns 0, the next 1
  // again.
  int ToggleOverwriteMode() override { return m_overwrite = m_overwrite ? 0 : 1; }
  CForceTable* GetForceTable() override { return nullptr; }
  CGDIItems* GetGDIItems() override { return nullptr; }
  void SetStatusPaneText(int, const wxString&) override {}
  void InvalidateLDLayouts(int) override {}
  void RelayoutLDViews() override {}
  bool IsConverting() const override { return false; }

 private:
  int m_overwrite = 1;
};

CEmptyHost g_emptyHost;
IDocumentHost* g_host = nullptr;
}  // namespace

IDocumentHost& g_fDocumentHost() { return g_host ? *g_host : g_emptyHost; }

// The pointer is only borrowed, so null has to be set before the installed host is destroyed.
void g_fSetDocumentHost(IDocumentHost* host) { g_host = host; }
