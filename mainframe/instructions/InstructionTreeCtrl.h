// The instruction tree: groups with their instructions. An instruction is
// dragged onto the editor (the document decides where it lands), inserted at
// the editor's cursor by a double-click, or looked up in the help with F1.
#pragma once
#include <wx/treectrl.h>

#include <functional>
#include <memory>

class wxGenericDragImage;

// What the tree asks of the main frame; screen coordinates.
struct tagInstructionTreeHost {
  std::function<bool(const wxString& name, int x, int y)> canDrop;
  std::function<void(const wxString& name, int x, int y)> drop;
  std::function<void(const wxString& name)> insert;
  std::function<void()> focusEditor;
  std::function<void(const wxString& keyword)> showHelp;  // empty: the contents
};

class CInstructionTreeCtrl : public wxTreeCtrl {
 public:
  // Images: the instruction's, then the groups' (g_fInstructionGroupIcons).
  static constexpr int kInstructionImage = 0;
  static constexpr int kFirstGroupImage = 1;

  CInstructionTreeCtrl(wxWindow* parent, wxWindowID id, tagInstructionTreeHost host);
  ~CInstructionTreeCtrl() override;

  // The (hidden) root under which the groups stand; made when missing.
  wxTreeItemId GetGroupRoot();
  bool IsInstructionItem(const wxTreeItemId& item) const;
  // The text the editor receives: an item's name up to the left parenthesis.
  wxString GetItemName(const wxTreeItemId& item) const;

  // What the mouse does, reachable for tests. A drag starts only on an
  // instruction; true when it started.
  bool StartDrag(const wxTreeItemId& item, const wxPoint& screen);
  void DragTo(const wxPoint& screen);
  void FinishDrag(const wxPoint& screen);
  bool IsDragging() const { return m_dragItem.IsOk(); }
  // True while the document refuses the place under the mouse.
  bool IsShowingRefusal() const { return m_refusing; }
  // A double-click on an item: instructions go to the editor's cursor.
  void ActivateItem(const wxTreeItemId& item);
  // F1: help on the selected item (a group by its caption), else the contents.
  void HelpOnSelection();

 private:
  void OnBeginDrag(wxTreeEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnActivated(wxTreeEvent& event);
  void OnKeyDown(wxTreeEvent& event);
  void EndDragImage();
  void FocusEditorLater();

  tagInstructionTreeHost m_host;
  std::unique_ptr<wxGenericDragImage> m_dragImage;
  wxTreeItemId m_dragItem;
  bool m_refusing = false;
};
