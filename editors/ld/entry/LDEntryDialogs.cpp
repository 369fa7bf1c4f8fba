/*
 * Creates each entry dialog as a local object, runs it modally and reduces the outcome to a bool
 * that is true only for wxID_OK. Nothing of the dialog outlives the call, so whatever the caller
 * needs must be in the document or copied out before the function returns.
 */
#include "editors/ld/entry/LDEntryDialogs.h"

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "editors/ld/entry/InstructionPlacement.h"
#include "editors/ld/entry/LDBlockCommDlg.h"
#include "editors/ld/entry/LDCallDlg.h"
#include "editors/ld/entry/LDComplexWizardDlg.h"
#include "editors/ld/entry/LDEditCommDlg.h"
#include "editors/ld/entry/LDSimpleWizardDlg.h"
#include "platform/compiler/CheckResult.h"

bool g_fRunSimpleElementDialog(CLDDoc& doc, const wxString& mnemonic, int elementKind, int captionId,
                               wxWindow* parent) {
  CLDSimpleWizardDlg dialog(mnemonic, elementKind, &doc, g_fLDInstructionQueryer(), parent);
  dialog.SetTitle(CResString(captionId));
  return g_fUserInteraction().RunModal(dialog) == wxID_OK;
}

bool g_fRunInstructionWizard(CLDDoc& doc, bool allGroups, int captionId, const wxString& name,
                             wxWindow* parent) {
  CLDComplexWizardDlg dialog(&doc, g_fLDInstructionQueryer(), allGroups, name, parent);
  dialog.SetTitle(CResString(captionId));
  return g_fUserInteraction().RunModal(dialog) == wxID_OK;
}

bool g_fRunCallDialog(CLDDoc& doc, const wxString& existingLine, wxWindow* parent) {
  CAppServices* services = g_fDocumentHost().GetServices();
  CLDCallDlg dialog(&doc, services ? services->GetFileList() : nullptr, existingLine, parent);
  return g_fUserInteraction().RunModal(dialog) == wxID_OK;
}

bool g_fRunBlockCommentDialog(wxString* text, wxWindow* parent) {
  CLDBlockCommDlg dialog(parent);
  // The text is read before the dialog runs, so the pointer must not be null. On cancel it keeps
  // its old content.
  dialog.SetText(*text);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return false;
  *text = dialog.GetText();
  return true;
}

bool g_fRunElementCommentDialog(const tagCheckResult& result, wxWindow* parent) {
  std::vector<bool> isNoElement;
  // Gives one flag per operand, in operand order, since the dialog matches flag i with entry i of
  // the address and symbol lists.
  for (int kind : result.nOperandKinds) isNoElement.push_back(kind != OPERAND_ELEMENT);
  CLDEditCommDlg dialog(result.strAddrList, result.strSymbolList, isNoElement, parent);
  // Run is used instead of RunModal so that an instruction without element operands ends in a
  // warning and false, not in an empty dialog.
  return dialog.Run() == wxID_OK;
}
