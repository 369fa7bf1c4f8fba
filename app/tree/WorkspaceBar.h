// The project manager pane: the project tree inside a docking pane.
#pragma once
#include <wx/panel.h>

class CAppServices;
class CWorkSpaceTreeCtrl;

class CWorkspaceBar : public wxPanel {
 public:
  CWorkspaceBar(wxWindow* parent, wxWindowID id);

  // Builds the fixed layout when it has not been built for this project,
  // then refreshes the file nodes.
  void RefreshProjectTree();
  // Project closed: every item goes and the fixed layout is built again next time.
  void ClearProjectTree();
  CWorkSpaceTreeCtrl* GetTree() const { return m_tree; }
  void SetServices(CAppServices* services);

 private:
  CWorkSpaceTreeCtrl* m_tree;
  bool m_bLayoutBuilt = false;
};
