/*
 * Carries an online update through its stages. Start begins the download of the version text,
 * TakeChunk gathers its pieces in m_text, and the closing piece leads to Finish, which reads the
 * list, compares versions and asks the user. A yes goes on to OfferSetup, which stores the set-up
 * file, fetches its signature into memory and hands over the file path only once the check has
 * passed. The options given to Start are kept and used again for both later downloads.
 */
#include "mainframe/update/UpdateCheck.h"

#include <wx/evtloop.h>
#include <wx/window.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/services/AppServices.h"
#include "app/startup/AboutDlg.h"
#include "online/FileDownloadDlg.h"
#include "platform/base/EventIds.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/IVersionConfigQueryer.h"
#include "online/update/SetupFilePlace.h"
#include "online/update/UpdateSettings.h"
#include "online/update/UpdateSignature.h"

namespace {
constexpr int IDS_NEW_VERSION_QUESTION = 63822;
constexpr int IDS_SETUP_NOT_SIGNED = 65942;
constexpr int IDS_SETUP_NOT_STORED = 65948;
constexpr int IDS_SETUP_NOT_DOWNLOADED = 65939;
// A signature file is 64 bytes; anything much longer is not one.
constexpr std::size_t kMaxSignatureBytes = 1024;
// The Downloader and the Bind in CSmallFileReceiver must share this number, or the pieces would
// not reach OnChunk.
constexpr int kSmallFileMessage = 1;

// Valid has no case here and would get the default text, so the caller has to sort it out first.
int SignatureReasonText(EnumSignatureCheck check) {
  switch (check) {
    case EnumSignatureCheck::Missing: return 65943;
    case EnumSignatureCheck::Damaged: return 65944;
    case EnumSignatureCheck::NoKey: return 65946;
    case EnumSignatureCheck::Unreadable: return 65947;
    default: return 65945;
  }
}

// Gathers a small download on the window thread.
class CSmallFileReceiver : public wxEvtHandler {
 public:
  CSmallFileReceiver(std::size_t maxBytes, std::vector<unsigned char>* bytes)
      : m_maxBytes(maxBytes), m_bytes(bytes) {
    Bind(EVT_DOWNLOAD_CHUNK, &CSmallFileReceiver::OnChunk, this, kSmallFileMessage);
  }
  // Turns the event-driven download into a blocking call: a nested event loop handles events until
  // OnChunk sees the end or error piece. m_loop is set before Start so that OnChunk has a loop to
  // exit. True needs an end piece and no overflow.
  bool Run(Downloader& downloader, const wxString& url, const tagDownloadOptions& options) {
    wxEventLoop loop;
    m_loop = &loop;
    if (!downloader.Start(url, options)) return false;
    loop.Run();
    m_loop = nullptr;
    return m_complete && !m_tooLong;
  }

 private:
  void OnChunk(CDownloadChunkEvent& event) {
    const tagDownloadChunk* chunk = event.GetChunk();
    if (chunk->end || chunk->error) {
      m_complete = chunk->end;
      m_loop->Exit();
      return;
    }
    // The limit is tested before copying: with 1024 allowed and 1000 held, 24 more bytes fit and
    // 25 set m_tooLong. Even then the loop runs on until the closing piece.
    if (m_bytes->size() + chunk->Length() > m_maxBytes) {
      m_tooLong = true;
      return;
    }
    m_bytes->insert(m_bytes->end(), chunk->data.begin(), chunk->data.end());
  }
  std::size_t m_maxBytes;
  std::vector<unsigned char>* m_bytes;
  wxEventLoopBase* m_loop = nullptr;
  bool m_complete = false;
  bool m_tooLong = false;
};
}  // namespace

bool g_fFetchSmallFile(const wxString& url, const tagDownloadOptions& options, std::size_t maxBytes,
                       std::vector<unsigned char>* bytes) {
  bytes->clear();
  CSmallFileReceiver receiver(maxBytes, bytes);
  // Declared after the receiver, so it is destroyed before the handler it sends its pieces to.
  Downloader downloader(&receiver, kSmallFileMessage);
  const bool ok = receiver.Run(downloader, url, options);
  downloader.Stop();
  return ok;
}

CUpdateCheck::CUpdateCheck(wxWindow* frame, CAppServices* services, QuitAndStartProgram quitAndStart)
    : m_frame(frame), m_services(services), m_quitAndStart(std::move(quitAndStart)) {}

CUpdateCheck::~CUpdateCheck() {
  if (m_downloader) m_downloader->Stop();
}

