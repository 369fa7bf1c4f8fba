/*
 * Holds the rules of the element dialog without any window: free functions for typing in the step
 * edit, and CSFCInputLogic for proposing, comparing and checking the entered text. The logic keeps
 * the texts as they were at opening beside the current ones, so it can tell a real change from a
 * mere respelling. SetEntered has to come before GetCloseAction, which judges the stored texts,
 * and a check may itself replace the stored step text by its symbol name.
 */
#include "editors/sfc/dialogs/SFCInputRules.h"

#include <algorithm>

#include "app/common/ResString.h"
#include "platform/compiler/SFCStringHelper.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/sfc/SFCData.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {
constexpr int IDS_STEP_INVALID = 62785;
constexpr int IDS_STEP_USED = 62268;
constexpr int IDS_STEP_OUT_OF_RANGE = 62353;

bool NamesStep(int kind) { return kind == 0 || kind == 1 || kind == 4 || kind == 5; }

// Anything outside the list passes, letters and digits among it.
bool IsPunctuation(int ch) {
  static constexpr int kPunctuation[] = {126, 96, 33, 64, 35, 36, 37, 94, 38, 42, 40, 41, 43, 61, 123,
                                         125, 91, 93, 124, 92, 58, 59, 34, 39, 60, 62, 44, 63, 47, 0};
  return std::find(std::begin(kPunctuation), std::end(kPunctuation), ch) != std::end(kPunctuation);
}

bool IsDigitOrBackspace(int ch) { return (ch >= '0' && ch <= '9') || ch == 8 || ch == 0; }

