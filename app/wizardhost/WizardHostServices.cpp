// The application's entries into the instruction wizard host.
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "app/wizardhost/BuildInstruction.h"
#include "platform/base/ProgramPaths.h"

int CAppServices::RunInstructionWizard() {
  if (!IsProjectOpen()) return 0;
  CBuildInstruction host(*this);
  host.SetOwnerAndPath(g_fGetModulePath(), GetProjectFrame());
  return host.RunInstructionGuide();
}

bool CAppServices::ModifyPOSProgram(const tagFileProp& record) {
  if (!IsProjectOpen()) return false;
  // The unit is written again: an open window of it would hold the old text.
  if (GetProjectFrame()) GetProjectFrame()->CloseDocument(record.nId);
  CBuildInstruction host(*this);
  host.SetOwnerAndPath(g_fGetModulePath(), GetProjectFrame());
  if (host.ModifyPOSProgram(record.strName, record.strPath, record.nId) != 1) return false;
  SaveProjectFile();
  return true;
}
