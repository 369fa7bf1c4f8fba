/*
 * Builds and runs the form in which a project is named, placed and described. The constructor
 * creates the controls, fills the two lists and presets them by mode. Handlers and setters share
 * the same functions, so a new name or base folder rebuilds the location shown. TryAccept gathers
 * the controls into m_values and lets CProjPropertyCheck judge them; a refusal moves the focus and
 * keeps the dialog open. The chosen model and hardware file are filled in only by an accepted
 * check, so callers read them after OK.
 */
#include "app/project/ProjProperty.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/FocusOnOpen.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "platform/base/ProgramPaths.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
constexpr int IDC_EDIT_NAME = 1052;
constexpr int IDC_EDIT_LOCATION = 1056;
constexpr int IDC_BROWSE = 1053;
constexpr int IDC_PLC_TYPE = 1045;
constexpr int IDC_DEFAULT_EDITOR = 1046;
constexpr int IDC_DESCRIPTION = 1048;
constexpr int kMaxTextLength = 128;
constexpr int IDS_CHOOSE_FOLDER = 64407;

// Lets a name be appended directly: "/work" becomes "/work/", while "/work/" and "/" stay as they
// are. An empty folder comes out as the separator alone.
wxString WithSeparator(const wxString& folder) {
  return folder.EndsWith(wxFILE_SEP_PATH) ? folder : folder + wxFILE_SEP_PATH;
}
}  // namespace

