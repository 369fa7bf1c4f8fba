/*
 * Connects a chart document to its canvas, its editing logic and the main frame. OnCreate builds
 * the logic and the commands and registers the view with the document; after that, canvas geometry
 * reaches the logic through GetViewport, and the logic's scrolling and repainting come back
 * through ScrollTo, Repaint and RepaintCells. Menu, update and find events enter through the
 * handlers bound in the constructor. Many methods test the document, logic or canvas first,
 * because they can be called before OnCreate has finished.
 */
#include "editors/sfc/view/SFCView.h"

#include "app/common/PageSetup.h"
#include "app/common/ResString.h"
#include "app/services/EditorContextMenu.h"
#include "app/docbase/DocumentHost.h"
#include "app/find/FindReplaceDlg.h"
#include "app/find/FindRequestRules.h"
#include "editors/sfc/view/SFCViewSearch.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCCanvas.h"
#include "editors/sfc/view/SFCPaintParts.h"
#include "editors/sfc/view/SFCPainterMonitoring.h"
#include "editors/sfc/view/SFCPrintout.h"
#include "editors/sfc/view/SFCViewOnline.h"
#include "editors/sfc/view/SFCViewPaint.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/ladder/LDData.h"

namespace {
constexpr int kPrint = 57607;
constexpr int kPrintDirect = 57608;
constexpr int kPrintPreview = 57609;
constexpr int kRowColumnPane = 59139;
constexpr int kContextMenu = 206;
constexpr size_t kMaxTipLength = 79;
// Changed elements a monitoring tick repaints one by one at the most.
constexpr size_t kMostRepaintedParts = 48;

// A network that does more than a new element's: a transition's holds its
// "TRANS" box from the start.
bool HasProgram(const CSFCElemBase& element) {
  // A transition with one element therefore counts as empty and with two as programmed, while
  // other elements count as programmed from their first one.
  const int own = element.GetType() == SFC_ELEM_TRANSITION ? 1 : 0;
  return element.GetLDData()->GetElemCount() > own;
}

// The fallback is used when there is no settings store and when the stored value is zero or
// negative, so callers get a positive percentage if their fallback is one.
int ZoomSettingPercent(int fallback) {
  long value = fallback;
  if (CResourceCenter::m_pSimpleDatas) CResourceCenter::m_pSimpleDatas->Read("nZoomScale", &value);
  return value > 0 ? static_cast<int>(value) : fallback;
}
}  // namespace

CSFCView::CSFCView() {
  Bind(EVT_WINDOW_MESSAGE, &CSFCView::OnFindRequest, this, WM_FIND_REQUEST);
  Bind(wxEVT_MENU, &CSFCView::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &CSFCView::OnUpdateCommand, this);
  // Must exist before the window is made: CreateViewWindow uses m_online without a test.
  m_online = std::make_unique<CSFCViewOnline>(*this);
}

CSFCView::~CSFCView() {
  // The canvas is told to let go of the view before the view is gone. The document's link is
  // cleared only while it still points here, so that another view registered since keeps its link.
  if (m_canvas) m_canvas->Detach();
  if (CSFCDoc* doc = GetSFCDoc(); doc && doc->GetSFCView() == this) doc->SetSFCView(nullptr);
}

CSFCDoc* CSFCView::GetSFCDoc() const { return dynamic_cast<CSFCDoc*>(GetDocument()); }

bool CSFCView::OnCreate(wxDocument* doc, long flags) {
  auto* sfc = dynamic_cast<CSFCDoc*>(doc);
  if (!sfc) return false;
  // The order matters: the commands hold a reference to the logic, and both stand ready before the
  // base class's OnCreate, so that CreateViewWindow can give the commands their parent window.
  // Zoom and scroll sizes follow, since they need the canvas.
  m_logic = std::make_unique<CSFCViewLogic>(*sfc->GetSFCMap(), *this);
  m_logic->SetCellSize(CSFCElemBase::GetWidth(), CSFCElemBase::GetHeight());
  m_commands = std::make_unique<CSFCEditCommands>(*sfc, *m_logic);
  m_nZoomPercent = ZoomSettingPercent(100);
  sfc->SetSFCView(this);
  if (!CWorkspaceView::OnCreate(doc, flags)) return false;
  if (m_canvas) m_canvas->SetZoom(m_nZoomPercent / 100.0f);
  UpdateScrollSizes();
  m_logic->SetCursorCell(0, 0);
  return true;
}

