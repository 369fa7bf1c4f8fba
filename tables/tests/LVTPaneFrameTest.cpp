// The local variable pane in a program's frame: made for every program,
// told its program's role, and saved back into the program's list.
#include "app/childframe/ChildFrame.h"
#include "app/childframe/LVTPaneHook.h"
#include "app/childframe/WorkspaceView.h"
#include "app/docbase/MDIDocBase.h"
#include "editors/ld/LDDoc.h"
#include "editors/sfc/SFCDoc.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"
#include "platform/datamodel/tables/LVTList.h"
#include "tables/lvt/LVTPaneWindow.h"

// Opens programs through the application, so the pane under test is the one the frame itself
// attached to the document.
class LVTPaneFrameTest : public ProjectWorkspace {
 protected:
  void SetUp() override {
    ProjectWorkspace::SetUp();
    NewProject("Pane");
  }
  CLVTPaneWindow* OpenPane(const wxString& name, CMDIDocBase** doc) {
    wxDocument* opened = app_.OpenProjectFile(Record(name).nId);
    *doc = dynamic_cast<CMDIDocBase*>(opened);
    // A program that did not open, or has another kind of pane, gives null, which callers must
    // check before using the pane.
    return *doc ? dynamic_cast<CLVTPaneWindow*>((*doc)->GetLVTView()) : nullptr;
  }
};

TEST_F(LVTPaneFrameTest, ASubprogramEditsItsParametersWhateverItsName) {
  tagFileProp renamed = Record("SBR_1");
  renamed.strName = "Motor";
  // The record keeps its id and changes only its name, so the pane can allow typing of the
  // variable type only if the role comes from something other than the name "SBR_1".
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
  // This changes the grid cell without an edit event, so the text is not yet in the program's
  // list. UpdateLVTView is the step that carries it there.
  pane->SetCellValue(0, LVT_COL_COMMENT - 1, "typed");
  doc->UpdateLVTView();
  ASSERT_EQ(doc->GetLVTList()->GetSize(), 1);
  EXPECT_EQ(doc->GetLVTList()->GetAt(0)->GetComment(), "typed");
}

TEST_F(LVTPaneFrameTest, AnEmbeddedLaddersPaneShowsItsChartsVariablesAndRefusesEdits) {
  QueueNewProjectDialog(ui_, Wx(work_.path()) + "/chart", "Chart", "HX5", 2);
  ASSERT_TRUE(app_.NewProject(0, "", 0));
  auto* chart = dynamic_cast<CSFCDoc*>(app_.OpenProjectFile(app_.GetFileList()->front().nId));
  ASSERT_NE(chart, nullptr);
  CLVTList* variables = chart->GetLVTList();
  // The variables go into the chart's own list before the ladder is opened, so the pane has them
  // to show when it is made.
  variables->AddElemToEnd(2);
  variables->GetAt(0)->SetValueName("speed");
  variables->GetAt(1)->SetValueName("limit");
  const tagSFCCoordinate cell{2, 0};
  const wxString text = "S20";
  SmartPtr<CSFCElemBase> step = CSFCElemBase::CreateElem(SFC_ELEM_STEP, &cell, &text);
  CSFCElemList added{step};
  chart->AddElements(added);
  CLDDoc* ladder = chart->OpenEmbeddedLadder(step);
  ASSERT_NE(ladder, nullptr);
  auto* pane = dynamic_cast<CLVTPaneWindow*>(ladder->GetLVTView());
  ASSERT_NE(pane, nullptr);
  // The header row counts as well: two variables make three rows.
  EXPECT_EQ(pane->GetRowCount(), 3);
  EXPECT_EQ(pane->GetText(1, LVT_COL_NAME), "speed");
  EXPECT_EQ(pane->GetText(2, LVT_COL_NAME), "limit");
  CLVTView& table = pane->GetTable();
  EXPECT_FALSE(table.IsEditable());
  // Append and delete are called directly, past the menus and keys, so the refusal has to come
  // from the table itself. Both the pane and the chart's list must stay as they were.
  table.AppendRowCommand();
  pane->SetCursor(1, LVT_COL_NAME);
  table.Delete();
  EXPECT_EQ(pane->GetRowCount(), 3);
  EXPECT_EQ(pane->GetText(1, LVT_COL_NAME), "speed");
  EXPECT_EQ(variables->GetSize(), 2);
  // The ladders, the undo history and the document each keep their own changed state, so all three
  // are reset to leave nothing to save at the end.
  chart->MarkEmbeddedLaddersSaved();
  chart->GetHistory().MarkSaved();
  chart->Modify(false);
}
