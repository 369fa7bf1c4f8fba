// The project file: UTF-16 with a byte-order mark, read back equal, strict
// reading of numbers and file entries, atomic saving.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/base/testing/TempFolder.h"
#include "platform/query/IProjectQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/tests/ModelTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Writes project files through IProjectQueryer, reads them back and feeds it damaged ones.
// Create() opens a path, or starts a new document for an empty path, and hands back an owner that
// calls Release(). SampleFiles() and WriteSample() supply the content for the saving tests, and
// the reading tests write their own bytes into a temporary folder. A refused read has to leave the
// caller's variable as it was, and a refused save has to leave the old file as it was.
struct ReleaseProject {
  void operator()(IProjectQueryer* q) const {
    if (q) q->Release();
  }
};
using ProjectPtr = std::unique_ptr<IProjectQueryer, ReleaseProject>;

// The pointer starts null and the result code is ignored, so a refused file comes back as an empty
// ProjectPtr that callers test directly.
ProjectPtr Create(const wxString& path) {
  IProjectQueryer* q = nullptr;
  IQueryerCreater().CreateProjectQueryer(path, q);
  return ProjectPtr(q);
}

std::string ReadBytes(const fs::path& path) {
  // Binary mode keeps the byte-order mark and the zero bytes of UTF-16 exactly as they are on
  // disk.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<tagProjFileEntry> SampleFiles() {
  tagProjFileEntry main;
  main.nId = 1;
  main.nFileType = 1;
  main.nProgType = 0;
  main.strPath = "MAIN.LD";
  main.strName = "MAIN";
  main.strCreateTime = main.strModifyTime = "2026-12-17 10:00:00";
  main.nNumber = 0;
  // Starts as a copy, so the times are shared and only the fields below differ from the first
  // entry.
  tagProjFileEntry table = main;
  table.nId = 4;
  table.nFileType = 3;
  table.nProgType = 3;
  table.strPath = "GlobalVarTbl.GVT";
  // Non-ASCII letters together with characters that XML has to escape; the description below adds
  // a line break, and the number a negative value.
  table.strName = wxString::FromUTF8("全局变量表 <&>\"");
  table.strAuthor = "ann";
  table.strDescription = "line 1\nline 2";
  table.nNumber = -1;
  table.bEncrypted = true;
  return {main, table};
}

// Returns void because the ASSERT macros need that. The root has to exist before anything can be
// added under //project, so the order of the calls matters.
void WriteSample(IProjectQueryer& q) {
  ASSERT_TRUE(q.AddDeclaration("xml", "version='1.0' encoding='UTF-16'"));
  ASSERT_TRUE(q.AddRootElement("project", ""));
  ASSERT_TRUE(q.AddInteger("//project", "Version", 236));
  ASSERT_TRUE(q.AddText("//project", "ZRDModal", "HX5"));
  ASSERT_TRUE(q.WriteFileList("//project", SampleFiles()));
}

TEST(ProjectQueryer, SavedFileIsUtf16WithBomAndReadsBackEqual) {
  TempFolder folder;
  const wxString path = wxString::FromUTF8((folder / "p.sfr").string());
  {
    // This queryer is gone before the file is opened again, so the values checked below can come
    // only from the disk.
    ProjectPtr q = Create("");
    ASSERT_TRUE(q);
    WriteSample(*q);
    ASSERT_TRUE(q->SaveToFile(path));
  }
  const std::string bytes = ReadBytes(folder / "p.sfr");
  // Guards the four index reads that follow.
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
  // In little-endian UTF-16 the low byte comes first, so '<' is stored as 3C 00 right after the
  // mark FF FE.
  EXPECT_EQ(bytes[2], '<');
  EXPECT_EQ(bytes[3], '\0');

  ProjectPtr back = Create(path);
  ASSERT_TRUE(back);
  int version = 0;
  wxString model;
  ASSERT_TRUE(back->ReadInteger("//project/Version", &version));
  ASSERT_TRUE(back->ReadText("//project/ZRDModal", &model));
  EXPECT_EQ(version, 236);
  EXPECT_EQ(model, "HX5");
  std::vector<tagProjFileEntry> files;
  // Writing names the parent, //project, while reading names the entries themselves,
  // //project/file.
  ASSERT_TRUE(back->ReadFileList("//project/file", &files));
  EXPECT_EQ(files, SampleFiles());
  // The name used while saving must be gone after a successful save.
  EXPECT_FALSE(fs::exists(folder / "p.sfr.saving"));
}

