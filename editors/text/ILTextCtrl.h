// The instruction list editor control: IL colouring through our own lexer,
// line checking through the project's IL verifier, the normal line layout,
// the switch between element addresses and symbol names, instructions from
// the instruction tree and the element operands of a line.
#pragma once
#include <map>
#include <unordered_set>

#include "editors/text/ZRDTextCtrl.h"
#include "editors/text/logic/ILLexer.h"

class CAppServices;
class CMDIDocBase;

// An element operand of a line: its name and data type code.
struct tagLineElement {
  wxString strName;
  int nDataType = 0;
};

class CILTextCtrl : public CZRDTextCtrl, private IILNameLookup {
 public:
  // `doc` (may be null in tests) answers the program's kind, protection and locals.
  CILTextCtrl(wxWindow* parent, CMDIDocBase* doc);
  // The document goes before its window: the control then works without one.
  void SetDocument(CMDIDocBase* doc) { m_doc = doc; }

  // 1 symbol names, 0 element addresses.
  int GetAddressingWay() const { return m_addressWay; }
  // Rewrites the whole text in the other form. Without a global variable
  // table, or when the data model cannot convert, nothing changes (the way
  // included) and the result is false.
  bool SetAddressingWay(int way);
  // Records the way the text is written in, without touching the text.
  void SetAddressingWayFlag(int way);

  // The name and one space at the caret, the caret after them.
  void InsertInstructionAtCaret(const wxString& name);
  // Caret to the character nearest the client point (empty selection).
  void PlaceCaretAt(const wxPoint& clientPoint);

  // The element operands of a line, keyed by name (a "#" local resolved to
  // its address); -1 when the line does not pass, else how many counted.
  int CollectLineOperands(const wxString& line, std::map<wxString, tagLineElement>* elements);
  bool CaretLineHasOperands();

  // The refusal text of a line ("" when it passes); what the tip shows.
  wxString GetLineErrorText(const wxString& line);

  const CILLexer& GetLexer() const { return m_lexer; }

 protected:
  void ColouriseLine(const wxString& text, int mode, std::vector<unsigned char>& styles) override;
  bool VerifyLine(const wxString& text, wxString& error, tagCheckResult& result) override;
  bool FormatLine(wxString& text, const tagCheckResult& result) override;
  void SetupStyles() override;

 private:
  bool IsInstructionName(const wxString& name) const override;
  bool IsProgramName(const wxString& name) const override;
  bool IsLocalName(const wxString& name) const override;
  bool IsGlobalName(const wxString& name) const override;
  bool IsAlias(const wxString& name) const override;
  CAppServices* Services() const;
  bool IsEncrypted() const;

  CMDIDocBase* m_doc;
  CILLexer m_lexer;
  int m_addressWay = 0;
  mutable std::unordered_set<wxString> m_instructionNames;  // upper case
  mutable size_t m_instructionCount = 0;
};
