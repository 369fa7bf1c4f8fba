// What the chart's element dialogs decide, apart from their windows: which
// keys the step edit lets through, how it turns typed numbers into step
// texts, which step a new element proposes, and whether OK may close.
#pragma once
#include <wx/string.h>

class CGVTList;
class CSFCData;
class IHardwareQueryer;

// Dialog kinds are the element types: 0 initial step, 1 step, 2 ladder
// block, 4 jump, 5 reset.
constexpr int kSFCDialogBlockNameLimit = 40;

// Whether the step edit of a dialog kind takes the character.
bool g_fSFCEditAcceptsChar(int mode, bool showSymbols, int ch);

// The step edit after a change: empty text becomes "S", a number gets an
// "S" in front. False when the text stays as it is; `shift` is how far the
// caret and selection move (0 or 1).
bool g_fSFCEditApplyChange(int mode, wxString& text, int& shift);

// "S007" as "S7" for the kinds that name a step; other texts unchanged.
wxString g_fSFCNormaliseStepText(int kind, const wxString& text);

struct tagSFCInputContext {
  const CSFCData* chart = nullptr;
  const CGVTList* globals = nullptr;
  IHardwareQueryer* hardware = nullptr;
  bool showSymbols = false;
};

class CSFCInputLogic {
 public:
  enum EnumMode { MODE_ADD = 0, MODE_MODIFY = 1 };
  enum EnumClose { CLOSE_OK, CLOSE_CANCEL, CLOSE_STAY };

  CSFCInputLogic(const tagSFCInputContext& context, int kind, int mode, const wxString& step,
                 const wxString& comment);

  int GetKind() const { return m_nKind; }
  int GetMode() const { return m_nMode; }
  // Proposes the step of an empty text; false when no step number is left
  // (the dialog then warns with 62690 and closes as cancelled).
  bool ProposeStep();
  bool HasSpin() const { return m_nKind != 2 && m_nKind != 3; }
  void GetSpinRange(int& lowest, int& highest) const;
  // The number of the step text, 0 when it has none.
  int GetSpinPosition() const;
  bool HasEditableComment() const { return m_nKind == 0 || m_nKind == 1; }

  // What the controls hold; a step text is normalised (S007 -> S7).
  void SetEntered(const wxString& step, const wxString& comment);
  const wxString& GetStepText() const { return m_strStep; }
  const wxString& GetComment() const { return m_strComment; }
  // The entered step text as stored: a step text in capitals.
  wxString GetResultStepText() const;

  bool IsStepTextChanged() const;
  bool IsCommentChanged() const { return m_strComment != m_strCommentAtOpen; }
  // What OK does; a refusal's message in `warning`.
  EnumClose GetCloseAction(wxString& warning);
  // The check of the kind: 0 or the id of the refusal; the ladder block
  // name's own reasons are given as the compiler's message in `warning`.
  int Check(wxString& warning);

 private:
  int CheckStep(wxString& warning);
  int CheckLadderBlock(wxString& warning);
  wxString ToCompareForm(const wxString& text) const;

  tagSFCInputContext m_context;
  int m_nKind;
  int m_nMode;
  wxString m_strStep;
  wxString m_strStepAtOpen;
  wxString m_strComment;
  wxString m_strCommentAtOpen;
};
