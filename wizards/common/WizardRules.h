// Rules the pulse-train and PID wizards share, apart from their windows: the
// result of a page check and the subprogram-name rule.
#pragma once
#include <wx/string.h>

#include <initializer_list>
#include <vector>

// A refused entry: the message id of the plug-in's table, its filled text,
// the control id to focus and whether it is shown as a warning (else as an
// information). An id of 0 means accepted.
struct tagWizardRefusal {
  int id = 0;
  wxString text;
  int focus = 0;
  bool warning = true;
  bool Accepted() const { return id == 0; }
};

// A subprogram name the project takes as a unit name: none of the characters
// a file name or the compiler cannot hold, and no leading digit.
inline bool g_fIsWizardUnitName(const wxString& name) {
  return !name.empty() && name.find_first_of(" \"*,./:<>?\\|") == wxString::npos &&
         !wxIsdigit(name[0]);
}

// `pattern` with its "%d" and "%s" filled in order by plain substitution
// (a "%" elsewhere stays as it is).
inline wxString g_fFillWizardText(const wxString& pattern,
                                  std::initializer_list<wxString> values) {
  wxString out;
  auto next = values.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() &&
        (pattern[i + 1] == 'd' || pattern[i + 1] == 's') && next != values.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

inline wxString g_fWizardNumber(long long value) { return wxString::Format("%lld", value); }

// The messages and focus ids of a name page (the plug-ins number them apart).
struct tagWizardNameMessages {
  int empty, setInvalid, exeInvalid, same, exists;
  int setFocus, exeFocus;
};

// The name page's checks in order: both present, both valid unit names, not
// the same in any letter case, neither a unit of the project. `text(id)`
// gives the plug-in's text of a message id.
template <class TextFn>
tagWizardRefusal g_fCheckWizardNames(const wxString& setName, const wxString& exeName,
                                     const std::vector<wxString>& unitNames,
                                     const tagWizardNameMessages& m, TextFn text) {
  auto refuse = [&](int id, int focus, const wxString& name = wxString()) {
    return tagWizardRefusal{id, g_fFillWizardText(text(id), {name}), focus, true};
  };
  if (setName.empty()) return refuse(m.empty, m.setFocus);
  if (exeName.empty()) return refuse(m.empty, m.exeFocus);
  if (!g_fIsWizardUnitName(setName)) return refuse(m.setInvalid, m.setFocus);
  if (!g_fIsWizardUnitName(exeName)) return refuse(m.exeInvalid, m.exeFocus);
  if (setName.CmpNoCase(exeName) == 0) return refuse(m.same, m.exeFocus);
  for (const wxString& unit : unitNames)
    if (unit.CmpNoCase(setName) == 0) return refuse(m.exists, m.setFocus, setName);
  for (const wxString& unit : unitNames)
    if (unit.CmpNoCase(exeName) == 0) return refuse(m.exists, m.exeFocus, exeName);
  return {};
}