bool CUpdateCheck::Start(const wxString& address, const tagDownloadOptions& options) {
  if (m_downloader) m_downloader->Stop();
  m_downloader.reset();
  // Each check reads its own answer only.
  m_text.clear();
  m_tooLong = false;
  if (!g_fIsDownloadAddressAllowed(address, options.allowPlainHttp)) return false;
  m_options = options;
  m_downloader = std::make_unique<Downloader>(m_frame, WM_UPDATE_INFO_CHUNK);
  return m_downloader->Start(address, options);
}

void CUpdateCheck::TakeChunk(const tagDownloadChunk& chunk) {
  if (chunk.end || chunk.error) {
    // An unreachable server ends the check as silently as an empty answer.
    if (chunk.error) m_tooLong = true;
    // A failed download shares the m_tooLong flag, so Finish returns at once and a partial text is
    // not parsed. The end handler comes last, after any question or set-up dialog shown by Finish.
    Finish();
    if (m_endHandler) m_endHandler();
    return;
  }
  if (m_tooLong) return;
  if (m_text.size() + chunk.Length() > kMaxInfoBytes) {
    m_tooLong = true;
    return;
  }
  m_text.append(chunk.data.begin(), chunk.data.end());
}

void CUpdateCheck::Finish() {
  if (m_tooLong || !m_services) return;
  const wxString text = wxString::FromUTF8(m_text.data(), m_text.size());
  const bool wasText = !text.empty() || m_text.empty();  // a text that is not UTF-8 converts to nothing
  m_text.clear();
  if (!wasText) return;
  IVersionConfigQueryer* queryer = IQueryerCreater().CreateVersionConfigQueryer(text);
  if (!queryer) return;
  wxArrayString list;
  queryer->GetVersionList(&list);
  queryer->Release();
  // Item 0 is the version, item 1 the set-up address and the rest are passed on as entries, so a
  // list of five gives three entries.
  if (list.size() < 2) return;
  wxArrayString entries;
  for (std::size_t i = 2; i < list.size(); ++i) entries.Add(list[i]);
  // Stored before the comparison, so the services get the information even when the version is not
  // newer or the user says no.
  m_services->SetUpdateInfo(list[0], list[1], entries);
  if (CAppServices::CompareVersion(list[0], g_fGetProgramVersion()) <= 0) return;
  if (g_fMessageBoxYesNo(CResString(IDS_NEW_VERSION_QUESTION), MB_ICONQUESTION, m_frame) != IDYES) return;
  OfferSetup(list[1]);
}

void CUpdateCheck::OfferSetup(const wxString& setupUrl) {
  CSetupFilePlace place(m_downloadParent);
  if (!place.IsReady()) {
    g_fMessageBox(wxString::Format(CResString(IDS_SETUP_NOT_STORED), place.GetError()), MB_ICONWARNING,
                  m_frame);
    return;
  }
  {
    FileDownloadDialog dialog(m_frame);
    dialog.SetDownloadInfo(setupUrl, place.GetFilePath());
    dialog.SetDownloadOptions(m_options);
    // Anything but a complete download leaves the program as it is; a
    // failure says why, the user's own Abort or close needs no message.
    const int end = dialog.DoModal();
    if (end == DOWNLOAD_FAILED)
      g_fMessageBox(wxString::Format(CResString(IDS_SETUP_NOT_DOWNLOADED), dialog.GetFailureText()),
                    MB_ICONWARNING, m_frame);
    if (end != DOWNLOAD_COMPLETE) return;
  }
  std::vector<unsigned char> signature;
  const bool fetched = g_fFetchSmallFile(setupUrl + ".sig", m_options, kMaxSignatureBytes, &signature);
  // After a failed fetch, no bytes at all count as Missing and a partial answer as Damaged. The
  // key is parsed and the file checked only after a full fetch.
  const EnumSignatureCheck check =
      !fetched ? (signature.empty() ? EnumSignatureCheck::Missing : EnumSignatureCheck::Damaged)
               : g_fCheckFileSignature(place.GetFilePath(), signature,
                                       g_fParsePublicKey(g_fUpdatePublicKeyText()));
  if (check != EnumSignatureCheck::Valid || !place.MakeExecutable()) {
    place.RemoveFile();
    // A valid signature with a failed MakeExecutable also lands here and borrows the text of
    // Unreadable.
    const int reason = check == EnumSignatureCheck::Valid ? 65947 : SignatureReasonText(check);
    g_fMessageBox(wxString::Format(CResString(IDS_SETUP_NOT_SIGNED), wxString(CResString(reason))),
                  MB_ICONWARNING, m_frame);
    return;
  }
  place.Keep();
  if (m_quitAndStart) m_quitAndStart({place.GetFilePath()});
}
