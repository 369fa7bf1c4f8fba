/*
 * Connects the document/view framework to the ladder: the canvas shows and scrolls it, the logic
 * object keeps cursor, selection and editing state, and the view routes commands, messages, drops
 * and find requests between them. It also converts between document units and client pixels, using
 * the zoom. Grid sizes and the left margin sit in statics shared by all ladders, so measuring
 * comes before scroll sizes, and those before repainting. Many methods test for the logic and the
 * canvas because neither exists until OnCreate has run.
 */
#include "editors/ld/view/LDView.h"

#include <wx/dcclient.h>

#include <algorithm>

#include "app/childframe/ChildFrame.h"
#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/find/FindReplaceDlg.h"
#include "app/find/FindRequestRules.h"
#include "app/services/EditorContextMenu.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/LDLadderOwner.h"
#include "editors/ld/view/LDCanvas.h"
#include "editors/ld/view/LDCommandIds.h"
#include "editors/ld/view/LDPainter.h"
#include "editors/ld/view/LDPrintout.h"
#include "editors/ld/entry/LDEntryDialogs.h"
#include "editors/ld/view/LDViewSearch.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
constexpr int IDS_ROW_COL = 59139;
constexpr int IDR_LD_CONTEXT_MENU = 209;
constexpr int IDR_LD_ONLINE_MENU = 224;

long ReadLong(const char* key, long fallback) {
  long value = fallback;
  CResourceCenter::m_pSimpleDatas->Read(key, &value);
  return value;
}
}  // namespace

CLDView::CLDView() {
  // Bound without an id, so every menu command arrives here; OnCommand passes on those that the
  // command rules do not handle.
  Bind(wxEVT_MENU, &CLDView::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &CLDView::OnUpdateCommand, this);
  Bind(EVT_WINDOW_MESSAGE, &CLDView::OnWindowMessage, this, WM_COMPILE_FINISHED);
  Bind(EVT_WINDOW_MESSAGE, &CLDView::OnWindowMessage, this, WM_LD_RESET_MARGIN);
  Bind(EVT_WINDOW_MESSAGE, &CLDView::OnFindRequest, this, WM_FIND_REQUEST);
}

CLDView::~CLDView() {
  // The entry goes first, while the canvas its closed handler uses is still there. The canvas is
  // then detached from the view, and the document's pointer is cleared only if it still names this
  // view.
  CloseEntry();
  if (m_canvas) m_canvas->Detach();
  if (CLDDoc* doc = GetLDDoc(); doc && doc->GetLDView() == this) doc->SetLDView(nullptr);
}

CLDDoc* CLDView::GetLDDoc() const { return dynamic_cast<CLDDoc*>(GetDocument()); }

bool CLDView::OnCreate(wxDocument* doc, long flags) {
  auto* ld = dynamic_cast<CLDDoc*>(doc);
  if (!ld) return false;
  // The logic and the document's link to this view are in place before the base class's OnCreate,
  // so whatever that call sets off already finds them. The zoom waits until after it, when the
  // canvas can exist.
  m_logic = std::make_unique<CLDViewLogic>(*ld, *this);
  m_logic->SetMonitoring(g_fDocumentHost().IsMonitoring() ? 1 : 0);
  ld->SetLDView(this);
  if (!CWorkspaceView::OnCreate(doc, flags)) return false;
  m_nZoomPercent = static_cast<int>(ReadLong("nZoomScale", 100));
  if (m_nZoomPercent <= 0) m_nZoomPercent = 100;
  if (m_canvas) m_canvas->SetZoom(m_nZoomPercent / 100.0f);
  int showSymbol = 0;
  CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
  ld->SetAddressingWay(showSymbol);
  return true;
}

wxWindow* CLDView::CreateViewWindow(wxWindow* parent) {
  m_canvas = new CLDCanvas(parent, this);
  return m_canvas;
}

void CLDView::OnUpdate(wxView*, wxObject*) {
  // The file is read after the view was made: measure again.
  UpdateLeftMargin();
  Remeasure();
}

