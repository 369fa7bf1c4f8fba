// The frame's share of element monitoring: the forced elements, the watch
// buffer, and the element monitor pane in the output window.
#include "app/output/OutputBar.h"
#include "app/services/AppServices.h"
#include "mainframe/ElemWriteResult.h"
#include "mainframe/MainFrame.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/ElemWriteResultEvent.h"
#include "tables/ElemMonPane.h"
#include "tables/mon/ElemMonTableView.h"

CForceTable* CMainFrame::GetForceTable() { return m_bMonitoring ? m_forceTable.get() : nullptr; }

tagElemBatchContext CMainFrame::GetElemBatchContext() {
  tagElemBatchContext context;
  if (m_services) {
    context.model.hardware = m_services->GetHardwareQueryer();
    context.model.instructions = m_services->GetInstructionQueryer();
    if (CDataManageCenter* data = m_services->GetDataManageCenter()) context.gvt = data->GetGVTList();
  }
  context.forced = m_forceTable.get();
  context.owner = this;
  return context;
}

// The monitor tables' grids and the pane ask the same of the frame.
void CMainFrame::InstallElemMonTableHooks() {
  CElemMonWindow::Hooks hooks;
  hooks.context = [this] { return GetElemBatchContext(); };
  hooks.unforceAll = [this] { UnforceAll(); };
  hooks.readAllForced = [this] { ReadAllForced(); };
  g_fSetElemMonTableHooks(hooks);
}

void CMainFrame::InstallElemMonPane() {
  CElemMonWindow::Hooks hooks = g_fGetElemMonTableHooks();
  m_outputBar->SetElemMonPane(g_fNewElemMonPane(this, std::move(hooks)));
}

void CMainFrame::AddToElementMonitor(const wxString& name, int dataType) {
  // The pane keeps its rows even while the output window was never shown.
  if (!m_outputBar) CreateOutputPane();
  m_outputBar->AddElemMonElement(name, dataType);
}

void CMainFrame::OnElemWriteResult(CWindowMessageEvent& event) {
  auto* result = dynamic_cast<CElemWriteResultEvent*>(&event);
  if (!result) return;
  int showSymbol = 0;
  CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
  const tagElemBatchContext context = GetElemBatchContext();
  tagCommandResultLine line;
  if (g_fApplyElemWriteResult(result->GetResult(), result->GetRefused(), *m_forceTable, context.gvt,
                              showSymbol != 0, &line))
    CErrorCenter::AddMessage(line.message, line.params);
}
