// The check of a number field when its page is left: the text must be a
// whole number within a range, else the plug-in's own range message, shown
// as a warning with the focus kept in the field. Typing takes digits only
// (and a leading minus when the range reaches below zero).
#pragma once
#include <wx/validate.h>

class CRangeValidator : public wxValidator {
 public:
  // `message` holds two "%d": the lowest and the highest value.
  CRangeValidator(long long low, long long high, const wxString& message);
  CRangeValidator(const CRangeValidator& other);
  wxObject* Clone() const override { return new CRangeValidator(*this); }
  bool Validate(wxWindow* parent) override;
  bool TransferToWindow() override { return true; }
  bool TransferFromWindow() override { return true; }

 private:
  void OnChar(wxKeyEvent& event);

  long long m_low;
  long long m_high;
  wxString m_message;
};

class wxTextCtrl;
// The whole number a field holds, or `fallback` when it holds none.
long long g_fFieldNumber(const wxTextCtrl* field, long long fallback = 0);
// Runs the validators of `fields` in the given order; false at the first refusal.
bool g_fValidateInOrder(wxWindow* parent, std::initializer_list<wxWindow*> fields);