bool CSFCView::OnClose(bool deleteWindow) {
  // Done before the base class closes the view, while the document can still be reached.
  if (CSFCDoc* doc = GetSFCDoc()) doc->CloseEmbeddedLadders();
  return CWorkspaceView::OnClose(deleteWindow);
}

wxWindow* CSFCView::CreateViewWindow(wxWindow* parent) {
  m_canvas = new CSFCCanvas(parent, this);
  if (m_commands) m_commands->SetParentWindow(m_canvas);
  m_online->AttachCanvas(m_canvas);
  return m_canvas;
}

void CSFCView::OnUpdate(wxView*, wxObject*) { Refresh(); }

void CSFCView::Refresh() {
  // Set ahead of the early return, so that even a refresh that comes too soon makes the next
  // UpdateVisibleElems look the elements up again.
  m_bVisibleElemsStale = true;
  CSFCDoc* doc = GetSFCDoc();
  if (!m_logic || !doc) return;
  // The chart may be another one now (a file read after the view was made).
  m_logic->SetChart(*doc->GetSFCMap());
  UpdateScrollSizes();
  m_logic->SetSelectionRect(m_logic->GetSelectionRect());
  Repaint();
  doc->SetWatchListDirty(true);
}

void CSFCView::UpdateVisibleElems() {
  CSFCDoc* doc = GetSFCDoc();
  if (!doc || !m_logic) return;
  const tagSFCRect area = g_fSFCVisibleArea(GetViewport(), m_logic->GetGrid());
  // The area is in chart units and depends on scroll position, zoom, window size and cell size, so
  // a change in one of these that moves an edge leads to a new lookup, as does the stale flag.
  if (!m_bVisibleElemsStale && area == m_visibleArea) return;
  doc->GetSFCMap()->GetElemInArea(area, m_visibleElems);
  m_visibleArea = area;
  m_bVisibleElemsStale = false;
}

void CSFCView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  if (activate && m_logic) {
    // Picks up a zoom setting that was changed while another view was active.
    ApplyZoomSetting();
    if (CSFCDoc* doc = GetSFCDoc()) {
      // Monitoring may have ended while another window was active.
      const int monitoring = g_fDocumentHost().IsMonitoring() ? 1 : 0;
      if (monitoring != m_nMonitorMode) doc->SetMonitorMode(monitoring);
      // Reads the mode after the possible switch above, so the views are refreshed only if this
      // view is now out of monitoring.
      if (m_nMonitorMode == 0) doc->RefreshViews();
      doc->MarkEmbeddedForUpdate();
    }
    if (m_canvas && m_canvas->IsShownOnScreen()) m_canvas->SetFocus();
    CursorMoved(m_logic->GetCursorRow(), m_logic->GetCursorCol());
  }
  CWorkspaceView::OnActivateView(activate, activeView, deactiveView);
}

void CSFCView::SetMonitorMode(int mode) {
  if (mode == m_nMonitorMode) return;
  m_nMonitorMode = mode;
  g_fSetSFCMonitoringLook(mode == 1);
  // Needed although the switch repaints charts: when it already has the wanted state, for example
  // because another chart turned it on first, it returns without repainting anything.
  Repaint();
}

void CSFCView::GoToPosition(int row, int column, int ladderRow, int ladderColumn) {
  if (!m_logic || row < 0 || column < 0) return;
  m_logic->SetCursorCell(row, column);
  if (m_canvas) m_canvas->SetFocus();
  CSFCDoc* doc = GetSFCDoc();
  // Negative ladder coordinates end the move at the chart cell; ShowCell passes -1 for both to get
  // just that.
  if (!doc || ladderRow < 0 || ladderColumn < 0) return;
  doc->OpenEmbeddedLadderAt(CSFCElemBase::GetItemKeyByCoordinate({row, column}, CSFCElemBase::m_lMaxCols),
                            ladderRow, ladderColumn);
}

void CSFCView::ShowCell(int row, int column) {
  // The frame is activated first, so that the focus GoToPosition sets goes to a canvas in the
  // active frame.
  if (g_fGetChildFrameHost() && GetChildFrame()) g_fGetChildFrameHost()->ActivateChildFrame(GetChildFrame());
  GoToPosition(row, column, -1, -1);
}

void CSFCView::UpdateScrollSizes() {
  // When UpdateGrid returns false the scroll sizes stay as they are.
  if (!m_logic || !m_canvas || !m_logic->UpdateGrid()) return;
  m_canvas->SetScrollSizes(g_fSFCTotalSize(m_logic->GetGrid(), m_nZoomPercent), wxSize(), wxSize());
}

