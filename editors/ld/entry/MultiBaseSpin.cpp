#include "editors/ld/entry/MultiBaseSpin.h"

#include <wx/textctrl.h>

#include "editors/ld/entry/OperandText.h"

namespace {

// A value written in octal digits and read back as a decimal number.
int OctalDigitsOf(int value) {
  long digits = 0;
  wxString::Format("%o", value < 0 ? 0 : value).ToLong(&digits);
  return static_cast<int>(digits);
}

}  // namespace

CMultiBaseSpin::CMultiBaseSpin(wxWindow* parent, wxWindowID id, wxTextCtrl* buddy)
    : wxSpinButton(parent, id, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS),
      m_buddy(buddy) {
  Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& e) { OnSpin(e, 1); });
  Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& e) { OnSpin(e, -1); });
}

void CMultiBaseSpin::SetElemRange(int low, int high) {
  if (m_nBase == 8)
    SetRange(OctalDigitsOf(low), OctalDigitsOf(high));
  else
    SetRange(low, high);
}

int CMultiBaseSpin::BuddyPosition() const {
  long value = 0;
  if (m_buddy && m_buddy->GetValue().ToLong(&value) && value >= GetMin() && value <= GetMax())
    return static_cast<int>(value);
  return GetValue();
}

void CMultiBaseSpin::OnSpin(wxSpinEvent& event, int delta) {
  // The field is what the user sees and may have typed in: every step starts
  // from it, and the field is written here rather than by the spin.
  const int position = BuddyPosition();
  std::optional<wxString> text;
  if (m_nBase == 8) {
    text = g_fOctalSpinStep(position, delta, GetMin(), GetMax());
  } else if (position + delta >= GetMin() && position + delta <= GetMax()) {
    text = wxString::Format("%d", position + delta);
  }
  if (!text) return;  // leaving the range: the spin's own handling
  event.Veto();
  if (m_buddy) m_buddy->ChangeValue(*text);
  long digits = 0;
  text->ToLong(&digits);
  // The toolkit resets the spin after a veto; it follows the field later.
  CallAfter([this, digits] { SetValue(static_cast<int>(digits)); });
}

void CMultiBaseSpin::Step(int delta) {
  wxSpinEvent event(delta > 0 ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
  event.SetEventObject(this);
  OnSpin(event, delta);
}
