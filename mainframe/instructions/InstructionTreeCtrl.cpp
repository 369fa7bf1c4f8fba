/*
 * Turns mouse and key events on the instruction tree into calls on the host's callbacks, which do
 * the dropping, inserting and help. A drag runs from StartDrag through DragTo on mouse moves to
 * FinishDrag on button-up; a lost capture breaks it off instead, and both endings clean up in
 * EndDragImage. A valid m_dragItem marks a drag in progress, and the move and finish steps return
 * at once without one. Callbacks may be left unset: each is tested before it is called.
 */
#include "mainframe/instructions/InstructionTreeCtrl.h"

#include <wx/generic/dragimgg.h>

#include "mainframe/instructions/InstructionTreeContent.h"

CInstructionTreeCtrl::CInstructionTreeCtrl(wxWindow* parent, wxWindowID id,
                                           tagInstructionTreeHost host)
    : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE |
                     wxBORDER_NONE),
      m_host(std::move(host)) {
  Bind(wxEVT_TREE_BEGIN_DRAG, &CInstructionTreeCtrl::OnBeginDrag, this);
  Bind(wxEVT_MOTION, &CInstructionTreeCtrl::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CInstructionTreeCtrl::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CInstructionTreeCtrl::OnCaptureLost, this);
  Bind(wxEVT_TREE_ITEM_ACTIVATED, &CInstructionTreeCtrl::OnActivated, this);
  Bind(wxEVT_TREE_KEY_DOWN, &CInstructionTreeCtrl::OnKeyDown, this);
}

CInstructionTreeCtrl::~CInstructionTreeCtrl() {
  if (HasCapture()) ReleaseMouse();
}

wxTreeItemId CInstructionTreeCtrl::GetGroupRoot() {
  wxTreeItemId root = GetRootItem();
  return root.IsOk() ? root : AddRoot(wxString());
}

bool CInstructionTreeCtrl::IsInstructionItem(const wxTreeItemId& item) const {
  if (!item.IsOk()) return false;
  // Depth decides: a group's parent is the root, so an item further down counts as an instruction,
  // while the root itself has no parent.
  const wxTreeItemId parent = GetItemParent(item);
  return parent.IsOk() && parent != GetRootItem();
}

wxString CInstructionTreeCtrl::GetItemName(const wxTreeItemId& item) const {
  return g_fInstructionItemName(GetItemText(item));
}

bool CInstructionTreeCtrl::StartDrag(const wxTreeItemId& item, const wxPoint& screen) {
  if (!IsInstructionItem(item) || IsDragging()) return false;
  SetItemDropHighlight(item);
  m_dragImage = std::make_unique<wxGenericDragImage>(*this, const_cast<wxTreeItemId&>(item));
  if (!m_dragImage->BeginDrag(wxPoint(8, 8), this, true)) {
    m_dragImage.reset();
    SetItemDropHighlight(item, false);
    return false;
  }
  m_dragItem = item;
  m_refusing = false;
  m_dragImage->Move(ScreenToClient(screen));
  m_dragImage->Show();
  // The capture keeps motion and button-up events coming while the pointer is over the editor; a
  // second capture on top would need its own release.
  if (!HasCapture()) CaptureMouse();
  return true;
}

void CInstructionTreeCtrl::DragTo(const wxPoint& screen) {
  if (!IsDragging()) return;
  m_dragImage->Hide();
  const bool allowed = m_host.canDrop && m_host.canDrop(GetItemName(m_dragItem), screen.x, screen.y);
  // The two flags have opposite senses, so equal values mean the answer changed: allowed false
  // with m_refusing false turns the refusal on and shows the no-entry cursor. An unset canDrop
  // refuses.
  if (allowed == m_refusing) {
    m_refusing = !allowed;
    SetCursor(m_refusing ? wxCursor(wxCURSOR_NO_ENTRY) : wxNullCursor);
  }
  m_dragImage->Move(ScreenToClient(screen));
  m_dragImage->Show();
}

void CInstructionTreeCtrl::FinishDrag(const wxPoint& screen) {
  if (!IsDragging()) return;
  // Read before EndDragImage clears m_dragItem. The host's drop then runs with the image gone and
  // the mouse released, and also when the last place was refused.
  const wxString name = GetItemName(m_dragItem);
  EndDragImage();
  // The document decides whether and where the instruction lands.
  if (m_host.drop) m_host.drop(name, screen.x, screen.y);
  FocusEditorLater();
}

void CInstructionTreeCtrl::FocusEditorLater() {
  // After the toolkit has finished with the click, which would take the
  // focus back to the tree: typing goes on in the editor.
  if (m_host.focusEditor) CallAfter([this] { m_host.focusEditor(); });
}

void CInstructionTreeCtrl::EndDragImage() {
  const wxTreeItemId item = m_dragItem;
  // Cleared first, so an event raised during the cleanup no longer finds a drag; the copy is still
  // needed to remove the highlight.
  m_dragItem = wxTreeItemId();
  if (m_dragImage) {
    m_dragImage->Hide();
    m_dragImage->EndDrag();
    m_dragImage.reset();
  }
  if (HasCapture()) ReleaseMouse();
  if (item.IsOk()) SetItemDropHighlight(item, false);
  if (m_refusing) SetCursor(wxNullCursor);
  m_refusing = false;
  Refresh();
}

void CInstructionTreeCtrl::ActivateItem(const wxTreeItemId& item) {
  if (!IsInstructionItem(item)) {
    if (item.IsOk()) Toggle(item);
    return;
  }
  if (m_host.insert) m_host.insert(GetItemName(item));
  FocusEditorLater();
}

void CInstructionTreeCtrl::HelpOnSelection() {
  if (!m_host.showHelp) return;
  const wxTreeItemId item = GetSelection();
  if (!item.IsOk() || item == GetRootItem()) {
    m_host.showHelp(wxString());
    return;
  }
  const wxString text = IsInstructionItem(item) ? GetItemName(item) : GetItemText(item);
  // An empty keyword asks the host for the contents, so an item without text opens nothing.
  if (!text.empty()) m_host.showHelp(text);
}

void CInstructionTreeCtrl::OnBeginDrag(wxTreeEvent& event) {
  StartDrag(event.GetItem(), ClientToScreen(event.GetPoint()));
}

void CInstructionTreeCtrl::OnMotion(wxMouseEvent& event) {
  if (IsDragging()) DragTo(ClientToScreen(event.GetPosition()));
  event.Skip();
}

void CInstructionTreeCtrl::OnLeftUp(wxMouseEvent& event) {
  // Skip just marks the event: the tree's own click handling follows after this handler returns,
  // which is why FinishDrag puts the focus change off.
  event.Skip();
  if (IsDragging()) FinishDrag(ClientToScreen(event.GetPosition()));
}

void CInstructionTreeCtrl::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // Another window took the mouse: the drag ends without a drop.
  EndDragImage();
}

void CInstructionTreeCtrl::OnActivated(wxTreeEvent& event) { ActivateItem(event.GetItem()); }

void CInstructionTreeCtrl::OnKeyDown(wxTreeEvent& event) {
  if (event.GetKeyCode() == WXK_F1)
    HelpOnSelection();
  else
    event.Skip();
}
