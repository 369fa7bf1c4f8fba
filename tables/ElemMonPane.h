// The element monitor pane the output window holds: its rows live as long
// as the program, its window only while the monitor tab is open.
#pragma once
#include <memory>

#include "app/output/ElemMonPaneHook.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "tables/ElemMonWindow.h"

class CElemMonPane : public IElemMonPane {
 public:
  CElemMonPane(std::unique_ptr<IElemCommandSender> sender, CElemMonWindow::Hooks hooks);

  wxWindow* CreatePaneWindow(wxWindow* parent) override;
  void PaneWindowDestroyed() override { m_window = nullptr; }
  void SetMonitorMode(bool on) override;
  bool AddToMonitBuf(CMonitElemBuffer* buffer) override;
  bool ReadMonitBuf(const CMonitElemBuffer* buffer) override;
  void AddElement(const wxString& name, int dataType) override;
  void SetWatchListChanged(bool changed) override;
  bool IsWatchListChanged() const override;

  CElemMonWindow* GetWindow() const { return m_window; }
  const CElemMonArray& GetRows() const { return m_rows; }

 private:
  CElemMonArray m_rows;
  std::unique_ptr<IElemCommandSender> m_sender;
  CElemMonWindow::Hooks m_hooks;
  CElemMonWindow* m_window = nullptr;
  bool m_monitorMode = false;
  bool m_watchListChanged = false;
};

// The pane the frame installs in its output window; batches go through the
// controller link with `frame` receiving their results.
std::unique_ptr<IElemMonPane> g_fNewElemMonPane(wxEvtHandler* frame, CElemMonWindow::Hooks hooks);
