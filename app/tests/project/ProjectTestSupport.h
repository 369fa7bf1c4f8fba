// Shared pieces of the project tests: a main frame that records the calls,
// and a new project made through the project property dialog, headless.
#pragma once
#include <gtest/gtest.h>
#include <wx/docview.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/common/ScriptedUserInteraction.h"
#include "app/project/ProjProperty.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "app/testing/ScopedEnglish.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/link/LinkRecords.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/query/IProjectQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "resources/ResourceModule.h"

// Lets project tests run the application services headless on real files. FakeProjectFrame takes
// the services' calls to the main frame and keeps them in public lists; ProjectFixture hands it to
// CAppServices and creates projects in a temporary folder by answering the property dialog through
// ScriptedUserInteraction. In the frame, open holds the live documents and is emptied by
// CloseAllDocuments, while opened is a history that a test clears itself. Other helpers take byte
// snapshots for before-and-after comparisons and write project files with chosen header values and
// entries.
class FakeProjectFrame : public IProjectFrame {
 public:
  void RefreshProjectView() override { calls.push_back("RefreshProjectView"); }
  void CloseAllDocuments() override {
    calls.push_back("CloseAllDocuments");
    open.clear();
  }
  void ClearProjectPanes() override { calls.push_back("ClearProjectPanes"); }
  void ResetLink() override { calls.push_back("ResetLink"); }
  void ShowSerialConfig() override { calls.push_back("ShowSerialConfig"); }
  void ShowSocketConfig() override { calls.push_back("ShowSocketConfig"); }
  void ShowUsbConfig() override { calls.push_back("ShowUsbConfig"); }
  void RefreshTitle() override { calls.push_back("RefreshTitle"); }
  // Returns null when the file has no open document. Nothing is recorded, so activating leaves no
  // trace in calls.
  wxDocument* ActivateChildByFileId(int fileId) override {
    for (auto& [id, doc] : open)
      if (id == fileId) return doc.get();
    return nullptr;
  }
  // Always succeeds. The returned pointer is owned by open and stays valid until CloseAllDocuments
  // or the end of the frame.
  wxDocument* OpenDocument(int fileId, int fileType, const wxString& path,
                           const wxString& title) override {
    opened.push_back({fileId, fileType, path, title});
    open.emplace_back(fileId, std::make_unique<wxDocument>());
    return open.back().second.get();
  }
  void GoToPositionInActiveView(int a, int b, int c, int d) override {
    positions.push_back({a, b, c, d});
  }
  // Only records the request: the document stays in open, and ActivateChildByFileId still finds
  // it.
  void CloseDocument(int fileId) override { closed.push_back(fileId); }
  // The comma operator records the call first and then yields the value to return; SaveAllModified
  // does the same.
  bool UpdateDocumentPaths() override { return calls.push_back("UpdateDocumentPaths"), true; }
  void RefreshDocumentName(int fileId, const wxString&) override { renamed.push_back(fileId); }
  bool SaveAllModified() override { return calls.push_back("SaveAllModified"), saveSucceeds; }
  bool HasModifiedDocuments() const override { return modifiedDocuments; }
  bool IsOnlineBusy() const override { return onlineBusy; }
  void SetSocketInfo(const tagSocketInfo& endpoint) override { endpoints.push_back(endpoint); }

  struct Opened {
    int id, type;
    wxString path, title;
  };
  std::vector<std::string> calls;
  std::vector<Opened> opened;
  // Kept in the order of opening, so front is the document opened first.
  std::list<std::pair<int, std::unique_ptr<wxDocument>>> open;
  std::vector<std::vector<int>> positions;
  std::vector<int> closed;
  std::vector<int> renamed;
  // The three flags are the frame's answers to the services; a test sets them before the call it
  // wants to influence.
  bool saveSucceeds = true;
  bool modifiedDocuments = false;
  bool onlineBusy = false;
  std::vector<tagSocketInfo> endpoints;
};

// Takes the bytes of the path as UTF-8; FromUTF8 gives an empty string for bytes that are not
// valid UTF-8.
inline wxString Wx(const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); }

inline std::string ReadBytes(const std::filesystem::path& path) {
  // Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string,
  // the same as an empty file.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every regular file below a folder (relative path) with its bytes.
inline std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  // Throws if the folder does not exist. Directories are not recorded, so a new empty subfolder
  // does not change a snapshot.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
  return files;
}

