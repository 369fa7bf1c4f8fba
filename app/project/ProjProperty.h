// The project property dialog ("Project Property", 192): name, location,
// PLC type, default editor and description of a new project (mode 0), of the
// open project (mode 1) or of a project rebuilt from an upload (mode 2). The
// checks on OK are CProjPropertyCheck's.
#pragma once
#include <wx/dialog.h>

#include <vector>

#include "app/project/ProjPropertyCheck.h"

class wxChoice;
class wxTextCtrl;
class wxButton;

class CProjProperty : public wxDialog {
 public:
  CProjProperty(wxWindow* parent, int mode, int editorCode, const wxString& model,
                const wxString& description, const wxString& projectPath,
                CProjPropertyCheck::EncryptedProbe hasEncrypted = {});

  // What a user does in the dialog (also used by headless tests).
  void SetProjectName(const wxString& name);
  void SetBaseFolder(const wxString& folder);
  // Typing into the location box: the project folder as typed.
  void SetLocation(const wxString& location);
  void SelectModel(const wxString& model);
  void SelectEditor(int editorCode);
  void SetDescription(const wxString& text);
  // The OK button: runs the checks; true when the dialog may close.
  bool TryAccept();

  int GetMode() const { return m_values.nMode; }
  const wxString& GetProjectName() const { return m_strName; }
  const wxString& GetLocation() const { return m_values.strLocation; }
  const wxString& GetBaseFolder() const { return m_values.strBaseFolder; }
  const wxString& GetModel() const { return m_values.strModel; }
  const wxString& GetHardwareFile() const { return m_values.strHardwareFile; }
  const wxString& GetDescription() const { return m_strDescription; }
  int GetEditorCode() const { return m_values.nEditorCode; }
  wxString GetModelChoice() const;

 private:
  void OnChangeProjectName();
  void OnBrowse();
  void OnOK(wxCommandEvent& event);
  void UpdateLocation();

  tagProjPropertyValues m_values;
  wxString m_strName;
  wxString m_strDescription;
  std::vector<tagZrdLib> m_models;
  CProjPropertyCheck::EncryptedProbe m_hasEncrypted;
  wxTextCtrl* m_nameEdit = nullptr;
  wxTextCtrl* m_locationEdit = nullptr;
  wxButton* m_browse = nullptr;
  wxChoice* m_plcType = nullptr;
  wxChoice* m_editor = nullptr;
  wxTextCtrl* m_descEdit = nullptr;
};
