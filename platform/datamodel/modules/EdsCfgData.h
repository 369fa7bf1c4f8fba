// A parsed device description (EDS, CiA 306): sections of key = value text.
// Section and key names are matched regardless of case, since descriptions
// write "1a00" as well as "1A00". A file that cannot be read or parsed leaves
// the description empty (every lookup fails); it is never half loaded.
#pragma once
#include <wx/string.h>

#include <map>
#include <string>
#include <string_view>

struct EdsNameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

using EdsSection = std::map<std::string, wxString, EdsNameLess>;
using EdsSections = std::map<std::string, EdsSection, EdsNameLess>;

// Larger files are refused: no real description comes near it.
constexpr std::size_t kMaxEdsFileBytes = 4u * 1024u * 1024u;

class CEdsCfgData {
 public:
  // Reads and parses the file, replacing the content. False when the file
  // cannot be read or is damaged; ErrorText() says why.
  bool LoadCfgData(const char* path);
  // Parses text already read (the bytes of a file).
  bool ParseText(std::string_view bytes);

  void SetGroupStr(const char* section) { m_group = section; }
  int GetStrData(const char* key, wxString& out) const;
  // The value as a number (decimal, "0x" hexadecimal or leading-0 octal).
  int GetLongData(const char* key, unsigned long& out) const;

  // The value text of a key of a section, or nullptr.
  const wxString* Find(const std::string& section, const std::string& key) const;

  const EdsSections& Sections() const { return m_sections; }
  // 0 when parsed; the first damaged line; -1 when unreadable or too large.
  int ErrorLine() const { return m_errorLine; }
  const wxString& ErrorText() const { return m_error; }

 private:
  EdsSections m_sections;
  std::string m_group;
  int m_errorLine = 0;
  wxString m_error;
};

// Reads a number as a description writes it; false for anything else.
bool g_fParseEdsNumber(std::string_view text, unsigned long long* value);
