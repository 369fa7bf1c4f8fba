/*
 * Passes its calls on to the tree it hosts and keeps one flag, so that the fixed nodes are built
 * once per open project, before the first file nodes are hung in.
 */
#include "app/tree/WorkspaceBar.h"

#include <wx/sizer.h>

#include "app/tree/WorkSpaceTreeCtrl.h"

CWorkspaceBar::CWorkspaceBar(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
  m_tree = new CWorkSpaceTreeCtrl(this, 1);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tree, 1, wxEXPAND | wxALL, 1);
  SetSizer(sizer);
}

void CWorkspaceBar::RefreshProjectTree() {
  if (!m_bLayoutBuilt) {
    m_tree->BuildFixedNodes();
    m_bLayoutBuilt = true;
  }
  m_tree->RefreshFileNodes();
}

void CWorkspaceBar::ClearProjectTree() {
  m_tree->ClearAll();
  m_bLayoutBuilt = false;
}

void CWorkspaceBar::SetServices(CAppServices* services) { m_tree->SetServices(services); }
