// The data-block language without a window: the normal layout of a checked
// line, the line-length limit of the editor and the editor settings text.
#pragma once
#include <wx/string.h>

struct tagCheckResult;

// Lines of a data block hold at most this many characters.
constexpr int kDBLineLimit = 1000;
// Values start at this column, comments at the second.
constexpr int kDBValueColumn = 8;
constexpr int kDBCommentColumn = 28;

// An address in upper case padded to the value column, the values separated
// by ", ", the comment at the comment column; a line without operands
// becomes its comment. A line longer than the limit is broken into pieces.
wxString g_fFormatDBLine(const tagCheckResult& result);

// Breaks every line of `text` longer than `limit` characters into lines of
// `limit` characters (a break never falls inside a character).
wxString g_fBreakLongLines(const wxString& text, int limit = kDBLineLimit);

// The text to insert in place of `text` at a point that has `before`
// characters of its line before it and `after` behind it: "\r\n" becomes
// "\n" (a lone "\r" stays), and line breaks are added so that no line
// exceeds `limit` characters.
wxString g_fFitInsertion(const wxString& text, int before, int after, int limit = kDBLineLimit);

// What the data-block editor takes from its settings text (setting 291).
struct tagDBEditorSettings {
  wxString strWordDelimiters;  // escapes and the words LT, GT, AMP resolved
  wxString strCommentStart;    // "//"
  unsigned long commentRgb = 0;  // 0xRRGGBB
};

// False when the text lacks the word delimiters or the comment block.
bool g_fParseDBEditorSettings(const wxString& xml, tagDBEditorSettings* settings);

// The characters of 0x21..0x7E that are not delimiters: the control's word characters.
wxString g_fWordCharsFromDelimiters(const wxString& delimiters);
