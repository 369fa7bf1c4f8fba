/*
 * Runs the update window on its own thread while a CFirmwareUpdateThread does the transfer.
 * StartUpdate turns the chosen link into a FirmwareLinkRecord and hands it to the worker, whose
 * reports come back through the bridge into HandleStatus, where the int returned is the worker's
 * answer. A newer image takes a second path: a posted status leads to FetchNewerFirmware, which
 * downloads, checks and stores the file and then calls StartUpdate again. m_bClosePending ties the
 * close request, the poll timer and the stopped status together, so a close confirmed during a run
 * takes effect once.
 */
#include "online/firmware/dialog/FirmwareUpdateDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/common/CommonRoutines.h"
#include "app/common/EndDialog.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "netlink/dialogs/FindDevice.h"
#include "netlink/dialogs/IpAddressCtrl.h"
#include "netlink/logic/IpAddressText.h"
#include "online/FileDownloadDlg.h"
#include "online/firmware/FirmwareIdentification.h"
#include "online/firmware/dialog/logic/FirmwareFolder.h"
#include "online/firmware/dialog/logic/NewerFirmwareFile.h"
#include "platform/base/EventIds.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/CommPortMap.h"
#include "platform/link/Communicater.h"

namespace {
constexpr int IDS_FW_FILENAME = 65910;
constexpr int IDS_FW_BROWSE = 65911;
constexpr int IDS_FW_SERIAL_PORT = 65912;
constexpr int IDS_FW_USB = 139;
constexpr int IDS_FW_NET = 65913;
constexpr int IDS_FW_FIND_DEVICE = 65404;
constexpr int IDS_FW_VERSION_LABEL = 65914;
constexpr int IDS_FW_START_UPDATE = 65915;
constexpr int IDS_FW_STOP = 63034;
constexpr int IDS_FW_LINK = 65918;
constexpr int IDS_FW_PROGRESS = 65919;
constexpr int IDS_FW_FORMAT_INCORRECT = 63801;
constexpr int IDS_FW_SELECT_FILE = 63810;
constexpr int IDS_FW_SELECT_PORT = 63811;
constexpr int IDS_FW_FILE_FILTER = 63812;
constexpr int IDS_FW_ASK_STOP = 63814;
constexpr int IDS_FW_NEWER_FOUND = 63821;
constexpr int IDS_FW_DOWNLOAD_FAILED = 65916;
constexpr int IDS_FW_DOWNLOAD_REFUSED = 65917;
constexpr int IDS_FW_ADDRESS_INVALID = 65417;
constexpr int IDS_FW_NO_USB_DEVICE = 65412;
// The serial speed is fixed here; the dialog has no control for it.
constexpr int kFirmwareBaud = 115200;
// Longest wait, in milliseconds, for the old run to end before the downloaded image is started.
constexpr int kFirmwareIdleWaitMs = 5000;
constexpr int kFirmwareClosePollMs = 50;

// The statuses that end a run with a message, and that message.
struct tagFirmwareStatusText {
  int code;
  int textId;
};
// A code that is not in this table ends without a message, because the lookup below gives 0 for
// it.
constexpr tagFirmwareStatusText kFirmwareStatusTexts[] = {
    {FIRMWARE_FILE_OPEN_FAILED, 63800}, {FIRMWARE_FILE_INVALID, IDS_FW_FORMAT_INCORRECT},
    {FIRMWARE_SERIAL_OPEN_FAILED, 63802}, {FIRMWARE_USB_OPEN_FAILED, 159},
    {FIRMWARE_NO_RESPONSE, 63803}, {FIRMWARE_INVALID_ANSWER, 63815},
    {FIRMWARE_NOT_SUPPORTED, 63813}, {FIRMWARE_VERIFY_FAILED, 63806},
    {FIRMWARE_DIGEST_REFUSED, 63816}, {FIRMWARE_SUCCEEDED, 63805},
    {FIRMWARE_NET_OPEN_FAILED, 147},
};

// Returns the text of the first matching entry. 0 stands for "no message", so no entry may use 0
// as its text id.
int FirmwareStatusTextId(int code) {
  for (const tagFirmwareStatusText& entry : kFirmwareStatusTexts)
    if (entry.code == code) return entry.textId;
  return 0;
}

// An MFC filter ends in "||"; the toolkit would read an empty pair from it.
wxString FirmwareFileFilter(wxString filter) {
  while (filter.EndsWith("|")) filter.RemoveLast();
  // "Image|*.bin||" comes out as "Image|*.bin"; the bars between text and pattern stay, since only
  // trailing ones are removed.
  return filter;
}
}  // namespace

