// File transfers: download then upload gives the same bytes, with progress
// and one file-done message per file.
#include <algorithm>
#include <fstream>

#include "platform/base/FilePieceReader.h"
#include "platform/link/FileDownload.h"
#include "platform/link/ProgramPortCommands.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

using LinkTransfers = LinkFixture;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(LinkTransfers, DownloadThenUploadGivesByteIdenticalFiles) {
  TempFolder folder;
  std::string program(10000, '\0');
  for (std::size_t i = 0; i < program.size(); ++i) program[i] = static_cast<char>(i * 7 + (i >> 8));
  const auto ucd = folder.Write("Temp/PLCAPP.UCD", program);
  const auto ssc = folder.Write("Release/PLCAPP.SSC", std::string("\x01\x02\x00\xff", 4));
  const auto empty = folder.Write("Release/PLCAPP.GVT", "");

  EXPECT_EQ(CCommunicater::Download(ucd.string(), CMD_DOWNLOAD, &collector, 0, 1), 1);
  EXPECT_EQ(CCommunicater::Download(ssc.string(), CMD_DOWNLOAD_SSC, &collector, 0, 1), 1);
  EXPECT_EQ(CCommunicater::Download(empty.string(), CMD_DOWNLOAD_GVT, &collector, 0, 1), 1);
  Drain();
  EXPECT_EQ(std::string(controller.files[SIM_FILE_UCD].begin(), controller.files[SIM_FILE_UCD].end()), program);

  std::vector<tagSeenMessage> done;
  std::vector<tagSeenMessage> progress;
  for (const auto& m : collector.seen) (m.message == WM_COMM_FILE_DONE ? done : progress).push_back(m);
  ASSERT_EQ(done.size(), 3u);
  for (const auto& m : done) EXPECT_EQ(m.wParam, 1);
  // 10000 bytes in one chunk, then the 4-byte file.
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_EQ(progress[0].wParam, 10000);
  EXPECT_EQ(progress[0].lParam, 10000);
  EXPECT_EQ(progress[1].wParam, 4);
  EXPECT_EQ(progress[1].lParam, 4);

  collector.seen.clear();
  const auto back = folder / "UpLoad/PLCAPP.UCD";
  std::filesystem::create_directories(back.parent_path());
  EXPECT_EQ(CCommunicater::Upload(back.string(), CMD_UPLOAD, &collector, 0, 1), 1);
  EXPECT_EQ(CCommunicater::Upload((folder / "UpLoad/PLCAPP.SSC").string(), CMD_UPLOAD_SSC, &collector, 0, 1), 1);
  EXPECT_EQ(CCommunicater::Upload((folder / "UpLoad/PLCAPP.GVT").string(), CMD_UPLOAD_GVT, &collector, 0, 1), 1);
  Drain();
  EXPECT_EQ(ReadAll(back), program);
  EXPECT_EQ(ReadAll(folder / "UpLoad/PLCAPP.SSC"), std::string("\x01\x02\x00\xff", 4));
  EXPECT_TRUE(std::filesystem::exists(folder / "UpLoad/PLCAPP.GVT"));
  EXPECT_EQ(ReadAll(folder / "UpLoad/PLCAPP.GVT"), "");
}

// The begin request and the chunks travel back to back; whichever frame is
// lost or damaged, in either direction, the file arrives whole, and is
// stored once.
TEST_F(LinkTransfers, FramesLostOrDamagedInTheMiddleOfADownloadAreRecovered) {
  TempFolder folder;
  std::string image(400000, '\0');  // 13 chunks
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i % 251);
  const auto file = folder.Write("PLCAPP.UCD", image);
  const struct {
    std::atomic<int>* fault;
    int n;  // counted from the begin request: 1 is the begin, 2 the first chunk, 15 the end
    const char* what;
  } cases[] = {
      {&faults.nDropAnswer, 1, "begin answer lost"},       {&faults.nDropAnswer, 2, "first chunk answer lost"},
      {&faults.nDropAnswer, 5, "chunk answer lost"},       {&faults.nDropAnswer, 13, "chunk answer lost"},
      {&faults.nCorruptAnswer, 1, "begin answer damaged"}, {&faults.nCorruptAnswer, 7, "chunk answer damaged"},
      {&faults.nCorruptRequest, 1, "begin request damaged"}, {&faults.nCorruptRequest, 4, "chunk request damaged"},
      {&faults.nCorruptRequest, 14, "last chunk damaged"}, {&faults.nDropAnswer, 15, "end answer lost"},
      {&faults.nCorruptAnswer, 15, "end answer damaged"},   {&faults.nCorruptRequest, 15, "end request damaged"},
  };
  for (const auto& c : cases) {
    controller.files.clear();
    controller.calls.clear();
    *c.fault = c.n;
    EXPECT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0), 1)
        << c.what << " " << c.n;
    const auto& stored = controller.files[SIM_FILE_UCD];
    EXPECT_EQ(std::string(stored.begin(), stored.end()), image) << c.what << " " << c.n;
    EXPECT_EQ(std::count(controller.calls.begin(), controller.calls.end(), "DownloadFile"), 1) << c.what << " " << c.n;
  }
}

