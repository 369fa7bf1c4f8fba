/*
 * Checks an instruction line and, if it is accepted, has the ladder document insert or replace an
 * element. The check result carries the parsed instruction on to the document, so nothing is
 * changed before Verify has succeeded. The queryer getters reach the services through the document
 * host and return null when there are none.
 */
#include "editors/ld/entry/InstructionPlacement.h"

#include "app/common/CommonRoutines.h"
#include "app/common/RefusedInput.h"
#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "editors/ld/LDDoc.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/ladder/LDElement.h"

bool g_fCheckAndPlace(CLDDoc& doc, const wxString& line, EnumPlaceAction action, int oldKind,
                      int noCheckerMessage, wxWindow* owner) {
  ICompileExecuter* checker = g_fLDLineChecker();
  if (!checker) {
    g_fWarnEntry(noCheckerMessage, owner);
    return false;
  }
  tagCheckResult result;
  // Zero means the line was refused; the same result object then holds what is reported.
  if (checker->Verify(line, &result, 0) == 0) {
    g_fReportRefusedInput(result, doc.GetFilename());
    return false;
  }
  switch (action) {
    case PLACE_AT_CURSOR:
      // A vertical line is a connection and not an element in a cell, so it takes its own insert
      // path.
      if (result.nElemKind == CLDElement::ELEM_VLINE) return doc.InsertVLine(nullptr, false);
      return doc.InsertElement(&result, nullptr, false, false);
    case MODIFY_AT_CURSOR:
      // The kinds are compared first, so a disallowed change leaves the old element untouched.
      // Only this action uses oldKind.
      return doc.CanModifyElement(&result, oldKind) && doc.ReplaceElement(&result);
    case REPLACE_AT_CURSOR:
      return doc.ReplaceElement(&result);
  }
  return false;
}

IInstructionQueryer* g_fLDInstructionQueryer() {
  CAppServices* services = g_fDocumentHost().GetServices();
  return services ? services->GetInstructionQueryer() : nullptr;
}

IHardwareQueryer* g_fLDHardwareQueryer() {
  CAppServices* services = g_fDocumentHost().GetServices();
  return services ? services->GetHardwareQueryer() : nullptr;
}

void g_fWarnEntry(int messageId, wxWindow* owner) {
  g_fMessageBox(CResString(messageId), MB_ICONWARNING, owner);
}
