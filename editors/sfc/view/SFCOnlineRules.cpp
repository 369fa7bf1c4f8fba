/*
 * Decides which online commands are enabled for the present monitoring mode, encryption and
 * selection, and picks the steps a command acts on. The rule and the step list use the same tests
 * for steps and for forcing, so an enabled force or unforce finds at least one step in an
 * unchanged context. Nothing here changes the context.
 */
#include "editors/sfc/view/SFCOnlineRules.h"

#include "editors/sfc/SFCDoc.h"
#include "platform/datamodel/monitor/ForceTable.h"

namespace {
EnumSFCOnlineRule SFCOnlineEnable(bool on) { return on ? SFC_ONLINE_ENABLE : SFC_ONLINE_DISABLE; }

// A missing selection counts as 0 and null entries are skipped; the force table matters only with
// onlyForced.
int CountSFCOnlineSteps(const CSFCElemList* selection, const CForceTable* forced, bool onlyForced) {
  int count = 0;
  if (selection)
    for (const SmartPtr<CSFCElemBase>& element : *selection)
      if (element && element->IsStep() && (!onlyForced || g_fSFCIsStepForced(*element, forced))) ++count;
  return count;
}
}  // namespace

bool g_fSFCIsStepForced(const CSFCElemBase& step, const CForceTable* forced) {
  if (!forced || !step.IsStep()) return false;
  const tagSoftAddr record = CSFCDoc::GetStepRecord(step);
  return forced->GetForcedResult(record.strElemName, record.nDataType, nullptr) != FORCE_NONE;
}

bool g_fSFCHasSelectedStep(const tagSFCOnlineContext& context) {
  return context.monitorMode == 1 && CountSFCOnlineSteps(context.selection, nullptr, false) > 0;
}

EnumSFCOnlineRule g_fSFCOnlineRule(int command, const tagSFCOnlineContext& c) {
  // Force and unforce accept each nonzero mode, while write, unforce all and the element monitor
  // need mode 1 exactly.
  const bool open = c.monitorMode != 0 && !c.encrypted;
  switch (command) {
    case kSFCWrite:
      return SFCOnlineEnable(c.monitorMode == 1 && !c.encrypted && c.selection && c.selection->size() == 1 &&
                    c.selection->front() && c.selection->front()->IsStep());
    case kSFCForce: return SFCOnlineEnable(open && CountSFCOnlineSteps(c.selection, nullptr, false) > 0);
    case kSFCUnforce: return SFCOnlineEnable(open && CountSFCOnlineSteps(c.selection, c.forced, true) > 0);
    case kSFCUnforceAll: return SFCOnlineEnable(c.monitorMode == 1);
    case kSFCReadAllForced: return c.monitorMode == 0 ? SFC_ONLINE_DISABLE : SFC_ONLINE_FRAME;
    case kSFCAddToElementMonitor: return SFCOnlineEnable(g_fSFCHasSelectedStep(c));
    default: return SFC_ONLINE_FRAME;
  }
}

// Does not test mode or encryption; g_fSFCOnlineRule does that. With three steps selected and one
// forced, unforce gets one step and the other commands get three.
CSFCElemList g_fSFCOnlineSteps(int command, const tagSFCOnlineContext& c) {
  CSFCElemList steps;
  if (!c.selection) return steps;
  for (const SmartPtr<CSFCElemBase>& element : *c.selection) {
    if (!element || !element->IsStep()) continue;
    if (command == kSFCUnforce && !g_fSFCIsStepForced(*element, c.forced)) continue;
    steps.push_back(element);
  }
  return steps;
}
