// Shows what the connected controller reports about itself: a read-only
// property list and the list of its expansion and communication modules.
#pragma once
#include <wx/dialog.h>

#include "platform/link/LinkTypes.h"

class wxListCtrl;
class wxPropertyGrid;

class CZRDInfoDlg : public wxDialog {
 public:
  CZRDInfoDlg(const tagZRDInfo& info, wxWindow* parent);

  wxPropertyGrid* Properties() const { return m_properties; }
  wxListCtrl* Modules() const { return m_modules; }

 private:
  tagZRDInfo m_info;
  wxPropertyGrid* m_properties;
  wxListCtrl* m_modules;
};
