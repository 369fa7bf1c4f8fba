/*
 * Finds controllers over one of three media and lists their address, subnet, gateway and MAC. Each
 * search method takes what it needs from the controls on the window thread and passes a function
 * to Run, which executes it on m_search and queues ShowResult back to the window thread. The
 * worker fills its own vector and touches neither the controls nor m_devices. One search runs at a
 * time, and m_search stays joinable until its result is taken over. Choosing a row passes its
 * address to the callback and ends the dialog.
 */
#include "netlink/dialogs/FindDevice.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/common/ResString.h"
#include "app/common/EndDialog.h"
#include "app/common/EscapeCloses.h"
#include "netlink/logic/NetworkDeviceSearch.h"
#include "netlink/logic/StreamDeviceSearch.h"
#include "platform/link/CommPortMap.h"
#include "platform/link/Communicater.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/LinkTypes.h"
#include "platform/link/SerialLine.h"
#include "platform/link/UsbTransport.h"

int CFindDevice::s_nWindowMs = 1000;

namespace {

// The program's own port on the medium about to be searched is closed first:
// the search opens the device itself. The link opens it again when next used.
void ReleaseOwnPort(bool usb) {
  // Only a link on the medium to be searched is closed: with usb false, a LINK_USB connection
  // stays open. On a match both the CPP and the Modbus port are closed, whichever of them is in
  // use.
  int protocol = 0, linkCode = 0;
  CCommunicater::GetProtocal(protocol, linkCode);
  const bool onMedium =
      usb ? linkCode == LINK_USB : linkCode == LINK_SERIAL_PROGRAM_PORT || linkCode == LINK_SERIAL_MODBUS;
  if (!onMedium) return;
  CCommunicater::CloseCPPCommunicatPort();
  CCommunicater::CloseModbusCommunicatPort();
}

}  // namespace

CFindDevice::CFindDevice(wxWindow* parent, const wxString& ipText, const wxString& portText, bool monitoring,
                         ChosenCallback onChosen, int linkCode)
    : wxDialog(parent, wxID_ANY, CResString(65404)),
      m_strChosenIp(ipText),
      m_onChosen(std::move(onChosen)),
      m_bMonitoring(monitoring),
      m_nLinkCode(linkCode) {
  m_list = new wxListCtrl(this, kResultList, wxDefaultPosition, wxSize(4 * 140 + 8, 200),
                          wxLC_REPORT | wxLC_SINGLE_SEL);
  const int columns[] = {163, 126, 165, 164};
  for (int i = 0; i < 4; ++i) m_list->AppendColumn(CResString(columns[i]), wxLIST_FORMAT_LEFT, 140);
  m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) { ChooseRow(e.GetIndex()); });

  m_portList = new wxChoice(this, kPortList);
  // Discovery numbers adapters and simulator terminals not seen before.
  for (const wxString& entry : g_fDiscoverCommPorts()) {
    const int number = g_fCommPortNumber(entry);
    // Numbers and list entries are added in step, so the selection index also finds the port
    // number in SearchSerial. m_usbPaths and its list are paired the same way.
    m_ports.push_back(number);
    m_portList->Append(wxString::Format("COM%d", number));
  }
  const int preselected = m_portList->FindString(portText);
  // A port text that is not listed falls back to the first entry. Without ports nothing is
  // selected, and SearchSerial then stops at its first test.
  if (!m_ports.empty()) m_portList->SetSelection(preselected == wxNOT_FOUND ? 0 : preselected);
  m_usbList = new wxChoice(this, kUsbList);
  for (const wxString& path : g_fListUsbDevices()) {
    m_usbPaths.push_back(path);
    m_usbList->Append(path);
  }
  if (!m_usbPaths.empty()) m_usbList->SetSelection(0);

  auto* networks = new wxButton(this, kThroughNetworks, CResString(65413));
  auto* usb = new wxButton(this, kThroughUsb, CResString(65414));
  auto* serial = new wxButton(this, kThroughSerial, CResString(65415));
  networks->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SearchNetworks(); });
  usb->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SearchUsb(); });
  serial->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SearchSerial(); });
  // Tab goes down the rows as they are shown: each list after its button.
  m_usbList->MoveAfterInTabOrder(usb);
  m_portList->MoveAfterInTabOrder(serial);
  m_status = new wxStaticText(this, kStatusText, "", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);

  auto* buttons = new wxFlexGridSizer(2, 8, 8);
  buttons->Add(networks, 0, wxEXPAND);
  buttons->AddSpacer(0);
  buttons->Add(usb, 0, wxEXPAND);
  buttons->Add(m_usbList, 1, wxEXPAND);
  buttons->Add(serial, 0, wxEXPAND);
  buttons->Add(m_portList, 1, wxEXPAND);
  buttons->AddGrowableCol(1);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_list, 1, wxEXPAND | wxALL, 12);
  column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
  column->Add(m_status, 0, wxEXPAND | wxALL, 12);
  SetSizerAndFit(column);
  EnableSearches(true);
  g_fCloseOnEscape(*this);
}

CFindDevice::~CFindDevice() {
  // Destroying a joinable std::thread would end the program, and the worker still uses this dialog
  // to queue its result, so closing waits for the search.
  if (m_search.joinable()) m_search.join();
}

