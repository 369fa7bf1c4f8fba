// The instruction pane: the instruction set of the controller model for the
// language of the active editor, as a tree of groups and instructions. It has
// no toolbar and no context menu; the main frame tells it what to show.
#pragma once
#include <wx/panel.h>

#include <functional>

#include "mainframe/instructions/InstructionTreeCtrl.h"

class IInstructionQueryer;

class CInstructionBar : public wxPanel {
 public:
  static constexpr int kTreeId = 1;

  // `queryer` answers the model's instruction queryer (null without a project).
  CInstructionBar(wxWindow* parent, wxWindowID id, std::function<IInstructionQueryer*()> queryer,
                  tagInstructionTreeHost host);

  // Shows the groups of a tree type (EnumInstructionTreeType); other values
  // leave the tree empty.
  void SetType(int type);
  int GetType() const { return m_nType; }
  void Clear();
  CInstructionTreeCtrl* GetTree() const { return m_tree; }
  // Image 0 of the tree, the pane's icon.
  static wxBitmap GetGroupBitmap();

 private:
  void OnPaint(wxPaintEvent& event);

  CInstructionTreeCtrl* m_tree;
  std::function<IInstructionQueryer*()> m_queryer;
  int m_nType = 0;
};