// The file is read piece by piece as its chunks go out, and a chunk waiting
// for its answer keeps its piece for a resend: more chunks than are sent
// ahead, each different, arrive whole whichever of them is resent.
TEST_F(LinkTransfers, AFileOfManyPiecesArrivesByteIdenticalEvenAfterResends) {
  TempFolder folder;
  // 91 chunks: the file is read 8 chunks at a time into a ring of 6 pieces;
  // the first write holds the begin request and 3 chunks, the second the
  // rest of the 40 requests that go ahead.
  std::string image(90 * kFileChunkBytes + 123, '\0');
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i / kFileChunkBytes * 37 + i % 241);
  const auto file = folder.Write("PLCAPP.UCD", image);
  const struct {
    std::atomic<int>* fault;
    int n;  // counted from the begin request: 2 is the first chunk, 92 the last
  } cases[] = {{nullptr, 0},
               {&faults.nDropAnswer, 4},  // the last of the first write
               {&faults.nCorruptRequest, 5},
               {&faults.nDropAnswer, 9},  // the last chunk of the first piece read from the file
               {&faults.nDropAnswer, 10},  // the first of the next
               {&faults.nDropAnswer, 40},  // the last request sent ahead
               {&faults.nCorruptRequest, 41},
               {&faults.nDropAnswer, 49},  // the last chunk of the sixth piece
               {&faults.nCorruptRequest, 50},  // the first of the seventh, read where the first was
               {&faults.nDropAnswer, 92}};
  for (const auto& c : cases) {
    controller.files.clear();
    if (c.fault) *c.fault = c.n;
    EXPECT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0), 1) << c.n;
    const auto& stored = controller.files[SIM_FILE_UCD];
    EXPECT_TRUE(std::string(stored.begin(), stored.end()) == image) << c.n;
  }
}

// The controller takes a download's requests in order and refuses a chunk
// whose predecessor it lacks, so an accepted answer after a lost one
// answers the lost one too: nothing is sent again (no time-out waited
// out), and the progress still counts every chunk. Only the end request's
// own answer, which nothing follows, is asked for again.
TEST_F(LinkTransfers, AnAnswerLostBeforeAnAcceptedOneIsNeitherWaitedForNorSentAgain) {
  TempFolder folder;
  std::string image(20 * kFileChunkBytes + 123, '\0');  // 21 chunks
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i % 239);
  const auto file = folder.Write("PLCAPP.UCD", image);
  // Frames of 7 bytes around their payloads: the begin (command, size),
  // 21 chunks (offset, bytes), the end.
  constexpr std::size_t kCleanBytes = (7 + 5) + 21 * (7 + 4) + (20 * kFileChunkBytes + 123) + 7;
  const struct {
    int n;  // the lost answer, counted from the begin's: 2 is the first chunk's, 22 the last chunk's, 23 the end's
    std::size_t sent;
  } cases[] = {{0, kCleanBytes}, {1, kCleanBytes}, {2, kCleanBytes}, {12, kCleanBytes}, {22, kCleanBytes},
               {23, kCleanBytes + 7}};
  for (const auto& c : cases) {
    controller.files.clear();
    controller.calls.clear();
    collector.seen.clear();
    faults.nDropAnswer = c.n;
    std::size_t sent0 = 0, received0 = 0, sent1 = 0, received1 = 0;
    link->GetTraffic(&sent0, &received0);
    EXPECT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, &collector, 1, 0), 1)
        << c.n;
    link->GetTraffic(&sent1, &received1);
    EXPECT_EQ(sent1 - sent0, c.sent) << c.n;
    const auto& stored = controller.files[SIM_FILE_UCD];
    EXPECT_TRUE(std::string(stored.begin(), stored.end()) == image) << c.n;
    EXPECT_EQ(std::count(controller.calls.begin(), controller.calls.end(), "DownloadFile"), 1) << c.n;
    Drain();
    std::vector<long> progress;
    for (const auto& m : collector.seen)
      if (m.message == WM_COMM_PROGRESS) progress.push_back(m.lParam);
    ASSERT_EQ(progress.size(), 21u) << c.n;
    EXPECT_EQ(progress[0], static_cast<long>(kFileChunkBytes)) << c.n;
    EXPECT_EQ(progress[11], static_cast<long>(12 * kFileChunkBytes)) << c.n;
    EXPECT_EQ(progress[20], static_cast<long>(image.size())) << c.n;
  }
}

