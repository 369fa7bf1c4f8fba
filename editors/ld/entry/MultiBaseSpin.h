// A spin beside a number field that counts element numbers in base 10 or in
// base 8 (X and Y are numbered in octal: 7 up gives 10).
#pragma once
#include <wx/spinbutt.h>

class wxTextCtrl;

class CMultiBaseSpin : public wxSpinButton {
 public:
  CMultiBaseSpin(wxWindow* parent, wxWindowID id, wxTextCtrl* buddy);

  void SetBase(int base) { m_nBase = base == 8 ? 8 : 10; }
  int GetBase() const { return m_nBase; }
  // The lowest and highest element number as values; in base 8 the spin
  // holds them as their octal digits, the form the field shows.
  void SetElemRange(int low, int high);
  // One click of the arrows (+1 up, -1 down), as the spin handles it.
  void Step(int delta);

 private:
  void OnSpin(wxSpinEvent& event, int delta);
  // The field's number in the spin's form; the position when unreadable.
  int BuddyPosition() const;

  wxTextCtrl* m_buddy;
  int m_nBase = 10;
};
