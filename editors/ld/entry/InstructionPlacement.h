// How every instruction entry hands its line to the ladder document: the
// line is checked with the program's IL line checker; a refused line gives
// one line on the compile page; an accepted one is placed at the cursor or
// replaces the element there. The caller stays open unless this succeeds.
#pragma once
#include <wx/string.h>

class CLDDoc;
class IHardwareQueryer;
class IInstructionQueryer;
class wxWindow;

enum EnumPlaceAction {
  PLACE_AT_CURSOR,       // insert (a vertical line goes to InsertVLine)
  MODIFY_AT_CURSOR,      // replace the element of kind `oldKind`, if the kinds allow it
  REPLACE_AT_CURSOR,     // replace the element at the cursor
};

// `noCheckerMessage`: the warning shown when there is no line checker.
bool g_fCheckAndPlace(CLDDoc& doc, const wxString& line, EnumPlaceAction action, int oldKind,
                      int noCheckerMessage, wxWindow* owner);

// The open project's instruction queryer; null without one.
IInstructionQueryer* g_fLDInstructionQueryer();
IHardwareQueryer* g_fLDHardwareQueryer();

// A warning box with a text of the resources.
void g_fWarnEntry(int messageId, wxWindow* owner);
