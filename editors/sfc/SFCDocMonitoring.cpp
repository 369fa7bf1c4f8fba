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

bool IsSFCStepForcedIn(const CForceTable* forced, const wxString& name, wxString* value) {
  // Asking an empty table still parses the address: most of a tick's time.
  return forced && !forced->Entries().empty() &&
         forced->GetForcedResult(name, kSFCStepWatchType, value) != FORCE_NONE;
}

// The name a step is watched, forced and shown under: its address (a
// symbol resolved), in capitals.
wxString SFCStepWatchName(const CSFCElemBase& step) {
  wxString name = step.GetSoftAddr(true, nullptr);
  name.MakeUpper();
  return name;
}

// `key` becomes the watch key of `name`, in the room it already has.
void SFCSetWatchKey(wxString& key, const wxString& name) {
  key.assign(1, wxUniChar(kSFCStepWatchType));
  key.append(name);
}
}  // namespace

wxString CSFCDoc::MakeWatchKey(const wxString& address) {
  wxString key;
  SFCSetWatchKey(key, address);
  return key;
}

tagSoftAddr CSFCDoc::GetStepRecord(const CSFCElemBase& step) {
  tagSoftAddr record;
  record.strElemName = SFCStepWatchName(step);
  record.nDataType = kSFCStepWatchType;
  record.strValue = step.GetDebugValue();
  record.nValueValid = !record.strValue.empty();
  return record;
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
  // The entries of steps still shown move from the last list into the new
  // one instead of being freed and made again.
  CSoftAddrMap previous = buffer->ReleaseWatchList();
  CSoftAddrMap map;
  wxString key;
  ForVisibleSFCSteps(GetVisibleElemMap(), [&](const CSFCElemBase& step) {
    // Two boxes of one step give the same record but for the value, which
    // the buffer drops: the later one takes the shared key.
    tagSoftAddr record = GetStepRecord(step);
    if (IsSFCStepForcedIn(forced, record.strElemName, nullptr)) return;
    SFCSetWatchKey(key, record.strElemName);
    auto entry = previous.Extract(key);
    if (entry.empty()) {
      map.SetAt(key, std::make_unique<tagSoftAddr>(std::move(record)));
      return;
    }
    *entry.mapped() = std::move(record);
    map.Insert(std::move(entry));
  });
  buffer->m_nMode = 0;
  buffer->TakeWatchList(std::move(map));
  SetWatchListDirty(false);
  return true;
}

bool CSFCDoc::ReadWatchBuffer(CMonitElemBuffer* buffer) {
  if (!buffer) return true;
  const CForceTable* forced = g_fDocumentHost().GetForceTable();
  wxString key;
  ForVisibleSFCSteps(GetVisibleElemMap(), [&](CSFCElemBase& step) {
    const wxString name = SFCStepWatchName(step);
    const wxString oldValue = step.GetDebugValue();
    const bool wasForced = step.IsForced();
    wxString value;
    bool valid = false;
    SFCSetWatchKey(key, name);
    if (IsSFCStepForcedIn(forced, name, &value)) {
      step.SetForceProperty(true);
      step.SetDebugValue(value);
    } else if (buffer->ReadValue(key, &value, &valid)) {
      if (valid) {
        step.SetDebugValue(value);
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
