#include "platform/compiler/LineSplitter.h"

namespace {
bool IsSeparator(wxUniChar c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

bool CommentStartsAt(const wxString& line, size_t i) {
  return line[i] == '/' && i + 1 < line.length() && line[i + 1] == '/';
}
}  // namespace

tagSplitLine g_fSplitLine(const wxString& line) {
  tagSplitLine split;
  const size_t n = line.length();
  size_t i = 0;
  while (i < n) {
    if (IsSeparator(line[i])) {
      ++i;
      continue;
    }
    if (CommentStartsAt(line, i)) {
      split.nCommentPosition = static_cast<int>(i);
      split.strComment = line.Mid(i);
      split.strComment.Trim(true);
      break;
    }
    const size_t start = i;
    bool quoted = false;
    while (i < n && (quoted || (!IsSeparator(line[i]) && !CommentStartsAt(line, i)))) {
      if (line[i] == '"') quoted = !quoted;
      ++i;
    }
    if (quoted) split.bOpenQuote = true;
    split.words.push_back({line.Mid(start, i - start), static_cast<int>(start)});
  }
  return split;
}