CProjProperty::CProjProperty(wxWindow* parent, int mode, int editorCode, const wxString& model,
                             const wxString& description, const wxString& projectPath,
                             CProjPropertyCheck::EncryptedProbe hasEncrypted)
    : wxDialog(parent, wxID_ANY, CResString(64103)), m_hasEncrypted(std::move(hasEncrypted)) {
  m_values.nMode = mode;
  m_values.strCurrentModel = model;
  m_strDescription = description;

  m_nameEdit = new wxTextCtrl(this, IDC_EDIT_NAME);
  m_nameEdit->SetMaxLength(kMaxTextLength);
  m_locationEdit = new wxTextCtrl(this, IDC_EDIT_LOCATION);
  // Wide enough for a usual project path; the dialog grows with the font.
  m_locationEdit->SetMinSize(wxSize(GetCharWidth() * 50, -1));
  m_browse = new wxButton(this, IDC_BROWSE, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  m_plcType = new wxChoice(this, IDC_PLC_TYPE);
  m_editor = new wxChoice(this, IDC_DEFAULT_EDITOR);
  m_descEdit = new wxTextCtrl(this, IDC_DESCRIPTION, description);
  m_descEdit->SetMaxLength(kMaxTextLength);

  auto* grid = new wxFlexGridSizer(3, 5, 5);
  grid->AddGrowableCol(1);
  const auto row = [&](int label, wxWindow* control, wxWindow* extra) {
    grid->Add(new wxStaticText(this, wxID_ANY, CResString(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    if (extra)
      grid->Add(extra, 0, wxALIGN_CENTER_VERTICAL);
    else
      grid->AddSpacer(0);
  };
  row(64104, m_nameEdit, nullptr);
  row(64105, m_locationEdit, m_browse);
  row(64106, m_plcType, nullptr);
  row(64107, m_editor, nullptr);
  row(64108, m_descEdit, nullptr);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 1, wxEXPAND | wxALL, 10);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  // A new project (or a copy) is named first; the properties keep their name.
  if (mode != 1) g_fFocusOnOpen(*this, m_nameEdit);

  // A failed query only warns. If the list then stays empty no model can be selected, and the
  // check on OK refuses the empty choice.
  IQueryerCreater creater;
  if (creater.SupportedQuery(g_fGetConfigPath(), &m_models) != 0)
    g_fMessageBox(wxString::Format(CResString(62177), "Config"), MB_ICONWARNING);
  for (const tagZrdLib& lib : m_models) m_plcType->Append(lib.strSeriesName);
  // The position in this list is the editor code itself, so the order must match the codes 0 to 2
  // that callers pass in and read back.
  const int editorTexts[] = {63113, 63114, 63115};
  for (int text : editorTexts) m_editor->Append(CResString(text));

  const CSimpleDatas* store = CResourceCenter::m_pSimpleDatas;
  int storedEditor = 0;
  wxString defaultModel, recentFolder;
  // Only a new project takes the stored editor; modes 1 and 2 keep the code the caller passed.
  if (mode == 0 && store->Read("DefaultLanguage", &storedEditor)) editorCode = storedEditor;
  store->Read("DefaultPLCModel", &defaultModel);
  // The check on OK stores this folder with a trailing separator. The loop below removes it but
  // stops at one character, so the root "/" survives.
  store->Read("RecentProjPath", &recentFolder);
  while (recentFolder.length() > 1 && recentFolder.EndsWith(wxFILE_SEP_PATH)) recentFolder.RemoveLast();
  const wxString baseFolder =
      wxDirExists(recentFolder) ? recentFolder : wxStandardPaths::Get().GetDocumentsDir();

  switch (mode) {
    case 1:
      SetTitle(CResString(63163));
      SelectModel(model);
      // Expects a folder without a trailing separator: "/work/Pump" gives the base "/work" and the
      // name "Pump", whereas "/work/Pump/" would give an empty name.
      m_values.strBaseFolder = projectPath.BeforeLast(wxFILE_SEP_PATH);
      m_strName = projectPath.AfterLast(wxFILE_SEP_PATH);
      m_nameEdit->ChangeValue(m_strName);
      m_nameEdit->Disable();
      m_browse->Disable();
      break;
    case 2:
      SetTitle(CResString(63164));
      SelectModel(model);
      m_values.strBaseFolder = baseFolder;
      // Model and editor are the caller's here and cannot be changed, yet TryAccept still reads
      // them from the disabled controls.
      m_plcType->Disable();
      m_editor->Disable();
      break;
    default: {
      SetTitle(CResString(63162));
      // The first model is the fallback. A stored default selects the first series name that
      // begins with it: "AB" in the list "XA", "AB1", "AB2" selects index 1.
      int match = m_models.empty() ? wxNOT_FOUND : 0;
      for (std::size_t i = 0; i < m_models.size() && !defaultModel.empty(); ++i)
        if (m_models[i].strSeriesName.StartsWith(defaultModel)) {
          match = static_cast<int>(i);
          break;
        }
      m_plcType->SetSelection(match);
      m_values.strBaseFolder = baseFolder;
    }
  }
  // UpdateLocation appends the name without adding a separator before it, so the base folder must
  // end in one by now.
  m_values.strBaseFolder = WithSeparator(m_values.strBaseFolder);
  // An unknown code becomes 0 here, because SelectEditor would leave the list without a selection.
  SelectEditor(editorCode >= 0 && editorCode <= 2 ? editorCode : 0);
  UpdateLocation();

  m_nameEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeProjectName(); });
  m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
  Bind(wxEVT_BUTTON, &CProjProperty::OnOK, this, wxID_OK);
}

// Replaces what the location box holds, including text typed by hand. Base "/work/" and name "
// Pump " give "/work/Pump/"; mode 1 shows the base folder alone.
void CProjProperty::UpdateLocation() {
  const wxString name = wxString(m_strName).Trim(true).Trim(false);
  m_values.strLocation =
      name.empty() || m_values.nMode == 1 ? m_values.strBaseFolder
                                          : m_values.strBaseFolder + name + wxFILE_SEP_PATH;
  m_locationEdit->ChangeValue(m_values.strLocation);
  m_locationEdit->SetInsertionPointEnd();
}

void CProjProperty::OnChangeProjectName() {
  m_strName = m_nameEdit->GetValue();
  UpdateLocation();
}

void CProjProperty::OnBrowse() {
  wxString start = m_values.strBaseFolder;
  // Paths of up to three characters keep their separator, so that "/" does not become an empty
  // start folder.
  if (start.length() >= 4 && start.EndsWith(wxFILE_SEP_PATH)) start.RemoveLast();
  wxDirDialog dialog(this, CResString(IDS_CHOOSE_FOLDER), start);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  SetBaseFolder(dialog.GetPath());
}

// ChangeValue sends no text event, so the handler is called directly to update m_strName and the
// location.
void CProjProperty::SetProjectName(const wxString& name) {
  m_nameEdit->ChangeValue(name);
  OnChangeProjectName();
}

void CProjProperty::SetBaseFolder(const wxString& folder) {
  m_values.strBaseFolder = WithSeparator(folder);
  UpdateLocation();
}

// Changes the box only; m_values takes the text over in TryAccept. A later change of name or base
// folder overwrites it.
void CProjProperty::SetLocation(const wxString& location) { m_locationEdit->ChangeValue(location); }

// The search ignores letter case. An unknown model gives wxNOT_FOUND, which clears the selection.
void CProjProperty::SelectModel(const wxString& model) {
  const int index = m_plcType->FindString(model);
  m_plcType->SetSelection(index);
}

void CProjProperty::SelectEditor(int editorCode) {
  m_editor->SetSelection(editorCode >= 0 && editorCode < static_cast<int>(m_editor->GetCount())
                             ? editorCode
                             : wxNOT_FOUND);
}

void CProjProperty::SetDescription(const wxString& text) { m_descEdit->ChangeValue(text); }

wxString CProjProperty::GetModelChoice() const { return m_plcType->GetStringSelection(); }

bool CProjProperty::TryAccept() {
  m_strDescription = m_descEdit->GetValue();
  m_values.strName = m_strName;
  // The location box may have been edited by hand: it names the project folder.
  m_values.strLocation = wxString(m_locationEdit->GetValue()).Trim(true).Trim(false);
  m_values.strModelChoice = GetModelChoice();
  // Without a selection this is -1, which the check refuses as no editor chosen.
  m_values.nEditorCode = m_editor->GetSelection();
  CProjPropertyCheck check(m_models, m_hasEncrypted);
  // Accept also strips trailing separators from strLocation, so after success GetLocation returns
  // "/work/Pump" rather than "/work/Pump/".
  if (check.Accept(m_values)) return true;
  switch (check.GetFocus()) {
    case EnumPropFocus::Name: m_nameEdit->SetFocus(); break;
    case EnumPropFocus::Browse: m_browse->SetFocus(); break;
    case EnumPropFocus::PlcType: m_plcType->SetFocus(); break;
    case EnumPropFocus::Editor: m_editor->SetFocus(); break;
    // A declined or failed model change names no control, so the focus stays where it was.
    case EnumPropFocus::None: break;
  }
  return false;
}

// The event is not skipped, so the default OK handling does not run and a refused check leaves the
// dialog open.
void CProjProperty::OnOK(wxCommandEvent&) {
  if (TryAccept()) EndModal(wxID_OK);
}
