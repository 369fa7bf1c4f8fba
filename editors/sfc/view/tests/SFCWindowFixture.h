// Test support: the chart of a new project's main program in its window.
#pragma once
#include <wx/aui/auibook.h>

#include "app/childframe/ChildFrame.h"
#include "app/testing/ScopedEnglish.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCView.h"
#include "mainframe/tests/LadderTestSupport.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"

// The chart of a new project's main program in its window.
class SFCWindowTest : public ProjectWorkspace {
 protected:
  // The base class sets up the program and project folder first, since the dialog answers queued
  // here use ui_ and work_. A failed ASSERT leaves this method early, so doc_ and view_ can still
  // be null when TearDown runs.
  void SetUp() override {
    ProjectWorkspace::SetUp();
    QueueNewProjectDialog(ui_, Wx(work_.path()), "Chart", "HX5", 2);
    ASSERT_TRUE(app_.NewProject(0, "", 0));
    frame_->SetSize(1024, 720);
    frame_->Show();
    doc_ = dynamic_cast<CSFCDoc*>(app_.OpenProjectFile(app_.GetFileList()->front().nId));
    ASSERT_NE(doc_, nullptr);
    view_ = dynamic_cast<CSFCView*>(doc_->GetSFCView());
    ASSERT_NE(view_, nullptr);
    SettleWindows();
  }
  // Runs even after SetUp stopped at an ASSERT, hence the null check. The embedded ladders, the
  // history and the document each carry their own modified state, so the three are cleared before
  // the base class tears the project down.
  void TearDown() override {
    if (doc_) {
      doc_->MarkEmbeddedLaddersSaved();
      doc_->GetHistory().MarkSaved();
      doc_->Modify(false);
    }
    ProjectWorkspace::TearDown();
  }
  // The returned pointer shares the element with the document, so a test can look at it after the
  // insertion.
  SmartPtr<CSFCElemBase> Add(int type, int row, int col, const wxString& text) {
    const tagSFCCoordinate cell{row, col};
    SmartPtr<CSFCElemBase> element = CSFCElemBase::CreateElem(type, &cell, &text);
    CSFCElemList list{element};
    doc_->AddElements(list);
    return element;
  }
  std::pair<int, int> Cursor() const { return {view_->GetLogic()->GetCursorRow(), view_->GetLogic()->GetCursorCol()}; }
  // Null when the view's frame does not sit in a notebook or the selected page is another kind of
  // window.
  CChildFrame* ActiveChild() const {
    auto* book = dynamic_cast<wxAuiNotebook*>(view_->GetChildFrame()->GetParent());
    return book ? dynamic_cast<CChildFrame*>(book->GetPage(book->GetSelection())) : nullptr;
  }

  ScopedEnglish english_;
  CSFCDoc* doc_ = nullptr;
  CSFCView* view_ = nullptr;
};
