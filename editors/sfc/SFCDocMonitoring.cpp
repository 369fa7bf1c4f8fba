// The chart document's side of the monitoring cycle: which steps are
// watched, under which keys, and how values and forced states reach them.
#include "app/childframe/LVTPaneHook.h"
#include "app/docbase/DocumentHost.h"
#include "editors/sfc/SFCDoc.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"

namespace {
constexpr int kSFCStepWatchType = 1;  // BOOL

template <class Fn>
void ForVisibleSFCSteps(CSFCElemMap* visible, Fn fn) {
  if (!visible) return;
  for (const auto& [key, element] : *visible)
    if (element && element->IsStep()) fn(*element);
}

bool IsSFCStepForcedIn(const CForceTable* forced, const tagSoftAddr& record, wxString* value) {
  // Asking an empty table still parses the address: most of a tick's time.
  return forced && !forced->Entries().empty() &&
         forced->GetForcedResult(record.strElemName, record.nDataType, value) != FORCE_NONE;
}
}  // namespace

wxString CSFCDoc::MakeWatchKey(const wxString& address) {
  return wxString(wxUniChar(kSFCStepWatchType)) + address;
}

tagSoftAddr CSFCDoc::GetStepRecord(const CSFCElemBase& step) {
  tagSoftAddr record;
  record.strElemName = step.GetSoftAddr(true, nullptr).Upper();
  record.nDataType = kSFCStepWatchType;
  record.strValue = step.GetDebugValue();
  record.nValueValid = !record.strValue.empty();
  return record;
}

bool CSFCDoc::AddStepToWatchMap(const CSFCElemBase& element, CSoftAddrMap& map) {
  if (!element.IsStep()) return false;
  tagSoftAddr record = GetStepRecord(element);
  record.nForceMark = 0;
  const wxString key = MakeWatchKey(record.strElemName);
  if (!map.Lookup(key)) map.SetAt(key, record);
  return true;
}

bool CSFCDoc::SetMonitorMode(int mode) {
  if (ILVTPane* pane = GetLVTView()) pane->SetMonitorState(mode == 1);
  if (!m_pView || m_pView->GetMonitorMode() == mode) return false;
  m_pView->SetMonitorMode(mode);
  SetWatchListDirty(true);
  return true;
}

bool CSFCDoc::FillWatchBuffer(CMonitElemBuffer* buffer) {
  if (!buffer || !IsWatchListDirty()) return false;
  const CForceTable* forced = g_fDocumentHost().GetForceTable();
  CSoftAddrMap map;
  ForVisibleSFCSteps(GetVisibleElemMap(), [&](const CSFCElemBase& step) {
    if (!forced || forced->Entries().empty() || !IsSFCStepForcedIn(forced, GetStepRecord(step), nullptr))
      AddStepToWatchMap(step, map);
  });
  buffer->m_nMode = 0;
  // Unwritten, the list stays dirty so that the next tick tries again.
  if (!buffer->WriteMonitBuf(&map, 0)) return false;
  SetWatchListDirty(false);
  return true;
}

bool CSFCDoc::ReadWatchBuffer(CMonitElemBuffer* buffer) {
  if (!buffer) return true;
  const CForceTable* forced = g_fDocumentHost().GetForceTable();
  CSoftAddrMap map;
  buffer->ReadMonitBuf(&map);
  ForVisibleSFCSteps(GetVisibleElemMap(), [&](CSFCElemBase& step) {
    const tagSoftAddr record = GetStepRecord(step);
    const wxString oldValue = step.GetDebugValue();
    const bool wasForced = step.IsForced();
    wxString value;
    if (IsSFCStepForcedIn(forced, record, &value)) {
      step.SetForceProperty(true);
      step.SetDebugValue(value);
    } else if (const tagSoftAddr* entry = map.Lookup(MakeWatchKey(record.strElemName))) {
      if (entry->nValueValid) {
        step.SetDebugValue(entry->strValue);
        step.SetForceProperty(false);
      }
    } else {
      // Not watched yet (scrolled into view): the next fill registers it.
      SetWatchListDirty(true);
    }
    if (step.GetDebugValue() != oldValue || step.IsForced() != wasForced) m_changedSteps.push_back(step.GetCoordinate());
  });
  return true;
}

bool CSFCDoc::RedrawMonitorValues() {
  // Only what a read changed is drawn again: a whole screen of steps takes
  // longer than a monitoring tick.
  if (m_pView && !m_changedSteps.empty()) m_pView->RepaintCells(m_changedSteps);
  m_changedSteps.clear();
  return true;
}
