// The in-place entry box: one instruction typed as a line of instruction
// list text over the ladder cursor cell, with the matching instructions and
// their operand hints in a list below. Enter checks the line and hands it to
// the document; Escape closes the box. The view owns one box for its
// lifetime and opens it again for each entry.
#pragma once
#include <wx/panel.h>

#include <functional>
#include <vector>

#include "platform/query/NewCommand.h"

class CAutoSuggestDialog;
class CLDDoc;
class wxTextCtrl;

class CLDManualInputDlg : public wxPanel {
 public:
  static constexpr int kEditId = 1057;
  enum EnumMode { MODE_INSERT = 0, MODE_MODIFY = 1 };

  CLDManualInputDlg(wxWindow* view, CLDDoc* doc);

  // Opens the box over `cell` (view client coordinates) with a text: empty
  // or a typed letter to insert, the element's line to modify an element
  // of kind `elementKind`. An insertion opens the list of what matches its
  // text at once; the text of an element opens no list until the user
  // changes it.
  void Open(int mode, int elementKind, const wxRect& cell, const wxString& text);
  void Close();
  bool IsOpen() const { return IsShown(); }
  // Runs whenever the box closes (the view takes the keyboard back).
  void SetClosedHandler(std::function<void()> handler) { m_onClosed = std::move(handler); }

  // What the keys do; tests call them as the user's keys.
  bool Confirm();   // Enter: true when the document took the line
  void Cancel();    // Escape
  void MoveSelection(bool up);
  void TakeChosenLine();

  wxTextCtrl* GetEdit() const { return m_edit; }
  CAutoSuggestDialog* GetPopup() const { return m_popup; }

 private:
  void OnTextChanged();
  void OnKeyDown(wxKeyEvent& event);
  void TakeName(const wxString& line);
  void KeepCaretWithoutSelection();
  void PlacePopup();
  std::vector<NewCommand> Commands() const;

  CLDDoc* m_doc;
  wxTextCtrl* m_edit;
  CAutoSuggestDialog* m_popup;
  wxArrayString m_source;
  int m_nMode = MODE_INSERT;
  int m_nElementKind = -1;
  std::function<void()> m_onClosed;
};
