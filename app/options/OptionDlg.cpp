/*
 * Builds the options dialog, fills it from the stored preferences and writes them back when OK is
 * accepted. The constructor lays out three groups, fills the lists and binds the handlers last.
 * The column edit and its spin control are kept in step by SyncSpin, and both are enabled only in
 * fixed-column mode. OK goes through TryAccept, which gathers the controls into tagOptionValues,
 * lets COptionSettings check and store them, and then hands the language to the language manager.
 */
#include "app/options/OptionDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <vector>

#include "app/common/ResString.h"
#include "app/language/LanguageManager.h"
#include "platform/base/ProgramPaths.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/query/IQueryerCreater.h"

namespace {
constexpr int IDS_OPTIONS = 64300;
constexpr int IDS_PROJECT_GROUP = 64301;
constexpr int IDS_DEFAULT_EDITOR = 64302;
constexpr int IDS_DEFAULT_PLC = 64303;
constexpr int IDS_LD_GROUP = 64304;
constexpr int IDS_ALIGN_MODE = 64305;
constexpr int IDS_ALIGN_COLUMN = 64306;
constexpr int IDS_LANGUAGE_GROUP = 64307;
constexpr int IDS_LANGUAGE_NOTE = 64308;
constexpr int kColumnDigits = 2;

// A failed query and one that finds no models look the same to the caller: the type list stays
// empty, and OK is then refused for want of a model.
wxArrayString SupportedModelNames() {
  std::vector<tagZrdLib> libs;
  wxArrayString names;
  // No message here: New Project says when the model libraries are missing.
  if (IQueryerCreater().SupportedQuery(g_fGetConfigPath(), &libs) != 0) return names;
  for (const tagZrdLib& lib : libs) names.Add(lib.strSeriesName);
  return names;
}

// Two columns: a label (text id) beside each control or sizer, the second
// column growing.
struct tagLabelledRow {
  int textId;
  wxObject* item;  // a wxWindow or a wxSizer
};

wxFlexGridSizer* LabelledRows(wxWindow* parent, std::initializer_list<tagLabelledRow> rows) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  for (const tagLabelledRow& row : rows) {
    grid->Add(new wxStaticText(parent, wxID_ANY, CResString(row.textId)), 0, wxALIGN_CENTER_VERTICAL);
    // The run-time type picks the Add overload. The item has to be a window or a sizer, since
    // anything else would reach the second Add as null.
    if (auto* window = dynamic_cast<wxWindow*>(row.item))
      grid->Add(window, 1, wxEXPAND);
    else
      grid->Add(dynamic_cast<wxSizer*>(row.item), 1, wxEXPAND);
  }
  return grid;
}
}  // namespace

COptionDlg::COptionDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, CResString(IDS_OPTIONS)) {
  COptionSettings settings(CResourceCenter::m_pSimpleDatas);

  auto* project = new wxStaticBoxSizer(wxVERTICAL, this, CResString(IDS_PROJECT_GROUP));
  // Controls of a group are children of its static box, as wxStaticBoxSizer expects, while the
  // sizer itself goes into the dialog's layout.
  wxWindow* projectBox = project->GetStaticBox();
  m_editor = new wxChoice(projectBox, wxID_ANY);
  m_plcType = new wxChoice(projectBox, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxCB_SORT);
  project->Add(LabelledRows(projectBox, {{IDS_DEFAULT_EDITOR, m_editor}, {IDS_DEFAULT_PLC, m_plcType}}),
               1, wxEXPAND | wxALL, 6);

  auto* ladder = new wxStaticBoxSizer(wxVERTICAL, this, CResString(IDS_LD_GROUP));
  wxWindow* ladderBox = ladder->GetStaticBox();
  m_alignMode = new wxChoice(ladderBox, wxID_ANY);
  m_column = new wxTextCtrl(ladderBox, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                            wxTextValidator(wxFILTER_DIGITS));
  m_column->SetMaxLength(kColumnDigits);
  m_spin = new wxSpinButton(ladderBox, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxSP_VERTICAL | wxSP_ARROW_KEYS | wxSP_WRAP);
  // The spin control counts columns from 1 like the edit, and with wxSP_WRAP it steps from the
  // last column round to the first.
  m_spin->SetRange(COptionSettings::FirstColumn(), COptionSettings::LastColumn());
  auto* columnRow = new wxBoxSizer(wxHORIZONTAL);
  columnRow->Add(m_column, 1, wxEXPAND);
  columnRow->Add(m_spin, 0, wxEXPAND);
  ladder->Add(LabelledRows(ladderBox, {{IDS_ALIGN_MODE, m_alignMode}, {IDS_ALIGN_COLUMN, columnRow}}),
              1, wxEXPAND | wxALL, 6);

  auto* language = new wxStaticBoxSizer(wxVERTICAL, this, CResString(IDS_LANGUAGE_GROUP));
  wxWindow* languageBox = language->GetStaticBox();
  m_language = new wxChoice(languageBox, wxID_ANY);
  language->Add(m_language, 0, wxEXPAND | wxALL, 6);
  language->Add(new wxStaticText(languageBox, wxID_ANY, CResString(IDS_LANGUAGE_NOTE)), 0,
                wxLEFT | wxRIGHT | wxBOTTOM, 6);

  auto* groups = new wxBoxSizer(wxVERTICAL);
  groups->Add(project, 0, wxEXPAND);
  groups->Add(ladder, 0, wxEXPAND | wxTOP, 6);
  groups->Add(language, 0, wxEXPAND | wxTOP, 6);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(groups, 1, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  auto* ok = new wxButton(this, wxID_OK);
  ok->SetDefault();
  buttons->Add(ok, 0, wxEXPAND);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxEXPAND | wxTOP, 6);
  top->Add(buttons, 0, wxTOP | wxRIGHT, 10);

  // The sorted list decides the order, so the stored model is matched
  // against the order it shows.
  for (const wxString& name : SupportedModelNames()) m_plcType->Append(name);
  const wxArrayString shown = m_plcType->GetStrings();
  // An empty list gives -1, which is wxNOT_FOUND and leaves nothing selected.
  m_plcType->SetSelection(settings.InitialModelIndex(shown));

  for (int text : kOptionEditorTexts) m_editor->Append(CResString(text));
  // This list is unsorted, so an entry's index is the editor's code.
  m_editor->SetSelection(settings.InitialEditorCode());

  for (int text : kAlignModeTexts) m_alignMode->Append(CResString(text));
  // A stored 12 opens as fixed column with "12" and live controls. A stored 0 opens as right side
  // with a disabled "0", which becomes "1" if the user then picks the fixed column.
  const long column = settings.InitialColumn();
  m_alignMode->SetSelection(COptionSettings::AlignModeOf(column));
  m_column->ChangeValue(wxString::Format("%ld", column));
  const bool fixed = COptionSettings::AlignModeOf(column) == ALIGN_FIXED_COLUMN;
  m_column->Enable(fixed);
  m_spin->Enable(fixed);
  // Needed by hand, as ChangeValue sends no text event and the handlers are bound further down.
  SyncSpin();

  // Entries go in by the manager's own index, so the selection can be passed back to StoreLanguage
  // unchanged. Without a manager the list stays empty.
  if (const CLanguageManager* manager = g_fGetLanguageManager()) {
    for (int i = 0; i < manager->GetEntryCount(); ++i)
      m_language->Append(manager->GetEntry(i)->m_strDisplayName);
    if (manager->GetEntryCount() > 0) m_language->SetSelection(manager->GetSelectedIndex());
  }

  m_alignMode->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnAlignModeChanged(); });
  m_spin->Bind(wxEVT_SPIN, [this](wxSpinEvent& e) {
    // ChangeValue rather than SetValue: it sends no wxEVT_TEXT, so a spin step doesn't come back
    // through SyncSpin.
    m_column->ChangeValue(wxString::Format("%d", e.GetPosition()));
  });
  // Typing moves the spin control along, so its arrows step from the text.
  m_column->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SyncSpin(); });
  // The handler doesn't skip the event, so wxDialog's own OK handling doesn't run and a refused OK
  // leaves the dialog open.
  Bind(wxEVT_BUTTON, &COptionDlg::OnOK, this, wxID_OK);
  // Sized once the lists hold their texts.
  SetSizerAndFit(top);
}

