/*
 * Reads, checks and writes the option preferences kept in the settings store. The alignment mode
 * has no key of its own: it is derived from "LDAlignCol", where 0 stands for the right side.
 * Accept runs its checks before the first write, and Refuse records which control the dialog
 * should turn to.
 */
#include "app/options/OptionSettings.h"

#include <iterator>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {
constexpr int IDS_SELECT_PLC_TYPE = 62175;
constexpr int IDS_SELECT_EDITOR = 62176;
constexpr int IDS_COLUMN_ILLEGAL = 63118;

// The column the text names; false when it is no whole number.
bool ParseColumn(const wxString& text, long* column) {
  // Works on a copy, so the caller's text keeps its blanks. " 7 " gives 7, while "12a" and an
  // empty text fail.
  const wxString trimmed = wxString(text).Trim(true).Trim(false);
  return !trimmed.empty() && trimmed.ToLong(column);
}
}  // namespace

int COptionSettings::InitialModelIndex(const wxArrayString& sortedModels) const {
  if (sortedModels.empty()) return -1;
  wxString stored;
  m_store->Read("DefaultPLCModel", &stored);
  const wxString wanted = stored.Lower();
  // An empty stored name is a prefix of any entry and so selects the first.
  for (std::size_t i = 0; i < sortedModels.size(); ++i)
    if (sortedModels[i].Lower().StartsWith(wanted)) return static_cast<int>(i);
  return 0;
}

int COptionSettings::InitialEditorCode() const {
  int code = 0;
  m_store->Read("DefaultLanguage", &code);
  // The stored code later serves as a list index, so one outside the editor list falls back to 0.
  return code >= 0 && code < static_cast<int>(std::size(kOptionEditorTexts)) ? code : 0;
}

long COptionSettings::InitialColumn() const {
  long column = 0;
  m_store->Read("LDAlignCol", &column);
  return column;
}

wxString COptionSettings::ColumnTextForMode(int mode, const wxString& text) {
  long column = 0;
  if (mode == ALIGN_FIXED_COLUMN && (!ParseColumn(text, &column) || column == 0)) return "1";
  return text;
}

// The ladder's own limits are one lower than the numbers shown. The preference holds the shown
// number, which leaves 0 free for the right side.
int COptionSettings::FirstColumn() { return CLDData::nMinCol + 1; }

int COptionSettings::LastColumn() { return CLDData::nMaxCol + 1; }

bool COptionSettings::Refuse(const wxString& text, EnumOptionFocus focus, wxWindow* owner) {
  g_fMessageBox(text, MB_ICONWARNING, owner);
  m_focus = focus;
  return false;
}

bool COptionSettings::Accept(const tagOptionValues& v, wxWindow* owner) {
  m_focus = EnumOptionFocus::None;
  if (v.strModel.empty()) return Refuse(CResString(IDS_SELECT_PLC_TYPE), EnumOptionFocus::PlcType, owner);
  if (v.nEditorCode < 0) return Refuse(CResString(IDS_SELECT_EDITOR), EnumOptionFocus::Editor, owner);
  // Stays 0 for the right side whatever the edit holds, so an earlier fixed column is overwritten
  // in the store.
  long column = 0;
  if (v.nAlignMode == ALIGN_FIXED_COLUMN) {
    if (!ParseColumn(v.strColumn, &column) || column < FirstColumn() || column > LastColumn())
      return Refuse(wxString::Format(CResString(IDS_COLUMN_ILLEGAL), FirstColumn(), LastColumn()),
                    EnumOptionFocus::Column, owner);
  }
  m_store->Write("DefaultLanguage", v.nEditorCode);
  m_store->Write("DefaultPLCModel", v.strModel);
  m_store->Write("LDAlignCol", column);
  return true;
}