void CLDView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  if (activate && m_logic) {
    CloseEntry();
    // The zoom setting is shared, so it may have changed while another view was active; the
    // current zoom stands in when none is stored.
    SetZoomPercent(static_cast<int>(ReadLong("nZoomScale", m_nZoomPercent)));
    if (CLDDoc* doc = GetLDDoc()) {
      doc->SetWatchListDirty(true);
      doc->InvalidateElements(1);
      // The static margin holds one document's value at a time, so the view coming forward puts
      // its own back. A document not measured yet has 0 and leaves it alone.
      if (doc->GetLeftMargin() > 0) CLDElement::m_nLeftMargin = doc->GetLeftMargin();
      if (doc->GetDocKind() != LDDOC_STANDALONE) doc->SyncLocalVariables();
    }
    m_shownPosition.clear();  // another window may have written the pane
    ShowCursorPosition();
    // Keys go to the ladder as soon as its page comes forward.
    if (m_canvas && m_canvas->IsShownOnScreen()) m_canvas->SetFocus();
  }
  CWorkspaceView::OnActivateView(activate, activeView, deactiveView);
}

void CLDView::GoToPosition(int row, int column, int, int) {
  SetCursorCell(row, column, true);
  if (m_canvas) m_canvas->SetFocus();
}

void CLDView::EnsureGridMetrics() {
  // A width of 0 means that no view has measured the shared grid yet.
  if (CLDElement::m_nGridWidth == 0) MeasureGrid();
}

void CLDView::MeasureGrid() {
  if (!m_canvas) return;
  wxClientDC dc(m_canvas);
  g_fCalcLDGridMetrics(dc, g_fDocumentHost().GetGDIItems());
}

void CLDView::UpdateLeftMargin() {
  CLDDoc* doc = GetLDDoc();
  if (!doc || !m_canvas || !doc->GetNetworks()) return;
  wxClientDC dc(m_canvas);
  dc.SetFont(g_fLDPaintStyle(g_fDocumentHost().GetGDIItems()).font);
  // The highest network number sets the width for all labels: 12 networks measure "N12", plus 3
  // units of space. Elements are invalidated only when SetLeftMargin answers true.
  const wxString label = wxString::Format("N%d", static_cast<int>(doc->GetNetworks()->size()));
  if (doc->SetLeftMargin(dc.GetTextExtent(label).x + 3)) doc->InvalidateElements(1);
}

void CLDView::UpdateScrollSizes() {
  CLDDoc* doc = GetLDDoc();
  if (!m_canvas || !doc || !doc->GetModel()) return;
  tagLDGrid grid = g_fCurrentLDGrid();
  // The document's own margin replaces the shared one, which may belong to another ladder.
  grid.nMargin = doc->GetLeftMargin();
  const tagLDScrollSizes s =
      g_fLDScrollSizes(grid, doc->GetModel()->GetLastRow(), m_nZoomPercent, m_canvas->GetClientSize());
  m_canvas->SetScrollSizes(s.total, s.page, s.line);
}

wxRect CLDView::GetVisibleDocRect() const {
  if (!m_canvas) return wxRect();
  const wxSize client = m_canvas->GetClientSize();
  const wxPoint origin = m_canvas->ClientToDoc(wxPoint(0, 0));
  const double z = m_nZoomPercent / 100.0;
  // The client size is divided by the zoom: at 200 percent a client 800 pixels wide shows 400
  // document units.
  return wxRect(origin.x, origin.y, static_cast<int>(client.x / z), static_cast<int>(client.y / z));
}

