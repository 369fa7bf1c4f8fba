// The instruction wizard host: finds the wizard plug-ins of the program
// folder that the project's model supports, runs one, and turns the
// subprograms it generates into IL units of the project. It also lets the
// positioning wizard change a subprogram it generated before.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/datamodel/wizard/WizardRecords.h"

class CAppServices;
class IProjectFrame;

class CBuildInstruction {
 public:
  explicit CBuildInstruction(CAppServices& app) : m_app(app) {}
  virtual ~CBuildInstruction() = default;
  CBuildInstruction(const CBuildInstruction&) = delete;
  CBuildInstruction& operator=(const CBuildInstruction&) = delete;

  // The folder the plug-ins are looked for in (the program folder; tests
  // give their own) and the frame whose project view is refreshed (may be null).
  void SetOwnerAndPath(const wxString& folder, IProjectFrame* owner);

  // Tool > Instruction Wizard: choose a wizard, run it, add its programs.
  // 1 when the flow ended normally (cancelling included), 0 on a failure.
  int RunInstructionGuide();
  // Changes a generated positioning subprogram through its wizard; 1 when
  // the unit was written again.
  int ModifyPOSProgram(const wxString& name, const wxString& path, int fileId);

  // Finds the usable plug-ins (their InternalName) into GetWizards().
  int FindWizards();
  const std::vector<wxString>& GetWizards() const { return m_lstGuide; }
  // Runs the plug-in `name` and builds its result; 1 on success.
  int ExecuteWizard(const wxString& name);
  // Whether the plug-in `internalName` of the folder is offered to a model
  // whose supported-wizard mask is `supportedMask`.
  bool CheckWizardFile(const wxString& internalName, unsigned supportedMask);

  // Only these plug-ins are ever opened, and only from the given folder.
  static const std::vector<wxString>& AllowedWizards();
  // Splits a generated line (a comment block may hold several lines) into IL lines.
  static std::vector<wxString> SplitGeneratedText(const wxString& text);

 private:
  bool FillInput(tagGuideInputData& input) const;
  // Checks the whole result first, then writes it; false writes nothing
  // (or removes again what this run added).
  int BuildResult(tagGuideOutputData& out);
  bool CheckResult(const tagGuideOutputData& out) const;
  bool BuildProgram(const wxString& name, const tagLineList& lines, int role,
                    std::vector<int>* added);
  void RemoveAdded(const std::vector<int>& added);

  CAppServices& m_app;
  wxString m_strPath;
  std::vector<wxString> m_lstGuide;
  IProjectFrame* m_pOwner = nullptr;
  bool m_bModify = false;
  bool m_bPOS = false;
  int m_nFileID = 0;
};
