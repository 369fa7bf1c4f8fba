/*
 * Filters the keys typed into a number field and checks its value against a range when asked.
 * Validate judges one field and reports a refusal itself; g_fValidateInOrder runs several in turn,
 * so at most one message appears. g_fFieldNumber reads a field the same way but without a range.
 */
#include "wizards/common/RangeValidator.h"

#include <wx/textctrl.h>

#include "wizards/common/WizardMessages.h"
#include "wizards/common/WizardRules.h"

CRangeValidator::CRangeValidator(long long low, long long high, const wxString& message)
    : m_low(low), m_high(high), m_message(message) {
  Bind(wxEVT_CHAR, &CRangeValidator::OnChar, this);
}

CRangeValidator::CRangeValidator(const CRangeValidator& other)
    : wxValidator(other), m_low(other.m_low), m_high(other.m_high), m_message(other.m_message) {
  // Event bindings are not copied with a validator, and controls work on a clone, so the copy
  // needs its own.
  Bind(wxEVT_CHAR, &CRangeValidator::OnChar, this);
}

void CRangeValidator::OnChar(wxKeyEvent& event) {
  const int key = event.GetUnicodeKey();
  // Control keys must pass or editing would stop working; a key that is not skipped is swallowed.
  if (key == WXK_NONE || key < 32 || key == WXK_DELETE || (key >= '0' && key <= '9') ||
      (key == '-' && m_low < 0)) {
    event.Skip();
  }
}

bool CRangeValidator::Validate(wxWindow* parent) {
  auto* field = wxDynamicCast(GetWindow(), wxTextCtrl);
  // A disabled field cannot be corrected by the user, so it does not hold up the page.
  if (!field || !field->IsEnabled()) return true;
  long long value = 0;
  const bool number = field->GetValue().Strip(wxString::both).ToLongLong(&value);
  if (number && value >= m_low && value <= m_high) return true;
  g_fWizardMessage(g_fFillWizardText(m_message, {g_fWizardNumber(m_low), g_fWizardNumber(m_high)}),
                   true, parent);
  field->SetFocus();
  field->SelectAll();
  return false;
}

long long g_fFieldNumber(const wxTextCtrl* field, long long fallback) {
  long long value = 0;
  return field->GetValue().Strip(wxString::both).ToLongLong(&value) ? value : fallback;
}

bool g_fValidateInOrder(wxWindow* parent, std::initializer_list<wxWindow*> fields) {
  for (wxWindow* field : fields)
    if (field->GetValidator() && !field->GetValidator()->Validate(parent)) return false;
  return true;
}