void CLDView::EnsureRectVisible(const wxRect& r) {
  if (!m_canvas) return;
  const wxRect v = GetVisibleDocRect();
  const double z = m_nZoomPercent / 100.0;
  wxPoint scroll = m_canvas->GetScrollPosition();
  const wxPoint before = scroll;
  const int margin = GetLDDoc() ? GetLDDoc()->GetLeftMargin() : 0;
  // A rectangle that is too wide or starts left of the view is aligned at its left edge, with the
  // margin kept in sight. Otherwise the view moves only by what sticks out: at zoom 150, a right
  // edge at 500 against a visible 439 gives 62 units, or 93 pixels.
  if (v.width < r.width || r.x < v.x) scroll.x = static_cast<int>((r.x - margin) * z);
  else if (v.GetRight() < r.GetRight()) scroll.x += static_cast<int>((r.GetRight() - v.GetRight() + 1) * z);
  if (v.height < r.height || r.y < v.y) scroll.y = static_cast<int>(r.y * z);
  else if (v.GetBottom() < r.GetBottom())
    scroll.y += static_cast<int>((r.GetBottom() - v.GetBottom() + 1) * z);
  // Without movement the watch list is not marked dirty, so moving the cursor within the view
  // costs nothing here.
  if (scroll == before) return;
  m_canvas->ScrollToPosition(scroll);
  if (CLDDoc* doc = GetLDDoc()) doc->SetWatchListDirty(true);
}

void CLDView::ShowCursorPosition() {
  if (!m_logic) return;
  // Setting a pane's text redraws the status bar at once: only on a change.
  const wxString text =
      wxString::Format(CResString(IDS_ROW_COL), m_logic->GetCursorRow() + 1, m_logic->GetCursorCol() + 1);
  if (text == m_shownPosition) return;
  m_shownPosition = text;
  g_fDocumentHost().SetStatusPaneText(ldcmd::kStatusPane, text);
}

void CLDView::OnCompileFinished() {
  CLDDoc* doc = GetLDDoc();
  if (!doc || doc->GetDocKind() != LDDOC_STANDALONE) return;
  RefreshLocalVariablePane();
  // The margin comes first because the scroll sizes include it.
  UpdateLeftMargin();
  UpdateScrollSizes();
  m_logic->SelectCursorCell();
  Repaint();
}

void CLDView::RefreshLocalVariablePane() {
  // The child frame has no local variable pane to refill yet.
}

void CLDView::OnResetMargin() {
  if (CLDDoc* doc = GetLDDoc()) CLDElement::m_nLeftMargin = doc->GetLeftMargin();
}

void CLDView::OnWindowMessage(CWindowMessageEvent& event) {
  // Only two messages are bound to this handler, so anything but the compile message is the margin
  // reset.
  if (event.GetMessage() == WM_COMPILE_FINISHED) OnCompileFinished();
  else OnResetMargin();
}

void CLDView::OnFindRequest(CWindowMessageEvent& event) {
  CFindReplaceDlg* sheet = g_fDocumentHost().GetFindReplaceDlg();
  CLDDoc* doc = GetLDDoc();
  if (!m_logic || !doc || !sheet || !sheet->HasWindow()) return;
  const int request = static_cast<int>(event.GetWParam());
  // A locked program (monitored, encrypted) is searched but never changed.
  if ((request == FIND_REQUEST_REPLACE || request == FIND_REQUEST_REPLACE_ALL) && doc->IsEditLocked())
    return;
  tagLDFindOptions options;
  options.find = sheet->GetFindString();  // the line number for a go-to
  options.replace = sheet->GetReplaceString();
  options.down = sheet->SearchDown();
  options.matchCase = sheet->MatchCase();
  options.wholeWord = sheet->MatchWholeWord();
  options.firstSearch = sheet->IsFirstSearch();
  g_fHandleLDFindRequest(*m_logic, *doc, request, options, g_fDocumentHost().GetMainWindow());
  // Cleared after the request has used the flag, so the next search counts as a continuation.
  // Going to a line is no search and leaves it alone.
  if (request != FIND_REQUEST_GOTO_LINE) sheet->SetFirstSearch(false);
}

int CLDView::GetContextMenuId() const {
  return m_logic && m_logic->GetMonitoring() == 1 ? IDR_LD_ONLINE_MENU : IDR_LD_CONTEXT_MENU;
}

wxMenu* CLDView::BuildContextMenu() const {
  if (GetContextMenuId() != IDR_LD_ONLINE_MENU) return g_fBuildEditorContextMenu(IDR_LD_CONTEXT_MENU, nullptr, false);
  // The online menu is chosen only when m_logic exists, so it can be used here without a test.
  return g_fBuildEditorContextMenu(IDR_LD_ONLINE_MENU, g_fDocumentHost().GetServices(),
                                   m_logic->HasVariableOperand());
}

