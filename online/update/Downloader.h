// An HTTP download on a thread of its own (libcurl). It hands the response to
// its target in pieces: a data piece reaches the target's thread through a
// queued call and the worker waits until the target has handled it, so the
// target takes them one at a time and in order; the end or error piece
// follows. Once Stop() returns nothing more reaches the target.
//
// Only https addresses are fetched, with the certificate and the host name
// checked. The owner stops and joins the worker (Stop, or the destructor)
// before its target goes away.
#pragma once
#include <wx/event.h>
#include <wx/string.h>

#include <atomic>
#include <memory>
#include <thread>

#include "online/update/DownloadChunk.h"

// A piece as the target gets it; the event's id is the owner's message id.
class CDownloadChunkEvent : public wxEvent {
 public:
  CDownloadChunkEvent(int messageId, std::shared_ptr<tagDownloadChunk> chunk);
  wxEvent* Clone() const override { return new CDownloadChunkEvent(*this); }
  // The piece, now the receiver's.
  DownloadChunkPtr TakeChunk();
  const tagDownloadChunk* GetChunk() const { return m_chunk.get(); }

 private:
  std::shared_ptr<tagDownloadChunk> m_chunk;
};
wxDECLARE_EVENT(EVT_DOWNLOAD_CHUNK, CDownloadChunkEvent);

struct tagDownloadOptions {
  wxString caFile;              // trusted authorities; empty: the system's
  bool allowPlainHttp = false;  // tests against a plain local server only
};

class Downloader {
 public:
  // `spare` is kept for callers of the old form; it is not used.
  Downloader(wxEvtHandler* target, int messageId, int spare = 0);
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  // Starts the worker on `url`, once per object; false (and nothing sent) on
  // a second call.
  // An address that is not https (or http where allowed) gets one error piece.
  bool Start(const wxString& url, const tagDownloadOptions& options = {});
  // The worker ends after its current read and sends nothing more; a piece
  // it is waiting to hand over is answered. Returns once the worker has ended.
  void Stop();
  // The worker has been started and has not sent its last piece.
  bool IsRunning() const;
  // The reason of the last failure, for logs and tests ("HTTP 404", curl's text).
  wxString GetLastError() const;

  struct Channel;

 private:
  void Run(std::string url, tagDownloadOptions options);

  std::shared_ptr<Channel> m_channel;
  std::thread m_worker;
};

// Whether `url` may be fetched: https, or http when `allowPlainHttp`.
bool g_fIsDownloadAddressAllowed(const wxString& url, bool allowPlainHttp);
