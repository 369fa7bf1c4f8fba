/*
 * Builds a number edit with a spin button that only signals a direction. The number lives in the
 * edit's text: each click reads it, moves it by one, limits it and writes it back.
 */
#include "wizards/common/NumberField.h"

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "wizards/common/RangeValidator.h"

wxTextCtrl* g_fAddNumberField(wxWindow* parent, wxSizer* sizer, int editId, int spinId,
                              long long low, long long high, const wxString& message,
                              long long spinLow, long long spinHigh) {
  // The default 0..-1 is an empty range and stands for "same as low..high".
  if (spinHigh < spinLow) {
    spinLow = low;
    spinHigh = high;
  }
  auto* edit = new wxTextCtrl(parent, editId, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                              CRangeValidator(low, high, message));
  edit->SetMaxLength(20);
  auto* spin = new wxSpinButton(parent, spinId, wxDefaultPosition, wxDefaultSize,
                                wxSP_VERTICAL | wxSP_ARROW_KEYS);
  // The spin button's own range is an int; the value itself comes from the edit.
  spin->SetRange(-1, 1);
  spin->SetValue(0);
  // Text that is no number counts as spinLow, so with a range from 5 an empty field steps up to 6.
  // The captures are copies because the handlers outlive this call.
  auto step = [edit, spin, spinLow, spinHigh](int delta) {
    long long value = g_fFieldNumber(edit, spinLow) + delta;
    value = std::max(spinLow, std::min(spinHigh, value));
    edit->SetValue(wxString::Format("%lld", value));
    // Back to the middle of -1..1, so that the next click can go either way.
    spin->SetValue(0);
  };
  spin->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent&) { step(1); });
  spin->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent&) { step(-1); });
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(edit, 1, wxALIGN_CENTER_VERTICAL);
  row->Add(spin, 0, wxEXPAND);
  sizer->Add(row, 0, wxEXPAND);
  return edit;
}
