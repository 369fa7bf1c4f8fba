// Small control helpers the system block pages share.
#pragma once
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>

#include "app/common/ResString.h"

// A number field: wide enough a range that the page logic, not the control,
// refuses a value out of bounds, and a stored value shows as it is.
inline wxSpinCtrl* g_fNumberField(wxWindow* parent, int id) {
  auto* field = new wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, -32768, 65535, 0);
  // Room for five digits besides the arrow buttons, and never narrower than
  // the toolkit lays the field out (less makes it complain at every layout).
  const wxSize digits = field->GetSizeFromTextSize(field->GetTextExtent("65535").x);
  field->SetInitialSize(wxSize(std::max(digits.x, field->GetBestSize().x), -1));
  return field;
}

// The "Default value" button, bottom right of a page.
inline wxButton* g_fAddDefaultButton(wxWindow* page, wxSizer* column) {
  auto* button = new wxButton(page, wxID_ANY, CResString(64560));
  column->Add(button, 0, wxALIGN_RIGHT | wxALL, 8);
  return button;
}
