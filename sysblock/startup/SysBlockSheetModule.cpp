// Installs the system block sheet as the application's opener at start-up.
// Linked into the program itself, so the application library never links
// the sheet.
#include <wx/module.h>

#include "app/sysblockhook/SysBlockSheetOpener.h"
#include "sysblock/sheet/AppSheetHost.h"

class CSysBlockSheetModule : public wxModule {
 public:
  bool OnInit() override {
    g_fSetSysBlockSheetOpener(&g_fRunSysBlockSheet);
    return true;
  }
  void OnExit() override { g_fSetSysBlockSheetOpener(nullptr); }

 private:
  wxDECLARE_DYNAMIC_CLASS(CSysBlockSheetModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(CSysBlockSheetModule, wxModule);
