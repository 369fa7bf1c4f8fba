// The main frame over a new project in a temporary folder of its own (the
// settings too), for the benchmarks that drive the frame as a user does.
#pragma once
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <memory>

#include "app/common/ScriptedUserInteraction.h"
#include "app/project/ProjProperty.h"
#include "app/services/AppServices.h"
#include "app/startup/DocTemplates.h"
#include "mainframe/MainFrame.h"
#include "platform/base/Registry.h"
#include "platform/datamodel/ResourceCenter.h"

struct CBenchFrameProject {
  wxString work;
  ScriptedUserInteraction script;  // answers every box with its default button
  CAppServices services;
  std::unique_ptr<wxDocManager> manager;
  CMainFrame* frame = nullptr;

  // A new project "Bench" of `model` whose units are written in `editor`
  // (0 ladder, 1 instruction list); false when the project was not made.
  bool Open(const char* prefix, const wxString& model, int editor) {
    work = wxFileName::CreateTempFileName(prefix);
    wxRemoveFile(work);
    wxFileName::Mkdir(work, 0700, wxPATH_MKDIR_FULL);
    wxSetEnv("VARNIX_SETTINGS_DIR", work + "/settings");
    CRegistry::Reload();
    CResourceCenter::LoadFromReg();
    manager = std::make_unique<wxDocManager>();
    g_fRegisterDocTemplates(manager.get());
    frame = new CMainFrame(manager.get());
    frame->SetServices(&services);
    script.QueueDialog([this, model, editor](wxDialog& d) {
      auto& dialog = dynamic_cast<CProjProperty&>(d);
      dialog.SetBaseFolder(work);
      dialog.SetProjectName("Bench");
      dialog.SelectModel(model);
      dialog.SelectEditor(editor);
      return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
    });
    return services.NewProject(0, "", 0);
  }

  void Close() {
    if (frame) {
      if (services.IsProjectOpen()) services.CloseProject(false, true);
      manager->CloseDocuments(true);
      delete frame;
      frame = nullptr;
    }
    if (!work.empty()) wxFileName::Rmdir(work, wxPATH_RMDIR_RECURSIVE);
    work.clear();
  }
};
