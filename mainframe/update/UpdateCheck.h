// "Check Update Online": fetches the version information named by the
// setting "UpdateConfig", and when it lists a newer version asks 63822,
// downloads the set-up program with the file download dialog, checks its
// detached signature (the address plus ".sig") against the release key and
// only then has the program quit and start it. Anything that fails before
// the question ends the check silently; a set-up program whose signature
// fails is deleted with a message.
#pragma once
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

#include "online/update/Downloader.h"

class CAppServices;
class wxWindow;

// Quits the program and starts argv[0] with the arguments after it.
using QuitAndStartProgram = std::function<void(const std::vector<wxString>& argv)>;

class CUpdateCheck {
 public:
  // The version information's pieces go to `frame` as WM_UPDATE_INFO_CHUNK.
  CUpdateCheck(wxWindow* frame, CAppServices* services, QuitAndStartProgram quitAndStart);
  ~CUpdateCheck();

  // Starts a check on `address` from an empty text; false (nothing happens)
  // for an address that is not https. A check still running is stopped.
  bool Start(const wxString& address, const tagDownloadOptions& options);
  // A piece of the version information; the end or error piece runs the rest.
  void TakeChunk(const tagDownloadChunk& chunk);
  // Where the set-up program's private folder is made (tests); the system's
  // temporary folder by default.
  void SetDownloadParent(const wxString& folder) { m_downloadParent = folder; }
  // The version information is held to this many bytes; a longer text is no
  // version information.
  static constexpr std::size_t kMaxInfoBytes = 1024 * 1024;
  // Runs whenever a started check has ended, whatever its outcome.
  void SetEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }

 private:
  void Finish();
  void OfferSetup(const wxString& setupUrl);

  wxWindow* m_frame;
  CAppServices* m_services;
  QuitAndStartProgram m_quitAndStart;
  tagDownloadOptions m_options;
  std::unique_ptr<Downloader> m_downloader;
  std::string m_text;
  bool m_tooLong = false;
  wxString m_downloadParent;
  std::function<void()> m_endHandler;
};

// Fetches a small file (at most `maxBytes`) while the event loop runs;
// false when it failed or was longer.
bool g_fFetchSmallFile(const wxString& url, const tagDownloadOptions& options, std::size_t maxBytes,
                       std::vector<unsigned char>* bytes);