CFirmwareUpdateDialog::CFirmwareUpdateDialog(const wxString& ipText, const wxString& portText, wxWindow* parent,
                                             const tagFirmwareDialogContext& context)
    : wxDialog(parent, IDD_FIRMWARE_UPDATE, CResString(IDD_FIRMWARE_UPDATE)),
      m_strIpText(ipText),
      m_strPortText(portText),
      m_context(context),
      m_closePoll(this) {
  // The bridge is made before the worker, which takes a reference to it. The handler captures this
  // dialog, so it must not be called once the dialog is gone; the Detach in the destructor sees to
  // that.
  m_bridge = std::make_unique<CFirmwareStatusBridge>(
      this, [this](const tagFirmwareStatus& status) { return HandleStatus(status); });
  m_worker = std::make_unique<CFirmwareUpdateThread>(*m_bridge);
  if (m_context.updateList.find) m_worker->SetUpdateList(m_context.updateList);
  BuildControls();
  InitControls();
  Bind(wxEVT_CLOSE_WINDOW, &CFirmwareUpdateDialog::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &CFirmwareUpdateDialog::OnCharHook, this);
  Bind(EVT_WINDOW_MESSAGE, &CFirmwareUpdateDialog::OnPostedStatus, this, WM_FIRMWARE_STATUS);
  Bind(wxEVT_TIMER, &CFirmwareUpdateDialog::OnClosePoll, this);
}

CFirmwareUpdateDialog::~CFirmwareUpdateDialog() {
  m_closePoll.Stop();
  // A worker waiting on a status gets its answer before it is joined.
  m_bridge->Detach();
  // Without the Detach above, this thread would wait for the worker while the worker waits for
  // this thread's answer.
  m_worker.reset();
}

// Runs through the user interaction object, as the file chooser and the device search do, so a
// scripted one can take the desktop's place.
int CFirmwareUpdateDialog::DoModal() { return g_fUserInteraction().RunModal(*this); }

