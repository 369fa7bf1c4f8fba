// A main frame serving a real project (application services, a new project
// made through the property dialog), in a settings folder of its own.
#pragma once
#include <gtest/gtest.h>
#include <wx/docview.h>

#include "app/project/ProjCenter.h"
#include "app/startup/DocTemplates.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "app/tree/WorkSpaceTreeCtrl.h"
#include "app/tree/WorkspaceBar.h"
#include "mainframe/MainFrame.h"
#include "platform/datamodel/ResourceCenter.h"

// SetUp registers the templates with the document manager before building the frame on it, then
// hands the frame app_ as its services. NewProject opens a project in app_, after which Record
// reads that project's file list, while Children and Select work on the frame's workspace tree.
class ProjectWorkspace : public testing::Test {
 protected:
  void SetUp() override {
    CResourceCenter::LoadFromReg();
    manager_ = std::make_unique<wxDocManager>();
    g_fRegisterDocTemplates(manager_.get());
    frame_ = new CMainFrame(manager_.get());
    frame_->SetServices(&app_);
  }
  void TearDown() override {
    // The project closes while the frame and manager still exist. The frame was built on
    // manager_'s raw pointer, so it is deleted before the manager is reset.
    if (app_.IsProjectOpen()) app_.CloseProject(false, true);
    manager_->CloseDocuments(true);
    delete frame_;
    manager_.reset();
    CResourceCenter::LoadFromReg();
  }
  void NewProject(const wxString& name) {
    // The dialog's answers must be queued before the call that opens it.
    QueueNewProjectDialog(ui_, Wx(work_.path()), name);
    ASSERT_TRUE(app_.NewProject(0, "", 0));
  }
  CWorkSpaceTreeCtrl* Tree() { return frame_->GetWorkspaceBar()->GetTree(); }
  std::vector<wxString> Children(EnumTreeNode parent) {
    std::vector<wxString> texts;
    wxTreeItemIdValue cookie;
    const wxTreeItemId p = Tree()->GetFixedNode(parent);
    for (wxTreeItemId c = Tree()->GetFirstChild(p, cookie); c.IsOk(); c = Tree()->GetNextChild(p, cookie))
      texts.push_back(Tree()->GetItemText(c));
    return texts;
  }
  tagFileProp Record(const wxString& name) {
    for (const tagFileProp& f : *app_.GetFileList())
      if (f.strName == name) return f;
    // An unknown name yields a default record rather than a failure, so Select would then search
    // with that record's nId.
    return tagFileProp{};
  }
  void Select(const wxString& name) { Tree()->SelectItem(Tree()->FindFileNode(Record(name).nId)); }

  ScopedSettingsFolder settings_;
  TempFolder work_;
  ScriptedUserInteraction ui_;
  std::unique_ptr<wxDocManager> manager_;
  CAppServices app_;
  CMainFrame* frame_ = nullptr;
};
