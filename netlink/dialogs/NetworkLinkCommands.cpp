/*
 * Runs each link dialog on values taken from the host and gives the result back through the host's
 * Apply methods. The socket record edited by the sheet is a local copy, so a cancelled sheet
 * leaves the host's settings as they were.
 */
#include "netlink/dialogs/NetworkLinkCommands.h"

#include <cstring>

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "netlink/dialogs/ModbusUsbConfig.h"
#include "netlink/dialogs/NetWorkSetupDlg.h"
#include "netlink/dialogs/NetWorkType.h"
#include "platform/link/LinkSettings.h"

namespace {
constexpr int kSocketConfiguration = 63841;
constexpr int kConnectionSetup = 65400;
}  // namespace

bool g_fShowSocketConfig(wxWindow* parent, INetworkLinkHost& host) {
  tagSocketInfo socket = host.GetSocketInfo();
  const bool monitoring = host.IsMonitoring();
  NetWorkSetupDlg sheet(parent, CResString(kSocketConfiguration), monitoring);
  // The sheet's book is the parent and deletes the page, so the page can be read after RunModal
  // only while `sheet` is in scope.
  auto* page = new NetWorkType(sheet.GetBookCtrl(), &socket, host.GetProgramSerialPort(), host.GetLinkCode(),
                               monitoring);
  sheet.AddPage(page, CResString(kConnectionSetup));
  sheet.FinishLayout();
  if (g_fUserInteraction().RunModal(sheet) != wxID_OK || !page->m_bApplied) return false;
  host.ApplyNetworkLink(page->m_nLinkType, socket);
  return true;
}

bool g_fShowUsbConfig(wxWindow* parent, INetworkLinkHost& host) {
  ModbusUsbConfig dialog(parent, host.IsMonitoring());
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK || dialog.m_strDevice.empty()) return false;
  tagUsbInfo usb;
  usb.nVendorId = g_fUsbVendorId();
  usb.nProductId = g_fUsbProductId();
  const std::string path = dialog.m_strDevice.utf8_string();
  // The copy needs one more byte for the terminating null, so a path whose UTF-8 length equals the
  // array size is refused too.
  if (path.size() >= sizeof usb.serialNumber) return false;
  std::strcpy(usb.serialNumber, path.c_str());
  host.ApplyUsbLink(usb);
  return true;
}
