// File reading, whole or piece by piece: only regular files are read,
// nothing waits on a FIFO or a device that stands where a file should be, and
// a file that changes length while read in pieces is a failed read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/FileBytes.h"
#include "platform/base/FilePieceReader.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/testing/TempFolder.h"

namespace {

// The expected error texts are in English, so the language is switched for the scope; the
// destructor puts it back even when a failed ASSERT leaves the test early.
struct EnglishTexts {
  // Initialised before the constructor's body runs, so it holds the language from before the
  // switch.
  int before = g_fGetInterfaceLanguage();
  EnglishTexts() { g_fSetInterfaceLanguage(LANGID_ENGLISH_US); }
  ~EnglishTexts() { g_fSetInterfaceLanguage(before); }
};

TEST(FileBytes, ReadsARegularFileWhole) {
  TempFolder dir;
  // The explicit length of 4 keeps the zero byte and the c after it; built from the bare literal,
  // the string would end at "ab".
  const auto file = dir.Write("unit.LD", std::string("ab\0c", 4));
  std::vector<uint8_t> bytes;
  wxString error;
  ASSERT_TRUE(g_fReadFileBytes(wxString::FromUTF8(file.string()), &bytes, &error)) << error;
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 'b', 0, 'c'}));
  // Larger than one read, and empty.
  std::string large(200003, '\0');
  // The i / 256 term shifts the pattern by one from each 256-byte block to the next, so a block
  // repeated or swapped with its neighbour would show.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 131 + i / 256);
  const auto big = dir.Write("PLCAPP.UCD", large);
  ASSERT_TRUE(g_fReadFileBytes(wxString::FromUTF8(big.string()), &bytes, &error)) << error;
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), large);
  const auto empty = dir.Write("EMPTY.DB", std::string());
  // bytes still holds the large file here, so the check below also proves that an empty file
  // clears the old content.
  ASSERT_TRUE(g_fReadFileBytes(wxString::FromUTF8(empty.string()), &bytes, &error)) << error;
  EXPECT_TRUE(bytes.empty());
}

// A FIFO without a writer would block an ordinary open forever.
TEST(FileBytes, FifosFoldersAndDevicesAreRefusedWithoutWaiting) {
  EnglishTexts english;
  TempFolder dir;
  const std::string fifo = (dir / "MAIN.LD").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // /dev/zero has no end, so reading it until the end would not return.
  for (const std::string& path : {fifo, dir.str(), std::string("/dev/zero")}) {
    std::vector<uint8_t> bytes{1, 2};
    wxString error;
    EXPECT_FALSE(g_fReadFileBytes(wxString::FromUTF8(path), &bytes, &error)) << path;
    EXPECT_EQ(error, wxString::FromUTF8("Cannot read the file " + path + ": not a regular file"));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2})) << "left as it was";
  }
}

TEST(FilePieceReader, PiecesInAnyOrderGiveTheFilesBytes) {
  TempFolder dir;
  std::string content(100000, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 131 + i / 256);
  const auto file = dir.Write("PLCAPP.UCD", content);
  CFilePieceReader reader;
  wxString error;
  ASSERT_TRUE(reader.Open(wxString::FromUTF8(file.string()), &error)) << error;
  EXPECT_EQ(reader.Size(), content.size());
  std::vector<uint8_t> piece;
  // The first piece ends at 40000 + 32764 = 72764, where a later one starts and runs to the end at
  // 100000. The last asks for nothing exactly at the end, which must succeed.
  for (const auto& [offset, size] : {std::pair<std::size_t, std::size_t>{40000, 32764}, {0, 1}, {99999, 1},
                                     {72764, 27236}, {0, 100000}, {100000, 0}}) {
    // The vector's size sets how much ReadAt reads; the filler replaces the previous piece's
    // bytes, so stale data cannot pass for a fresh read.
    piece.assign(size, 0xEE);
    ASSERT_TRUE(reader.ReadAt(offset, piece, &error)) << offset << " " << error;
    EXPECT_EQ(std::string(piece.begin(), piece.end()), content.substr(offset, size)) << offset;
  }
  // Nothing lies beyond the size.
  piece.assign(2, 0);
  // Two bytes from 99999 would end at 100001, one past the size.
  EXPECT_FALSE(reader.ReadAt(99999, piece, &error));
}

TEST(FilePieceReader, AFileThatShrinksOrGrowsWhileReadIsAFailedRead) {
  EnglishTexts english;
  TempFolder dir;
  const std::string content(10000, 'a');
  // Each file starts with 10000 bytes. Cut to 5000, the piece at 6000 lies wholly past the end.
  // Cut to 9500, the piece from 9000 finds only 500 of its 1000 bytes. Grown to 10001, that piece
  // is complete, and only the extra byte behind it gives the change away.
  struct {
    std::size_t newSize;
    std::size_t offset;  // the piece of 1000 bytes read after the change
    const char* what;
  } cases[] = {
      {5000, 6000, "shrunk below the piece"},
      {9500, 9000, "shrunk into the last piece"},
      {10001, 9000, "grown: the last piece finds more"},
  };
  for (const auto& c : cases) {
    // Writing the file again truncates it and restores the full 10000 bytes after the previous
    // case's resize.
    const auto file = dir.Write("PLCAPP.UCD", content);
    const wxString path = wxString::FromUTF8(file.string());
    CFilePieceReader reader;
    wxString error;
    ASSERT_TRUE(reader.Open(path, &error)) << error;
    std::vector<uint8_t> piece(1000);
    // This read comes before the resize and must succeed, so the later failure is due to the
    // changed length.
    ASSERT_TRUE(reader.ReadAt(0, piece, &error)) << c.what;
    // The reader stays open across the resize; opening it afterwards would simply find a file of
    // the new length.
    std::filesystem::resize_file(file, c.newSize);
    EXPECT_FALSE(reader.ReadAt(c.offset, piece, &error)) << c.what;
    EXPECT_EQ(error, "Cannot read the file " + path + ": the file changed while it was read") << c.what;
  }
}

TEST(FilePieceReader, RefusesWhatAWholeFileReadRefuses) {
  EnglishTexts english;
  TempFolder dir;
  const std::string fifo = (dir / "MAIN.LD").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    CFilePieceReader reader;
    wxString error;
    EXPECT_FALSE(reader.Open(wxString::FromUTF8(path), &error)) << path;
    EXPECT_EQ(error, wxString::FromUTF8("Cannot read the file " + path + ": not a regular file"));
  }
  CFilePieceReader reader;
  wxString error;
  // A missing path is refused too, but with the system's own reason instead of the regular-file
  // message.
  EXPECT_FALSE(reader.Open(wxString::FromUTF8((dir / "none").string()), &error));
  EXPECT_EQ(error, wxString::FromUTF8("Cannot read the file " + (dir / "none").string() +
                                      ": No such file or directory"));
}

}  // namespace
