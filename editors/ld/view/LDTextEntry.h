// The plain text entry the ladder view opens under the cursor cell for a
// typed instruction or comment: Enter hands the line to `accept`, which
// answers whether it was taken (the entry then closes); Escape closes it.
#pragma once
#include <wx/textctrl.h>

#include <functional>

class CLDTextEntry : public wxTextCtrl {
 public:
  using AcceptFn = std::function<bool(const wxString&)>;
  using CloseFn = std::function<void()>;
  CLDTextEntry(wxWindow* parent, const wxString& text, AcceptFn accept, CloseFn close);

  // Enter as the user would press it; true when the line was taken.
  bool Commit();

 private:
  void OnKey(wxKeyEvent& event);

  AcceptFn m_accept;
  CloseFn m_close;
};