void COptionDlg::SyncSpin() {
  long column = 0;
  // Empty, non-numeric or out-of-range text leaves the spin control where it was, so half-typed
  // input does not disturb it.
  if (m_column->GetValue().ToLong(&column) && column >= m_spin->GetMin() &&
      column <= m_spin->GetMax())
    m_spin->SetValue(static_cast<int>(column));
}

void COptionDlg::ChooseAlignMode(int mode) {
  // SetSelection sends no wxEVT_CHOICE, hence the direct call of the handler.
  m_alignMode->SetSelection(mode);
  OnAlignModeChanged();
}

void COptionDlg::OnAlignModeChanged() {
  const int mode = m_alignMode->GetSelection();
  const bool fixed = mode == ALIGN_FIXED_COLUMN;
  m_column->Enable(fixed);
  m_spin->Enable(fixed);
  // Switching to the fixed column turns "0" or an empty text into "1" and keeps "7". Switching to
  // the right side keeps the text too, merely disabled, so going back brings the same column up
  // again.
  const wxString text = COptionSettings::ColumnTextForMode(mode, m_column->GetValue());
  if (text != m_column->GetValue()) m_column->ChangeValue(text);
  SyncSpin();
}

bool COptionDlg::TryAccept() {
  tagOptionValues values;
  values.strModel = m_plcType->GetStringSelection();
  // With nothing selected this is wxNOT_FOUND, that is -1, which Accept refuses.
  const int editor = m_editor->GetSelection();
  values.nEditorCode = editor;  // the list holds the codes in order
  // No selection at all counts as the right side.
  values.nAlignMode = m_alignMode->GetSelection() == ALIGN_FIXED_COLUMN ? ALIGN_FIXED_COLUMN
                                                                         : ALIGN_SCREEN_RIGHT;
  values.strColumn = m_column->GetValue();
  COptionSettings settings(CResourceCenter::m_pSimpleDatas);
  // On success Accept has already written its three preferences. The language follows only then,
  // so a refused OK leaves it unchanged as well.
  if (!settings.Accept(values, this)) {
    switch (settings.GetFocus()) {
      case EnumOptionFocus::Editor: m_editor->SetFocus(); break;
      case EnumOptionFocus::Column:
        m_column->SetFocus();
        // Selected in full so that the next digit typed replaces the rejected number.
        m_column->SelectAll();
        break;
      case EnumOptionFocus::PlcType:
      case EnumOptionFocus::None: break;
    }
    return false;
  }
  m_strLanguageName = m_language->GetStringSelection();
  CLanguageManager* manager = g_fGetLanguageManager();
  if (manager && m_language->GetSelection() != wxNOT_FOUND)
    manager->StoreLanguage(m_language->GetSelection());
  return true;
}

void COptionDlg::OnOK(wxCommandEvent&) {
  if (TryAccept()) EndModal(wxID_OK);
}
