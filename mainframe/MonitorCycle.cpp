/*
 * Runs the work of the monitor timers, apart from the frame's windows, which it reaches through a
 * site, and the controller, which it reaches through a link. Read ticks fetch values into the
 * shared buffer and register the watch list again when it changes; show ticks pass the buffer to
 * the output pane and the active document. Run-state and scan-time ticks only send requests, whose
 * answers do not come back through this class.
 */
#include "mainframe/MonitorCycle.h"

#include "app/common/ResString.h"

namespace {
constexpr int IDS_SCAN_TIME = 143;

// A data file's role (3) goes to the controller as the main program's.
int SentProgType(IMonitoredDocument& document) {
  const int type = document.GetProgType();
  return type == 3 ? 0 : type;
}
}  // namespace

void CMonitorCycle::Register(IMonitoredDocument& document, bool withPane) {
  if (withPane) m_site.FillPaneWatch(&m_buffer);
  m_link.WriteWatch(document.GetProgNumber(), SentProgType(document), &m_buffer);
}

void CMonitorCycle::RegisterDocument(IMonitoredDocument& document) {
  document.FillWatchBuffer(&m_buffer);
  Register(document, false);
}

void CMonitorCycle::OnWatchReadTick() {
  if (!m_site.IsMonitoring() || !m_site.HasActiveChild()) return;
  m_link.ReadWatch(&m_buffer);
  IMonitoredDocument* document = m_site.GetMonitoredDocument();
  if (!document) return;
  // A true result means the document has put a new list into the buffer, so it is registered and
  // the tick ends.
  if (document->FillWatchBuffer(&m_buffer)) {
    Register(*document, true);
    return;
  }
  if (!m_site.IsOutputShown()) return;
  const int number = document->GetProgNumber();
  const int type = document->GetProgType();
  // Compares the document's own type, not the sent one: types 3 and 0 with the same number count
  // as different programs though both are sent as 0.
  if (m_bRemembered && number == m_nProgNumber && type == m_nProgType) {
    if (m_site.IsPaneWatchChanged()) Register(*document, true);
    return;
  }
  // Another program became active: the watch list is registered for it.
  m_bRemembered = true;
  m_nProgNumber = number;
  m_nProgType = type;
  Register(*document, true);
}

void CMonitorCycle::OnWatchShowTick() {
  if (!m_site.IsMonitoring() || !m_site.HasActiveChild()) return;
  m_site.ReadPaneValues(&m_buffer);
  IMonitoredDocument* document = m_site.GetMonitoredDocument();
  if (!document) return;
  // Only a trajectory monitor ends monitoring when its values cannot be read; other documents are
  // redrawn all the same.
  if (!document->ReadWatchBuffer(&m_buffer) && document->IsTrajectoryMonitor()) {
    m_site.StopMonitoring();
    return;
  }
  document->RedrawMonitorValues();
}

void CMonitorCycle::OnRunStateTick() {
  if (m_site.IsMonitoring() || m_site.IsOnlineEditing()) m_link.RequestRunState();
}

void CMonitorCycle::OnScanTimeTick() {
  if (m_site.IsMonitoring()) m_link.RequestScanTime();
}

wxString g_fScanTimeText(long microseconds, bool monitoring, bool controllerStopped, const wxString& model) {
  // The empty text blanks the pane. Otherwise 12345 microseconds read as 12.3ms after the label.
  if (!monitoring || controllerStopped || model == "HX5" || model == "HX5S") return wxString();
  // Not the locale's decimal sign: the pane reads the same in every language.
  return wxString(CResString(IDS_SCAN_TIME)) + ": " + wxString::FromCDouble(microseconds / 1000.0, 1) + "ms";
}