void CLDView::GetCursorCell(int& row, int& column) const {
  row = m_logic ? m_logic->GetCursorRow() : 0;
  column = m_logic ? m_logic->GetCursorCol() : 0;
}

void CLDView::SetCursorCell(int row, int column, bool refresh) {
  if (m_logic) m_logic->SetCursorCell(row, column, refresh);
}

void CLDView::AdvanceCursor(int, bool) {
  if (m_logic) m_logic->AdvanceCursor(false);
}

void CLDView::Remeasure() {
  // Keep this order: the scroll sizes are computed from the grid measured here, and painting needs
  // both.
  MeasureGrid();
  UpdateScrollSizes();
  Repaint();
}

void CLDView::Repaint() {
  if (m_canvas) m_canvas->Refresh(false);
}

void CLDView::SetZoomPercent(int percent) {
  if (percent <= 0 || percent == m_nZoomPercent) return;
  // Stored before UpdateScrollSizes, which reads it. The selection is brought back into view last,
  // once the canvas has the new zoom.
  m_nZoomPercent = percent;
  UpdateScrollSizes();
  if (m_canvas) m_canvas->SetZoom(percent / 100.0f);
  Repaint();
  if (m_logic) EnsureRectVisible(m_logic->GetSelection());
}

void CLDView::SetMonitoring(int mode) {
  if (m_logic) m_logic->SetMonitoring(mode);
  Repaint();
}

void CLDView::InsertInstructionText(const wxString& name) {
  if (m_logic) m_logic->InsertInstructionByName(name, nullptr, true);
}

bool CLDView::ScreenToDoc(int x, int y, wxPoint& point) const {
  if (!m_canvas) return false;
  const wxPoint client = m_canvas->ScreenToClient(wxPoint(x, y));
  // A point outside the client area is refused, so a drop there inserts nothing and
  // CanDropInstruction answers false.
  if (!wxRect(m_canvas->GetClientSize()).Contains(client)) return false;
  point = m_canvas->ClientToDoc(client);
  return true;
}

void CLDView::DropInstruction(const wxString& name, int x, int y) {
  wxPoint point;
  // The drop point is passed in document units; InsertInstructionText passes a null point instead.
  if (m_logic && ScreenToDoc(x, y, point)) m_logic->InsertInstructionByName(name, &point, false);
}

bool CLDView::CanDropInstruction(const wxString& name, int x, int y) {
  wxPoint point;
  return m_logic && ScreenToDoc(x, y, point) && m_logic->CanDropInstructionAt(name, point);
}

void CLDView::Print() {
  if (CLDDoc* doc = GetLDDoc(); doc && m_canvas) g_fPrintLadder(*doc, m_canvas, false);
}

void CLDView::PrintPreview() {
  if (CLDDoc* doc = GetLDDoc(); doc && m_canvas) g_fPrintLadder(*doc, m_canvas, true);
}

void CLDView::SelectionChanged(bool scroll) {
  if (!m_canvas) return;
  m_canvas->Refresh(false);
  if (scroll && m_logic) EnsureRectVisible(m_logic->GetSelection());
}

