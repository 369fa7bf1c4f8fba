// The positioning wizard's frame: one dialog showing one page at a time,
// stepped through with Previous, Next, End and Cancel. Every page edits the
// same configuration.
#pragma once
#include <wx/dialog.h>
#include <wx/panel.h>

#include <functional>
#include <vector>

#include "platform/datamodel/wizard/WizardRecords.h"

class wxButton;
class wxChoice;
class wxListBox;
class wxRadioButton;
class wxTextCtrl;

// The wizard's warning boxes go through here; tests install their own.
using POSMessageSink = std::function<void(const wxString& text, wxWindow* parent)>;
void g_fSetPOSMessageSink(POSMessageSink sink);
void g_fPOSWarn(const wxString& text, wxWindow* parent);
// Cancel's question; true when the user wants to leave.
using POSQuestionSink = std::function<bool(const wxString& text, wxWindow* parent)>;
void g_fSetPOSQuestionSink(POSQuestionSink sink);
// Other questions: `style` wxYES_NO | wxCANCEL or wxOK | wxCANCEL; the answer
// wxYES, wxNO, wxOK or wxCANCEL.
using POSAskSink = std::function<int(const wxString& text, long style, wxWindow* parent)>;
void g_fSetPOSAskSink(POSAskSink sink);
int g_fPOSAsk(const wxString& text, long style, wxWindow* parent);

class CPageBase : public wxPanel {
 public:
  CPageBase(wxWindow* parent, tagPOSConfigData* config, bool modify)
      : wxPanel(parent), m_pConfig(config), m_bModify(modify) {}
  // Checks the page's entries and stores them; false keeps the user here.
  virtual bool SavePage() { return true; }
  // The page is about to be shown.
  virtual void OnShowPage() {}

 protected:
  tagPOSConfigData* m_pConfig;
  bool m_bModify;
};

class CStepInputDlg;
class CTableInputDlg;

class CInputItemDlg : public CPageBase {
 public:
  CInputItemDlg(wxWindow* parent, tagPOSConfigData* config, bool modify);
  bool SavePage() override;
  // 1 step by step, 2 table.
  int GetInputMode() const;

  wxTextCtrl* m_dStart;
  wxTextCtrl* m_mStart;
  wxChoice* m_actionMode;
  wxChoice* m_pulseMode;
  wxChoice* m_ports[4];  // X pulse, X direction, Y pulse, Y direction
  wxRadioButton* m_stepByStep;
  wxRadioButton* m_table;
};

class CProNameDlg : public CPageBase {
 public:
  CProNameDlg(wxWindow* parent, tagPOSConfigData* config, bool modify,
              const tagGuideInputData* input);
  bool SavePage() override;
  wxTextCtrl* m_name;

 private:
  const tagGuideInputData* m_input;
};

class CEndDlg : public CPageBase {
 public:
  CEndDlg(wxWindow* parent, tagPOSConfigData* config, bool modify);
  void OnShowPage() override;
  wxListBox* m_list;
};

class CPOSWizardBase : public wxDialog {
 public:
  enum { ID_PREVIOUS = 1017, ID_END = 1021 };
  enum { PAGE_INPUT, PAGE_STEP, PAGE_TABLE, PAGE_NAME, PAGE_END };

  CPOSWizardBase(tagPOSConfigData* config, bool modify, wxWindow* parent,
                 const tagGuideInputData* input);

  int GetCurrentPage() const { return m_nPage; }
  CStepInputDlg* GetStepPage() const;
  CTableInputDlg* GetTablePage() const;
  CPageBase* GetPage(int index) const { return m_pages[index]; }
  wxButton* GetButton(int id) const;

  // The buttons as the user presses them.
  void OnNext();
  void OnPrevious();
  void OnEnd();
  void OnCancel();

 private:
  void ShowPage(int index);
  void Finish(int code);

  tagPOSConfigData* m_pConfig;
  bool m_bModify;
  int m_nPage = 0;
  int m_nInputMode = 0;
  std::vector<CPageBase*> m_pages;
  wxButton* m_previous;
  wxButton* m_next;
  wxButton* m_end;
};
