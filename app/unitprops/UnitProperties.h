// The checks of the unit properties and the interrupt choice, apart from
// the dialogs.
#pragma once
#include <wx/string.h>

#include <list>
#include <map>
#include <vector>

#include "app/project/FileProp.h"

constexpr int kMaxUnitNameLength = 20;
constexpr int kMaxAuthorLength = 20;
constexpr int kMaxDescriptionLength = 128;

// 0 when the (trimmed) name may be given to unit `fileId`; otherwise 62934
// empty, 62935 invalid, 62936 another program unit has it (any letter case).
int g_fCheckUnitName(const wxString& trimmedName, int fileId, const std::list<tagFileProp>& files);

// The text of an interrupt number: 62937 for -1, "%s(Interrupt no.=%d)"
// with the event text when the table is known, empty otherwise.
wxString g_fInterruptEventText(int number, const std::map<int, wxString>* eventTable);

// The partner of an interrupt number (i and i + 10 for i 0..7), -1 for none.
int g_fInterruptPartner(int number);

struct tagInterruptRow {
  int number;
  wxString program;  // allocated rows: the unit's name
  wxString event;
};
struct tagInterruptChoice {
  std::vector<tagInterruptRow> free;       // ends with the "-1" row
  std::vector<tagInterruptRow> allocated;
};
// The rows of the interrupt choice for a unit whose current number is
// `chosen`. Without an event table (null) both lists stay empty.
tagInterruptChoice g_fBuildInterruptChoice(const std::map<int, wxString>* eventTable,
                                           const std::list<tagFileProp>& files, int chosen);
