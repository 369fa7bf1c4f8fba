// The main frame as the monitoring cycle reaches it: its state, the active
// document, the element monitor pane and the controller link.
#pragma once
#include "mainframe/MonitorCycle.h"

class CMainFrame;
class CMDIDocBase;

// One object serves both interfaces, so the state and the link of a cycle come from the same
// frame. It keeps a reference to that frame and must not outlive it.
class CFrameMonitorSite : public IMonitorSite, public IMonitorLink {
 public:
  explicit CFrameMonitorSite(CMainFrame& frame) : m_frame(frame) {}

  // IMonitorSite
  bool IsMonitoring() override;
  bool IsOnlineEditing() override;
  bool HasActiveChild() override;
  IMonitoredDocument* GetMonitoredDocument() override;
  bool IsOutputShown() override;
  bool FillPaneWatch(CMonitElemBuffer* buffer) override;
  bool IsPaneWatchChanged() override;
  void ReadPaneValues(const CMonitElemBuffer* buffer) override;
  void StopMonitoring() override;

  // IMonitorLink
  long WriteWatch(int programNumber, int programType, CMonitElemBuffer* buffer) override;
  long ReadWatch(CMonitElemBuffer* buffer) override;
  long RequestRunState() override;
  long RequestScanTime() override;

 private:
  class CDocument : public IMonitoredDocument {
   public:
    // Not owned. GetMonitoredDocument sets it, and the methods below use it without a null check.
    CMDIDocBase* doc = nullptr;
    bool FillWatchBuffer(CMonitElemBuffer* buffer) override;
    bool ReadWatchBuffer(CMonitElemBuffer* buffer) override;
    void RedrawMonitorValues() override;
    int GetProgNumber() override;
    int GetProgType() override;
    bool IsTrajectoryMonitor() override;
  };

  CMainFrame& m_frame;
  // Reused by each GetMonitoredDocument call, so no adapter is allocated per call and only one
  // document can be served at a time.
  CDocument m_document;
};
