// The local variable pane in a program's frame: made for every program,
// told its program's role, and saved back into the program's list.
#include "app/childframe/ChildFrame.h"
#include "app/childframe/LVTPaneHook.h"
#include "app/childframe/WorkspaceView.h"
#include "app/docbase/MDIDocBase.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"
#include "platform/datamodel/tables/LVTList.h"
#include "tables/lvt/LVTPaneWindow.h"

class LVTPaneFrameTest : public ProjectWorkspace {
 protected:
  void SetUp() override {
    ProjectWorkspace::SetUp();
    NewProject("Pane");
  }
  CLVTPaneWindow* OpenPane(const wxString& name, CMDIDocBase** doc) {
    wxDocument* opened = app_.OpenProjectFile(Record(name).nId);
    *doc = dynamic_cast<CMDIDocBase*>(opened);
    return *doc ? dynamic_cast<CLVTPaneWindow*>((*doc)->GetLVTView()) : nullptr;
  }
};

TEST_F(LVTPaneFrameTest, ASubprogramEditsItsParametersWhateverItsName) {
  tagFileProp renamed = Record("SBR_1");
  renamed.strName = "Motor";
  app_.GetProjCenter()->UpdateFileProp(renamed.nId, renamed, true);
  struct Case {
    const char* name;
    bool typing;
  };
  for (const Case& c : {Case{"MAIN", false}, Case{"Motor", true}}) {
    CMDIDocBase* doc = nullptr;
    CLVTPaneWindow* pane = OpenPane(c.name, &doc);
    ASSERT_NE(pane, nullptr) << c.name;
    CLVTView& table = pane->GetTable();
    table.AppendRowCommand();
    EXPECT_EQ(table.CanTypeInCell(1, LVT_COL_IOTYPE), c.typing) << c.name;
    EXPECT_TRUE(table.CanClickOpenEditor(1, LVT_COL_NAME)) << c.name;
  }
}

TEST_F(LVTPaneFrameTest, WhatIsTypedReachesTheProgramsListBeforeASave) {
  CMDIDocBase* doc = nullptr;
  CLVTPaneWindow* pane = OpenPane("MAIN", &doc);
  ASSERT_NE(pane, nullptr);
  pane->GetTable().AppendRowCommand();
  pane->SetCellValue(0, LVT_COL_COMMENT - 1, "typed");
  doc->UpdateLVTView();
  ASSERT_EQ(doc->GetLVTList()->GetSize(), 1);
  EXPECT_EQ(doc->GetLVTList()->GetAt(0)->GetComment(), "typed");
}
