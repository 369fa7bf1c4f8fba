// Whole-file reading: only regular files are read, and nothing waits on a
// FIFO or a device that stands where a file should be.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/FileBytes.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/testing/TempFolder.h"

namespace {

struct EnglishTexts {
  int before = g_fGetInterfaceLanguage();
  EnglishTexts() { g_fSetInterfaceLanguage(LANGID_ENGLISH_US); }
  ~EnglishTexts() { g_fSetInterfaceLanguage(before); }
};

TEST(FileBytes, ReadsARegularFileWhole) {
  TempFolder dir;
  const auto file = dir.Write("unit.LD", std::string("ab\0c", 4));
  std::vector<uint8_t> bytes;
  wxString error;
  ASSERT_TRUE(g_fReadFileBytes(wxString::FromUTF8(file.string()), &bytes, &error)) << error;
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 'b', 0, 'c'}));
  // Larger than one read, and empty.
  std::string large(200003, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 131 + i / 256);
  const auto big = dir.Write("PLCAPP.UCD", large);
  ASSERT_TRUE(g_fReadFileBytes(wxString::FromUTF8(big.string()), &bytes, &error)) << error;
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), large);
  const auto empty = dir.Write("EMPTY.DB", std::string());
  ASSERT_TRUE(g_fReadFileBytes(wxString::FromUTF8(empty.string()), &bytes, &error)) << error;
  EXPECT_TRUE(bytes.empty());
}

// A FIFO without a writer would block an ordinary open forever.
TEST(FileBytes, FifosFoldersAndDevicesAreRefusedWithoutWaiting) {
  EnglishTexts english;
  TempFolder dir;
  const std::string fifo = (dir / "MAIN.LD").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string path : {fifo, dir.str(), std::string("/dev/zero")}) {
    std::vector<uint8_t> bytes{1, 2};
    wxString error;
    EXPECT_FALSE(g_fReadFileBytes(wxString::FromUTF8(path), &bytes, &error)) << path;
    EXPECT_EQ(error, wxString::FromUTF8("Cannot read the file " + path + ": not a regular file"));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2})) << "left as it was";
  }
}

}  // namespace