TEST(ProjectQueryer, MissingOrMalformedValuesAreRefused) {
  TempFolder folder;
  const auto path = folder.Write(
      "bad.sfr",
      "<?xml version='1.0'?><project><Version>23x</Version><Empty></Empty>"
      "<file ID='1' FileType='1' ProgType='0' Number='0' Encrypted='0'><Path>A</Path></file>"
      "</project>");
  ProjectPtr q = Create(wxString::FromUTF8(path.string()));
  ASSERT_TRUE(q);
  int value = 0;
  wxString text = "x";
  // Trailing characters spoil a number: 23x is refused and not read as 23.
  EXPECT_FALSE(q->ReadInteger("//project/Version", &value));
  EXPECT_FALSE(q->ReadInteger("//project/Missing", &value));
  EXPECT_FALSE(q->ReadText("//project/Missing", &text));
  // An element that is present but empty is a valid text and clears the variable, unlike the
  // missing element above.
  EXPECT_TRUE(q->ReadText("//project/Empty", &text));
  EXPECT_TRUE(text.empty());
  // Three placeholder entries make it visible if a refused read clears or refills the list. The
  // entry in the file has a Path but no Name or other text elements, which is enough to refuse it.
  std::vector<tagProjFileEntry> files(3);
  EXPECT_FALSE(q->ReadFileList("//project/file", &files));
  EXPECT_EQ(files.size(), 3u);  // untouched
}

TEST(ProjectQueryer, UnreadableFileGivesNoQueryer) {
  TempFolder folder;
  const auto broken = folder.Write("broken.sfr", "<project><Version>");
  EXPECT_FALSE(Create(wxString::FromUTF8(broken.string())));
  EXPECT_FALSE(Create(wxString::FromUTF8((folder / "missing.sfr").string())));
}

