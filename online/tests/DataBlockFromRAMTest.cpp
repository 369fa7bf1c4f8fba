// Register values written into the project's data block file.
#include <gtest/gtest.h>

#include <fstream>

#include "app/project/ProjCenter.h"
#include "online/DataBlockFromRAM.h"
#include "platform/base/FileTypes.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/DBData.h"

namespace {

// Gives each test a project in a temporary folder with one data block record but no file behind it
// yet. The folder is declared before the project and is therefore destroyed after it.
class DataBlockFromRAM : public ::testing::Test {
 protected:
  void SetUp() override {
    project.SetProjectFilePath((folder / "p.vvp").string());
    tagFileProp record;
    record.nId = 7;
    record.nFileType = FILE_TYPE_DB;
    record.strName = "Datablock";
    ASSERT_TRUE(project.AddFileProp(record, true));
    // The id is read back from the list instead of assuming that the 7 given above was kept.
    id = project.GetFileList().back().nId;
  }
  // Reads through CDBData, so the tests compare the text as the project would load it and not the
  // bytes of the file.
  wxString Text(const wxString& path) {
    CDBData data;
    EXPECT_TRUE(data.OpenFile(path)) << data.GetErrorText();
    return data.GetText();
  }
  TempFolder folder;
  CProjCenter project;
  int id = 0;
};

// The last argument chooses between merging and replacing. Merging into a missing file creates it,
// and a second merge puts D1 after D0; with false just D2 is left. A write also stamps the
// modification time in the project's record.
TEST_F(DataBlockFromRAM, TheFirstWriteCreatesTheFileAndMergingAppends) {
  const tagDataBlockWrite first = g_fWriteDataBlockFromRAM(project, "D0\t\t1\n", true);
  ASSERT_EQ(first.messageId, 0);
  ASSERT_TRUE(first.strError.empty()) << first.strError;
  EXPECT_EQ(first.nFileId, id);
  const wxString path = project.GetFilePathById(id);
  EXPECT_TRUE(path.EndsWith("/DATA/Datablock.DB") || path.EndsWith("/DATA/DatBlock.DB")) << path;
  EXPECT_EQ(Text(path), "D0\t\t1\n");
  ASSERT_EQ(g_fWriteDataBlockFromRAM(project, "D1\t\t2\n", true).messageId, 0);
  EXPECT_EQ(Text(path), "D0\t\t1\nD1\t\t2\n");
  ASSERT_EQ(g_fWriteDataBlockFromRAM(project, "D2\t\t3\n", false).messageId, 0);
  EXPECT_EQ(Text(path), "D2\t\t3\n");
  tagFileProp record;
  ASSERT_TRUE(project.GetFileProp(id, record));
  EXPECT_FALSE(record.strModifyTime.empty());
}

// A refusal comes back as a message id and has no side effects: not even the DATA folder is
// created.
TEST_F(DataBlockFromRAM, AProjectWithoutADataBlockRecordIsRefused) {
  CProjCenter empty;
  empty.SetProjectFilePath((folder / "q.vvp").string());
  EXPECT_EQ(g_fWriteDataBlockFromRAM(empty, "D0\t\t1\n", true).messageId, 63127);
  EXPECT_FALSE(std::filesystem::exists(folder / "DATA"));
}

// Merging has to read the old text first. When that fails, the write stops with strError filled
// in, and the damaged bytes stay as they were.
TEST_F(DataBlockFromRAM, AnUnreadableDataBlockIsNeverOverwritten) {
  ASSERT_EQ(g_fWriteDataBlockFromRAM(project, "D0\t\t1\n", true).messageId, 0);
  const std::string path = project.GetFilePathById(id).utf8_string();
  { std::ofstream(path, std::ios::binary) << "\x01\x02 damaged"; }
  const tagDataBlockWrite w = g_fWriteDataBlockFromRAM(project, "D1\t\t2\n", true);
  EXPECT_FALSE(w.strError.empty());
  // Read as raw bytes, because the damaged content is not something CDBData can be expected to
  // open.
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\x01\x02 damaged");
}

}  // namespace
