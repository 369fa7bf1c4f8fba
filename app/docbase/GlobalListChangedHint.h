// The hint a change of the project's global variable list made outside the
// table's window passes to the table's views (wxDocument::UpdateAllViews):
// they show the list again and forget their undo history, whose commands
// name rows that have moved.
#pragma once
#include <wx/object.h>

class CGlobalListChangedHint : public wxObject {};
