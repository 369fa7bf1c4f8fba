// The properties of one program unit: name, author, description and, for an
// interrupt program, the interrupt event; and the choice of that event.
#pragma once
#include <wx/dialog.h>

#include <list>
#include <map>

#include "app/project/FileProp.h"

class wxListCtrl;
class wxTextCtrl;
class CAppServices;

class CFilePropDlg : public wxDialog {
 public:
  CFilePropDlg(CAppServices* services, const tagFileProp& record, bool editable, wxWindow* parent);

  void SetUnitName(const wxString& name);
  void SetAuthor(const wxString& author);
  void SetDescription(const wxString& text);
  void SetInterruptNumber(int number);
  wxString GetEventText() const;
  bool IsEventShown() const;
  wxTextCtrl* GetEventField() const { return m_event; }
  bool IsOkEnabled() const;
  // OK: checks the name, ends with wxID_OK when it may be taken.
  bool TryAccept();
  // "...": the interrupt choice; its result is taken on OK.
  void ChooseInterrupt();
  // The record with the dialog's values (after OK).
  tagFileProp GetResult() const;

 private:
  CAppServices* m_services;
  tagFileProp m_record;
  bool m_bInterrupt;
  int m_nNumber;
  std::map<int, wxString> m_events;
  bool m_bHasEvents = false;
  wxTextCtrl* m_name;
  wxTextCtrl* m_author;
  wxTextCtrl* m_description;
  wxTextCtrl* m_event;
  wxWindow* m_eventRow = nullptr;
};

class CIntListDlg : public wxDialog {
 public:
  CIntListDlg(const wxString& caption, const std::map<int, wxString>* eventTable,
              const std::list<tagFileProp>& files, int chosen, wxWindow* parent);
  int GetChosenNumber() const { return m_nChosen; }
  // A click on a row of the free list (-1 row included).
  void ChooseFreeRow(long row);
  wxListCtrl* GetFreeList() const { return m_free; }
  wxListCtrl* GetAllocatedList() const { return m_allocated; }

 private:
  int m_nChosen;
  wxListCtrl* m_free;
  wxListCtrl* m_allocated;
  wxTextCtrl* m_current;
};

// Runs the properties dialog; the record with the user's values, or the
// record unchanged when the user cancelled.
tagFileProp g_fRunFileProperties(CAppServices* services, const tagFileProp& record, bool editable);