// A file that cannot be read to its end, or changes length while it is
// sent, fails the download: the end request never goes, so the controller
// keeps its previous file, and the link works on.
TEST_F(LinkTransfers, AFileThatFailsMidwayFailsTheDownloadAndTheControllerKeepsItsFile) {
  TempFolder folder;
  // Three reads of the file: two full pieces of 8 chunks and the rest.
  const std::string image(20 * kFileChunkBytes, 'n');
  const auto file = folder.Write("PLCAPP.UCD", image);
  const std::vector<uint8_t> previous{1, 2, 3};
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> change;  // after the first piece is read
  } cases[] = {
      {"read error", nullptr},
      {"shrinks", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 3 * kFileChunkBytes); }},
      {"grows", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 20 * kFileChunkBytes + 1); }},
  };
  for (const auto& c : cases) {
    folder.Write("PLCAPP.UCD", image);
    controller.files[SIM_FILE_UCD] = previous;
    controller.calls.clear();
    CFilePieceReader reader;
    ASSERT_TRUE(reader.Open(wxString::FromUTF8(file.string()), nullptr));
    int pieces = 0;
    const long result = link->Run(
        [&](CProgramPortChannel& channel) {
          return g_fSendFile(channel, CMD_DOWNLOAD, static_cast<uint32_t>(reader.Size()),
                             [&](uint32_t offset, std::span<uint8_t> piece) {
                               if (++pieces == 2 && !c.change) return false;
                               const bool ok = reader.ReadAt(offset, piece, nullptr);
                               if (pieces == 1 && c.change) c.change(file);
                               return ok;
                             },
                             nullptr);
        },
        true);
    EXPECT_EQ(result, 2) << c.what;
    EXPECT_EQ(controller.files[SIM_FILE_UCD], previous) << c.what;
    EXPECT_EQ(std::count(controller.calls.begin(), controller.calls.end(), "DownloadFile"), 0) << c.what;
  }
  folder.Write("PLCAPP.UCD", image);
  EXPECT_EQ(CCommunicater::Download(wxString::FromUTF8(file.string()), CMD_DOWNLOAD, nullptr, 1, 0), 1);
  const auto& stored = controller.files[SIM_FILE_UCD];
  EXPECT_TRUE(std::string(stored.begin(), stored.end()) == image);
}

TEST_F(LinkTransfers, FailuresReportAFailedFileAndWriteNothing) {
  TempFolder folder;
  // A missing source file, and an upload of a file the controller lacks.
  EXPECT_EQ(CCommunicater::Download((folder / "none.UCD").string(), CMD_DOWNLOAD, &collector, 0, 1), 1);
  EXPECT_EQ(CCommunicater::Upload((folder / "PLCAPP.POU").string(), CMD_UPLOAD_POU, &collector, 0, 1), 1);
  Drain();
  ASSERT_EQ(collector.seen.size(), 2u);
  EXPECT_EQ(collector.seen[0].message, WM_COMM_FILE_DONE);
  EXPECT_EQ(collector.seen[0].wParam, 0);
  EXPECT_EQ(collector.seen[1].wParam, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "PLCAPP.POU"));
  EXPECT_TRUE(controller.files.empty());
  // A command that is no transfer is refused at once.
  EXPECT_EQ(CCommunicater::Download((folder / "x").string(), CMD_RUN, &collector, 1, 0), 2);
}

}  // namespace
