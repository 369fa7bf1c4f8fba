// The checker's dialog: a series, a main module and extension modules on the
// expansion addresses 0 to 31, with the budget result per rail and for the
// total power.
#pragma once
#include <wx/dialog.h>

#include <functional>

class IDorvikQueryer;
class wxChoice;
class wxGrid;
class wxGridEvent;
class wxStaticBitmap;
class wxStaticText;

constexpr int IDC_DORVIK_SERIES = 1000;
constexpr int IDC_DORVIK_MAIN_MODULE = 1001;
constexpr int IDC_DORVIK_GRID = 1003;
constexpr int IDC_DORVIK_RESULT_5V = 1010;
constexpr int IDC_DORVIK_RESULT_24V = 1011;
constexpr int IDC_DORVIK_RESULT_COM = 1012;
constexpr int IDC_DORVIK_RESULT_POWER = 1015;
// Says why there are no results when the main module is not in the data.
constexpr int IDC_DORVIK_NO_RESULT = 1016;

// The expansion addresses, one grid row each.
constexpr int kDorvikAddressCount = 32;

class CDorvikDlg : public wxDialog {
 public:
  using Warn = std::function<void(const wxString& text)>;
  // `moduleData` is the "AMP_DEFINE" text; when no queryer can be made from
  // it, `warn` is given string 1 and the dialog works without lists.
  CDorvikDlg(wxWindow* parent, const wxString& moduleData, Warn warn);
  ~CDorvikDlg() override;

 private:
  void CreateControls();
  void SetUpGrid();
  // The width the module type's drop-down list needs for every series.
  int ModuleListWidth();
  void OnSeriesChange(wxCommandEvent& event);
  void OnMainModuleChange(wxCommandEvent& event);
  void OnCellChanged(wxGridEvent& event);
  void OnEditorShown(wxGridEvent& event);
  void OnGridKey(wxKeyEvent& event);
  void ShowModuleCurrents(int row);
  void CheckBudget();
  void HideResults();

  IDorvikQueryer* m_queryer = nullptr;
  wxString m_strSeries;  // the series last acted on
  wxChoice* m_series = nullptr;
  wxChoice* m_mainModule = nullptr;
  wxGrid* m_grid = nullptr;
  wxStaticBitmap* m_results[4] = {};
  wxStaticText* m_noResult = nullptr;
};
