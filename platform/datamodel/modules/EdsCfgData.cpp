/*
 * Reads an EDS file, an INI-style text, into sections of keys and answers lookups in them.
 * LoadCfgData checks the size and reads the bytes; ParseText checks them and runs the inih parser,
 * whose callback OnEdsValue fills the map. A failed load leaves no sections and sets m_error, with
 * m_errorLine at -1 for a file that is too large, unreadable or not text. The getters look in the
 * section named by m_group.
 */
#include "platform/datamodel/modules/EdsCfgData.h"

#include <ini.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/FileBytes.h"

// Ignores case, so names that differ only in case count as the same key.
bool EdsNameLess::operator()(const std::string& a, const std::string& b) const {
  return strcasecmp(a.c_str(), b.c_str()) < 0;
}

namespace {

// UTF-8 when well formed, else ISO 8859-1 (older descriptions).
wxString EdsText(const char* text) {
  const size_t n = strlen(text);
  wxString s = wxString::FromUTF8(text, n);
  // FromUTF8 returns an empty string for malformed bytes, so an empty result from non-empty text
  // triggers the fallback.
  if (s.empty() && n != 0) s = wxString(text, wxConvISO8859_1, n);
  return s;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int OnEdsValue(void* user, const char* section, const char* name, const char* value) {
  auto* sections = static_cast<EdsSections*>(user);
  (*sections)[std::string(Trimmed(section))][name] = EdsText(value);
  // Non-zero tells inih the pair was accepted; zero would count as an error on that line.
  return 1;
}

}  // namespace

// The prefix picks the base: 0x1A gives 26, 017 gives 15, and a lone 0 stays decimal. 08 fails
// because 8 is no octal digit, as do signs and empty text. The value is written only on success.
bool g_fParseEdsNumber(std::string_view text, unsigned long long* value) {
  text = Trimmed(text);
  if (text.empty()) return false;
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.size() > 1 && text[0] == '0') {
    base = 8;
    text.remove_prefix(1);
  }
  unsigned long long v = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    if (d >= base) return false;
    // Tested before multiplying, since v * base + d would otherwise wrap around unnoticed.
    if (v > (~0ull - d) / base) return false;
    v = v * base + d;
  }
  *value = v;
  return true;
}

bool CEdsCfgData::ParseText(std::string_view bytes) {
  m_sections.clear();
  m_errorLine = 0;
  m_error.clear();
  if (bytes.size() > kMaxEdsFileBytes) {
    m_errorLine = -1;
    m_error = "the file is larger than 4 MiB";
    return false;
  }
  // The parser takes a zero-terminated string, so anything after an embedded zero would be
  // silently dropped.
  if (bytes.find('\0') != std::string_view::npos) {
    m_errorLine = -1;
    m_error = "the file is not text";
    return false;
  }
  // The reader splits a line past its buffer and would name the line after
  // it; the line itself is the damaged one. It also reports no section
  // without keys, which still declares its object: those are noted here.
  std::vector<std::string> headers;
  int line = 1;
  for (size_t start = 0; start < bytes.size(); ++line) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    // The buffer must also hold the newline and the terminating zero: with 200 bytes, a line of
    // 198 characters passes and one of 199 is refused.
    if (end - start >= INI_MAX_LINE - 1) {
      m_errorLine = line;
      m_error = wxString::Format("line %d is damaged", line);
      return false;
    }
    const std::string_view text = Trimmed(bytes.substr(start, end - start));
    const size_t close = text.find(']');
    if (!text.empty() && text.front() == '[' && close != std::string_view::npos)
      headers.emplace_back(Trimmed(text.substr(1, close - 1)));
    start = end + 1;
  }
  const std::string text(bytes);
  EdsSections parsed;
  const int result = ini_parse_string(text.c_str(), OnEdsValue, &parsed);
  if (result != 0) {
    m_errorLine = result;
    m_error = wxString::Format("line %d is damaged", result);
    return false;
  }
  // Indexing adds an empty section where the parser reported none and leaves filled ones
  // unchanged.
  for (const std::string& name : headers) parsed[name];
  m_sections = std::move(parsed);
  return true;
}

bool CEdsCfgData::LoadCfgData(const char* path) {
  wxString error;
  uint64_t size = 0;
  const int fd = g_fOpenFileToRead(wxString::FromUTF8(path), &size, &error);
  if (fd >= 0) {
    ::close(fd);
    if (size > kMaxEdsFileBytes) {
      m_sections.clear();
      m_errorLine = -1;
      m_error = "the file is larger than 4 MiB";
      return false;
    }
  }
  std::vector<uint8_t> bytes;
  if (fd < 0 || !g_fReadFileBytes(wxString::FromUTF8(path), &bytes, &error)) {
    m_sections.clear();
    m_errorLine = -1;
    m_error = error;
    return false;
  }
  return ParseText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The pointer leads into m_sections and goes stale at the next parse.
const wxString* CEdsCfgData::Find(const std::string& section, const std::string& key) const {
  const auto s = m_sections.find(section);
  if (s == m_sections.end()) return nullptr;
  const auto k = s->second.find(key);
  return k == s->second.end() ? nullptr : &k->second;
}

int CEdsCfgData::GetStrData(const char* key, wxString& out) const {
  const wxString* v = Find(m_group, key);
  if (!v) return 0;
  out = *v;
  return 1;
}

int CEdsCfgData::GetLongData(const char* key, unsigned long& out) const {
  const wxString* v = Find(m_group, key);
  unsigned long long n = 0;
  // A missing key and a malformed number both return 0 and leave out untouched.
  if (!v || !g_fParseEdsNumber(v->ToStdString(), &n)) return 0;
  out = static_cast<unsigned long>(n);
  return 1;
}
