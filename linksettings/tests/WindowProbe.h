// Test support: finding a dialog's controls by kind or label and pressing
// them as the user would, without a modal loop.
#pragma once
#include <gtest/gtest.h>
#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/radiobut.h>

#include <vector>

// Walks depth first, each child before its own children and without the root itself. Tests that
// pick a control by index rely on this order. The cast also accepts derived classes.
template <class Control>
inline void Collect(wxWindow* root, std::vector<Control*>* found) {
  for (wxWindow* child : root->GetChildren()) {
    if (auto* c = dynamic_cast<Control*>(child)) found->push_back(c);
    Collect(child, found);
  }
}
template <class Control>
std::vector<Control*> All(wxWindow* root) {
  std::vector<Control*> found;
  Collect(root, &found);
  return found;
}
template <class Control>
Control* Labelled(wxWindow* root, const wxString& label) {
  for (Control* c : All<Control>(root))
    if (c->GetLabel() == label) return c;
  return nullptr;
}
// Handles the event before returning, even for a hidden or disabled button. The id must exist
// under root.
inline void Click(wxWindow* root, wxWindowID id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(root->FindWindow(id));
  root->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}
// SetValue alone sends no event, so the dialog's handler would not run without the one sent here.
inline void Choose(wxRadioButton* radio) {
  radio->SetValue(true);
  wxCommandEvent chosen(wxEVT_RADIOBUTTON, radio->GetId());
  chosen.SetEventObject(radio);
  radio->GetEventHandler()->ProcessEvent(chosen);
}
// A null button fails the test but returns only from this helper.
inline void Click(wxButton* button) {
  ASSERT_NE(button, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  button->GetEventHandler()->ProcessEvent(click);
}

