// The project tree control: the fixed outline of a project with its file
// records hung in.
#pragma once
#include <wx/treectrl.h>

class CWorkSpaceTreeCtrl : public wxTreeCtrl {
 public:
  CWorkSpaceTreeCtrl(wxWindow* parent, wxWindowID id);
  void BuildFixedNodes();
  void RefreshFileNodes();
};
