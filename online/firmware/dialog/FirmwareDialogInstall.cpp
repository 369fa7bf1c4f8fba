/*
 * Connects the firmware dialog to the running program. The installed opener builds a fresh context
 * at each opening, so monitoring state and project capabilities are current, and then runs the
 * dialog modally.
 */
#include "online/firmware/dialog/FirmwareDialogInstall.h"

#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "app/update/FirmwareDialogOpener.h"
#include "online/firmware/dialog/FirmwareUpdateDialog.h"
#include "online/update/UpdateSettings.h"
#include "platform/datamodel/DataManageCenter.h"

namespace {
bool FirmwareCapabilityAllows(const CDataManageCenter& data, const char* name) {
  // A capability the project does not list counts as allowed; only a stored 0 forbids the link.
  uint32_t value = 1;
  return !data.GetCapability(name, &value) || value != 0;
}
}  // namespace

tagFirmwareDialogContext g_fFirmwareDialogContext(int networkPort) {
  tagFirmwareDialogContext context;
  context.nNetworkPort = networkPort;
  context.downloadOptions.caFile = g_fUpdateCAFile();
  IDocumentHost& host = g_fDocumentHost();
  context.bMonitoring = host.IsMonitoring();
  CAppServices* services = host.GetServices();
  // Without services no update list is set up here.
  if (!services) return context;
  if (services->GetProjCenter()) {
    if (const CDataManageCenter* data = services->GetDataManageCenter()) {
      context.bNetSupported = FirmwareCapabilityAllows(*data, "SockeSupport");
      context.bUsbSupported = FirmwareCapabilityAllows(*data, "UsbSupport");
    }
  }
  // The lambda keeps the bare services pointer, so the services must outlive every copy of the
  // context. The update run takes an empty version as nothing listed.
  context.updateList.find = [services](const wxString& key) {
    tagListedFirmware listed;
    services->FindUpdateEntry(key, &listed.strVersion, &listed.strUrl);
    return listed;
  };
  context.updateList.compare = &CAppServices::CompareVersion;
  return context;
}

void g_fInstallFirmwareUpdateDialog() {
  g_fSetFirmwareDialogOpener([](const tagFirmwareLinkText& link, wxWindow* owner) {
    CFirmwareUpdateDialog dialog(link.ipText, link.portText, owner, g_fFirmwareDialogContext(link.networkPort));
    dialog.DoModal();
  });
}
