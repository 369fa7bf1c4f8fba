// The chart document's operations on element texts: find, replace, steps
// made from a typed text, and the addressing form of entered texts.
#include <cstdlib>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/services/AppServices.h"
#include "editors/sfc/SFCDoc.h"
#include "platform/compiler/SFCStringHelper.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {
constexpr int IDS_TEXT_TOO_LONG = 63154;  // "Use maximum length of the string if exceeding SFC element"
// The first length that is too long: a text of exactly kMaxSFCTextLength characters is still
// accepted.
constexpr size_t kRefusedLength = kMaxSFCTextLength + 1;

void Warn(const wxString& text) { g_fMessageBox(text, MB_ICONWARNING, g_fDocumentHost().GetMainWindow()); }

CAppServices* Services() { return g_fDocumentHost().GetServices(); }

const CGVTList* ProjectGlobalVariables() {
  CAppServices* services = Services();
  CDataManageCenter* center = services ? services->GetDataManageCenter() : nullptr;
  return center ? center->GetGVTList() : nullptr;
}

bool ShowSymbols() {
  // Stays 0 without the settings store, so addresses are the default form.
  int showSymbol = 0;
  if (CResourceCenter::m_pSimpleDatas) CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
  return showSymbol != 0;
}
}  // namespace

// Matches are added to what `keys` already holds and the result is the size of the whole set, so
// pass an empty set to count the matches of one search. Lines are skipped.
int CSFCDoc::FindAll(const wxString& text, CKeySet& keys, bool matchCase, bool wholeWord) const {
  for (const auto& [key, element] : *GetSFCMap())
    if (element->GetType() != SFC_ELEM_LINE && element->DoFind(text, matchCase, wholeWord)) keys.insert(key);
  return static_cast<int>(keys.size());
}

int CSFCDoc::FindNext(uint32_t& found, uint32_t current, const wxString& text, bool matchCase,
                      bool wholeWord, bool down, bool includeCurrent) const {
  // With matches at keys 5, 9 and 14 and the current key 9, searching down gives 14 and up gives
  // 5. From 14 down wraps to 5, and from 5 up wraps to 14. A single match is found again from
  // itself.
  CKeySet keys;
  if (FindAll(text, keys, matchCase, wholeWord) == 0) return 0;
  if (keys.count(current) && includeCurrent) {
    found = current;
  } else if (down) {
    const auto next = keys.upper_bound(current);
    found = next == keys.end() ? *keys.begin() : *next;
  } else {
    // The last match below the current key, wrapping to the largest.
    const auto below = keys.lower_bound(current);
    found = below == keys.begin() ? *keys.rbegin() : *std::prev(below);
  }
  return static_cast<int>(keys.size());
}

bool CSFCDoc::ReplaceText(uint32_t key, const wxString& search, const wxString& replacement, bool matchCase,
                          bool wholeWord) {
  if (replacement.length() >= kRefusedLength) {
    Warn(CResString(IDS_TEXT_TOO_LONG));
    return false;
  }
  const SmartPtr<CSFCElemBase> element = GetSFCMap()->Find(key);
  if (!element) return true;
  wxString text = CSFCStringHelper::GetReplaceString(element->GetSoftAddr(false, nullptr), search, replacement,
                                                     matchCase, wholeWord);
  // A short replacement can still make the whole text too long, for instance when it stands in for
  // an even shorter search text, so the result is measured as well.
  if (text.length() >= kRefusedLength) {
    Warn(CResString(IDS_TEXT_TOO_LONG));
    return false;
  }
  CAppServices* services = Services();
  const wxString answer = CSFCStringHelper::CheckSFCString(
      text, element->GetType(), services ? services->GetHardwareQueryer() : nullptr, ProjectGlobalVariables());
  // The check answers with a string: "true" accepts the text, anything else is the code by which
  // the message is looked up, with the replacement as its parameter.
  if (answer != "true") {
    tagErrorMessage message;
    message.strCode = answer;
    CErrorCenter::GetMessageA(message);
    wxArrayString params;
    params.Add(replacement);
    Warn(CErrorCenter::FormatText(message.strText, params));
    return false;
  }
  if (CSFCElemBase::IsStepString(text)) text.MakeUpper();
  // The change goes into a clone because undo puts the old element back; editing that one in place
  // would leave nothing to restore.
  SmartPtr<CSFCElemBase> changed = CSFCElemBase::CloneElem(*element);
  changed->SetSoftAddr(text);
  return ModifyElement(element, changed);
}

SmartPtr<CSFCElemBase> CSFCDoc::CreateElementFromText(const wxString& text, const wxString& comment,
                                                      const tagSFCCoordinate& cell) {
  // Compared without sign, so a negative number counts as large.
  const unsigned number = static_cast<unsigned>(std::atoi(text.Mid(1).utf8_str()));
  // The number follows the first character: "S19" gives an initial step, "S20" an ordinary one.
  // "S-1" wraps to 4294967295 and is ordinary, while a text without digits there reads as 0 and is
  // initial.
  SmartPtr<CSFCElemBase> step =
      CSFCElemBase::CreateElem(number >= kFirstOrdinaryStep ? SFC_ELEM_STEP : SFC_ELEM_INITIAL_STEP);
  step->SetCoordinate(cell);
  // The kind was chosen from the text as typed, since the conversion may turn an address into a
  // symbol that carries no number.
  wxString shown = text;
  ConvertEnteredText(shown);
  step->SetSoftAddr(shown);
  step->SetComment(comment);
  return step;
}

bool CSFCDoc::ConvertEnteredText(wxString& text) const {
  const CGVTList* globals = ProjectGlobalVariables();
  if (!globals) return false;
  // Starting from the entered text means a lookup that leaves it alone counts as no change, and
  // the caller's text is then not written.
  wxString converted = text;
  if (ShowSymbols())
    globals->FindNameByAddress(text, &converted);
  else
    globals->FindAddressByName(text, &converted);
  if (converted == text) return false;
  text = converted;
  return true;
}
