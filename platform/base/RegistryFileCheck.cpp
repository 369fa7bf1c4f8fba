#include "platform/base/RegistryFileCheck.h"

#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "platform/base/UnicodeText.h"

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// Splits at "\n", "\r\n" and "\r", as the reader does.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The reader's group path of a header name: backslash escapes removed,
// split at "/", with "." and ".." resolved. False for ".." above the root.
bool GroupPath(const std::string& name, std::string* path) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c == '\\' && i + 1 < name.size()) {
      parts.back().push_back(name[++i]);
    } else if (c == '/') {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  std::vector<std::string> resolved;
  for (const std::string& part : parts) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (resolved.empty()) return false;
      resolved.pop_back();
      continue;
    }
    resolved.push_back(part);
  }
  path->clear();
  for (const std::string& part : resolved) *path += "/" + part;
  return true;
}

// The reader's name of a value: backslash escapes removed.
std::string EntryName(const std::string& raw) {
  std::string name;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && ++i == raw.size()) break;
    name.push_back(raw[i]);
  }
  return name;
}

// The reader complains about a value that ends in a lone backslash, or that
// is quoted and holds an unescaped quote before its last character.
bool IsValueDamaged(const std::string& line, std::size_t start) {
  while (start < line.size() && IsSpace(line[start])) ++start;
  if (start == line.size()) return false;
  const bool quoted = line[start] == '"';
  for (std::size_t i = start + (quoted ? 1 : 0); i < line.size(); ++i) {
    if (line[i] == '\\') {
      if (++i == line.size()) return true;
    } else if (quoted && line[i] == '"' && i + 1 != line.size()) {
      return true;
    }
  }
  return false;
}
}  // namespace

bool g_fReadSettingsFileText(const wxString& path, std::string* text) {
  std::ifstream in(path.utf8_string(), std::ios::binary);
  if (!in) return false;
  text->assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

bool g_fIsSettingsTextDamaged(const std::string& text) {
  // The reader ends a line at a zero byte, and takes malformed UTF-8 for
  // Latin-1 or for code points it then cannot write back: every later save
  // would fail or garble the rest of the file.
  if (text.find('\0') != std::string::npos || !g_fIsValidUtf8(text.data(), text.size())) return true;
  std::set<std::string> groups;
  std::set<std::pair<std::string, std::string>> entries;  // group path, value name
  std::string group;
  for (const std::string& line : Lines(text)) {
    std::size_t i = 0;
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i == line.size() || line[i] == ';' || line[i] == '#') continue;
    if (line[i] == '[') {
      std::size_t end = i + 1;
      while (end < line.size() && line[end] != ']') end += line[end] == '\\' ? 2 : 1;
      if (end >= line.size()) return true;  // no closing "]"
      std::string path;
      if (!GroupPath(line.substr(i + 1, end - i - 1), &path)) return true;
      // The root may be named again; any other group only once.
      if (!path.empty() && !groups.insert(path).second) return true;
      // Only blanks or a comment may follow the header.
      std::size_t after = end + 1;
      while (after < line.size() && (line[after] == ' ' || line[after] == '\t')) ++after;
      if (after < line.size() && line[after] != ';' && line[after] != '#') return true;
      group = path;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && line[end] != '=') end += line[end] == '\\' ? 2 : 1;
    if (end >= line.size()) return true;  // no "="
    std::size_t nameEnd = end;
    while (nameEnd > i && IsSpace(line[nameEnd - 1])) --nameEnd;
    if (nameEnd == i) return true;  // no name
    // A name given twice in a group: the reader keeps one and complains.
    if (!entries.emplace(group, EntryName(line.substr(i, nameEnd - i))).second) return true;
    if (IsValueDamaged(line, end + 1)) return true;
  }
  return false;
}
