// A main frame over a document manager with the program's templates, in a
// settings folder of its own.
#pragma once
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>

#include <memory>

#include "app/childframe/ChildFrame.h"
#include "app/common/ScriptedUserInteraction.h"
#include "app/docbase/MDIDocBase.h"
#include "app/startup/DocTemplates.h"
#include "mainframe/MainFrame.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"

class MainFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    CResourceCenter::LoadFromReg();
    manager_ = std::make_unique<wxDocManager>();
    g_fRegisterDocTemplates(manager_.get());
    frame_ = new CMainFrame(manager_.get());
    frame_->SetFileInfoLookup([this](int id, tagDocFileInfo* info) {
      const auto it = files_.find(id);
      if (it == files_.end()) return false;
      *info = it->second;
      return true;
    });
  }
  void TearDown() override {
    if (frame_) {
      manager_->CloseDocuments(true);
      delete frame_;
    }
    wxTheApp->ProcessIdle();
    manager_.reset();
    CResourceCenter::LoadFromReg();
  }

  // Opens a document of a file type through its template, as the project does.
  CMDIDocBase* Open(int fileType, int fileId, const wxString& name) {
    tagDocFileInfo info;
    info.nType = fileType;
    info.nRole = fileType <= 2 ? 0 : 3;
    info.strName = name;
    files_[fileId] = info;
    CVVDocTemplate* t = g_fGetDocTemplate(manager_.get(), fileType);
    if (!t) return nullptr;
    wxDocument* doc = t->CreateDocument(wxString(), wxDOC_NEW);
    auto* base = dynamic_cast<CMDIDocBase*>(doc);
    if (!base) return nullptr;
    base->SetFileID(fileId);
    base->SetTitle(name);
    if (CChildFrame* child = frame_->FindChildByFileId(fileId)) frame_->RefreshChildTitle(child);
    return base;
  }

  ScopedSettingsFolder settings_;
  ScriptedUserInteraction ui_;  // a question left unanswered takes its default button
  std::unique_ptr<wxDocManager> manager_;
  CMainFrame* frame_ = nullptr;
  std::map<int, tagDocFileInfo> files_;
};
