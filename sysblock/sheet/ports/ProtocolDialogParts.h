// What the protocol dialogs share: the serial line group, number fields with
// their ranges, the OK/Cancel/Default Value row, refusals and F1.
#pragma once
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/spinctrl.h>

#include <vector>

#include "sysblock/logic/PageRefusal.h"
#include "sysblock/logic/ports/SerialLineForm.h"

class wxSizer;
class wxStaticBoxSizer;

wxChoice* g_fTextChoice(wxWindow* parent, int id, const std::vector<wxString>& texts);
// A number field driven by its arrows within [low, high].
wxSpinCtrl* g_fRangeField(wxWindow* parent, int id, long low, long high);
// The number a field's text stands for; none for text that is no number.
FieldNumber g_fFieldNumber(const wxSpinCtrl* field);
// A value into a field, shown as it is even beyond the field's range; a
// field without a number keeps its text.
void g_fShowFieldNumber(wxSpinCtrl* field, const FieldNumber& value);

// The "PLC serial port setting" group: baud rate, parity, data bits (always
// disabled) and stop bits lists, with the dialog's ids.
class CSerialLineControls {
 public:
  struct Ids {
    int baud, parity, dataBits, stopBits;
  };
  CSerialLineControls(wxWindow* parent, const Ids& ids, const std::vector<wxString>& bauds);
  wxStaticBoxSizer* Group() const { return m_group; }
  wxChoice* Parity() const { return m_parity; }
  wxChoice* StopBits() const { return m_stopBits; }
  void Show(const tagLineForm& form);
  tagLineForm Read() const;

 private:
  wxStaticBoxSizer* m_group;
  wxChoice* m_baud;
  wxChoice* m_parity;
  wxChoice* m_dataBits;
  wxChoice* m_stopBits;
};

// The dialog's bottom row: Default Value (with its id), OK and Cancel.
wxSizer* g_fProtocolButtons(wxDialog& dialog, int defaultId);
// OK (the default button) and Cancel at the right of a row.
wxSizer* g_fOkCancelRow(wxDialog& dialog);
// OK's outcome: a refusal puts the focus on its control (its text selected)
// and shows its message with the warning icon, the dialog staying open;
// otherwise the dialog ends with OK.
void g_fEndUnlessRefused(wxDialog& dialog, const PageCheck& refusal);
// F1 would open the port page's help topic (g_fDialogHelpTopic); no help
// file ships yet, so it says so.
void g_fBindProtocolHelp(wxDialog& dialog);
