// The normal layout of a checked IL line and the text of its refusal.
#pragma once
#include <wx/string.h>

struct tagCheckResult;

// Column at which comments of instruction lines start, counted after the tabs.
constexpr int kILCommentColumn = 28;

// The instruction in upper case, one tab after a name longer than 7
// characters and two after shorter ones, each operand after one space (symbol
// forms when `symbols`), then the comment at the comment column (at least one
// space before it). A line without instruction becomes its comment without
// leading blanks.
wxString g_fFormatILLine(const tagCheckResult& result, bool symbols);

// The help keyword of a line: its first word (ended by a tab, line feed,
// space, comma or "//") after leading blanks; empty when there is none.
wxString g_fILHelpKeyword(const wxString& line);

// Every message of a refused line with its parameters, each ended by a line feed.
wxString g_fCheckMessagesText(const tagCheckResult& result);
