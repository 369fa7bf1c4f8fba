#include "mainframe/link/CommunicaterIni.h"

#include <wx/filename.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/base/FileBytes.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/Registry.h"
#include "platform/base/UnicodeText.h"

namespace {
const char* const kFileName = "CommunicaterInfo";
const char* const kSocketSection = "SocketInfo";
const char* const kUsbSection = "UsbInfo";

using Section = std::pair<wxString, std::vector<std::pair<wxString, wxString>>>;

// A profile value loses the blanks around it, and one pair of quotes
// around it: a value that has either is written quoted, so it reads back
// as it was.
bool IsQuote(wxUniChar c) { return c == '"' || c == '\''; }

wxString Unquoted(const wxString& value) {
  if (value.length() >= 2 && IsQuote(value[0]) && value.Last() == value[0]) return value.Mid(1, value.length() - 2);
  return value;
}

wxString Quoted(const wxString& value) {
  if (value.empty()) return value;
  const bool blankAround = wxIsspace(value[0]) || wxIsspace(value.Last());
  const bool quotedAlready = value.length() >= 2 && IsQuote(value[0]) && value.Last() == value[0];
  return blankAround || quotedAlready ? "\"" + value + "\"" : value;
}

// The length of the longest start of `data` (`size` bytes) that ends on a
// character boundary: a multi-byte character cut short is left out.
std::size_t WholeCharacters(const char* data, std::size_t size) {
  std::size_t lead = size;  // back over the continuation bytes to the last character's first byte
  while (lead > 0 && size - lead < 3 && (static_cast<uint8_t>(data[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead-- == 0) return 0;
  const uint8_t first = static_cast<uint8_t>(data[lead]);
  const std::size_t needed = first < 0xC0 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
  return lead + needed > size ? lead : size;
}

// The file's sections in order; lines that are neither a header nor a
// "key=value" are dropped, as the profile reader ignores them.
std::vector<Section> ReadSections(const wxString& path) {
  std::vector<Section> sections;
  std::vector<uint8_t> bytes;
  wxString error;
  if (!wxFileName::FileExists(path) || !g_fReadFileBytes(path, &bytes, &error)) return sections;
  // Only well-formed UTF-8 is read: the toolkit's decoder passes surrogates
  // and values above U+10FFFF, which it then cannot encode, so writing any
  // section back would have emptied the whole file.
  wxString text;
  if (!g_fStrictFromUtf8(bytes.data(), bytes.size(), &text)) return sections;
  for (wxString line : wxSplit(text, '\n', '\0')) {
    line.Trim(true).Trim(false);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[' && line.Last() == ']') {
      sections.push_back({line.Mid(1, line.length() - 2).Trim(true).Trim(false), {}});
      continue;
    }
    const int eq = line.Find('=');
    if (eq <= 0 || sections.empty()) continue;
    wxString key = line.Left(eq).Trim(true);
    sections.back().second.push_back({key, Unquoted(line.Mid(eq + 1).Trim(false))});
  }
  return sections;
}

const Section* FindSection(const std::vector<Section>& sections, const wxString& name) {
  for (const Section& s : sections)
    if (s.first.IsSameAs(name, false)) return &s;
  return nullptr;
}

bool FindValue(const Section* section, const wxString& key, wxString* value) {
  if (!section) return false;
  for (const auto& [k, v] : section->second)
    if (k.IsSameAs(key, false)) {
      *value = v;
      return true;
    }
  return false;
}

int ReadInt(const Section* section, const wxString& key, int fallback) {
  wxString text;
  long n = 0;
  if (!FindValue(section, key, &text) || !text.ToLong(&n)) return fallback;
  return static_cast<int>(n);
}

template <std::size_t N>
void ReadText(const Section* section, const wxString& key, char (&field)[N]) {
  wxString text;
  FindValue(section, key, &text);
  // Cut at the field, but never inside a character: a broken character
  // would make the whole value unreadable, and the next write store it empty.
  const wxScopedCharBuffer utf8 = text.utf8_str();
  const std::size_t length = WholeCharacters(utf8.data(), std::min(utf8.length(), N - 1));
  std::memcpy(field, utf8.data(), length);
  field[length] = '\0';
}

wxString FieldText(const char* field, std::size_t size) {
  return wxString::FromUTF8(field, WholeCharacters(field, strnlen(field, size)));
}

bool WriteSection(const wxString& path, Section replacement) {
  std::vector<Section> sections = ReadSections(path);
  bool replaced = false;
  for (Section& s : sections)
    if (s.first.IsSameAs(replacement.first, false)) {
      s = replacement;
      replaced = true;
    }
  if (!replaced) sections.push_back(std::move(replacement));
  wxString text;
  for (const Section& s : sections) {
    text << "[" << s.first << "]\n";
    for (const auto& [k, v] : s.second) text << k << "=" << Quoted(v) << "\n";
  }
  const wxScopedCharBuffer utf8 = text.utf8_str();
  int errorCode = 0;
  return g_fReplaceFileAtomically(path, utf8.data(), utf8.length(), &errorCode);
}
}  // namespace

wxString g_fCommunicaterIniPath() {
  wxFileName name(CRegistry::FilePath());
  name.SetFullName(kFileName);
  return name.GetFullPath();
}

void g_fReadSocketIni(const wxString& path, tagSocketInfo* info) {
  const std::vector<Section> sections = ReadSections(path);
  const Section* s = FindSection(sections, kSocketSection);
  const int defaults[4] = {127, 0, 0, 1};
  for (int i = 0; i < 4; ++i)
    info->Address[i] = static_cast<uint8_t>(ReadInt(s, wxString::Format("Address%d", i), defaults[i]));
  info->nPort = ReadInt(s, "nPort", 502);
  info->localPort = ReadInt(s, "localPort", 503);
  ReadText(s, "ipStr", info->ipStr);
  ReadText(s, "macStr", info->macStr);
  ReadText(s, "subNetStr", info->subNetStr);
  ReadText(s, "gateStr", info->gateStr);
}

bool g_fWriteSocketIni(const wxString& path, const tagSocketInfo& info) {
  Section s{kSocketSection, {}};
  for (int i = 0; i < 4; ++i)
    s.second.push_back({wxString::Format("Address%d", i), wxString::Format("%d", info.Address[i])});
  s.second.push_back({"nPort", wxString::Format("%d", info.nPort)});
  s.second.push_back({"localPort", wxString::Format("%d", info.localPort)});
  s.second.push_back({"ipStr", FieldText(info.ipStr, sizeof info.ipStr)});
  s.second.push_back({"macStr", FieldText(info.macStr, sizeof info.macStr)});
  s.second.push_back({"subNetStr", FieldText(info.subNetStr, sizeof info.subNetStr)});
  s.second.push_back({"gateStr", FieldText(info.gateStr, sizeof info.gateStr)});
  return WriteSection(path, std::move(s));
}

void g_fReadUsbIni(const wxString& path, tagUsbInfo* info) {
  const std::vector<Section> sections = ReadSections(path);
  ReadText(FindSection(sections, kUsbSection), "serialNumber", info->serialNumber);
}

bool g_fWriteUsbIni(const wxString& path, const tagUsbInfo& info) {
  return WriteSection(path, {kUsbSection, {{"serialNumber", FieldText(info.serialNumber,
                                                                      sizeof info.serialNumber)}}});
}
