/*
 * Keeps the monitored rows and the monitor mode while the pane's window comes and goes, and passes
 * calls on to the window's sheet while there is one. Without a window, added elements go straight
 * into the rows and buffer calls return false. m_window must be cleared through
 * PaneWindowDestroyed before the next call, or it would point at a destroyed window.
 */
#include "tables/ElemMonPane.h"

#include "tables/LinkElemSender.h"

CElemMonPane::CElemMonPane(std::unique_ptr<IElemCommandSender> sender, CElemMonWindow::Hooks hooks)
    : m_sender(std::move(sender)), m_hooks(std::move(hooks)) {}

wxWindow* CElemMonPane::CreatePaneWindow(wxWindow* parent) {
  m_window = new CElemMonWindow(parent, m_rows, *m_sender, m_hooks);
  m_window->GetSheet().SetMonitorMode(m_monitorMode);
  // A new window starts as changed whatever m_watchListChanged holds, since its rows have not been
  // watched yet.
  m_window->GetSheet().SetWatchListChanged(true);
  return m_window;
}

void CElemMonPane::SetMonitorMode(bool on) {
  m_monitorMode = on;
  if (m_window) m_window->GetSheet().SetMonitorMode(on);
}

bool CElemMonPane::AddToMonitBuf(CMonitElemBuffer* buffer) {
  return m_window && m_window->GetSheet().AddToMonitBuf(buffer);
}

bool CElemMonPane::ReadMonitBuf(const CMonitElemBuffer* buffer) {
  return m_window && m_window->GetSheet().ReadMonitBuf(buffer);
}

void CElemMonPane::AddElement(const wxString& name, int dataType) {
  if (m_window) {
    m_window->GetSheet().AddElement(name, dataType);
    return;
  }
  m_rows.AddElem(name, dataType);
  m_watchListChanged = true;
}

void CElemMonPane::SetWatchListChanged(bool changed) {
  m_watchListChanged = changed;
  if (m_window) m_window->GetSheet().SetWatchListChanged(changed);
}

bool CElemMonPane::IsWatchListChanged() const {
  return m_window ? m_window->GetSheet().IsWatchListChanged() : m_watchListChanged;
}

std::unique_ptr<IElemMonPane> g_fNewElemMonPane(wxEvtHandler* frame, CElemMonWindow::Hooks hooks) {
  return std::make_unique<CElemMonPane>(std::make_unique<CLinkElemSender>(frame), std::move(hooks));
}
