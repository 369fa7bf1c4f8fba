// The data-block editor control: lines checked by the project's data-block
// verifier and rewritten into their normal layout, "//" comments coloured,
// a red "!" in the margin and a coloured line for a refused line, no line
// longer than 1000 characters, pasted "\r\n" taken as one line end.
#pragma once
#include "editors/text/ZRDTextCtrl.h"
#include "editors/text/logic/DBLineFormat.h"

class CMDIDocBase;

class CDBTextCtrl : public CZRDTextCtrl {
 public:
  // `doc` (may be null in tests) answers whether the block is locked.
  CDBTextCtrl(wxWindow* parent, CMDIDocBase* doc, const tagDBEditorSettings& settings);
  void SetDocument(CMDIDocBase* doc) { m_doc = doc; }

  // The refusal text of a line ("" when it passes); what the tip shows.
  wxString GetLineErrorText(const wxString& line);

 protected:
  void ColouriseLine(const wxString& text, int mode, std::vector<unsigned char>& styles) override;
  bool VerifyLine(const wxString& text, wxString& error, tagCheckResult& result) override;
  bool FormatLine(wxString& text, const tagCheckResult& result) override;
  void SetupStyles() override;
  bool IsCheckingLocked() override;
  // The clipboard's text as it is: the toolkit's paste would turn a lone
  // "\r" into a line end.
  void PasteClipboard() override;

 private:
  void OnInsertCheck(wxStyledTextEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnKeyUp(wxKeyEvent& event);

  CMDIDocBase* m_doc;
  tagDBEditorSettings m_settings;
};
