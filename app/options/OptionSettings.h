// The options' preferences apart from the dialog: what it opens on, how the
// alignment mode drives the column, and the checks and writes of OK. The
// values live in the settings store ("DefaultLanguage", "DefaultPLCModel",
// "LDAlignCol"); the language is the language manager's.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

class CSimpleDatas;
class wxWindow;

// The editor list, in the order of its codes (0 LD, 1 IL, 2 SFC).
inline constexpr int kOptionEditorTexts[] = {63113, 63114, 63115};
// The alignment list: 63116 "Screen right side", 63117 "Fixed column".
enum EnumAlignMode { ALIGN_SCREEN_RIGHT = 0, ALIGN_FIXED_COLUMN = 1 };
inline constexpr int kAlignModeTexts[] = {63116, 63117};

enum class EnumOptionFocus { None, PlcType, Editor, Column };

// What the controls hold at OK.
struct tagOptionValues {
  wxString strModel;      // text of the PLC type list; empty when none is chosen
  int nEditorCode = -1;   // -1 when no editor is chosen
  int nAlignMode = ALIGN_SCREEN_RIGHT;
  wxString strColumn;     // text of the column edit
};

class COptionSettings {
 public:
  explicit COptionSettings(CSimpleDatas* store) : m_store(store) {}

  // The entry of the sorted model list to select: the first that begins with
  // "DefaultPLCModel" (ignoring case), else the first; -1 for an empty list.
  int InitialModelIndex(const wxArrayString& sortedModels) const;
  // "DefaultLanguage" when it is a listed code, else 0.
  int InitialEditorCode() const;
  // "LDAlignCol" (0 when absent): 0 means the screen's right side.
  long InitialColumn() const;
  static int AlignModeOf(long column) {
    return column != 0 ? ALIGN_FIXED_COLUMN : ALIGN_SCREEN_RIGHT;
  }
  // The column text once the mode became `mode`: a fixed column that holds
  // no number above 0 gets "1"; anything else stays.
  static wxString ColumnTextForMode(int mode, const wxString& text);

  // The first and last column a fixed alignment may name, counted from 1.
  static int FirstColumn();
  static int LastColumn();

  // Checks the values in order; a refusal shows its warning (owned by
  // `owner`), sets the focus to give and returns false, storing nothing.
  // Accepted values are stored.
  bool Accept(const tagOptionValues& values, wxWindow* owner);
  EnumOptionFocus GetFocus() const { return m_focus; }

 private:
  bool Refuse(const wxString& text, EnumOptionFocus focus, wxWindow* owner);

  CSimpleDatas* m_store;
  EnumOptionFocus m_focus = EnumOptionFocus::None;
};