void CLDView::OpenEntry(EnumLDEntryMode mode, const wxString& text, int kind) {
  CLDDoc* doc = GetLDDoc();
  if (!m_canvas || !doc || IsEntryOpen()) return;
  // Block comments are edited in a dialog of their own and return before the entry box is made; a
  // cancelled dialog changes nothing.
  if (mode == LDENTRY_BLOCK_COMMENT || mode == LDENTRY_EDIT_BLOCK_COMMENT) {
    wxString comment = text;
    if (g_fRunBlockCommentDialog(&comment, m_canvas)) m_logic->AcceptEntry(mode, kind, comment);
    return;
  }
  if (!m_entry) {
    m_entry = new CLDManualInputDlg(m_canvas, doc);
    m_entry->SetClosedHandler([this] {
      // A closed box goes: a hidden window among the canvas's children is
      // moved at every scroll, which the toolkit refuses with a critical.
      // Not from inside the box's own handlers: once they are done.
      if (CLDManualInputDlg* closed = m_entry) {
        m_entry = nullptr;
        // A weak reference, because CloseEntry may destroy the box before the deferred call runs;
        // the call then finds null and does nothing.
        wxWeakRef<CLDManualInputDlg> later(closed);
        if (m_canvas) m_canvas->CallAfter([later] {
          if (later) later->Destroy();
        });
      }
      if (m_canvas) m_canvas->SetFocus();
    });
  }
  // The box stands next to the cursor cell: the cell comes into view first.
  EnsureRectVisible(m_logic->GetSelection());
  const tagLDGrid grid = g_fCurrentLDGrid();
  const wxPoint corner = m_canvas->DocToClient(wxPoint(grid.nMargin + m_logic->GetCursorCol() * grid.nWidth,
                                                       (m_logic->GetCursorRow() + 1) * grid.nHeight));
  const wxSize size(std::max(200, grid.nWidth * 3), m_entry->GetBestSize().y);
  const wxSize client = m_canvas->GetClientSize();
  wxPoint at(corner.x, corner.y + 1);
  // `corner` is the cell's bottom left, so going above also clears the cell's height. With client
  // height 600, corner 580, cell 40 and box 30 at zoom 100, the box would end at 611; it moves to
  // 508 and ends 2 pixels above the cell.
  if (at.y + size.y > client.y) at.y = corner.y - 2 - grid.nHeight * m_nZoomPercent / 100 - size.y;
  // The outer maximum wins when the box is larger than the client area, so its top left corner
  // stays visible.
  at.x = std::max(0, std::min(at.x, client.x - size.x));
  at.y = std::max(0, std::min(at.y, client.y - size.y));
  m_entry->Open(mode == LDENTRY_REPLACE ? CLDManualInputDlg::MODE_MODIFY : CLDManualInputDlg::MODE_INSERT,
                kind, wxRect(at, size), text);
}

void CLDView::CloseEntry() {
  // Not called from the box's own handlers: it goes at once.
  CLDManualInputDlg* entry = m_entry;
  if (!entry) return;
  // Closing runs the closed handler, which sets m_entry to null; the local copy keeps the pointer
  // for the Destroy below.
  if (entry->IsOpen()) entry->Close();
  entry->Destroy();
}

void CLDView::OnCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  if (!m_logic) {
    event.Skip();
    return;
  }
  const tagLDCommandRule rule = g_fLDCommandRule(id, m_logic->GetCommandState(id));
  if (!rule.handled) {
    event.Skip();
    return;
  }
  // A known but disabled command is swallowed: it is neither run nor passed on to other handlers.
  if (!rule.enabled) return;
  switch (id) {
    case ldcmd::kPrint:
    case ldcmd::kPrintDirect:
      Print();
      return;
    case ldcmd::kPrintPreview:
      PrintPreview();
      return;
    case ldcmd::kPrintSetup:
      g_fRunPageSetup(m_canvas);
      return;
    case ldcmd::kPositionSFCElement:
      // Only a ladder with an owner has something to locate; for others the command ends here
      // without effect.
      if (CLDDoc* doc = GetLDDoc(); doc && doc->GetOwner()) doc->GetOwner()->LocateOwnerElement(doc);
      return;
    case ldcmd::kStatusPane:
      event.Skip();
      return;
    default:
      m_logic->RunCommand(id);
  }
}

void CLDView::OnUpdateCommand(wxUpdateUIEvent& event) {
  if (!m_logic) {
    event.Skip();
    return;
  }
  const tagLDCommandRule rule = g_fLDCommandRule(event.GetId(), m_logic->GetCommandState(event.GetId()));
  // The status pane's id is left to other handlers, as in OnCommand, so its text is not touched by
  // the enable state here.
  if (!rule.handled || event.GetId() == ldcmd::kStatusPane) {
    event.Skip();
    return;
  }
  event.Enable(rule.enabled);
  // A negative check means that the command has no check state; 0 clears the mark and 1 sets it.
  // Items that cannot show a mark are left alone.
  if (rule.check >= 0 && event.IsCheckable()) event.Check(rule.check == 1);
}