bool IsNumber(const wxString& text) {
  if (text.empty()) return false;
  for (wxUniChar c : text)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

// With addresses shown, a step edit takes digits but not the letter S; that comes from
// g_fSFCEditApplyChange. With symbols shown, letters must pass too, since a name may be typed.
bool g_fSFCEditAcceptsChar(int mode, bool showSymbols, int ch) {
  if (NamesStep(mode)) return showSymbols ? !IsPunctuation(ch) : IsDigitOrBackspace(ch);
  if (mode == 2) return !IsPunctuation(ch);
  return true;
}

// "12" becomes "S12" with shift 1. The result is no longer a plain number, so applying the rule
// again changes nothing. A ladder block name may be empty or numeric while it is typed, so mode 2
// is left alone.
bool g_fSFCEditApplyChange(int mode, wxString& text, int& shift) {
  shift = 0;
  if (mode == 2) return false;
  if (text.empty()) {
    text = "S";
    shift = 1;
    return true;
  }
  if (!IsNumber(text)) return false;
  text = "S" + text;
  shift = 1;
  return true;
}

wxString g_fSFCNormaliseStepText(int kind, const wxString& text) {
  if (!NamesStep(kind) || !CSFCElemBase::IsStepString(text)) return text;
  return wxString::Format("S%ld", CSFCElemBase::GetStepNumber(text));
}

CSFCInputLogic::CSFCInputLogic(const tagSFCInputContext& context, int kind, int mode, const wxString& step,
                               const wxString& comment)
    : m_context(context),
      m_nKind(kind),
      m_nMode(mode),
      m_strStep(step),
      m_strStepAtOpen(step),
      m_strComment(comment),
      m_strCommentAtOpen(comment) {}

// A text already given is kept. Kinds 0 and 1 need a free number from the chart and fail without a
// chart; a jump starts at S0; a reset stays empty and still succeeds.
bool CSFCInputLogic::ProposeStep() {
  if (!m_strStep.empty()) return true;
  if (m_nKind == 0 || m_nKind == 1) {
    const int number = m_context.chart ? m_context.chart->GetFirstUnuseID(m_nKind, m_context.globals) : -1;
    if (number < 0) return false;
    m_strStep = wxString::Format("S%d", number);
  } else if (m_nKind == 4) {
    m_strStep = "S0";
  }
  return true;
}

// The hardware gives the whole range, and kFirstOrdinaryStep splits it: initial steps lie below
// it, ordinary steps from it upwards. Jumps and resets may name either, so they keep the whole
// range.
void CSFCInputLogic::GetSpinRange(int& lowest, int& highest) const {
  CSFCStringHelper::GetSFCRange(&lowest, &highest, m_context.hardware);
  if (m_nKind == 0) highest = kFirstOrdinaryStep - 1;
  if (m_nKind == 1) lowest = kFirstOrdinaryStep;
}

int CSFCInputLogic::GetSpinPosition() const {
  wxString address = m_strStep;
  if (m_context.globals) m_context.globals->FindAddressByName(m_strStep, &address);
  const long number = CSFCElemBase::GetStepNumber(address);
  return number > 0 ? static_cast<int>(number) : 0;
}

void CSFCInputLogic::SetEntered(const wxString& step, const wxString& comment) {
  m_strStep = g_fSFCNormaliseStepText(m_nKind, step);
  m_strComment = comment;
}

// "s12" is stored as "S12", while a symbol name keeps its capitals as typed.
wxString CSFCInputLogic::GetResultStepText() const {
  if (m_strStep.empty()) return m_strStep;
  return CSFCElemBase::IsStepString(m_strStep) ? m_strStep.Upper() : m_strStep;
}

// Brings a text to the form used for comparing: a name to its address while symbols are shown, an
// address to its name otherwise. Normalising comes last, so that leading zeros do not count as a
// difference.
wxString CSFCInputLogic::ToCompareForm(const wxString& text) const {
  wxString converted = text;
  if (m_context.globals && NamesStep(m_nKind)) {
    if (m_context.showSymbols)
      m_context.globals->FindAddressByName(text, &converted);
    else
      m_context.globals->FindNameByAddress(text, &converted);
  }
  return g_fSFCNormaliseStepText(m_nKind, converted);
}

// Case is ignored, so s7 in place of S7 is no change.
bool CSFCInputLogic::IsStepTextChanged() const {
  return !ToCompareForm(m_strStep).IsSameAs(ToCompareForm(m_strStepAtOpen), false);
}

// An unchanged step skips the check when modifying, because the chart already holds that step and
// the check would refuse it as used. With only the comment changed OK closes normally; with
// nothing changed it counts as cancel, so the caller has nothing to apply.
CSFCInputLogic::EnumClose CSFCInputLogic::GetCloseAction(wxString& warning) {
  if (m_nMode == MODE_ADD || IsStepTextChanged()) return Check(warning) == 0 ? CLOSE_OK : CLOSE_STAY;
  return IsCommentChanged() ? CLOSE_OK : CLOSE_CANCEL;
}

int CSFCInputLogic::Check(wxString& warning) {
  warning.clear();
  switch (m_nKind) {
    case 0:
    case 1:
      return CheckStep(warning);
    case 2:
      return CheckLadderBlock(warning);
    // A target only has to resolve to a step address; the chart is not searched for it.
    case 4:
    case 5: {
      wxString address;
      if (CSFCStringHelper::Get_S_String(address, m_strStep, m_context.globals)) return 0;
      warning = CResString(IDS_STEP_INVALID);
      return IDS_STEP_INVALID;
    }
    default:
      return 0;
  }
}

// Refusals come in a fixed order: not a step, already used, out of range. The range is tested on
// the resolved address, so a symbol name is judged by the number behind it.
int CSFCInputLogic::CheckStep(wxString& warning) {
  wxString address;
  int code = 0;
  if (!CSFCStringHelper::Get_S_String(address, m_strStep, m_context.globals)) {
    code = IDS_STEP_INVALID;
  } else {
    wxString name;
    if (m_context.showSymbols && m_context.globals && m_context.globals->FindNameByAddress(address, &name))
      m_strStep = name;
    // A step counts as used under its shown text and under its address.
    if (m_context.chart &&
        (m_context.chart->GetFirstBlockbyName(m_strStep) || m_context.chart->GetFirstBlockbyName(address)))
      code = IDS_STEP_USED;
    else if (!CSFCStringHelper::CheckIDInRange(CSFCStringHelper::GetSFCStepNumber(address), m_nKind,
                                               m_context.hardware))
      code = IDS_STEP_OUT_OF_RANGE;
  }
  if (code) warning = CResString(code);
  return code;
}

int CSFCInputLogic::CheckLadderBlock(wxString& warning) {
  const int reason = CSFCStringHelper::IsLADString(m_strStep, m_context.globals);
  // The returned reason and the message come from two calls: IsLADString decides, and
  // CheckSFCString supplies the code whose text is looked up and filled with the name.
  if (reason != 0) {
    tagErrorMessage message;
    message.strCode = CSFCStringHelper::CheckSFCString(m_strStep, 2, m_context.hardware, m_context.globals);
    CErrorCenter::GetMessageA(message);
    wxArrayString params;
    params.Add(m_strStep);
    warning = CErrorCenter::FormatText(message.strText, params);
    return reason;
  }
  if (m_context.chart && m_context.chart->GetFirstBlockbyName(m_strStep)) {
    warning = CResString(IDS_STEP_USED);
    return IDS_STEP_USED;
  }
  return 0;
}
