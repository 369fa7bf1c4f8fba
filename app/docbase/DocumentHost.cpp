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
};

CEmptyHost g_emptyHost;
IDocumentHost* g_host = nullptr;
}  // namespace

IDocumentHost& g_fDocumentHost() { return g_host ? *g_host : g_emptyHost; }

void g_fSetDocumentHost(IDocumentHost* host) { g_host = host; }
