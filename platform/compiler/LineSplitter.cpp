/*
 * Cuts a line in one pass from left to right: separators are skipped, each word is taken with its
 * start index, and the comment ends the scan. The form that returns a value only wraps the one
 * filling the caller's struct.
 */
#include "platform/compiler/LineSplitter.h"

namespace {
bool IsSeparator(wchar_t c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

bool CommentStartsAt(const wchar_t* line, size_t n, size_t i) {
  return line[i] == '/' && i + 1 < n && line[i + 1] == '/';
}
}  // namespace

tagSplitLine g_fSplitLine(const wxString& line) {
  tagSplitLine split;
  g_fSplitLine(line, &split);
  return split;
}

void g_fSplitLine(const wxString& line, tagSplitLine* out) {
  tagSplitLine& split = *out;
  split.strComment.clear();
  split.nCommentPosition = -1;
  split.bOpenQuote = false;
  size_t count = 0;  // words kept from an earlier line are overwritten in place
  const wchar_t* const text = line.wc_str();
  const size_t n = line.length();
  size_t i = 0;
  while (i < n) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    if (CommentStartsAt(text, n, i)) {
      split.nCommentPosition = static_cast<int>(i);
      split.strComment.assign(line, i, wxString::npos);
      split.strComment.Trim(true);
      break;
    }
    const size_t start = i;
    bool quoted = false;
    // Quotes toggle as they are met, so "//" inside them belongs to the word. Outside, it ends a
    // word even without a blank: X0//a gives X0 and a comment at 2.
    while (i < n && (quoted || (!IsSeparator(text[i]) && !CommentStartsAt(text, n, i)))) {
      if (text[i] == '"') quoted = !quoted;
      ++i;
    }
    if (quoted) split.bOpenQuote = true;
    if (count == split.words.size()) split.words.emplace_back();
    tagLineWord& word = split.words[count++];
    word.strText.assign(line, start, i - start);
    word.nPosition = static_cast<int>(start);
  }
  // Drops words left from a longer earlier line.
  split.words.resize(count);
}
