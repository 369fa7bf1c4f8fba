// The monitoring cycle's timer work, apart from the timers: reading the
// watched values, handing them to the active document and the element
// monitor pane, asking for the run state and the scan time. The frame runs
// the timers and answers the interfaces below; tests call the ticks.
#pragma once
#include <wx/string.h>

class CMonitElemBuffer;

// The frame's timers (4 is the modem poll's).
constexpr int TIMER_WATCH_READ = 1;
constexpr int TIMER_WATCH_SHOW = 2;
constexpr int TIMER_PLC_STATE = 3;
constexpr int TIMER_SCAN_TIME = 5;

// The active document as the cycle sees it.
class IMonitoredDocument {
 public:
  virtual ~IMonitoredDocument() = default;
  // True when the document's watch list was dirty and went into the buffer.
  virtual bool FillWatchBuffer(CMonitElemBuffer* buffer) = 0;
  virtual bool ReadWatchBuffer(CMonitElemBuffer* buffer) = 0;
  virtual void RedrawMonitorValues() = 0;
  virtual int GetProgNumber() = 0;
  // 0 main program, 1 subprogram, 2 interrupt, 3 data file.
  virtual int GetProgType() = 0;
  // A trajectory monitor ends monitoring when it cannot read its values.
  virtual bool IsTrajectoryMonitor() = 0;
};

// The frame: its state, the active document and the output window's
// element monitor pane.
class IMonitorSite {
 public:
  virtual ~IMonitorSite() = default;
  virtual bool IsMonitoring() = 0;
  virtual bool IsOnlineEditing() = 0;
  virtual bool HasActiveChild() = 0;
  // Null without an active document.
  virtual IMonitoredDocument* GetMonitoredDocument() = 0;
  virtual bool IsOutputShown() = 0;
  virtual bool FillPaneWatch(CMonitElemBuffer* buffer) = 0;
  virtual bool IsPaneWatchChanged() = 0;
  virtual void ReadPaneValues(const CMonitElemBuffer* buffer) = 0;
  virtual void StopMonitoring() = 0;
};

// The controller link's asynchronous requests; the answers arrive as
// window messages (a failed read as WM_MONITOR_FAILED).
class IMonitorLink {
 public:
  virtual ~IMonitorLink() = default;
  virtual long WriteWatch(int programNumber, int programType, CMonitElemBuffer* buffer) = 0;
  virtual long ReadWatch(CMonitElemBuffer* buffer) = 0;
  virtual long RequestRunState() = 0;
  virtual long RequestScanTime() = 0;
};

class CMonitorCycle {
 public:
  CMonitorCycle(IMonitorSite& site, IMonitorLink& link, CMonitElemBuffer& buffer)
      : m_site(site), m_link(link), m_buffer(buffer) {}

  // Monitoring starts: the document's elements are registered at once.
  void RegisterDocument(IMonitoredDocument& document);
  // Monitoring stopped: the next start registers afresh.
  void Forget() { m_bRemembered = false; }

  // Timer 1 (50 ms): read the watched values; re-register what changed.
  void OnWatchReadTick();
  // Timer 2 (80 ms): the values to the pane and the active document.
  void OnWatchShowTick();
  // Timer 3 (4000 ms): ask for the run state while monitoring or online editing.
  void OnRunStateTick();
  // Timer 5 (1500 ms): ask for the scan time.
  void OnScanTimeTick();

 private:
  void Register(IMonitoredDocument& document, bool withPane);

  IMonitorSite& m_site;
  IMonitorLink& m_link;
  CMonitElemBuffer& m_buffer;
  // What the last registration was made for.
  bool m_bRemembered = false;
  int m_nProgNumber = 0;
  int m_nProgType = 0;
};

// Status pane 4: "Scan time: 1.2ms"; empty while not monitoring, while the
// controller is stopped, and for the models without a scan time (HX5, HX5S).
wxString g_fScanTimeText(long microseconds, bool monitoring, bool controllerStopped, const wxString& model);