// Answers the next project property dialog with a name in a base folder.
inline void QueueNewProjectDialog(ScriptedUserInteraction& script, const wxString& baseFolder,
                                  const wxString& name, const wxString& model = "HX5",
                                  int editor = 0) {
  // The handler runs only when the dialog appears, after this function has returned, so everything
  // is captured by value.
  script.QueueDialog([=](wxDialog& d) {
    auto& dialog = dynamic_cast<CProjProperty&>(d);
    dialog.SetBaseFolder(baseFolder);
    dialog.SetProjectName(name);
    dialog.SelectModel(model);
    dialog.SelectEditor(editor);
    // Input that the dialog refuses ends it as cancelled, so the calling test sees a failed
    // creation.
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
}

// Application services with a recording frame, in a settings folder of their own.
struct ProjectFixture : testing::Test {
  // Members are destroyed in reverse order: app goes first, while the frame it points to and the
  // two folders still exist.
  ScopedSettingsFolder settings;
  TempFolder work;
  FakeProjectFrame frame;
  CAppServices app;
  ProjectFixture() { app.SetProjectFrame(&frame); }

  // Creates "<work>/<name>/<name>.sfr".
  wxString NewProject(const wxString& name, int editor = 0, const wxString& model = "HX5") {
    // The script lives only for this call, so a test can set up its own afterwards. Mind the
    // argument order: editor comes before model here, but after it in QueueNewProjectDialog.
    ScriptedUserInteraction script;
    QueueNewProjectDialog(script, Wx(work.path()), name, model, editor);
    EXPECT_TRUE(app.NewProject(0, "", editor));
    // A message during creation would mean that something went wrong even though NewProject
    // returned true.
    EXPECT_TRUE(script.Messages().empty());
    return app.GetProjectFilePath();
  }

  // The element names of the monitoring table behind a command of the
  // monitoring-table menu, as its file holds them.
  std::vector<wxString> MonitorTableRows(int command) {
    std::vector<wxString> rows;
    wxString path;
    CElemMonData table;
    const int tableId = app.GetMonitorMenuFileId(command);
    EXPECT_NE(tableId, 0);
    // A table that has no path or cannot be read gives an empty result, which looks the same as a
    // table without rows.
    if (!app.GetFilePathById(tableId, &path) || !table.OpenFile(path)) return rows;
    for (int i = 0; i < table.GetElemMonArray()->GetSize(); ++i)
      rows.push_back(table.GetElemMonArray()->GetAt(i)->GetElemName());
    return rows;
  }
};

// Rewrites a project file with changed header values and file entries.
inline void RewriteProject(const wxString& path, const std::vector<std::pair<wxString, wxString>>& header,
                    const std::vector<tagProjFileEntry>& files) {
  // The queryer arrives through a raw pointer and is given back with Release at the end. The
  // ASSERT macros are possible here because the function returns void.
  IProjectQueryer* q = nullptr;
  ASSERT_TRUE(IQueryerCreater().CreateProjectQueryer("", q));
  // The declaration and root element come first, because the header values and the file list are
  // then placed under //project.
  q->AddDeclaration("xml", "version='1.0' encoding='UTF-16'");
  q->AddRootElement("project", "");
  for (const auto& [name, value] : header) q->AddText("//project", name, value);
  q->WriteFileList("//project", files);
  ASSERT_TRUE(q->SaveToFile(path));
  q->Release();
}

// Only the version and the hardware file vary. All values are text, as AddText takes them, and a
// test can change the returned list before passing it to RewriteProject.
inline std::vector<std::pair<wxString, wxString>> Header(const wxString& version,
                                                  const wxString& hardware = "HX5.so") {
  return {{"Version", version},     {"ProjectDesc", ""},        {"DefaultEditor", "0"},
          {"ZRDModal", "HX5"},      {"CPUVersion", "V1"},       {"Capbility", "0"},
          {"MaxFileID", "3"},       {"MaxSubID", "0"},          {"MaxIntID", "0"},
          {"HardwareFile", hardware}};
}

inline tagProjFileEntry Entry(int id, int type, int role, const wxString& name, const wxString& path) {
  tagProjFileEntry e;
  e.nId = id;
  e.nFileType = type;
  e.nProgType = role;
  e.strName = name;
  e.strPath = path;
  // Role 0 gets number 0 and every other role -1; an entry with role 2, for example, has nNumber
  // -1.
  e.nNumber = role == 0 ? 0 : -1;
  return e;
}
