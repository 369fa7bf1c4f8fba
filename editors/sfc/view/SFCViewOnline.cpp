/*
 * Carries out the online menu commands of a chart view by passing the selected steps to the
 * document host or the application services. Commands on steps take a fresh context of monitoring
 * mode, encryption, selection and forced elements, and let the shared rule functions decide what
 * is enabled and which steps take part. The commands are bound on the view at construction, while
 * the context menu works only after AttachCanvas has supplied a canvas.
 */
#include "editors/sfc/view/SFCViewOnline.h"

#include <wx/menu.h>
#include <wx/window.h>

#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "app/services/EditorContextMenu.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCView.h"

namespace {
constexpr int IDR_SFC_ONLINE_MENU = 271;
// Handed to ShowElemValueDialog as its mode, so the numbers must agree with what the host expects.
constexpr int kSFCForceDialog = 0, kSFCWriteDialog = 1, kSFCUnforceDialog = 2;
const int kSFCOnlineCommands[] = {kSFCWrite, kSFCForce, kSFCUnforce, kSFCUnforceAll, kSFCReadAllForced,
                              kSFCAddToElementMonitor};
}  // namespace

CSFCViewOnline::CSFCViewOnline(CSFCView& view) : m_view(view) {
  for (int id : kSFCOnlineCommands) {
    m_view.Bind(wxEVT_MENU, &CSFCViewOnline::OnCommand, this, id);
    m_view.Bind(wxEVT_UPDATE_UI, &CSFCViewOnline::OnUpdate, this, id);
  }
  // The table ids get no update handler here, so OnCommand checks the monitoring mode itself.
  m_view.Bind(wxEVT_MENU, &CSFCViewOnline::OnCommand, this, kSFCFirstMonitorTable, kSFCLastMonitorTable);
}

void CSFCViewOnline::AttachCanvas(wxWindow* canvas) {
  // A null canvas makes OnContextMenu build no menu and skip the event.
  m_canvas = canvas;
  if (m_canvas) m_canvas->Bind(wxEVT_CONTEXT_MENU, &CSFCViewOnline::OnContextMenu, this);
}

tagSFCOnlineContext CSFCViewOnline::GetContext() const {
  tagSFCOnlineContext context;
  context.monitorMode = m_view.GetMonitorMode();
  if (CSFCDoc* doc = m_view.GetSFCDoc()) context.encrypted = doc->IsEncrypted();
  // Points at the live selection list, not a copy, so a context is good for the command at hand
  // and should not be stored. Without logic the member keeps its default.
  if (m_view.GetLogic()) context.selection = &m_view.GetLogic()->GetSelection();
  context.forced = g_fDocumentHost().GetForceTable();
  return context;
}

wxMenu* CSFCViewOnline::BuildContextMenu() const {
  if (m_view.GetMonitorMode() != 1) return nullptr;
  return g_fBuildEditorContextMenu(IDR_SFC_ONLINE_MENU, g_fDocumentHost().GetServices(),
                                   g_fSFCHasSelectedStep(GetContext()));
}

void CSFCViewOnline::OnContextMenu(wxContextMenuEvent& event) {
  wxMenu* menu = m_canvas ? BuildContextMenu() : nullptr;
  if (!menu) {
    event.Skip();  // the editing menu
    return;
  }
  g_fPopupEditorContextMenu(m_canvas, menu, event);
}

void CSFCViewOnline::OnUpdate(wxUpdateUIEvent& event) {
  const EnumSFCOnlineRule rule = g_fSFCOnlineRule(event.GetId(), GetContext());
  // Skip passes the decision on to the next handler, while calling Enable settles it here.
  if (rule == SFC_ONLINE_FRAME)
    event.Skip();
  else
    event.Enable(rule == SFC_ONLINE_ENABLE);
}

void CSFCViewOnline::OpenValueDialog(int command, int mode) const {
  const tagSFCOnlineContext context = GetContext();
  // Asked again because a command event can arrive without an update event before it.
  if (g_fSFCOnlineRule(command, context) != SFC_ONLINE_ENABLE) return;
  CSoftAddrMap elements;
  for (const SmartPtr<CSFCElemBase>& step : g_fSFCOnlineSteps(command, context)) {
    const tagSoftAddr record = CSFCDoc::GetStepRecord(*step);
    elements.SetAt(CSFCDoc::MakeWatchKey(record.strElemName), record);
  }
  // The map is local, so the host can use the pointer only during this call. With no steps no
  // dialog opens.
  if (!elements.IsEmpty()) g_fDocumentHost().ShowElemValueDialog(mode, &elements);
}

void CSFCViewOnline::OnCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  switch (id) {
    case kSFCWrite: OpenValueDialog(id, kSFCWriteDialog); return;
    case kSFCForce: OpenValueDialog(id, kSFCForceDialog); return;
    case kSFCUnforce: OpenValueDialog(id, kSFCUnforceDialog); return;
    case kSFCUnforceAll:
      // Neither this command nor reading all forced looks at the selection. Unforcing needs mode
      // 1, reading accepts each mode but 0.
      if (m_view.GetMonitorMode() == 1) g_fDocumentHost().UnforceAll();
      return;
    case kSFCReadAllForced:
      if (m_view.GetMonitorMode() != 0) g_fDocumentHost().ReadAllForced();
      return;
    default: break;
  }
  const tagSFCOnlineContext context = GetContext();
  if (id == kSFCAddToElementMonitor) {
    if (!g_fSFCHasSelectedStep(context)) return;
    for (const SmartPtr<CSFCElemBase>& step : g_fSFCOnlineSteps(id, context))
      g_fDocumentHost().AddToElementMonitor(CSFCDoc::GetStepRecord(*step).strElemName, 1);
    return;
  }
  // A monitoring table of the popup.
  CAppServices* services = g_fDocumentHost().GetServices();
  // The ids left over come from the bound table range, and the id itself tells the service which
  // table to fill.
  if (!services || context.monitorMode != 1) return;
  for (const SmartPtr<CSFCElemBase>& step : g_fSFCOnlineSteps(id, context))
    services->AddToMonitorTable(id, CSFCDoc::GetStepRecord(*step).strElemName, 1);
}
