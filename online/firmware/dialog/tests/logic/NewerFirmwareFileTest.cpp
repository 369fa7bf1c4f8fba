// A newer firmware image from the update server: its file name, its
// temporary file and when it may take the place of the image on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "online/firmware/dialog/logic/FirmwareFolder.h"
#include "online/firmware/dialog/logic/NewerFirmwareFile.h"
#include "platform/base/testing/TempFolder.h"

namespace {
namespace fs = std::filesystem;

// A missing file reads as empty text, the same as an empty one, so tests that care about the
// difference ask for existence separately.
std::string ReadNewerFirmwareText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for output empties an existing file, and the temporary stream closes at the end of the
// statement, so the text is on disk when the next line runs.
void WriteNewerFirmwareText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// For tests about the file handling, where the image check must not be what fails.
const CNewerFirmwareFile::ImageCheck kAcceptsAnyImage = [](const wxString&, wxString*) { return true; };

TEST(NewerFirmwareName, KeepsOnlyPlainFileNameCharactersOfTheAddressesLastPart) {
  // The query and fragment go before the last slash is sought, or token=a/b would yield b. Percent
  // signs are dropped, not decoded: ..%2F..%2Fetc%2Fpasswd loses them and its leading dots and
  // becomes 2F..2Fetc2Fpasswd. Dots inside a name stay, as in a..b.bin, since without separators
  // they cannot leave the folder. If nothing remains, as for .. or an empty last part, the name is
  // firmware.bin.
  const struct {
    const char* url;
    const char* name;
  } cases[] = {
      {"https://updates.example.com/firmware/hx5s-1.4.2.bin", "hx5s-1.4.2.bin"},
      {"https://updates.example.com/fw/HX5E_2.0.bin?token=a/b#x", "HX5E_2.0.bin"},
      {"https://h/fw/..%2F..%2Fetc%2Fpasswd", "2F..2Fetc2Fpasswd"},
      {"https://h/fw/../../x.bin", "x.bin"},
      {"https://h/fw/.hidden.bin", "hidden.bin"},
      {"https://h/fw/..", "firmware.bin"},
      {"https://h/fw/", "firmware.bin"},
      {"https://h/fw/固件 v1;rm -rf.bin", "v1rm-rf.bin"},
      {"https://h/fw/a\\..\\b.bin", "a..b.bin"},
  };
  for (const auto& c : cases) EXPECT_EQ(g_fFirmwareDownloadName(wxString::FromUTF8(c.url)), c.name) << c.url;
}

TEST(NewerFirmwareFile, ACheckedDownloadReplacesTheImageAndLeavesNoTemporaryFile) {
  TempFolder folder;
  // The final slash belongs to the base, as the expected paths below are the base followed
  // directly by the name.
  const wxString base = wxString::FromUTF8(folder.str()) + "/";
  WriteNewerFirmwareText(folder / "hx5s.bin", "old image");
  WriteNewerFirmwareText(folder / "hx5s.bin.temp", "leftover of an earlier run");
  CNewerFirmwareFile file(base, "https://h/fw/hx5s.bin");
  ASSERT_TRUE(file.Create()) << file.GetError();
  EXPECT_EQ(file.GetTempPath(), base + "hx5s.bin.temp");
  // Create starts from an empty file. Otherwise the bytes of an earlier run could end up in the
  // new image.
  EXPECT_EQ(ReadNewerFirmwareText(folder / "hx5s.bin.temp"), "") << "the leftover is not reused";
  WriteNewerFirmwareText(folder / "hx5s.bin.temp", "new image");
  wxString checked;
  // The check is given the temporary path, so an image gets its final name only after passing;
  // until then the old image stays in place.
  EXPECT_TRUE(file.Adopt([&](const wxString& path, wxString*) {
    checked = path;
    return true;
  }));
  EXPECT_EQ(checked, base + "hx5s.bin.temp");
  EXPECT_EQ(file.GetFinalPath(), base + "hx5s.bin");
  EXPECT_EQ(ReadNewerFirmwareText(folder / "hx5s.bin"), "new image");
  EXPECT_FALSE(fs::exists(folder / "hx5s.bin.temp"));
}

TEST(NewerFirmwareFile, ARefusedOrUnfinishedDownloadKeepsTheImageTheUserHad) {
  TempFolder folder;
  const wxString base = wxString::FromUTF8(folder.str()) + "/";
  WriteNewerFirmwareText(folder / "hx5s.bin", "old image");
  {
    CNewerFirmwareFile refused(base, "https://h/fw/hx5s.bin");
    ASSERT_TRUE(refused.Create());
    WriteNewerFirmwareText(folder / "hx5s.bin.temp", "flipped image");
    // The reason the check writes becomes the object's error text, which can then be shown to the
    // user.
    EXPECT_FALSE(refused.Adopt([](const wxString&, wxString* reason) {
      *reason = "the signature does not match";
      return false;
    }));
    EXPECT_EQ(refused.GetError(), "the signature does not match");
    // Looked at while the object still exists, so it is Adopt that deleted the file and not the
    // destructor.
    EXPECT_FALSE(fs::exists(folder / "hx5s.bin.temp"));
  }
  {
    // The inner scope ends the object without Adopt, so here it is the destructor that has to
    // remove the half written file.
    CNewerFirmwareFile unfinished(base, "https://h/fw/hx5s.bin");
    ASSERT_TRUE(unfinished.Create());
    WriteNewerFirmwareText(folder / "hx5s.bin.temp", "half an ima");
  }  // the download failed: the object goes without Adopt
  EXPECT_FALSE(fs::exists(folder / "hx5s.bin.temp"));
  EXPECT_EQ(ReadNewerFirmwareText(folder / "hx5s.bin"), "old image");
}

TEST(NewerFirmwareFile, ALinkInPlaceOfTheTemporaryFileIsRemovedNeverWrittenThrough) {
  TempFolder folder;
  const wxString base = wxString::FromUTF8(folder.str()) + "/";
  WriteNewerFirmwareText(folder / "victim", "precious");
  // Opening the temporary name for writing would follow this link and empty the victim. Create
  // must remove the link and make a file of its own.
  fs::create_symlink(folder / "victim", folder / "hx5s.bin.temp");
  CNewerFirmwareFile file(base, "https://h/fw/hx5s.bin");
  ASSERT_TRUE(file.Create()) << file.GetError();
  EXPECT_FALSE(fs::is_symlink(folder / "hx5s.bin.temp"));
  struct stat info {};
  ASSERT_EQ(::stat((folder / "hx5s.bin.temp").c_str(), &info), 0);
  // Owner may read and write, nobody else: other users cannot alter the download between its check
  // and its adoption.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadNewerFirmwareText(folder / "victim"), "precious");
  EXPECT_TRUE(file.Adopt(kAcceptsAnyImage));
}

TEST(NewerFirmwareFile, AFolderInTheWayIsAnErrorNotAnImage) {
  TempFolder folder;
  const wxString base = wxString::FromUTF8(folder.str()) + "/";
  // The inner folder makes the obstacle non-empty, so a plain remove fails on it and Create has to
  // report an error.
  fs::create_directories(folder / "hx5s.bin.temp" / "inside");
  CNewerFirmwareFile file(base, "https://h/fw/hx5s.bin");
  EXPECT_FALSE(file.Create());
  EXPECT_FALSE(file.GetError().empty());
  // Adopt must fail after a failed Create even though this check accepts anything, and the
  // folder's content stays untouched.
  EXPECT_FALSE(file.Adopt(kAcceptsAnyImage));
  EXPECT_TRUE(fs::is_directory(folder / "hx5s.bin.temp" / "inside"));
}

TEST(FirmwareFolder, LiesInTheUsersDataFolderAndRemembersTheLastImage) {
  ScopedSettingsFolder settings;
  // The variable points at a temporary folder, so the test does not write into the data folder of
  // whoever runs it.
  ScopedFolderVariable home("XDG_DATA_HOME");
  const wxString expected = wxString::FromUTF8(home.folder().str()) + "/varnix-vuvovovir/firmware/";
  EXPECT_EQ(g_fGetFirmwareFolder(), expected);
  // Asking for the folder also creates it, so callers can write into it straight away.
  EXPECT_TRUE(fs::is_directory(expected.utf8_string()));
  EXPECT_EQ(g_fReadFirmwarePath(), "");
  ASSERT_TRUE(g_fStoreFirmwarePath(expected + "hx5s.bin"));
  CRegistry::Reload();
  EXPECT_EQ(g_fReadFirmwarePath(), expected + "hx5s.bin");
}

}  // namespace
