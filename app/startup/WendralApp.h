// The application object: brings the program up in the chosen interface
// language, registers the document templates, creates the main frame, opens
// a project named on the command line, and at exit saves the settings and,
// after a language change, starts the program again.
#pragma once
#include <wx/app.h>
#include <wx/docview.h>

#include <memory>
#include <vector>

#include "app/services/AppServices.h"
#include "app/startup/RecentProjects.h"

class IMainFrameAccess;

constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_VIEW_APPLOOK_FIRST = 32984;
constexpr int ID_VIEW_APPLOOK_LAST = 32988;

class CWendralApp : public wxApp, public CAppServices {
 public:
  CWendralApp();

  bool OnInitGui() override;
  bool OnInit() override;
  // Non-zero when the project of the command line could not be opened.
  int OnRun() override;
  int OnExit() override;
  int FilterEvent(wxEvent& event) override;
  // Left to right, as the toolkit's own answer for the locale the program
  // keeps; asked for every new window, and the toolkit would build its whole
  // language table to give it.
  wxLayoutDirection GetLayoutDirection() const override { return wxLayout_LeftToRight; }

  // Stored at exit: relaunch with that project (empty: none) after a language change.
  void SetRestartRequest(bool restart, const wxString& projectPath);
  // A program started from its argument vector once this one has ended (the
  // downloaded set-up program); empty for none.
  void SetProgramAfterExit(std::vector<wxString> argv) { m_programAfterExit = std::move(argv); }
  // Opens a project file (command line, recent list, shell); false on failure.
  bool OpenDocumentFile(const wxString& path);
  void OnAppAbout();
  // Commands 57616 + n.
  void OnOpenRecentFile(int commandId);
  void OnAppLook(int) {}  // the frame's update handler compares the look id

  CRecentProjectList& GetRecentProjects() { return m_recent; }
  wxDocManager* GetDocManager() { return m_docManager.get(); }
  IMainFrameAccess* GetMainFrameAccess() { return m_mainFrame; }
  int GetAppLook() const { return m_nAppLook; }
  const wxString& GetHelpFilePath() const { return m_strHelpFilePath; }

 private:
  bool ChooseLanguage();
  // A settings file found damaged at start was replaced by the defaults.
  void ReportDamagedSettings();
  // The project of the command line, opened once the window is up (an empty
  // path opens none); the program quits when it cannot be opened.
  void OpenStartProject(const wxString& project);
  static bool ExitsAfterStart();

  int m_nAppLook = ID_VIEW_APPLOOK_FIRST;
  std::unique_ptr<wxDocManager> m_docManager;
  IMainFrameAccess* m_mainFrame = nullptr;
  CRecentProjectList m_recent;
  bool m_bRestart = false;
  bool m_startFailed = false;
  wxString m_strRestartProject;
  std::vector<wxString> m_programAfterExit;
  wxString m_strHelpFilePath;
};

wxDECLARE_APP(CWendralApp);
