// The project file: UTF-16 with a byte-order mark, read back equal, strict
// reading of numbers and file entries, atomic saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/base/testing/TempFolder.h"
#include "platform/query/IProjectQueryer.h"
#include "platform/query/IQueryerCreater.h"

namespace {

namespace fs = std::filesystem;

struct ReleaseProject {
  void operator()(IProjectQueryer* q) const {
    if (q) q->Release();
  }
};
using ProjectPtr = std::unique_ptr<IProjectQueryer, ReleaseProject>;

ProjectPtr Create(const wxString& path) {
  IProjectQueryer* q = nullptr;
  IQueryerCreater().CreateProjectQueryer(path, q);
  return ProjectPtr(q);
}

std::string ReadBytes(const fs::path& path) {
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
  tagProjFileEntry table = main;
  table.nId = 4;
  table.nFileType = 3;
  table.nProgType = 3;
  table.strPath = "GlobalVarTbl.GVT";
  table.strName = wxString::FromUTF8("全局变量表 <&>\"");
  table.strAuthor = "ann";
  table.strDescription = "line 1\nline 2";
  table.nNumber = -1;
  table.bEncrypted = true;
  return {main, table};
}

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
    ProjectPtr q = Create("");
    ASSERT_TRUE(q);
    WriteSample(*q);
    ASSERT_TRUE(q->SaveToFile(path));
  }
  const std::string bytes = ReadBytes(folder / "p.sfr");
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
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
  ASSERT_TRUE(back->ReadFileList("//project/file", &files));
  EXPECT_EQ(files, SampleFiles());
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
  EXPECT_FALSE(q->ReadInteger("//project/Version", &value));
  EXPECT_FALSE(q->ReadInteger("//project/Missing", &value));
  EXPECT_FALSE(q->ReadText("//project/Missing", &text));
  EXPECT_TRUE(q->ReadText("//project/Empty", &text));
  EXPECT_TRUE(text.empty());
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

TEST(ProjectQueryer, FailedSaveLeavesOldFileWhole) {
  TempFolder folder;
  const auto path = folder.Write("p.sfr", "old content");
  // The temporary file cannot be made where it must go.
  fs::create_directory(folder / "p.sfr.saving");
  fs::create_directory(folder / "p.sfr.saving" / "inside");
  ProjectPtr q = Create("");
  WriteSample(*q);
  EXPECT_FALSE(q->SaveToFile(wxString::FromUTF8(path.string())));
  EXPECT_FALSE(q->GetLastError().empty());
  EXPECT_EQ(ReadBytes(path), "old content");
}

}  // namespace
