/*
 * Fetches one address with libcurl on a worker thread and passes the response to an event handler
 * piece by piece. Start launches Run; curl then calls OnData, which cuts the bytes into pieces and
 * gives them to Channel::Hand, and Hand queues a call on the target and waits until it has been
 * handled. Run closes with an end or error piece that nobody waits for. The Channel is shared by
 * owner, worker and queued calls, so a call that runs after the Downloader is gone still finds
 * valid state and sees that it is closed.
 */
#include "online/update/Downloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <future>
#include <mutex>

wxDEFINE_EVENT(EVT_DOWNLOAD_CHUNK, CDownloadChunkEvent);

namespace {
// The most a piece holds.
constexpr std::size_t kPieceBytes = 0x10000;

void InitCurlOnce() {
  // curl's global setup has to come before the first handle; call_once keeps two downloaders
  // started together from both running it.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

CDownloadChunkEvent::CDownloadChunkEvent(int messageId, std::shared_ptr<tagDownloadChunk> chunk)
    : wxEvent(messageId, EVT_DOWNLOAD_CHUNK), m_chunk(std::move(chunk)) {}

DownloadChunkPtr CDownloadChunkEvent::TakeChunk() {
  auto chunk = std::make_unique<tagDownloadChunk>();
  // Copies of the event share one record, so taking the piece empties it for them too. A second
  // call returns an empty piece, not null.
  if (m_chunk) std::swap(*chunk, *m_chunk);
  m_chunk.reset();
  return chunk;
}

bool g_fIsDownloadAddressAllowed(const wxString& url, bool allowPlainHttp) {
  const wxString lower = url.Lower();
  return lower.StartsWith("https://") || (allowPlainHttp && lower.StartsWith("http://"));
}

// What the worker and its owner share. The target is used only on its own
// thread, by queued calls that first look whether it still takes pieces.
struct Downloader::Channel {
  wxEvtHandler* target = nullptr;
  int messageId = 0;
  std::atomic<bool> running{false};  // the keep-running flag
  std::atomic<bool> active{false};   // started and the last piece not yet sent
  std::mutex mutex;
  bool open = true;                          // the target takes pieces
  // Points at a promise on the worker's stack, valid only while Hand waits. Answer clears it under
  // the mutex, because setting a promise twice throws.
  std::promise<void>* pending = nullptr;     // the data piece being handed over
  wxString lastError;

  // Hands a piece over; with `wait` returns once the target handled it (or
  // the owner stopped). False when the target no longer takes pieces.
  static bool Hand(const std::shared_ptr<Channel>& channel, DownloadChunkPtr chunk, bool wait) {
    std::promise<void> answered;
    std::future<void> done = answered.get_future();
    {
      // Looking at `open` and setting `pending` under one lock leaves Stop no gap: either Hand
      // sees the channel closed and returns, or Stop's Answer finds the promise and ends the wait.
      std::lock_guard lock(channel->mutex);
      if (!channel->open) return false;
      if (wait) channel->pending = &answered;
    }
    // CallAfter needs a functor that can be copied, which one holding a unique_ptr could not be.
    std::shared_ptr<tagDownloadChunk> piece(chunk.release());
    channel->target->CallAfter([channel, piece, wait]() {
      {
        // The lock is released before the event is processed, because the handler may call Stop or
        // GetLastError, which take the same mutex.
        std::lock_guard lock(channel->mutex);
        if (!channel->open) return;
      }
      CDownloadChunkEvent event(channel->messageId, piece);
      channel->target->ProcessEvent(event);
      if (wait) channel->Answer();
    });
    if (wait) done.wait();
    return true;
  }

  void Answer() {
    std::lock_guard lock(mutex);
    if (pending) pending->set_value();
    pending = nullptr;
  }
};

namespace {
struct Transfer {
  std::shared_ptr<Downloader::Channel> channel;
  CURL* curl = nullptr;
  long status = 0;
  std::int64_t total = 0;
  bool statusRead = false;
};

std::size_t OnData(char* bytes, std::size_t, std::size_t count, void* user);
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
}  // namespace

Downloader::Downloader(wxEvtHandler* target, int messageId, int)
    : m_channel(std::make_shared<Channel>()) {
  m_channel->target = target;
  m_channel->messageId = messageId;
}

Downloader::~Downloader() { Stop(); }

bool Downloader::Start(const wxString& url, const tagDownloadOptions& options) {
  // A worker that has finished but was not joined is still joinable, so a second Start is refused
  // even after the download has ended.
  if (m_worker.joinable()) return false;
  InitCurlOnce();
  // Both flags are set before the thread exists; otherwise the worker could find `running` false
  // and quit at once.
  m_channel->running = true;
  m_channel->active = true;
  m_worker = std::thread(&Downloader::Run, this, std::string(url.utf8_string()), options);
  return true;
}

void Downloader::Stop() {
  m_channel->running = false;
  {
    std::lock_guard lock(m_channel->mutex);
    m_channel->open = false;
  }
  // Must come before the join: when Stop runs on the target's own thread, the queued call cannot
  // run there, and the worker would wait for it forever.
  m_channel->Answer();
  if (m_worker.joinable()) m_worker.join();
  m_channel->active = false;
}

bool Downloader::IsRunning() const { return m_channel->active; }

wxString Downloader::GetLastError() const {
  std::lock_guard lock(m_channel->mutex);
  return m_channel->lastError;
}

void Downloader::Run(std::string url, tagDownloadOptions options) {
  std::shared_ptr<Channel> channel = m_channel;
  auto finish = [&](bool error, const wxString& why) {
    // After a Stop neither a last piece nor an error text is recorded.
    if (!channel->running) return;
    {
      std::lock_guard lock(channel->mutex);
      channel->lastError = why;
    }
    auto chunk = std::make_unique<tagDownloadChunk>();
    chunk->end = !error;
    chunk->error = error;
    // Cleared before the piece is handed over, so a handler of the last piece already sees
    // IsRunning() as false.
    channel->active = false;
    Channel::Hand(channel, std::move(chunk), false);
  };
  if (!g_fIsDownloadAddressAllowed(wxString::FromUTF8(url), options.allowPlainHttp)) {
    finish(true, "refused address");
    return;
  }
  Transfer transfer;
  transfer.channel = channel;
  CURL* curl = curl_easy_init();
  if (!curl) {
    finish(true, "no transfer handle");
    return;
  }
  transfer.curl = curl;
  const char* protocols = options.allowPlainHttp ? "http,https" : "https";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
  // The address check sees only the first address; this keeps a redirect from leading from https
  // to plain http.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string caFile = options.caFile.utf8_string();
  if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
  // Keeps curl from using signals for its timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
  // A server that sends nothing for a minute has failed.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(kPieceBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Abort reaches a stalled read too: this runs at least once a second.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  const CURLcode result = curl_easy_perform(curl);
  // OnData reads the status only when body bytes arrive, so a response without a body is read
  // here, before the handle is freed.
  if (!transfer.statusRead) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.status);
  curl_easy_cleanup(curl);
  // OnData refuses the body of any status but 200, which curl reports as a write error; testing
  // the status first gives "HTTP 404" instead. Curl's own text remains for a lost connection or a
  // 200 that broke off.
  if (result == CURLE_OK && transfer.status == 200)
    finish(false, wxString());
  else if (transfer.status != 200 && transfer.status != 0)
    finish(true, wxString::Format("HTTP %ld", transfer.status));
  else
    finish(true, wxString::FromUTF8(curl_easy_strerror(result)));
}

namespace {
std::size_t OnData(char* bytes, std::size_t, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  // Returning a number other than `count` makes curl abort the transfer.
  if (!transfer->channel->running) return 0;
  if (!transfer->statusRead) {
    transfer->statusRead = true;
    curl_easy_getinfo(transfer->curl, CURLINFO_RESPONSE_CODE, &transfer->status);
    curl_off_t length = -1;
    curl_easy_getinfo(transfer->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl gives -1 for an unknown length, which becomes 0 here.
    transfer->total = length > 0 ? length : 0;
  }
  if (transfer->status != 200) return 0;
  // 100000 bytes would go out as 65536 and then 34464.
  for (std::size_t at = 0; at < count; at += kPieceBytes) {
    auto chunk = std::make_unique<tagDownloadChunk>();
    const std::size_t length = std::min(kPieceBytes, count - at);
    chunk->data.assign(bytes + at, bytes + at + length);
    chunk->total = transfer->total;
    if (!Downloader::Channel::Hand(transfer->channel, std::move(chunk), true)) return 0;
    // Hand also returns true when Stop ended its wait, so the flag is looked at again.
    if (!transfer->channel->running) return 0;
  }
  return count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->channel->running ? 0 : 1;
}
}  // namespace