void CSFCView::ApplyZoomSetting() { SetZoomPercent(ZoomSettingPercent(m_nZoomPercent)); }

void CSFCView::SetZoomPercent(int percent) {
  if (!m_logic || percent == m_nZoomPercent) return;
  // Stored before the calls below, because UpdateScrollSizes and GetViewport read it. The
  // selection is then scrolled into view by the new scale.
  m_nZoomPercent = percent;
  if (m_canvas) m_canvas->SetZoom(percent / 100.0f);
  UpdateScrollSizes();
  m_logic->EnsureRectVisible(m_logic->GetSelectionRect());
}

tagSFCViewport CSFCView::GetViewport() const {
  tagSFCViewport view;
  view.zoomPercent = m_nZoomPercent;
  if (m_canvas) {
    view.client = m_canvas->GetClientSize();
    view.scroll = m_canvas->GetScrollPosition();
  }
  return view;
}

void CSFCView::ScrollTo(const wxPoint& scroll) {
  if (!m_canvas) return;
  m_canvas->ScrollToPosition(scroll);
  // Scrolling shows other elements, so the watch list is marked dirty as in Refresh.
  if (CSFCDoc* doc = GetSFCDoc()) doc->SetWatchListDirty(true);
}

void CSFCView::Repaint() {
  // The background isn't erased first, which avoids flicker.
  if (m_canvas) m_canvas->Refresh(false);
}

void CSFCView::RunInsertCommand(int kind) {
  if (m_commands) m_commands->RunInsertCommand(kind);
}

void CSFCView::CursorMoved(int row, int column) {
  // The pane's id is also the id of its format string. Cells count from 0 but are shown from 1, so
  // cell (0, 0) appears as 1 and 1.
  g_fDocumentHost().SetStatusPaneText(kRowColumnPane,
                                      wxString::Format(wxString(CResString(kRowColumnPane)), row + 1, column + 1));
}

wxMenu* CSFCView::BuildContextMenu() const { return g_fBuildEditorContextMenu(kContextMenu, nullptr, false); }

wxString CSFCView::GetTipText(const wxPoint& client) const {
  CSFCDoc* doc = GetSFCDoc();
  if (!doc || !m_logic || doc->IsEncrypted()) return wxString();
  // Clamping comes before the division into cells, so a point outside the grid takes the nearest
  // edge cell instead of an invalid one.
  const tagSFCCoordinate cell = g_fSFCPointToCell(
      m_logic->GetGrid(), g_fSFCClampPointToGrid(m_logic->GetGrid(), g_fSFCClientToChart(GetViewport(), client)));
  const SmartPtr<CSFCElemBase> element =
      doc->GetSFCMap()->Find(CSFCElemBase::GetItemKeyByCoordinate(cell, CSFCElemBase::m_lMaxCols));
  if (!element) return wxString();
  wxString text = element->GetSoftAddr(false, nullptr);
  // Added before the cut, so the mark counts towards the length limit.
  if (element->HasInnerLAD() && !HasProgram(*element)) text += "*";
  return text.Left(kMaxTipLength);
}

// Turns each changed cell into the client rectangle its element paints, then invalidates the
// rectangles g_fSFCRepaintRects makes of them. Cells without an element are skipped.
void CSFCView::RepaintCells(const std::vector<tagSFCCoordinate>& cells) {
  CSFCDoc* doc = GetSFCDoc();
  if (!m_canvas || !m_logic || !doc) return;
  const tagSFCViewport view = GetViewport();
  const wxRect client(view.client);
  std::vector<wxRect> parts;
  parts.reserve(cells.size());
  for (const tagSFCCoordinate& cell : cells) {
    const SmartPtr<CSFCElemBase> element =
        doc->GetSFCMap()->Find(CSFCElemBase::GetItemKeyByCoordinate(cell, CSFCElemBase::m_lMaxCols));
    if (!element) continue;
    // What the element draws, its text included, and no more: the
    // neighbours' texts are the costly part of a paint.
    const wxRect part = g_fSFCChartAreaToClient(
        view, g_fSFCPaintedBounds(*element, m_logic->GetGrid(), view.zoomPercent, &m_canvas->GetTextExtents()));
    // Clipped to the window, and dropped when outside it, so that elements scrolled out of sight
    // don't use up the limit on separately repainted parts.
    if (part.Intersects(client)) parts.push_back(part.Intersect(client));
  }
  for (const wxRect& rect : g_fSFCRepaintRects(parts, kMostRepaintedParts)) m_canvas->RefreshRect(rect, false);
}

