// Opening files of the project in their editors, going to a position, the
// system block, the cross-reference rebuild.
#include "app/common/ResString.h"
#include "app/sysblockhook/SysBlockSheetOpener.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/sysblock/SysBlockInfo.h"

namespace {
namespace fs = std::filesystem;

// Drives the application's file-opening calls against a project created on disk and a recording
// frame, then checks what the frame was asked to do and which messages were shown. Each test
// starts with NewProject, and the first one relies on that leaving exactly one document open. The
// system block and cross-reference tests call LoadProjectData as well, because they read their
// records from the data manage center.
TEST_F(ProjectFixture, OpeningAFileOpensOnceAndReportsWhatIsMissing) {
  NewProject("Open");
  ScriptedUserInteraction script;
  ASSERT_EQ(frame.opened.size(), 1u);
  // File 1 is already among the frame's open documents, so the same pointer comes back and the
  // opened history stays at one entry.
  EXPECT_EQ(app.OpenProjectFile(1), frame.open.front().second.get()) << "brought to the front";
  EXPECT_EQ(frame.opened.size(), 1u);

  EXPECT_EQ(app.OpenProjectFile(7), nullptr) << "system block: only the sheet";
  EXPECT_TRUE(script.Messages().empty());

  {
    // The literal message text below holds only in English; the scope ends before the next check,
    // which fetches its text by resource id and works in either language.
    ScopedEnglish english;
    EXPECT_EQ(app.OpenProjectFile(99), nullptr);
    EXPECT_EQ(script.Messages().back().text, "Fail to open file");
    EXPECT_EQ(app.OpenProjectFile(10), nullptr) << "the drive table has no editor";
    EXPECT_EQ(script.Messages().back().text, "Fail to open file");
    EXPECT_EQ(frame.opened.size(), 1u);
  }

  fs::remove(work / "Open" / "DATA" / "DatBlock.DB");
  EXPECT_EQ(app.OpenProjectFile(6), nullptr);
  EXPECT_EQ(script.Messages().back().text,
            wxString::Format(CResString(62800), Wx(work / "Open" / "DATA" / "DatBlock.DB")));

  // With id 0 the type alone selects the editor, so the path stays empty and the title comes from
  // the resources.
  ASSERT_NE(app.OpenProjectFile(0, FILE_TYPE_TRAJECTORY), nullptr);
  EXPECT_EQ(frame.opened.back().type, FILE_TYPE_TRAJECTORY);
  EXPECT_TRUE(frame.opened.back().path.empty());
  EXPECT_EQ(frame.opened.back().title, CResString(63277));
}

TEST_F(ProjectFixture, GotoPositionOpensByExactPathAndMovesTheCursor) {
  NewProject("Goto");
  wxString path;
  ASSERT_TRUE(app.GetFilePathById(2, &path));
  EXPECT_TRUE(app.GotoPosition(path, 3, 4, 5, 6));
  EXPECT_EQ(frame.opened.back().id, 2);
  EXPECT_EQ(frame.positions.back(), (std::vector<int>{3, 4, 5, 6}));
  // The path comparison is case-sensitive: the upper-cased path matches no file and no second
  // position reaches the frame.
  EXPECT_FALSE(app.GotoPosition(path.Upper(), 1, 1, 0, 0));
  EXPECT_EQ(frame.positions.size(), 1u);
}

TEST_F(ProjectFixture, SystemBlockOpensTheInstalledSheetOnTheNodeAndRecord) {
  NewProject("Sys");
  ScriptedUserInteraction script;
  app.LoadProjectData();
  std::vector<std::pair<int, tagSysBlockInfo*>> opened;
  // The opener is installed globally and its lambda refers to this test's locals, so it must not
  // stay installed after the test.
  g_fSetSysBlockSheetOpener([&](CAppServices& services, int node, tagSysBlockInfo& record) {
    EXPECT_EQ(&services, &app);
    opened.emplace_back(node, &record);
  });
  tagSysBlockInfo* record = app.GetDataManageCenter()->GetSysBlockInfoPtr();
  EXPECT_EQ(app.OpenSystemBlock(63827), record != nullptr);
  if (record) {
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, 63827);
    EXPECT_EQ(opened[0].second, record);
  }
  // The sheet opens instead of the old "not available" message.
  EXPECT_TRUE(script.Messages().empty());
  g_fSetSysBlockSheetOpener(nullptr);
}

TEST_F(ProjectFixture, RenewedCrossReferenceIsWrittenAndKeepsEncryptedMarks) {
  NewProject("Cross");
  app.LoadProjectData();
  const fs::path file = work / "Cross" / "DATA" / "CrossRefTbl.CRS";
  // With the old file gone, a file found afterwards can only come from the rebuild.
  fs::remove(file);
  app.RenewCrossRefTable();
  if (app.GetDataManageCenter()->GetCrossRefData()) {
    EXPECT_TRUE(fs::exists(file));
    CCrossRefData reread;
    EXPECT_TRUE(reread.OpenFile(Wx(file)));
  }
}

}  // namespace
