#include "mainframe/instructions/InstructionBar.h"

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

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
  const wxImage strip = TreeImages();
  if (strip.IsOk()) {
    auto* images = new wxImageList(kImageSize, kImageSize, true, 3);
    for (int i = 0; i * kImageSize < strip.GetWidth(); ++i)
      images->Add(wxBitmap(strip.GetSubImage(wxRect(i * kImageSize, 0, kImageSize, kImageSize))));
    m_tree->AssignImageList(images);
  }
  // The tree sits one pixel inside a frame drawn in the shadow colour.
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_tree, 1, wxEXPAND | wxALL, 1);
  SetSizer(sizer);
  Bind(wxEVT_PAINT, &CInstructionBar::OnPaint, this);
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
  const wxTreeItemId root = m_tree->GetGroupRoot();
  for (const tagInstructionTreeGroup& group :
       g_fInstructionTreeContent(m_queryer ? m_queryer() : nullptr, type)) {
    const wxTreeItemId node = m_tree->AppendItem(root, group.caption,
                                                 CInstructionTreeCtrl::kGroupImage,
                                                 CInstructionTreeCtrl::kGroupImage);
    for (const wxString& member : group.members)
      m_tree->AppendItem(node, member, CInstructionTreeCtrl::kInstructionImage,
                         CInstructionTreeCtrl::kInstructionImage);
  }
}

void CInstructionBar::Clear() {
  m_tree->DeleteAllItems();
  m_nType = 0;
}

void CInstructionBar::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(GetClientRect());
}
