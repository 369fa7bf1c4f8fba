// The checks of the project property dialog when the user presses OK, apart
// from the window: each refusal is told through the message-box service and
// names the control that gets the focus.
#pragma once
#include <wx/string.h>

#include <functional>
#include <vector>

#include "platform/query/IQueryerCreater.h"

enum class EnumPropFocus { None, Name, Browse, PlcType, Editor };

struct tagProjPropertyValues {
  int nMode = 0;  // 0 new project, 1 project property, 2 new project for an upload
  wxString strName;
  wxString strLocation;   // base folder + name + separator
  wxString strBaseFolder;
  wxString strModelChoice;  // text of the PLC type combo
  int nEditorCode = -1;     // -1 when none is chosen
  wxString strCurrentModel;  // mode 1: the project's model
  // Out: the chosen model and its hardware file.
  wxString strModel;
  wxString strHardwareFile;
};

class CProjPropertyCheck {
 public:
  // Mode 1 asks this whether the open project holds an encrypted program.
  using EncryptedProbe = std::function<bool()>;

  CProjPropertyCheck(std::vector<tagZrdLib> models, EncryptedProbe hasEncrypted)
      : m_models(std::move(models)), m_hasEncrypted(std::move(hasEncrypted)) {}

  // Runs the checks in order; true when the dialog may close with OK (the
  // project folder then exists and "RecentProjPath" is stored).
  bool Accept(tagProjPropertyValues& values);
  EnumPropFocus GetFocus() const { return m_focus; }

  // A name is refused for " * / : < > ? \ | or a leading full stop, and when
  // its project file's name would be longer than 255 bytes.
  static bool IsLegalProjectName(const wxString& name);
  // Creates every missing folder of `path`; false when one cannot be made.
  static bool CreateFolderChain(const wxString& path);
  // True when `folder` holds a file ending in ".sfr" (any letter case).
  static bool FolderHasProjectFile(const wxString& folder);

 private:
  bool Refuse(int messageId, EnumPropFocus focus);
  bool AcceptModelChange(const tagZrdLib& model);

  std::vector<tagZrdLib> m_models;
  EncryptedProbe m_hasEncrypted;
  EnumPropFocus m_focus = EnumPropFocus::None;
};