// Creates and lays out the controls and must run before InitControls, which uses the member
// pointers set here. The controls belong to their parent windows, so the raw pointers are never
// deleted by this class.
void CFirmwareUpdateDialog::BuildControls() {
  m_fileName = new wxTextCtrl(this, kFileName, wxString(), wxDefaultPosition, wxSize(320, -1));
  auto* browse = new wxButton(this, kBrowse, CResString(IDS_FW_BROWSE));
  auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
  fileRow->Add(new wxStaticText(this, wxID_ANY, CResString(IDS_FW_FILENAME)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  fileRow->Add(m_fileName, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  fileRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL);

  auto* linkBox = new wxStaticBoxSizer(wxVERTICAL, this, CResString(IDS_FW_LINK));
  wxWindow* box = linkBox->GetStaticBox();
  // wxRB_GROUP opens the group and the next two radio buttons join it, so choosing one clears the
  // others. Their order of creation matters for this.
  m_serialRadio = new wxRadioButton(box, kSerialRadio, CResString(IDS_FW_SERIAL_PORT), wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
  m_usbRadio = new wxRadioButton(box, kUsbRadio, CResString(IDS_FW_USB));
  m_netRadio = new wxRadioButton(box, kNetRadio, CResString(IDS_FW_NET));
  m_serialList = new wxChoice(box, kSerialList);
  m_usbList = new wxChoice(box, kUsbList);
  m_address = new CIpAddressCtrl(box, kAddress);
  m_findDevice = new wxButton(box, kFindDevice, CResString(IDS_FW_FIND_DEVICE));
  // Three columns: choice, value, button. Only the network row has a button, so the other two rows
  // fill the third cell with a spacer; without it the next row's controls would slide up.
  auto* grid = new wxFlexGridSizer(3, 8, 12);
  grid->AddGrowableCol(1);
  grid->Add(m_serialRadio, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_serialList, 1, wxEXPAND);
  grid->AddSpacer(0);
  grid->Add(m_usbRadio, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_usbList, 1, wxEXPAND);
  grid->AddSpacer(0);
  grid->Add(m_netRadio, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_address, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(m_findDevice, 0, wxALIGN_CENTER_VERTICAL);
  linkBox->Add(grid, 1, wxEXPAND | wxALL, 8);

  auto* progressBox = new wxStaticBoxSizer(wxVERTICAL, this, CResString(IDS_FW_PROGRESS));
  wxWindow* pbox = progressBox->GetStaticBox();
  m_progress = new wxGauge(pbox, kProgress, 100, wxDefaultPosition, wxSize(320, -1));
  // The fixed width keeps the bar beside it from moving as the label grows from "0%" to "100%".
  m_percent = new wxStaticText(pbox, kPercent, "0%", wxDefaultPosition, wxSize(48, -1), wxST_NO_AUTORESIZE);
  auto* barRow = new wxBoxSizer(wxHORIZONTAL);
  barRow->Add(m_progress, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  barRow->Add(m_percent, 0, wxALIGN_CENTER_VERTICAL);
  m_version = new wxStaticText(pbox, kVersion, wxString(), wxDefaultPosition, wxSize(120, -1), wxST_NO_AUTORESIZE);
  auto* versionRow = new wxBoxSizer(wxHORIZONTAL);
  versionRow->Add(new wxStaticText(pbox, wxID_ANY, CResString(IDS_FW_VERSION_LABEL)), 0, wxRIGHT, 8);
  versionRow->Add(m_version, 1);
  progressBox->Add(barRow, 0, wxEXPAND | wxALL, 8);
  progressBox->Add(versionRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

  m_startUpdate = new wxButton(this, kStartUpdate, CResString(IDS_FW_START_UPDATE));
  auto* stop = new wxButton(this, kStop, CResString(IDS_FW_STOP));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(m_startUpdate, 0, wxRIGHT, 8);
  buttons->Add(stop, 0);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(fileRow, 0, wxEXPAND | wxALL, 12);
  column->Add(linkBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
  column->Add(progressBox, 0, wxEXPAND | wxALL, 12);
  column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(column);
  CentreOnParent();

  browse->Bind(wxEVT_BUTTON, &CFirmwareUpdateDialog::OnBrowse, this);
  m_findDevice->Bind(wxEVT_BUTTON, &CFirmwareUpdateDialog::OnFindDevice, this);
  m_startUpdate->Bind(wxEVT_BUTTON, &CFirmwareUpdateDialog::OnStartUpdate, this);
  stop->Bind(wxEVT_BUTTON, &CFirmwareUpdateDialog::OnStop, this);
  for (wxRadioButton* radio : {m_serialRadio, m_usbRadio, m_netRadio})
    radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateLinkControls(); });
}

// Fills the controls from the settings, the attached ports and devices, and the context. The link
// controls are updated last, because that step reads which radio button is set.
void CFirmwareUpdateDialog::InitControls() {
  m_fileName->ChangeValue(g_fReadFirmwarePath());

  std::vector<wxString> ports;
  CCommunicater::GetCommPort(ports);
  const int wantedPort = g_fCommPortNumber(m_strPortText);
  int preselected = 0;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    m_serialList->Append(ports[i]);
    // Ports are compared by number, not by text. If the third entry has the wanted number,
    // preselected becomes 2; with no match, or a wanted number of 0, the first entry stays chosen.
    if (wantedPort != 0 && g_fCommPortNumber(ports[i]) == wantedPort) preselected = static_cast<int>(i);
  }
  if (!ports.empty()) m_serialList->SetSelection(preselected);

  // m_usbPaths and the list on screen hold the same entries in the same order, because StartUpdate
  // uses the selected index to look up the path.
  m_usbPaths.clear();
  CCommunicater::ListUsbDevices(&m_usbPaths);
  for (const wxString& path : m_usbPaths) m_usbList->Append(path);
  if (!m_usbPaths.empty()) m_usbList->SetSelection(0);

  m_startUpdate->Enable(!m_context.bMonitoring);
  m_serialRadio->SetValue(true);
  ShowProgress(0);
  m_netRadio->Enable(m_context.bNetSupported);
  m_usbRadio->Enable(m_context.bUsbSupported);
  if (!m_address->SetAddressText(m_strIpText)) m_address->ClearAddress();
  UpdateLinkControls();
}

// Called after each click on a radio button, and by InitControls itself, since setting a radio
// button from code sends no event.
void CFirmwareUpdateDialog::UpdateLinkControls() {
  m_serialList->Enable(m_serialRadio->GetValue());
  m_usbList->Enable(m_usbRadio->GetValue());
  m_findDevice->Enable(m_netRadio->GetValue());
}

void CFirmwareUpdateDialog::OnBrowse(wxCommandEvent&) {
  // The image of a run on stays the one shown.
  if (m_worker->IsRunning()) return;
  const wxString current = m_fileName->GetValue();
  // The chooser opens in the folder of the image now shown if that folder still exists, otherwise
  // in the firmware folder. The old file name is suggested in both cases.
  wxString folder = g_fGetFirmwareFolder();
  wxString name;
  if (!current.empty()) {
    const wxFileName file(current);
    if (file.DirExists()) folder = file.GetPath();
    name = file.GetFullName();
  }
  wxFileDialog chooser(this, wxFileSelectorPromptStr, folder, name, FirmwareFileFilter(CResString(IDS_FW_FILE_FILTER)),
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (g_fUserInteraction().RunModal(chooser) != wxID_OK) return;
  wxString path = chooser.GetPath();
  // A choice made without the desktop's window (a script) is known only by
  // its folder and name.
  if (path.empty() && !chooser.GetFilename().empty())
    path = wxFileName(chooser.GetDirectory(), chooser.GetFilename()).GetFullPath();
  if (path.empty()) return;
  m_fileName->ChangeValue(path);
  g_fStoreFirmwarePath(path);
}

void CFirmwareUpdateDialog::OnFindDevice(wxCommandEvent&) {
  // The field is cleared first, so the earlier address does not remain whatever becomes of the new
  // text.
  CFindDevice search(this, m_strIpText, m_strPortText, m_context.bMonitoring, [this](const wxString& ip) {
    m_address->ClearAddress();
    m_address->SetAddressText(ip);
  });
  g_fUserInteraction().RunModal(search);
}

void CFirmwareUpdateDialog::OnStartUpdate(wxCommandEvent&) { StartUpdate(); }

// Checks the file and then the chosen link. Each missing or invalid input shows its message and
// returns before the worker is touched, so a refused start leaves the progress display as it was.
void CFirmwareUpdateDialog::StartUpdate() {
  if (m_worker->IsRunning()) return;
  const wxString path = m_fileName->GetValue();
  if (path.empty()) {
    g_fMessageBox(CResString(IDS_FW_SELECT_FILE), MB_ICONWARNING, this);
    return;
  }
  EnumFirmwareLink kind = FIRMWARE_LINK_SERIAL;
  FirmwareLinkRecord record;
  if (m_serialRadio->GetValue()) {
    const int selected = m_serialList->GetSelection();
    // No selection and a name without a port number both give 0, so one check and one message
    // cover them.
    const int port = selected == wxNOT_FOUND ? 0 : g_fCommPortNumber(m_serialList->GetString(selected));
    if (port == 0) {
      g_fMessageBox(CResString(IDS_FW_SELECT_PORT), MB_ICONWARNING, this);
      return;
    }
    tagSerialInfo serial;
    serial.nPort = port;
    serial.nBaud = kFirmwareBaud;
    record = serial;
  } else if (m_netRadio->GetValue()) {
    tagSocketInfo socket;
    if (!m_address->GetAddress(socket.Address)) {
      g_fMessageBox(CResString(IDS_FW_ADDRESS_INVALID), MB_ICONWARNING, this);
      m_address->Field(0)->SetFocus();
      return;
    }
    const wxString dotted = g_fDottedAddress(socket.Address);
    // wxStrlcpy cuts the text to the buffer and ends it with a zero.
    wxStrlcpy(socket.ipStr, dotted.utf8_str(), sizeof socket.ipStr);
    // The port the program's own network link uses, not the record's default.
    socket.nPort = m_context.nNetworkPort;
    record = socket;
    kind = FIRMWARE_LINK_TCP;
  } else {
    const int selected = m_usbList->GetSelection();
    // The index is checked against m_usbPaths as well, because it is used to read that vector
    // below.
    if (selected == wxNOT_FOUND || selected >= static_cast<int>(m_usbPaths.size())) {
      g_fMessageBox(CResString(IDS_FW_NO_USB_DEVICE), MB_ICONWARNING, this);
      return;
    }
    tagUsbInfo usb;
    wxStrlcpy(usb.serialNumber, m_usbPaths[selected].utf8_str(), sizeof usb.serialNumber);
    record = usb;
    kind = FIRMWARE_LINK_USB;
  }
  // Cleared before Start, because the file check can report through HandleStatus before Start
  // returns.
  ShowProgress(0);
  m_worker->Start(path, kind, record);
}

// "No" is the default button, so a stray Enter lets the run go on. Events are still handled while
// the question is open, so the run may have ended by the time it is answered.
bool CFirmwareUpdateDialog::AskStop() {
  return g_fMessageBoxYesNo(CResString(IDS_FW_ASK_STOP), MB_ICONQUESTION | MB_DEFBUTTON2, this) == IDYES;
}

void CFirmwareUpdateDialog::OnStop(wxCommandEvent&) {
  // This only asks the worker to stop; the progress display is reset when FIRMWARE_STOPPED
  // arrives.
  if (m_worker->IsRunning() && AskStop()) m_worker->RequestStop();
}

// An idle dialog ends at once, a forced close stops the worker and ends, and a close during a run
// is vetoed and put to the user.
void CFirmwareUpdateDialog::OnClose(wxCloseEvent& event) {
  if (!m_worker->IsRunning()) {
    EndNow();
    return;
  }
  if (!event.CanVeto()) {
    // The dialog must go: the worker is stopped and joined as it goes.
    m_worker->RequestStop();
    EndNow();
    return;
  }
  event.Veto();
  // A second close while the first is pending asks nothing again.
  if (m_bClosePending || !AskStop()) return;
  // The run may have ended while the question was open; then there is nothing left to stop.
  if (!m_worker->IsRunning()) {
    EndNow();
    return;
  }
  // The transfer answers the stop with status 16; a run past the transfer
  // (verification, digest) ends by itself, and the dialog ends with it.
  m_bClosePending = true;
  m_worker->RequestStop();
  // The timer covers a run that ends without FIRMWARE_STOPPED. Whichever is noticed first, that
  // status or the idle worker, ends the dialog.
  m_closePoll.Start(kFirmwareClosePollMs);
}

void CFirmwareUpdateDialog::OnClosePoll(wxTimerEvent&) {
  // A timer event that was already queued when the dialog ended finds the flag cleared and does
  // nothing.
  if (!m_bClosePending || m_worker->IsRunning()) return;
  EndNow();
}

// Stops the timer and clears the flag before ending, so the other way of finishing a pending close
// does not end the dialog again. The result is wxID_CANCEL even after a successful update.
void CFirmwareUpdateDialog::EndNow() {
  m_closePoll.Stop();
  m_bClosePending = false;
  g_fEndDialog(*this, wxID_CANCEL);
}

void CFirmwareUpdateDialog::OnCharHook(wxKeyEvent& event) {
  // The dialog has no default button, so Enter ends nothing; Esc ends an
  // idle dialog and is ignored while a run is on.
  if (event.GetKeyCode() != WXK_ESCAPE || event.HasModifiers()) {
    event.Skip();
    return;
  }
  // The event is not skipped here, so wxDialog's own handling of Esc does not see the key, whether
  // or not a run is on.
  if (!m_worker->IsRunning()) EndNow();
}

void CFirmwareUpdateDialog::ShowProgress(float fraction) {
  // The cast drops the fraction of a percent: 0.256 shows as 25%. A full bar therefore needs 1.0.
  const int percent = static_cast<int>(fraction * 100);
  m_progress->SetValue(std::clamp(percent, 0, 100));
  m_percent->SetLabel(wxString::Format("%d%%", percent));
}

// Runs on the dialog's thread. It returns -1 when the identification fails or the newer image is
// declined, and 0 otherwise. The message boxes are modal, so a worker that sent the status waits
// until they are answered.
int CFirmwareUpdateDialog::HandleStatus(const tagFirmwareStatus& status) {
  switch (status.nCode) {
    case FIRMWARE_IDENTIFIED:
      return CheckIdentification(status);
    case FIRMWARE_NEWER_LISTED:
      return g_fMessageBoxYesNo(CResString(IDS_FW_NEWER_FOUND), MB_ICONQUESTION, this) == IDYES ? 0 : -1;
    case FIRMWARE_PROGRESS:
      ShowProgress(status.fFraction);
      return 0;
    case FIRMWARE_STOPPED:
      ShowProgress(0);
      // A stop without a pending close leaves the dialog open for another start.
      if (m_bClosePending) EndNow();
      return 0;
    case FIRMWARE_FILE_INVALID: {
      wxString text = CResString(IDS_FW_FORMAT_INCORRECT);
      // A fault without a text of its own gives 0, and the general message then stands alone.
      if (const int reason = g_fFirmwareFileFaultMessage(status.nFileFault)) text += "\n" + CResString(reason);
      g_fMessageBox(text, MB_ICONWARNING, this);
      return 0;
    }
    default:
      break;
  }
  if (const int textId = FirmwareStatusTextId(status.nCode))
    g_fMessageBox(CResString(textId), status.nCode == FIRMWARE_SUCCEEDED ? MB_ICONINFORMATION : MB_ICONWARNING,
                  this);
  return 0;
}

// Checks the device's reply against the size and model mask of the image the worker holds. A
// message id of 0 means it fits; only then is the version shown, so a refused device leaves the
// label unchanged.
int CFirmwareUpdateDialog::CheckIdentification(const tagFirmwareStatus& status) {
  const tagIdentificationCheck check =
      g_fCheckIdentification(status.reply, m_worker->GetImageSize(), m_worker->GetModelMask());
  if (check.nMessageId != 0) {
    g_fMessageBox(CResString(check.nMessageId), MB_ICONWARNING, this);
    return -1;
  }
  m_version->SetLabel(check.strVersion);
  return 0;
}

void CFirmwareUpdateDialog::OnPostedStatus(CWindowMessageEvent& event) {
  // The status code travels in WParam and the image's address in the event's string.
  if (event.GetWParam() != FIRMWARE_FETCH_NEWER) return;
  // A close the user asked for wins over the newer image.
  if (m_bClosePending) return;
  FetchNewerFirmware(event.GetString());
}

// Downloads to a temporary file, has it checked, puts it in place and restarts the update. Every
// early return leaves the current image chosen, and the destructor of `file` removes what was
// downloaded.
void CFirmwareUpdateDialog::FetchNewerFirmware(const wxString& url) {
  CNewerFirmwareFile file(g_fGetFirmwareFolder(), url);
  if (!file.Create()) {
    g_fMessageBox(g_fResStringWith(IDS_FW_DOWNLOAD_FAILED, file.GetError()), MB_ICONWARNING, this);
    return;
  }
  FileDownloadDialog download(this);
  download.SetDownloadInfo(url, file.GetTempPath());
  download.SetDownloadOptions(m_context.downloadOptions);
  const int end = download.DoModal();
  if (end != DOWNLOAD_COMPLETE) {
    // The user's own abort needs no message; the temporary file goes either way.
    if (end == DOWNLOAD_FAILED)
      g_fMessageBox(g_fResStringWith(IDS_FW_DOWNLOAD_FAILED, download.GetFailureText()), MB_ICONWARNING, this);
    return;
  }
  // The parsed image is dropped after the check; only the fault counts here, and its text becomes
  // the reason GetError() gives.
  const bool adopted = file.Adopt([](const wxString& path, wxString* reason) {
    tagFirmwareImage image;
    const EnumFirmwareFileFault fault = g_fReadFirmwareFile(path, &image);
    if (fault == FIRMWARE_FILE_GOOD) return true;
    *reason = CResString(g_fFirmwareFileFaultMessage(fault));
    return false;
  });
  if (!adopted) {
    g_fMessageBox(g_fResStringWith(IDS_FW_DOWNLOAD_REFUSED, file.GetError()), MB_ICONWARNING, this);
    return;
  }
  // StartUpdate reads the path from this field, so the new path must be in it before the restart.
  // The link is taken from the controls as they stand.
  m_fileName->ChangeValue(file.GetFinalPath());
  g_fStoreFirmwarePath(file.GetFinalPath());
  m_worker->SkipVersionCheck(true);
  // The run that asked for the download may still be ending, and StartUpdate does nothing while
  // the worker is running.
  m_worker->WaitIdle(kFirmwareIdleWaitMs);
  StartUpdate();
}
