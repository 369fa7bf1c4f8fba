/*
 * Turns a column into a token index with two offsets, and back into a column once the line's
 * separators have changed. Both directions split the line by the same rule, so an index means the
 * same token as long as the rewrite keeps the tokens and their order.
 */
#include "editors/text/logic/TokenPosition.h"

#include <algorithm>
#include <vector>

namespace {

struct Token {
  int start;
  int end;  // one past the last character
};

bool IsTokenSeparator(wxUniChar c) { return c == '\t' || c == '\n' || c == ' ' || c == ','; }

std::vector<Token> SplitTokens(const wxString& line) {
  std::vector<Token> tokens;
  const int n = static_cast<int>(line.length());
  for (int i = 0; i < n;) {
    if (IsTokenSeparator(line[i])) {
      ++i;
      continue;
    }
    const int start = i;
    while (i < n && !IsTokenSeparator(line[i])) ++i;
    tokens.push_back({start, i});
  }
  return tokens;
}

}  // namespace

tagTokenPosition g_fGetTokenPosition(const wxString& line, int column, bool downward) {
  const std::vector<Token> tokens = SplitTokens(line);
  tagTokenPosition position;
  if (downward) {
    // The last token starting at or before the column wins. In "LD  X0", column 3 gives token 0
    // with offsets 2 and 0.
    for (int i = static_cast<int>(tokens.size()) - 1; i >= 0; --i) {
      if (tokens[i].start > column) continue;
      const int at = std::min(column, tokens[i].end);
      return {i, at - tokens[i].start, tokens[i].end - at};
    }
    return position;  // before the first token
  }
  // The first token ending at or after the column wins. In "LD  X0", column 3 gives token 1 with
  // offsets 0 and 2.
  for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
    if (tokens[i].end < column) continue;
    const int at = std::max(column, tokens[i].start);
    return {i, at - tokens[i].start, tokens[i].end - at};
  }
  position.nToken = kTokenLineEnd;
  return position;
}

int g_fRestoreTokenPosition(const wxString& line, const tagTokenPosition& position,
                            bool downward) {
  const std::vector<Token> tokens = SplitTokens(line);
  if (position.nToken == kTokenLineStart) return 0;
  // Catches kTokenLineEnd as well as an index the line no longer has.
  if (position.nToken < 0 || position.nToken >= static_cast<int>(tokens.size()))
    return static_cast<int>(line.length());
  const Token& t = tokens[position.nToken];
  const int column = downward ? t.start + position.nFromStart : t.end - position.nToEnd;
  // Keeps the place inside the token if it has become shorter than the offset.
  return std::clamp(column, t.start, t.end);
}