void CSFCView::InsertElementOfKind(int kind) {
  if (m_logic) m_logic->InsertElementOfKind(kind);
}

wxPoint CSFCView::ScreenToCanvas(int x, int y) const {
  return m_canvas ? m_canvas->ScreenToClient(wxPoint(x, y)) : wxPoint(-1, -1);
}

void CSFCView::DropElementAt(int screenX, int screenY, int kind) {
  if (!m_logic || !m_canvas) return;
  m_logic->DropElementAt(ScreenToCanvas(screenX, screenY), kind);
}

bool CSFCView::CanDropAt(int screenX, int screenY) {
  if (!m_logic || !m_canvas) return false;
  const bool inside = m_logic->CanDropAt(ScreenToCanvas(screenX, screenY));
  // Carries out pending repaints at once, so that the drop position is shown while the drag is
  // still going on.
  if (inside) m_canvas->Update();
  return inside;
}

void CSFCView::Print() {
  if (CSFCDoc* doc = GetSFCDoc(); doc && m_canvas && m_logic) g_fPrintChart(*doc, m_logic->GetGrid(), m_canvas, false);
}

void CSFCView::PrintPreview() {
  if (CSFCDoc* doc = GetSFCDoc(); doc && m_canvas && m_logic) g_fPrintChart(*doc, m_logic->GetGrid(), m_canvas, true);
}

void CSFCView::OnFindRequest(CWindowMessageEvent& event) {
  CFindReplaceDlg* sheet = g_fDocumentHost().GetFindReplaceDlg();
  CSFCDoc* doc = GetSFCDoc();
  // The search options are read from the dialog's controls, so there is nothing to do without its
  // window.
  if (!m_logic || !doc || !sheet || !sheet->HasWindow()) return;
  const int request = static_cast<int>(event.GetWParam());
  // A monitored or protected chart is searched but never changed.
  if ((request == FIND_REQUEST_REPLACE || request == FIND_REQUEST_REPLACE_ALL) &&
      (doc->IsEditLocked() || doc->IsEncrypted()))
    return;
  tagLDFindOptions options;
  options.find = sheet->GetFindString();  // the row number for a go-to
  options.replace = sheet->GetReplaceString();
  options.down = sheet->SearchDown();
  options.matchCase = sheet->MatchCase();
  options.wholeWord = sheet->MatchWholeWord();
  options.firstSearch = sheet->IsFirstSearch();
  g_fHandleSFCFindRequest(*m_logic, *doc, request, options, g_fDocumentHost().GetMainWindow());
  // The next find continues from here instead of starting over; a go-to is no search and leaves
  // the flag alone.
  if (request != FIND_REQUEST_GOTO_LINE) sheet->SetFirstSearch(false);
}

void CSFCView::OnCommand(wxCommandEvent& event) {
  CSFCDoc* doc = GetSFCDoc();
  switch (event.GetId()) {
    case kPrint:
    case kPrintDirect:
      // For a protected chart the command is still consumed: it returns without Skip, so no other
      // handler gets to print it.
      if (doc && !doc->IsEncrypted()) Print();
      return;
    case kPrintPreview:
      if (doc && !doc->IsEncrypted()) PrintPreview();
      return;
    default:
      // Commands the chart doesn't execute are skipped, which lets wxWidgets offer them to the
      // next handler.
      if (!m_commands || !m_commands->Execute(event.GetId())) event.Skip();
  }
}

void CSFCView::OnUpdateCommand(wxUpdateUIEvent& event) {
  CSFCDoc* doc = GetSFCDoc();
  switch (event.GetId()) {
    case kPrint:
    case kPrintDirect:
    case kPrintPreview:
      event.Enable(doc && !doc->IsEncrypted());
      return;
    default: {
      // Mirrors OnCommand: a handled command is enabled or disabled by its rule, and others are
      // passed on, so that their own handlers decide.
      const tagSFCCommandRule rule =
          m_commands ? g_fSFCCommandRule(event.GetId(), m_commands->GetState(event.GetId() == sfccmd::kPaste))
                     : tagSFCCommandRule();
      if (rule.handled)
        event.Enable(rule.enabled);
      else
        event.Skip();
    }
  }
}
