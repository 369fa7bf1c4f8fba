// The element usage table's filter dialog: a check box and a range per
// element kind, "Select all", OK and Cancel. Modeless and hidden until the
// table asks for it; OK writes the view's filter (see UsageFilter.h) and
// sends WM_FILTER_APPLIED to the view, which fills its grid again.
#pragma once
#include <wx/dialog.h>

#include <array>

#include "tables/usage/UsageFilter.h"

class wxCheckBox;
class wxTextCtrl;
class IHardwareQueryer;

class CFilterDlg : public wxDialog {
 public:
  // `filter` and `notify` belong to the view and outlive the dialog.
  CFilterDlg(wxWindow* parent, UsageFilter& filter, wxEvtHandler* notify, IHardwareQueryer* hardware);

  void SetHardware(IHardwareQueryer* hardware) { m_hardware = hardware; }
  wxCheckBox* GetKindCheck(int kind) const { return m_checks[kind]; }
  wxTextCtrl* GetRangeEdit(int kind) const { return m_edits[kind]; }
  wxCheckBox* GetSelectAll() const { return m_selectAll; }
  // OK as the button does it; false when a range was refused (the user was told).
  bool ApplyAndClose();

 private:
  void ShowKindRanges();
  void OnKindCheck(wxCommandEvent& event);
  void OnSelectAll(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);

  UsageFilter& m_filter;
  wxEvtHandler* m_notify;
  IHardwareQueryer* m_hardware;
  std::array<wxCheckBox*, kUsageKindCount> m_checks{};
  std::array<wxTextCtrl*, kUsageKindCount> m_edits{};
  wxCheckBox* m_selectAll = nullptr;
};
