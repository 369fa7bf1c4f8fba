// Colouring of instruction list lines: each character gets a style number.
// The editor asks line by line; the lexer itself knows no window, only the
// names it is given through IILNameLookup.
#pragma once
#include <wx/string.h>

#include <vector>

// Style numbers of the IL editor.
enum EnumILStyle {
  ILSTYLE_PLAIN = 0,
  ILSTYLE_COMMENT = 1,
  ILSTYLE_COMMENT_SPARE = 2,
  ILSTYLE_BINARY = 3,
  ILSTYLE_OCTAL = 4,
  ILSTYLE_NUMBER = 5,  // decimal or real constant, quoted text, ASC text, IP address
  ILSTYLE_HEX = 6,
  ILSTYLE_ADDRESS = 7,
  ILSTYLE_LOCAL = 8,
  ILSTYLE_GLOBAL = 9,
  ILSTYLE_INSTRUCTION = 10,
  ILSTYLE_ERROR = 11,
  ILSTYLE_PROGRAM = 12,
  ILSTYLE_ALIAS = 13,
  ILSTYLE_COUNT = 14,
};

// How a line is coloured: the caret line and ordinary lines token by token,
// a line with an error mark red up to its comment.
enum EnumILLineMode { ILLINE_EDITING = 0, ILLINE_NORMAL = 1, ILLINE_ERROR = 2 };

// Token modes: an ordinary token, a CALL target, an alias position, ASC text,
// an IP address.
enum EnumILTokenMode {
  ILTOKEN_ORDINARY = 0,
  ILTOKEN_CALL_TARGET = 1,
  ILTOKEN_ALIAS = 2,
  ILTOKEN_ASC_TEXT = 3,
  ILTOKEN_IP_ADDRESS = 4,
};

// The names the lexer looks up (instruction set, project units, variables).
class IILNameLookup {
 public:
  virtual ~IILNameLookup() = default;
  virtual bool IsInstructionName(const wxString& name) const = 0;  // any case
  virtual bool IsProgramName(const wxString& name) const = 0;      // any case
  virtual bool IsLocalName(const wxString& name) const = 0;        // without "#", exact case
  virtual bool IsGlobalName(const wxString& name) const = 0;       // exact case
  virtual bool IsAlias(const wxString& name) const = 0;            // any case
};

bool g_fIsHexConst(const wxString& token);
bool g_fIsOctConst(const wxString& token);
bool g_fIsBinaryConst(const wxString& token);
// An optional sign, then digits with at most one point (a lone sign or point counts).
bool g_fIsDecimalConst(const wxString& token);
bool g_fIsRealConst(const wxString& token);
bool g_fIsElemAddress(const wxString& token);
// An address indexed by Z (D100Z1) or a bit group (K4M0, K2Y10Z3).
bool g_fIsComplexElemAddress(const wxString& token);
// A dotted IPv4 address, each part at most 255.
bool g_fIsIPv4Text(const wxString& token);

class CILLexer {
 public:
  explicit CILLexer(const IILNameLookup* names) : m_names(names) {}

  // Variable names are looked up only while symbols are shown.
  void SetShowSymbols(bool on) { m_showSymbols = on; }
  bool GetShowSymbols() const { return m_showSymbols; }
  // Every line of a protected unit is shown as a comment.
  void SetEncrypted(bool on) { m_encrypted = on; }

  int ClassifyToken(const wxString& token, int mode) const;
  // One style per character of `line` (characters, not bytes).
  void ColouriseLine(const wxString& line, int mode, std::vector<unsigned char>& styles) const;

 private:
  const IILNameLookup* m_names;
  bool m_showSymbols = false;
  bool m_encrypted = false;
};
