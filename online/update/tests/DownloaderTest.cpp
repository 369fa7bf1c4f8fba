/*
 * Runs the Downloader against local servers and checks the pieces it delivers. A recorder receives
 * them as events on the test's thread while an event loop runs, keeps each piece and joins their
 * bytes; the tests then compare the bytes with the served file and the sequence of pieces with a
 * short string. The HTTP tests share a fixture with one folder and one server per test, and the
 * TLS test sets up its own.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <memory>

#include "online/update/Downloader.h"
#include "online/update/testing/LocalServers.h"
#include "online/update/testing/UpdateTestFolder.h"

namespace {
// The recorder binds this id and each Downloader is given it; the two must agree for the pieces to
// arrive.
constexpr int kDownloaderTestMessage = 0x464;

// Takes the pieces as a window would, on this thread, until the last one.
class CChunkRecorder : public wxEvtHandler {
 public:
  CChunkRecorder() { Bind(EVT_DOWNLOAD_CHUNK, &CChunkRecorder::OnChunk, this, kDownloaderTestMessage); }
  std::vector<tagDownloadChunk> chunks;
  std::vector<unsigned char> bytes;
  // Called once, after the first piece, if that piece carries neither the end nor an error; may be
  // left empty.
  std::function<void()> afterFirstData;

  // Runs the event loop until the end or error piece came.
  void RunUntilLast() {
    wxEventLoop loop;
    m_loop = &loop;
    loop.Run();
    // Cleared because the loop is a local of this call, and OnChunk exits whatever m_loop points
    // to.
    m_loop = nullptr;
  }
  // One letter per piece in order of arrival: two data pieces and the end give "dd.", a refused
  // download gives "E".
  wxString Kinds() const {
    wxString kinds;
    for (const auto& c : chunks) kinds += c.error ? "E" : c.end ? "." : "d";
    return kinds;
  }

 private:
  void OnChunk(CDownloadChunkEvent& event) {
    DownloadChunkPtr chunk = event.TakeChunk();
    bytes.insert(bytes.end(), chunk->data.begin(), chunk->data.end());
    chunks.push_back(*chunk);
    // The piece is recorded before the callback runs, so it counts even if the callback stops the
    // download.
    if (chunks.size() == 1 && !chunk->end && !chunk->error && afterFirstData) afterFirstData();
    if ((chunk->end || chunk->error) && m_loop) m_loop->Exit();
  }
  wxEventLoopBase* m_loop = nullptr;
};

std::vector<unsigned char> DownloaderPatternBytes(std::size_t size) {
  std::vector<unsigned char> bytes(size);
  // i * 7 alone repeats every 256 bytes, so swapped 64 KiB pieces would look equal. The second
  // term breaks that: byte 0 is 0, byte 65536 is 5.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

}  // namespace

class DownloaderOverHttp : public testing::Test {
 protected:
  void SetUp() override {
    m_server = CLocalServer::StartHttp(m_folder.Path());
    ASSERT_TRUE(m_server);
  }
  std::string Url(const std::string& name) const { return m_server->Base() + name; }
  tagDownloadOptions PlainAllowed() const {
    tagDownloadOptions options;
    options.allowPlainHttp = true;
    return options;
  }
  // Declared before the server, so it is destroyed after it: the folder is removed only once
  // nothing serves from it.
  CUpdateTestFolder m_folder;
  std::unique_ptr<CLocalServer> m_server;
};

TEST_F(DownloaderOverHttp, FileArrivesEqualInPiecesOfAtMost64KiBWithItsLength) {
  const std::vector<unsigned char> file = DownloaderPatternBytes(300000);
  m_folder.Write("setup.bin", file);
  CChunkRecorder recorder;
  Downloader downloader(&recorder, kDownloaderTestMessage);
  ASSERT_TRUE(downloader.Start(Url("setup.bin"), PlainAllowed()));
  recorder.RunUntilLast();
  EXPECT_TRUE(recorder.bytes == file);
  ASSERT_FALSE(recorder.chunks.empty());
  EXPECT_EQ(recorder.Kinds().Last(), '.');
  // Together with the line above: one end piece, and it is the last.
  EXPECT_EQ(recorder.Kinds().Freq('.'), 1);
  for (const auto& c : recorder.chunks) {
    EXPECT_LE(c.Length(), 65536u);
    // Each piece before the end must already carry the full length, as a progress display needs it
    // from the start.
    if (!c.end) {
      EXPECT_EQ(c.total, 300000);
    }
  }
}

TEST_F(DownloaderOverHttp, MissingFileGivesOneErrorPieceAndNoData) {
  CChunkRecorder recorder;
  Downloader downloader(&recorder, kDownloaderTestMessage);
  ASSERT_TRUE(downloader.Start(Url("missing.bin"), PlainAllowed()));
  recorder.RunUntilLast();
  // The body of the server's 404 page must not come through as data.
  EXPECT_EQ(recorder.Kinds(), "E");
  EXPECT_EQ(downloader.GetLastError(), "HTTP 404");
}

TEST_F(DownloaderOverHttp, EmptyBodyGivesOneEndPiece) {
  m_folder.Write("empty.txt", {});
  CChunkRecorder recorder;
  Downloader downloader(&recorder, kDownloaderTestMessage);
  ASSERT_TRUE(downloader.Start(Url("empty.txt"), PlainAllowed()));
  recorder.RunUntilLast();
  EXPECT_EQ(recorder.Kinds(), ".");
}

TEST_F(DownloaderOverHttp, StopWhileAPieceIsHandledSendsNothingMore) {
  // At 64 KiB a piece at most, 4 MiB takes at least 64 pieces, so plenty is left to send when the
  // first is handled.
  m_folder.Write("big.bin", DownloaderPatternBytes(4 * 1024 * 1024));
  CChunkRecorder recorder;
  Downloader downloader(&recorder, kDownloaderTestMessage);
  // The user aborts while the first piece is being written.
  wxEventLoop loop;
  // RunUntilLast would wait for an end piece that does not come after Stop, so the test runs its
  // own loop and the callback leaves it.
  recorder.afterFirstData = [&] {
    downloader.Stop();
    loop.Exit();
  };
  ASSERT_TRUE(downloader.Start(Url("big.bin"), PlainAllowed()));
  loop.Run();
  // Stop has joined the worker: whatever it could still have queued is here.
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(recorder.Kinds(), "d");
  EXPECT_FALSE(downloader.IsRunning());
}

TEST_F(DownloaderOverHttp, PlainHttpIsRefusedUnlessAllowed) {
  m_folder.Write("info.txt", {'2', '\n'});
  CChunkRecorder recorder;
  Downloader downloader(&recorder, kDownloaderTestMessage);
  // Default options. The file exists, so the error cannot be a 404.
  ASSERT_TRUE(downloader.Start(Url("info.txt")));
  recorder.RunUntilLast();
  EXPECT_EQ(recorder.Kinds(), "E");
  EXPECT_TRUE(recorder.bytes.empty());
}

TEST(DownloaderOverHttps, TrustedAuthorityPassesWithoutLengthOthersAreRefused) {
  CUpdateTestFolder folder;
  tagTestCertificates certificates;
  ASSERT_TRUE(g_fMakeTestCertificates(folder.Path(), &certificates));
  const std::vector<unsigned char> file = DownloaderPatternBytes(200000);
  folder.Write("setup.bin", file);
  auto server = CLocalServer::StartHttps(folder.Path(), certificates.certificate, certificates.key);
  ASSERT_TRUE(server);
  const std::string port = std::to_string(server->Port());
  struct Case {
    const char* name;
    std::string url;
    std::string caFile;
    const char* kinds;  // d: data pieces follow, then the last kind
    bool fileArrives;
  } cases[] = {
      {"trusted", server->Base() + "setup.bin", certificates.caFile, ".", true},
      {"another authority", server->Base() + "setup.bin", certificates.otherCaFile, "E", false},
      {"wrong host name", "https://localhost:" + port + "/setup.bin", certificates.caFile, "E", false},
      {"plain http to the same server", "http://127.0.0.1:" + port + "/setup.bin", certificates.caFile, "E", false},
  };
  for (const Case& c : cases) {
    CChunkRecorder recorder;
    Downloader downloader(&recorder, kDownloaderTestMessage);
    tagDownloadOptions options;
    options.caFile = c.caFile;
    ASSERT_TRUE(downloader.Start(c.url, options));
    recorder.RunUntilLast();
    // Only the last piece is compared, as the number of data pieces before it may vary.
    EXPECT_EQ(recorder.Kinds().Last(), wxString(c.kinds)) << c.name;
    EXPECT_EQ(recorder.bytes == file, c.fileArrives) << c.name;
    // openssl's -WWW answer carries no length: the bar cannot show a share.
    for (const auto& chunk : recorder.chunks) EXPECT_EQ(chunk.total, 0) << c.name;
  }
}
