// Edit > Find In Project: the dialog, with the frame's open documents and
// the project's file list.
#include <wx/aui/auibook.h>

#include "app/childframe/ChildFrame.h"
#include "app/docbase/MDIDocBase.h"
#include "app/project/FileProp.h"
#include "app/services/AppServices.h"
#include "editors/text/FindInProgDlg.h"
#include "mainframe/MainFrame.h"

// Collects the program paths that Find In Project searches, from the project's file list for the
// whole project or from the notebook pages for the open programs. OnFindInProject hands the dialog
// callbacks, so the paths are gathered when it asks for them.
std::vector<wxString> CMainFrame::GetProgramPathsToSearch(int scope) {
  std::vector<wxString> paths;
  if (scope == FIND_SCOPE_ALL) {
    const std::list<tagFileProp>* files = m_services ? m_services->GetFileList() : nullptr;
    if (files)
      for (const tagFileProp& file : *files)
        if (file.nFileType >= 0 && file.nFileType <= 2) paths.push_back(file.strPath);
    return paths;
  }
  // The open programs, the active one first, in the windows' order.
  const int count = static_cast<int>(m_notebook->GetPageCount());
  const int active = m_notebook->GetSelection();
  if (active == wxNOT_FOUND) return paths;
  // The modulo wraps round the pages: with four pages and page 2 active, the order is 2, 3, 0, 1.
  for (int step = 0; step < count; ++step) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage((active + step) % count));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    tagDocFileInfo info;
    if (doc && GetFileInfo(doc->GetFileID(), &info) && info.nType <= 2) paths.push_back(info.strPath);
    // The first step is the active page, so this scope ends there even if that page gave no path.
    if (scope == FIND_SCOPE_ACTIVE) break;
  }
  return paths;
}

void CMainFrame::OnFindInProject(wxCommandEvent&) {
  tagFindInProjectHost host;
  host.saveAllModified = [this] { return SaveAllModified(); };
  host.programPaths = [this](int scope) { return GetProgramPathsToSearch(scope); };
  g_fRunFindInProject(this, std::move(host));
}
