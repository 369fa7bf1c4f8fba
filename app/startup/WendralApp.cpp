#include "app/startup/WendralApp.h"

#include <wx/utils.h>

#include "app/childframe/ChildFrame.h"
#include "app/common/CommandIds.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/language/LanguageManager.h"
#include "app/language/SystemLanguage.h"
#include "app/startup/AboutDlg.h"
#include "app/startup/AppHooks.h"
#include "app/startup/CommandLinePath.h"
#include "app/startup/DocTemplates.h"
#include "app/startup/FontSetup.h"
#include "app/startup/MainFrameAccess.h"
#include "app/startup/RecentProjectOpen.h"
#include "app/startup/Relaunch.h"
#include "app/startup/SplashWnd.h"
#include "app/startup/StartProject.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/Registry.h"
#include "platform/datamodel/ResourceCenter.h"

constexpr int kLanguagesLibraryMissing = 64001;
constexpr int kSettingsMovedAside = 64002;
constexpr int kSettingsLeftDamaged = 64003;

CWendralApp::CWendralApp() {
  g_fReadUILanguage();
  SetRecentList(&m_recent);
  g_fSetProjectOpener([this](const wxString& path) { return OpenProjectPath(path); });
  g_fSetDataCentreSource([this] { return GetDataManageCenter(); });
}

bool CWendralApp::OnInitGui() {
  g_fStartFontSetup();
  g_fInstallCommandIdAssertFilter();
  return wxApp::OnInitGui();
}

bool CWendralApp::ChooseLanguage() {
  g_fCreateLanguageManager();
  g_fApplyUILanguage();
  CLanguageManager* manager = g_fGetLanguageManager();
  // Without the English library every choice falls back to Chinese; say so
  // when the user (or the system) asked for something else.
  const int stored = manager->GetSelectedLangId();
  const int wanted = stored != 0 ? stored : g_fGetSystemDefaultLangID();
  if (!manager->HasLanguagesLibrary() && wanted != 0 && wanted != LANGID_CHINESE_PRC)
    g_fMessageBox(CResString(kLanguagesLibraryMissing), MB_ICONWARNING);
  return true;
}

void CWendralApp::ReportDamagedSettings() {
  const CRegistry::DamagedFile damaged = CRegistry::TakeDamagedFile();
  if (!damaged.IsSet()) return;
  if (damaged.movedTo.empty())
    g_fMessageBox(wxString::Format(CResString(kSettingsLeftDamaged), damaged.path), MB_ICONWARNING);
  else
    g_fMessageBox(wxString::Format(CResString(kSettingsMovedAside), damaged.path, damaged.movedTo),
                  MB_ICONWARNING);
}

bool CWendralApp::OnInit() {
  SetAppName(kProductName);
  SetVendorName("MOLTRANE ZOZUZUZU");
  ChooseLanguage();
  ReportDamagedSettings();
  CSplashWnd::SetShowAtStartup(true);
  m_recent.Load();

  m_docManager = std::make_unique<wxDocManager>();
  g_fRegisterDocTemplates(m_docManager.get());

  m_mainFrame = g_fCreateMainFrame(m_docManager.get());
  if (!m_mainFrame) return false;
  SetTopWindow(m_mainFrame->GetFrame());
  // New, Open, Save As and the recent commands change the list; the File
  // menu follows every change.
  m_recent.SetChangeHandler([this] {
    if (m_mainFrame) m_mainFrame->RefreshRecentMenu();
  });

  m_strHelpFilePath = g_fGetModulePath() + kProductName + ".htb";
  m_mainFrame->GetFrame()->Show();
  m_mainFrame->GetFrame()->Update();

  // Only a file to open is honoured on the command line. The project is read
  // once the window has painted, its main unit after that.
  wxString project;
  if (argc > 1) project = g_fAbsoluteCommandLinePath(argv[1], wxGetCwd());
  CallAfter([this, project] { OpenStartProject(project); });
  return true;
}

int CWendralApp::OnRun() {
  const int code = wxApp::OnRun();
  return m_startFailed ? 1 : code;
}

bool CWendralApp::ExitsAfterStart() {
  wxString exitAfterStart;
  return wxGetEnv("VARNIX_EXIT_AFTER_START", &exitAfterStart) && exitAfterStart == "1";
}

void CWendralApp::OpenStartProject(const wxString& project) {
  // Test runs and the start-up benchmark ask the program to close once its
  // window is up.
  const auto windowUp = [this] {
    if (ExitsAfterStart())
      wxFprintf(stderr, "varnix: main window shown: %s\n", m_mainFrame->GetFrame()->GetTitle());
  };
  const auto unitOpened = [this] {
    if (!ExitsAfterStart()) return;
    wxFprintf(stderr, "varnix: main unit opened\n");
    CSplashWnd::HideSplashScreen();
    m_mainFrame->GetFrame()->Close();
  };
  if (project.empty()) {
    windowUp();
    CallAfter(unitOpened);
    return;
  }
  if (!g_fOpenStartProject(*this, project, m_mainFrame->GetFrame(), unitOpened)) {
    // The program quits after the open's own message.
    m_startFailed = true;
    m_mainFrame->GetFrame()->Close();
    return;
  }
  windowUp();
}

int CWendralApp::OnExit() {
  m_recent.SetChangeHandler(nullptr);  // the main frame is gone
  CResourceCenter::SaveToReg();
  g_fRunExitSavers();
  // The main frame is gone by now: the project objects are released directly.
  ReleaseModelQueryers();
  DetachProject();
  if (g_fIsLanguageChanged()) g_fResetStoredLayout();
  CRegistry::WriteDword(kRegistrySettingsKey, "SelectedSkin", m_nAppLook);
  m_recent.Save();
  g_fDestroyLanguageManager();
  if (m_bRestart)
    g_fRelaunchProgram(g_fBuildRelaunchArguments(g_fGetProgramFile(), m_strRestartProject));
  else if (!m_programAfterExit.empty())
    g_fRelaunchProgram(m_programAfterExit);
  m_docManager.reset();
  return wxApp::OnExit();
}

int CWendralApp::FilterEvent(wxEvent& event) {
  if (CSplashWnd::PreTranslateAppEvent(event)) return Event_Processed;
  return Event_Skip;
}

void CWendralApp::SetRestartRequest(bool restart, const wxString& projectPath) {
  m_bRestart = restart;
  m_strRestartProject = projectPath;
}

bool CWendralApp::OpenDocumentFile(const wxString& path) { return g_fOpenProjectFile(path); }

void CWendralApp::OnAppAbout() {
  CAboutDlg dialog(m_mainFrame ? m_mainFrame->GetFrame() : nullptr);
  g_fUserInteraction().RunModal(dialog);
}

void CWendralApp::OnOpenRecentFile(int commandId) {
  const bool busy = m_mainFrame && m_mainFrame->IsBusy();
  g_fOpenRecentProject(*this, static_cast<std::size_t>(commandId - ID_FILE_MRU_FIRST), busy);
}