// UTF-16 with a byte-order mark, little-endian, as the program writes it.
std::string Utf16File(const std::u16string& text) {
  std::string bytes = "\xff\xfe";
  for (char16_t u : text) {
    // The low byte goes first: 0xD83D becomes 3D D8. Units are written unchecked, which lets the
    // cases below store lone surrogates.
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return bytes;
}

// Malformed text is refused, never dropped or emptied on the way in: the
// project file is refused whole when its encoding is broken, and a value that
// a character reference makes malformed is refused when read.
TEST(ProjectQueryer, TextThatIsNotValidUnicodeIsRefusedNamingTheFile) {
  // The messages are compared word for word, so the language must be fixed.
  ScopedInterfaceLanguage english(LANGID_ENGLISH_US);
  TempFolder folder;
  const std::u16string head = u"<?xml version='1.0' encoding='UTF-16'?><project><ProjectDesc>";
  const std::u16string tail = u"</ProjectDesc></project>";
  struct Case {
    const char* what;
    std::string bytes;
  } broken[] = {
      {"UTF-16 lone lead surrogate", Utf16File(head + u"a" + char16_t(0xD800) + u"b" + tail)},
      {"UTF-16 lone trail surrogate", Utf16File(head + char16_t(0xDC00) + tail)},
      {"UTF-16 lead at the very end", Utf16File(head + u"a" + tail + char16_t(0xD83D))},
      {"UTF-8 surrogate", "<project><ProjectDesc>\xed\xa0\x80</ProjectDesc></project>"},
      {"UTF-8 above U+10FFFF", "<project><ProjectDesc>\xf4\x90\x80\x80</ProjectDesc></project>"},
      {"UTF-8 overlong", "<project><ProjectDesc>\xc0\xae</ProjectDesc></project>"},
  };
  for (const Case& c : broken) {
    const auto path = folder.Write("Demo.sfr", c.bytes);
    IProjectQueryer* q = nullptr;
    wxString error;
    // Calls the creater directly and not through Create(), because the error text is needed as
    // well.
    EXPECT_EQ(IQueryerCreater().CreateProjectQueryer(wxString::FromUTF8(path.string()), q, &error), 0)
        << c.what;
    EXPECT_EQ(q, nullptr) << c.what;
    EXPECT_EQ(error, "The project file Demo.sfr holds text that is not valid Unicode.") << c.what;
  }

  // These files are plain ASCII and open without complaint; the bad code point appears only when
  // the reference is resolved, so the refusal comes at the read.
  for (const char* reference : {"&#xD800;", "&#x110000;"}) {
    const auto path = folder.Write(
        "Ref.sfr", std::string("<project><ProjectDesc>a") + reference +
                       "</ProjectDesc><file ID='1' FileType='1' ProgType='0' Number='0' "
                       "Encrypted='0'><Path>MAIN.LD</Path><Name>M" + reference +
                       "</Name><Author/><CreateTime/><ModifyTime/><Description/></file></project>");
    ProjectPtr q = Create(wxString::FromUTF8(path.string()));
    ASSERT_TRUE(q) << reference;
    wxString text = "kept";
    EXPECT_FALSE(q->ReadText("//project/ProjectDesc", &text)) << reference;
    EXPECT_EQ(text, "kept") << reference;
    EXPECT_EQ(q->GetLastError(),
              "The project file Ref.sfr holds text that is not valid Unicode (//project/ProjectDesc).")
        << reference;
    std::vector<tagProjFileEntry> files;
    EXPECT_FALSE(q->ReadFileList("//project/file", &files)) << reference;
    // For a list the message gives the entry, counted from 1, and the field. Path is fine here, so
    // Name is the one reported.
    EXPECT_EQ(q->GetLastError(),
              "The project file Ref.sfr holds text that is not valid Unicode (file entry 1: Name).")
        << reference;
  }

  // A pair is a character like any other.
  const auto path = folder.Write("Pair.sfr", Utf16File(head + u"\U0001F600" + tail));
  ProjectPtr q = Create(wxString::FromUTF8(path.string()));
  ASSERT_TRUE(q);
  wxString text;
  ASSERT_TRUE(q->ReadText("//project/ProjectDesc", &text));
  // U+1F600 is stored as the pair D83D DE00 and has to come back as one four-byte UTF-8 character,
  // not as two surrogates.
  EXPECT_EQ(text.utf8_string(), "\xf0\x9f\x98\x80");
}

TEST(ProjectQueryer, AFifoInPlaceOfTheProjectFileIsRefusedWithoutWaiting) {
  TempFolder folder;
  const std::string fifo = (folder / "Demo.sfr").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Nothing ever opens the other end, so a plain blocking open for reading would hang the test
  // here.
  EXPECT_FALSE(Create(wxString::FromUTF8(fifo)));
}

TEST(ProjectQueryer, FailedSaveLeavesOldFileWhole) {
  TempFolder folder;
  const auto path = folder.Write("p.sfr", "old content");
  // The temporary file cannot be made where it must go.
  fs::create_directory(folder / "p.sfr.saving");
  // The child keeps the directory non-empty, so it can be neither removed by a simple delete nor
  // replaced by a rename.
  fs::create_directory(folder / "p.sfr.saving" / "inside");
  ProjectPtr q = Create("");
  WriteSample(*q);
  EXPECT_FALSE(q->SaveToFile(wxString::FromUTF8(path.string())));
  EXPECT_FALSE(q->GetLastError().empty());
  EXPECT_EQ(ReadBytes(path), "old content");
}

}  // namespace
