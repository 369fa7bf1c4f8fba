/*
 * Carries registers and their values between the monitor buffer and the trajectory view. The
 * register list is written while it is marked dirty, and each later read passes a fresh map to the
 * view, whose answer becomes the result. The view is looked up on each call and may be absent.
 */
#include "tables/trajectory/TrajectoryDoc.h"

#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "tables/trajectory/TrajectoryRegisters.h"
#include "tables/trajectory/TrajectoryView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CElemGraphicMonDoc, CMDIDocBase);

CElemGraphicMonView* CElemGraphicMonDoc::GetMonitorView() const {
  for (wxView* view : GetViewsVector())
    if (auto* monitor = dynamic_cast<CElemGraphicMonView*>(view)) return monitor;
  return nullptr;
}

bool CElemGraphicMonDoc::FillWatchBuffer(CMonitElemBuffer* buffer) {
  if (!buffer || !IsWatchListDirty()) return false;
  CSoftAddrMap map;
  g_fBuildTrajectoryWatchMap(map);
  buffer->m_nMode = 1;  // ready: the registers are registered
  // A failed write leaves the list dirty, so the next call tries again.
  if (buffer->WriteMonitBuf(&map, 0)) SetWatchListDirty(false);
  return true;
}

bool CElemGraphicMonDoc::ReadWatchBuffer(CMonitElemBuffer* buffer) {
  if (!buffer) return false;
  // Mode 0 means no registers are in place yet; true keeps monitoring going.
  if (!buffer->m_nMode) return true;
  CSoftAddrMap values;
  buffer->ReadMonitBuf(&values);
  CElemGraphicMonView* view = GetMonitorView();
  return !view || view->UpdateFromValues(values);
}

bool CElemGraphicMonDoc::SetMonitorMode(int mode) {
  if (CElemGraphicMonView* view = GetMonitorView()) view->SetMonitorMode(mode);
  UpdateAllViews();
  return true;
}

bool CElemGraphicMonDoc::SetOnlineEditMode(int mode) {
  if (CElemGraphicMonView* view = GetMonitorView()) view->SetOnlineEditMode(mode);
  UpdateAllViews();
  return true;
}
