/*
 * Hosts the instruction tree in a panel and refills it from g_fInstructionTreeContent on each
 * SetType. The constructor sets the image list once, and SetType addresses it by position, so both
 * must follow the order of g_fInstructionGroupIcons. The queryer is asked for anew at every fill
 * instead of being kept, so a changed project shows up at the next SetType.
 */
#include "mainframe/instructions/InstructionBar.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include "app/common/IconBundle.h"
#include "app/common/ResourceImage.h"
#include "mainframe/instructions/InstructionTreeContent.h"

namespace {

constexpr int kTreeBitmap = 316;
constexpr int kImageSize = 16;

wxImage TreeImages() { return g_fLoadResourceImage(kTreeBitmap); }

}  // namespace

CInstructionBar::CInstructionBar(wxWindow* parent, wxWindowID id,
                                 std::function<IInstructionQueryer*()> queryer,
                                 tagInstructionTreeHost host)
    : wxPanel(parent, id), m_queryer(std::move(queryer)) {
  m_tree = new CInstructionTreeCtrl(this, kTreeId, std::move(host));
  // The instruction image, then one drawing per group.
  wxVector<wxBitmapBundle> images;
  const wxImage strip = TreeImages();
  // The strip is a row of 16-pixel cells: cell 0 is the pane's icon, cell 1 (x from 16 to 31) the
  // instruction image. It must be at least 32 wide to hold the second; otherwise a page drawing
  // takes image 0's place in the list.
  images.push_back(strip.IsOk() && strip.GetWidth() >= 2 * kImageSize
                       ? wxBitmapBundle(wxBitmap(strip.GetSubImage(wxRect(kImageSize, 0, kImageSize, kImageSize))))
                       : g_fIconBundle("node-page"));
  for (const char* icon : g_fInstructionGroupIcons()) images.push_back(g_fIconBundle(icon));
  m_tree->SetImages(images);
  // The tree sits one pixel inside a frame drawn in the shadow colour.
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tree, 1, wxEXPAND | wxALL, 1);
  SetSizer(sizer);
  Bind(wxEVT_PAINT, &CInstructionBar::OnPaint, this);
  // An empty handler that does not call Skip() ends the event here, so no parent window opens a
  // menu of its own for it.
  Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

wxBitmap CInstructionBar::GetGroupBitmap() {
  const wxImage strip = TreeImages();
  if (!strip.IsOk()) return wxNullBitmap;
  return wxBitmap(strip.GetSubImage(wxRect(0, 0, kImageSize, kImageSize)));
}

void CInstructionBar::SetType(int type) {
  // The emptied and half-filled tree is never drawn.
  wxWindowUpdateLocker lock(this);
  m_tree->DeleteAllItems();
  m_nType = type;
  // Asked for after the tree was emptied, since DeleteAllItems makes earlier item ids invalid.
  const wxTreeItemId root = m_tree->GetGroupRoot();
  for (const tagInstructionTreeGroup& group :
       g_fInstructionTreeContent(m_queryer ? m_queryer() : nullptr, type)) {
    // Group id 5 of a ladder tree has icon index 5 - 2 + 1 = 4, hence image kFirstGroupImage + 4.
    const int image = CInstructionTreeCtrl::kFirstGroupImage +
                      static_cast<int>(g_fInstructionGroupIconIndex(type, group.nId));
    const wxTreeItemId node = m_tree->AppendItem(root, group.caption, image, image);
    for (const wxString& member : group.members)
      m_tree->AppendItem(node, member, CInstructionTreeCtrl::kInstructionImage,
                         CInstructionTreeCtrl::kInstructionImage);
  }
}

void CInstructionBar::Clear() {
  m_tree->DeleteAllItems();
  // 0 is TREE_TYPE_NONE, so GetType agrees with the empty tree.
  m_nType = 0;
}

void CInstructionBar::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(GetClientRect());
}
