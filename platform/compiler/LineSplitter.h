// Splits a program line into its words and its comment. Words are separated
// by blanks, tabs and commas; a double-quoted text is one word even with
// blanks in it; "//" outside quotes starts the comment, which runs to the
// end of the line.
#pragma once
#include <wx/string.h>

#include <vector>

struct tagLineWord {
  wxString strText;
  int nPosition = 0;  // character index in the line
};

struct tagSplitLine {
  std::vector<tagLineWord> words;
  wxString strComment;  // from "//" on, trailing blanks removed; empty without one
  int nCommentPosition = -1;
  bool bOpenQuote = false;  // a double quote without its closing one
};

tagSplitLine g_fSplitLine(const wxString& line);
// The same into `split`, reusing its storage (for checking many lines).
void g_fSplitLine(const wxString& line, tagSplitLine* split);
