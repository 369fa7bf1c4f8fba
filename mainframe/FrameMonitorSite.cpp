/*
 * Answers the monitoring cycle by passing each question on to the frame, its output bar, the
 * active document or the controller link. Nothing about the monitoring itself is kept here; the
 * one thing that changes is the document the inner adapter points at. The link requests name the
 * frame as their window and are queued with EXECUTE_RETURN_AT_ONCE.
 */
#include "mainframe/FrameMonitorSite.h"

#include "app/docbase/MDIDocBase.h"
#include "app/output/OutputBar.h"
#include "app/startup/DocTemplates.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/MainFrame.h"
#include "platform/base/FileTypes.h"
#include "platform/link/Communicater.h"

bool CFrameMonitorSite::IsMonitoring() { return m_frame.IsMonitoring(); }
bool CFrameMonitorSite::IsOnlineEditing() { return m_frame.IsOnlineEditing(); }
bool CFrameMonitorSite::HasActiveChild() { return m_frame.GetActiveChild() != nullptr; }

// The answer is the same member each time, aimed anew at the active document. A pointer kept from
// an earlier call therefore follows the newer document, and after a null answer its methods must
// not be called, as doc is null then.
IMonitoredDocument* CFrameMonitorSite::GetMonitoredDocument() {
  m_document.doc = m_frame.GetActiveDocument();
  return m_document.doc ? &m_document : nullptr;
}

bool CFrameMonitorSite::IsOutputShown() { return m_frame.IsPaneShown(ID_VIEW_OUTPUT_PANE); }

// The output bar is made only when first needed, so there may be none; the watch then gets nothing
// from it and the answer is false.
bool CFrameMonitorSite::FillPaneWatch(CMonitElemBuffer* buffer) {
  COutputBar* bar = m_frame.GetOutputBar();
  return bar && bar->FillElemMonWatch(buffer);
}

bool CFrameMonitorSite::IsPaneWatchChanged() {
  COutputBar* bar = m_frame.GetOutputBar();
  return bar && bar->IsElemMonDirty();
}

void CFrameMonitorSite::ReadPaneValues(const CMonitElemBuffer* buffer) {
  if (COutputBar* bar = m_frame.GetOutputBar()) bar->ReadElemMonValues(buffer);
}

void CFrameMonitorSite::StopMonitoring() { m_frame.StopMonitoring(); }

long CFrameMonitorSite::WriteWatch(int programNumber, int programType, CMonitElemBuffer* buffer) {
  return CCommunicater::WriteWatchElem(programNumber, programType, buffer, &m_frame, EXECUTE_RETURN_AT_ONCE,
                                       LEVEL_QUEUED);
}

long CFrameMonitorSite::ReadWatch(CMonitElemBuffer* buffer) {
  return CCommunicater::ReadWatchElemValue(buffer, &m_frame, EXECUTE_RETURN_AT_ONCE, LEVEL_QUEUED);
}

long CFrameMonitorSite::RequestRunState() {
  return CCommunicater::GetZRDState(&m_frame, EXECUTE_RETURN_AT_ONCE, LEVEL_QUEUED);
}

long CFrameMonitorSite::RequestScanTime() {
  return CCommunicater::GetZRDScanTime(&m_frame, EXECUTE_RETURN_AT_ONCE, LEVEL_QUEUED);
}

bool CFrameMonitorSite::CDocument::FillWatchBuffer(CMonitElemBuffer* buffer) { return doc->FillWatchBuffer(buffer); }
bool CFrameMonitorSite::CDocument::ReadWatchBuffer(CMonitElemBuffer* buffer) { return doc->ReadWatchBuffer(buffer); }
void CFrameMonitorSite::CDocument::RedrawMonitorValues() { doc->RedrawMonitorValues(); }
int CFrameMonitorSite::CDocument::GetProgNumber() { return doc->GetProgNumber(); }
int CFrameMonitorSite::CDocument::GetProgType() { return doc->GetProgType(); }

bool CFrameMonitorSite::CDocument::IsTrajectoryMonitor() {
  // The monitor the tree opens has no project record: its template tells.
  auto* kind = dynamic_cast<CVVDocTemplate*>(doc->GetDocumentTemplate());
  if (kind && kind->GetFileType() == FILE_TYPE_TRAJECTORY) return true;
  tagDocFileInfo info;
  // Other documents are judged by their project record. The type is read only after GetFileInfo
  // succeeded, so a document without a record does not count as a trajectory monitor.
  return g_fDocumentHost().GetFileInfo(doc->GetFileID(), &info) && info.nType == FILE_TYPE_TRAJECTORY;
}
