#include "app/tree/WorkSpaceTreeCtrl.h"

CWorkSpaceTreeCtrl::CWorkSpaceTreeCtrl(wxWindow* parent, wxWindowID id)
    : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE) {}

void CWorkSpaceTreeCtrl::BuildFixedNodes() { DeleteAllItems(); }

void CWorkSpaceTreeCtrl::RefreshFileNodes() {}