void CFindDevice::EnableSearches(bool enable) {
  // Monitoring blocks only the medium it runs over: on a serial link the USB and network buttons
  // still follow `enable`.
  const bool serialBusy = m_bMonitoring && (m_nLinkCode == LINK_SERIAL_PROGRAM_PORT || m_nLinkCode == LINK_SERIAL_MODBUS);
  const bool usbBusy = m_bMonitoring && m_nLinkCode == LINK_USB;
  FindWindow(kThroughNetworks)->Enable(enable);
  FindWindow(kThroughUsb)->Enable(enable && !usbBusy);
  FindWindow(kThroughSerial)->Enable(enable && !serialBusy);
}

void CFindDevice::Run(std::function<int(std::vector<tagSocketInfo>*, wxString*)> search) {
  // A finished thread stays joinable until the queued call below joins it, so a new search cannot
  // start before the last result has been taken over.
  if (m_search.joinable()) return;
  m_devices.clear();
  m_list->DeleteAllItems();
  m_status->SetLabel(CResString(kSearchingStatusId));
  EnableSearches(false);
  m_search = std::thread([this, search = std::move(search)] {
    std::vector<tagSocketInfo> devices;
    wxString notes;
    const int status = search(&devices, &notes);
    CallAfter([this, status, notes, devices = std::move(devices)]() mutable {
      // The worker has nothing left to do after queueing this call, so the join is short.
      // FinishSearch has already joined the thread when it gets here, hence the test.
      if (m_search.joinable()) m_search.join();
      ShowResult(status, notes, std::move(devices));
    });
  });
}

void CFindDevice::FinishSearch() {
  if (m_search.joinable()) m_search.join();
  // After the join the result is certain to be queued, and handling the pending events shows it
  // before this returns.
  ProcessPendingEvents();
}

void CFindDevice::ShowResult(int statusId, const wxString& notes, std::vector<tagSocketInfo> devices) {
  m_devices = std::move(devices);
  m_list->DeleteAllItems();
  for (const tagSocketInfo& d : m_devices) {
    const long row = m_list->InsertItem(m_list->GetItemCount(), wxString::FromUTF8(d.ipStr));
    m_list->SetItem(row, 1, wxString::FromUTF8(d.subNetStr));
    m_list->SetItem(row, 2, wxString::FromUTF8(d.gateStr));
    m_list->SetItem(row, 3, wxString::FromUTF8(d.macStr));
  }
  m_status->SetLabel(notes.empty() ? CResString(statusId) : notes + "  " + CResString(statusId));
  EnableSearches(true);
}

void CFindDevice::SearchNetworks() {
  // The text and the waiting time are read here and copied into the function, so the worker uses
  // neither the resources nor the static.
  const wxString failed = CResString(65416);
  const int window = s_nWindowMs;
  Run([failed, window](std::vector<tagSocketInfo>* devices, wxString* notes) {
    tagSearchOutcome outcome = g_fSearchNetworks(g_fLocalNetworks(), window);
    for (const wxString& address : outcome.unopened) *notes += failed + address + " ";
    *devices = std::move(outcome.devices);
    return outcome.nStatusId;
  });
}

void CFindDevice::SearchUsb() {
  ReleaseOwnPort(true);
  const int selected = m_usbList->GetSelection();
  if (selected == wxNOT_FOUND || selected >= static_cast<int>(m_usbPaths.size())) {
    // The old rows go as well, so the status does not stand beside the results of an earlier
    // search.
    m_devices.clear();
    m_list->DeleteAllItems();
    m_status->SetLabel(CResString(kNoUsbDeviceStatusId));
    return;
  }
  const wxString path = m_usbPaths[selected];
  const int window = s_nWindowMs;
  Run([path, window](std::vector<tagSocketInfo>* devices, wxString*) {
    std::unique_ptr<IByteTransport> line = g_fOpenUsb(path);
    // A device that cannot be opened gives a null line and ends with the same timeout status as
    // one that does not answer.
    return line && g_fSearchOverStream(*line, window, devices) ? kSearchFoundStatusId : kSearchTimeoutStatusId;
  });
}

void CFindDevice::SearchSerial() {
  ReleaseOwnPort(false);
  const int selected = m_portList->GetSelection();
  if (selected == wxNOT_FOUND) {
    m_status->SetLabel(CResString(kSearchTimeoutStatusId));
    return;
  }
  const wxString device = g_fComPortDevice(m_ports[selected]);
  const int window = s_nWindowMs;
  Run([device, window](std::vector<tagSocketInfo>* devices, wxString*) {
    // g_fSearchSerialBauds gets a function that opens the chosen device at the baud rate passed to
    // it, so the rates are not fixed here.
    return g_fSearchSerialBauds([&](int baud) { return g_fOpenSerial(device, baud, 8, 1, 0); }, window, devices);
  });
}

void CFindDevice::ChooseRow(long row) {
  // Run empties m_devices at its start, so a row chosen while a search is running is ignored.
  if (row < 0 || row >= static_cast<long>(m_devices.size())) return;
  m_strChosenIp = m_list->GetItemText(row, 0);
  if (m_onChosen) m_onChosen(m_strChosenIp);
  g_fEndDialog(*this, wxID_OK);
}
