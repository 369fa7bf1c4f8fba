/*
 * Tests the ladder editor in its real window: a new project is created on disk, its main program
 * is opened in a frame, and events are sent straight to the canvas, the view or the frame. What is
 * drawn is checked by rendering into a bitmap and asking whether given rectangles stay white, on
 * screen, in print and in preview. Dialogs are answered by handlers queued before the action that
 * opens them. Two base class tests need no project and scroll a plain view by wheel and by
 * position.
 */
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>

#include "app/childframe/ChildFrame.h"
#include "app/common/ResString.h"
#include "app/testing/WindowScreenshot.h"
#include "app/language/ResMenuList.h"
#include "app/output/OutputBar.h"
#include "tables/ElemMonPane.h"
#include "tables/ElemValueDlg.h"
#include "resources/ResourceModule.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/view/BigScrollView.h"
#include "editors/ld/view/LDCanvas.h"
#include "editors/ld/view/LDPainter.h"
#include "editors/ld/view/LDPrintout.h"
#include "editors/ld/entry/AutoSuggestPopup.h"
#include "editors/ld/entry/LDBlockCommDlg.h"
#include "editors/ld/entry/LDManualInputDlg.h"
#include "editors/ld/entry/LDSimpleWizardDlg.h"
#include "mainframe/instructions/InstructionBar.h"
#include "mainframe/instructions/InstructionTreeCtrl.h"
#include "editors/ld/view/LDView.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "mainframe/tests/LadderTestSupport.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {
// A ladder window of the main program in a real project.
class LDWindowTest : public ProjectWorkspace {
 protected:
  // A failed ASSERT here skips the test body but not TearDown, so the pointers may still be null
  // there. The casts also yield null when the opened document or its view is of another kind,
  // which the ASSERTs catch.
  void SetUp() override {
    ProjectWorkspace::SetUp();
    NewProject("Ladder");
    frame_->SetSize(1024, 720);
    frame_->Show();
    doc_ = dynamic_cast<CLDDoc*>(app_.OpenProjectFile(1));
    ASSERT_NE(doc_, nullptr);
    view_ = dynamic_cast<CLDView*>(doc_->GetLDView());
    ASSERT_NE(view_, nullptr);
    canvas_ = view_->GetCanvas();
    ASSERT_NE(canvas_, nullptr);
    Settle();
  }
  // A test that closes the document itself must set doc_ to null, or this would touch a document
  // that is gone.
  void TearDown() override {
    // Left as saved, so that closing asks nothing.
    if (doc_) doc_->MarkSaved();
    ProjectWorkspace::TearDown();
  }
  void Settle() { SettleWindows(); }
  // The ASSERT leaves just this helper: the failure is recorded, but the calling test goes on with
  // its next line.
  void Place(const wxString& line, int row, int column) {
    ASSERT_TRUE(PlaceLadderLine(app_, *doc_, line, row, column));
  }
  // The event is handed to the canvas directly and handled before the call returns, so no keyboard
  // focus is needed and the result can be checked at once.
  void Key(int code, bool ctrl = false) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetControlDown(ctrl);
    event.SetEventObject(canvas_);
    canvas_->ProcessWindowEvent(event);
  }
  std::pair<int, int> Cursor() const {
    return {view_->GetLogic()->GetCursorRow(), view_->GetLogic()->GetCursorCol()};
  }
  // The canvas drawn off-screen, zoomed as on screen.
  wxImage Render(const wxSize& size) {
    // A new bitmap has undefined contents, so it is cleared to white, the colour that Blank looks
    // for. The inner scope ends the memory DC and thereby releases the bitmap before it is
    // converted.
    wxBitmap bitmap(size);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      canvas_->ApplyZoom(dc);  // as the paint does
      canvas_->OnDraw(dc);
    }
    return bitmap.ConvertToImage();
  }
  // True if the pixels examined are pure white; the first other pixel ends the scan. The rectangle
  // must lie inside the image.
  static bool Blank(const wxImage& image, const wxRect& rect) {
    for (int y = rect.y; y < rect.GetBottom(); ++y)
      for (int x = rect.x; x < rect.GetRight(); ++x)
        if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255)
          return false;
    return true;
  }

  CLDDoc* doc_ = nullptr;
  CLDView* view_ = nullptr;
  CLDCanvas* canvas_ = nullptr;
};

// A scroll view with fixed sizes for the base class's own wheel rule.
class PlainScrollView : public CBigScrollView {
 public:
  using CBigScrollView::CBigScrollView;
  void OnDraw(wxDC&) override {}
};
}  // namespace

TEST_F(LDWindowTest, TheFrameShowsTheLadderMenuOverALadderWindow) {
  EXPECT_EQ(frame_->GetShownMenuId(), 130);
  EXPECT_NE(frame_->GetMenuBar()->FindItem(32931), nullptr);  // Normally Open Contact
  manager_->CloseDocuments(true);
  // The document was closed with the others, so the pointer is dropped to keep TearDown away from
  // it.
  doc_ = nullptr;
  Settle();
  EXPECT_EQ(frame_->GetShownMenuId(), 128);
  EXPECT_EQ(frame_->GetMenuBar()->FindItem(32931), nullptr);
}

TEST_F(LDWindowTest, AJumpFromTheOutputWindowPutsTheCursorOnTheCell) {
  frame_->GoToPositionInActiveView(7, 4, 0, 0);
  EXPECT_EQ(Cursor(), std::make_pair(7, 4));
  EXPECT_EQ(app_.GetProjectFrame() != nullptr, true);
}

TEST_F(LDWindowTest, KeysReachTheCursorThroughTheWindow) {
  Place("LD X0", 0, 0);
  Place("MOV D0 D1", 0, 1);
  doc_->SetCursorCell(0, 1, true);
  Key(WXK_RIGHT);
  // The box stands in columns 1 to 3, so the right arrow jumps from its first cell to column 4.
  EXPECT_EQ(Cursor(), std::make_pair(0, 4));
  Key(WXK_END, true);
  EXPECT_EQ(Cursor(), std::make_pair(doc_->GetModel()->GetLastRow(), 31));
  Key(WXK_HOME, true);
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));
}

TEST_F(LDWindowTest, TheWheelMovesTheLadderOneLineANotch) {
  // A small client area makes the ladder higher than the window, so that there is something to
  // scroll. The scroll sizes have to be worked out again after the change.
  canvas_->SetClientSize(600, 200);
  view_->UpdateScrollSizes();
  ASSERT_GT(canvas_->GetLineSize().y, 0);
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = -120;
  wheel.m_wheelDelta = 120;
  wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
  canvas_->ProcessWindowEvent(wheel);
  // A rotation of -120 with a delta of 120 is one notch towards the user and scrolls down. The
  // ladder moves by one line, where the base class moves by three, as the next test shows.
  EXPECT_EQ(canvas_->GetScrollPosition().y, canvas_->GetLineSize().y);
}

TEST(BigScrollViewWheel, ThreeLinesANotchButNothingInASplitterOrWithCtrl) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "scroll");
  auto* view = new PlainScrollView(frame);
  frame->SetClientSize(300, 300);
  frame->Show();
  view->SetSize(0, 0, 200, 100);
  // Content 5000 high, a page of 50 and a line of 20. Three lines are 60, more than a page, so a
  // notch moves by 50.
  view->SetScrollSizes(wxSize(200, 5000), wxSize(0, 50), wxSize(0, 20));
  EXPECT_TRUE(view->HandleWheel(-120, false, false));
  EXPECT_EQ(view->GetScrollPosition().y, 50);  // 60 capped at a page
  view->HandleWheel(120, false, false);
  EXPECT_EQ(view->GetScrollPosition().y, 0);
  // With either flag set the call returns false and leaves the position alone, so the caller can
  // treat the wheel as not handled.
  EXPECT_FALSE(view->HandleWheel(-120, true, false));
  EXPECT_FALSE(view->HandleWheel(-120, false, true));
  EXPECT_EQ(view->GetScrollPosition().y, 0);

  // The second view gets the same sizes as the first. The splitter as its parent is then the one
  // difference that can make it decline the wheel.
  auto* splitter = new wxSplitterWindow(frame);
  auto* inside = new PlainScrollView(splitter);
  splitter->Initialize(inside);
  splitter->SetSize(0, 100, 200, 100);
  inside->SetScrollSizes(wxSize(200, 5000), wxSize(0, 50), wxSize(0, 20));
  EXPECT_FALSE(inside->HandleWheel(-120, false, false));
  EXPECT_EQ(inside->GetScrollPosition().y, 0);
  // Destroying the frame takes its child windows with it, so the views and the splitter are not
  // deleted separately.
  frame->Destroy();
}

TEST_F(LDWindowTest, AnOffScreenRenderDrawsElementsInTheirCells) {
  Place("LD X0", 0, 0);
  Place("OUT Y0", 0, 1);
  // The cursor is moved well away from the cells examined below, so that nothing drawn for it can
  // be taken for an element.
  doc_->SetCursorCell(5, 5, true);
  const wxImage image = Render(wxSize(900, 500));
  // The cell size is held in static members of CLDElement and the margin in the document. The
  // rectangles are right only once the window has measured the cells, which the next line makes
  // sure of.
  const tagLDGrid grid{CLDElement::m_nGridWidth, CLDElement::m_nGridHeight, doc_->GetLeftMargin()};
  ASSERT_TRUE(grid.IsMeasured());
  EXPECT_FALSE(Blank(image, g_fLDCellRect(grid, 0, 0)));
  EXPECT_FALSE(Blank(image, g_fLDCellRect(grid, 0, 1)));
  // One pixel is taken off each side, so that lines shared with a neighbouring cell do not count
  // as contents.
  EXPECT_TRUE(Blank(image, g_fLDCellRect(grid, 0, 3).Deflate(1)));
  EXPECT_TRUE(Blank(image, g_fLDCellRect(grid, 2, 0).Deflate(1)));
}

TEST_F(LDWindowTest, AnEncryptedProgramDrawsOnlyTheNotice) {
  Place("LD X0", 0, 0);
  doc_->SetCursorCell(3, 3, true);
  wxString verifier, error;
  ASSERT_TRUE(CCrypter::MakeVerifier("secret", &verifier, &error)) << error;
  // The model is given the verifier made from the password, not the password itself. From then on
  // the program counts as encrypted.
  ASSERT_TRUE(doc_->GetModel()->SetPassword(verifier));
  ASSERT_TRUE(doc_->IsEncrypted());
  const wxImage image = Render(wxSize(900, 500));
  const tagLDGrid grid{CLDElement::m_nGridWidth, CLDElement::m_nGridHeight, doc_->GetLeftMargin()};
  const wxRect notice(grid.nMargin + 2, 5, 298, 45);
  EXPECT_FALSE(Blank(image, notice));
  // The notice ends at 5 + 45 = 50, so from 60 downwards the page must be white, although the
  // contact is still in the model.
  const wxRect below(grid.nMargin + 1, 60, 800, 400);
  EXPECT_TRUE(Blank(image, below));
  // Edits are ignored.
  view_->GetLogic()->OnChar('a');
  EXPECT_FALSE(view_->IsEntryOpen());
}

TEST_F(LDWindowTest, ALadderWithSeveralNetworksIsDrawnOnScreen) {
  Place("LD X0", 0, 0);
  Place("AND X1", 0, 1);
  Place("OUT Y0", 0, 2);
  Place("LD X2", 1, 0);
  Place("MOV D0 D1", 1, 1);
  Place("LDI M0", 2, 0);
  Place("OUT Y1", 2, 1);
  doc_->MarkSaved();
  canvas_->Refresh();
  const tagWindowScreenshot shot = g_fShootWindow(canvas_, "ld_view_screenshot.png");
  EXPECT_FALSE(shot.strFile.empty());
  // More than two colours are asked for, so a background with a single other colour does not pass
  // as a drawn ladder.
  EXPECT_GT(shot.nColours, 2u) << "the ladder looks blank; see " << shot.strFile;
}

TEST_F(LDWindowTest, ABoxTipShowsTheWholeInstructionButNotInAnEncryptedProgram) {
  Place("MOV D100 D200", 0, 0);
  Place("LD X0", 1, 0);
  doc_->MarkSaved();
  const tagLDGrid grid{CLDElement::m_nGridWidth, CLDElement::m_nGridHeight, doc_->GetLeftMargin()};
  // The point lies 3 pixels inside the second cell of the box, which shows that the tip belongs to
  // the whole box. It is converted because the tip is asked for in client coordinates.
  const wxPoint box = canvas_->DocToClient(g_fLDCellRect(grid, 0, 1).GetTopLeft() + wxPoint(3, 3));
  EXPECT_EQ(canvas_->ToolTipTextAt(box), "MOV D100 D200");
  // A contact whose operand fits needs no tip, and neither does an empty cell.
  const wxPoint contact = canvas_->DocToClient(g_fLDCellRect(grid, 1, 0).GetTopLeft() + wxPoint(3, 3));
  EXPECT_EQ(canvas_->ToolTipTextAt(contact), "");
  EXPECT_EQ(canvas_->ToolTipTextAt(canvas_->DocToClient(g_fLDCellRect(grid, 4, 4).GetTopLeft())), "");

  wxString verifier, error;
  ASSERT_TRUE(CCrypter::MakeVerifier("secret", &verifier, &error)) << error;
  ASSERT_TRUE(doc_->GetModel()->SetPassword(verifier));
  // The same point gave the full instruction before. Once the program is encrypted the tip must
  // not reveal what the drawing hides.
  EXPECT_EQ(canvas_->ToolTipTextAt(box), "");
}

TEST_F(LDWindowTest, TheMarginMessageRestoresTheDocumentsMargin) {
  ASSERT_GE(doc_->GetLeftMargin(), 20);
  // The margin is a static member, shared by whatever uses CLDElement, so another value can be
  // left in it. The message makes the view copy its own document's margin back.
  CLDElement::m_nLeftMargin = 999;
  g_fSendWindowMessage(view_, WM_LD_RESET_MARGIN, 0, 0);
  EXPECT_EQ(CLDElement::m_nLeftMargin, doc_->GetLeftMargin());

  // After a compile the margin follows the network count again.
  doc_->SetLeftMargin(20);
  // Twelve contacts on twelve rows give twelve networks, so "N12" is the widest label.
  for (int n = 0; n < 12; ++n) Place("LD X0", n, 0);
  g_fSendWindowMessage(view_, WM_COMPILE_FINISHED, 1, 0);
  wxClientDC dc(canvas_);
  dc.SetFont(g_fLDPaintStyle(frame_->GetGDIItems()).font);
  // The margin is the label's width plus 3, but at least 20. It has to be measured in the font the
  // ladder is painted with, or the two widths would differ.
  EXPECT_EQ(doc_->GetLeftMargin(), std::max(20, dc.GetTextExtent("N12").x + 3));
}

TEST_F(LDWindowTest, TheStatusPaneFollowsTheCursor) {
  doc_->SetCursorCell(2, 4, true);
  wxStatusBar* bar = frame_->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  bool found = false;
  // The status text counts from 1, so row 2 and column 4 read as 3 and 5. The format comes from
  // the string table, which keeps the test independent of the language.
  const wxString expected = wxString::Format(CResString(59139), 3, 5);
  for (int i = 0; i < bar->GetFieldsCount(); ++i) found = found || bar->GetStatusText(i) == expected;
  EXPECT_TRUE(found) << expected;
}

TEST_F(LDWindowTest, ZoomScalesTheScrollArea) {
  view_->UpdateScrollSizes();
  const wxSize normal = canvas_->GetTotalSize();
  doc_->SetZoomScale(50);
  EXPECT_EQ(view_->GetZoomPercentValue(), 50);
  EXPECT_FLOAT_EQ(canvas_->GetZoom(), 0.5f);
  // Half the scale gives half the scroll area. A difference of one pixel is allowed for rounding.
  EXPECT_NEAR(canvas_->GetTotalSize().x, normal.x / 2, 1);
  EXPECT_NEAR(canvas_->GetTotalSize().y, normal.y / 2, 1);
  // Points on the canvas map to document units through the zoom.
  EXPECT_EQ(canvas_->ClientToDoc(wxPoint(100, 50)), wxPoint(200, 100) + canvas_->ClientToDoc(wxPoint(0, 0)));
}

TEST_F(LDWindowTest, PrintingPutsTheProjectLinesThenTheLadderInHorizontalParts) {
  Place("LD X0", 0, 0);
  Place("OUT Y0", 0, 1);
  Place("LD X1", 1, 0);
  // Contacts in columns 1 to 30 and the coil in 31 fill the row to its last column, so the printed
  // ladder has contents across its full width.
  for (int column = 1; column < 31; ++column) Place("AND X2", 1, column);
  Place("OUT Y1", 1, 31);
  doc_->MarkSaved();

  // A page of 8.5 × 11 inches at 100 dots an inch: one document unit a dot;
  // no margins.
  const wxSize page(850, 1100);
  wxBitmap bitmap(page);
  wxMemoryDC dc(bitmap);
  CLDPrintout printout(*doc_, wxPageSetupDialogData());
  printout.SetDC(&dc);
  printout.SetPageSizePixels(page.x, page.y);
  printout.SetPPIPrinter(100, 100);
  printout.OnPreparePrinting();
  const tagLDPagination& p = printout.GetPagination();
  const tagLDGrid grid{CLDElement::m_nGridWidth, CLDElement::m_nGridHeight, doc_->GetLeftMargin()};
  // Rounded up to whole pages: the width plus 849, divided by 850. A ladder 1700 wide takes 2
  // parts, and one 1701 wide takes 3.
  const int parts = (grid.nMargin + 32 * grid.nWidth + page.x - 1) / page.x;
  ASSERT_GE(parts, 2);
  EXPECT_EQ(p.HeaderPageCount(), 1);
  EXPECT_TRUE(p.bSharesLastHeader);
  ASSERT_EQ(p.pages.size(), static_cast<std::size_t>(parts));
  // Two rows fit on the height of one page, so the pages differ just in their horizontal part. The
  // first part shares the header page, which is why the last page number equals the number of
  // parts and not one more.
  for (int k = 0; k < parts; ++k) EXPECT_EQ(p.pages[k], (tagPageInfo{0, k, false}));
  EXPECT_EQ(p.nLastPage, parts);
  EXPECT_TRUE(printout.HasPage(parts));
  EXPECT_FALSE(printout.HasPage(parts + 1));

  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  ASSERT_TRUE(printout.OnPrintPage(1));
  // The bitmap must be taken out of the DC before its contents are read.
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  EXPECT_FALSE(Blank(image, wxRect(0, 200, 400, 60)));              // project lines
  // The ladder begins at the height the pagination left free below the project lines, and two rows
  // of it are looked at.
  EXPECT_FALSE(Blank(image, wxRect(0, p.nSharedTop, 850, 2 * grid.nHeight)));  // ladder
  EXPECT_FALSE(Blank(image, wxRect(0, 900 - 40, 850, 40)));         // page number
  // The project lines begin at 200, so the band above them stays white even without page margins.
  EXPECT_TRUE(Blank(image, wxRect(0, 0, 850, 190)));
}

TEST_F(LDWindowTest, PrintingKeepsInsideTheMarginsOfThePageSetup) {
  Place("LD X0", 0, 0);
  Place("OUT Y0", 0, 1);
  doc_->MarkSaved();

  // 850 × 1100 printer pixels at 100 dots an inch; margins of 20 mm at the
  // sides (79 pixels) and 10 mm at top and bottom (39 pixels).
  wxPageSetupDialogData setup;
  setup.SetMarginTopLeft(wxPoint(20, 10));
  setup.SetMarginBottomRight(wxPoint(20, 10));
  const wxSize page(850, 1100);
  wxBitmap bitmap(page);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  CLDPrintout printout(*doc_, setup);
  printout.SetDC(&dc);
  printout.SetPageSizePixels(page.x, page.y);
  printout.SetPPIPrinter(100, 100);
  printout.OnPreparePrinting();
  ASSERT_TRUE(printout.OnPrintPage(1));
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  EXPECT_TRUE(Blank(image, wxRect(0, 0, 79, 1100)));             // left margin
  // The inset counts from the margin and not from the paper's edge: 39 + 190 must be white, and
  // the project lines start at 39 + 200 = 239.
  EXPECT_TRUE(Blank(image, wxRect(0, 0, 850, 39 + 190)));         // top margin and band inset
  EXPECT_FALSE(Blank(image, wxRect(79, 239, 400, 60)));           // project lines
  // The page number ends 200 above the bottom margin, at 1100 - 39 - 200 = 861, so 821 to 861 is
  // examined. The width is 850 less both side margins, 850 - 2 × 79 = 692.
  EXPECT_FALSE(Blank(image, wxRect(79, 1100 - 39 - 240, 692, 40)));  // page number
  EXPECT_TRUE(Blank(image, wxRect(0, 1100 - 39 - 195, 850, 195)));  // bottom inset and margin
}

TEST_F(LDWindowTest, AZoomedRenderDrawsTheElementsWhereTheZoomPutsThem) {
  Place("LD X0", 0, 0);
  Place("LD X1", 0, 3);
  // Row 1 takes the cursor, so that the empty cells of row 0 can be checked for white.
  doc_->SetCursorCell(1, 0, true);
  doc_->SetZoomScale(200);
  // The rectangles below are counted from the ladder's origin, so they fit the image only while
  // the view is not scrolled.
  ASSERT_EQ(canvas_->GetScrollPosition(), wxPoint(0, 0));
  const wxImage image = Render(wxSize(1200, 600));
  const tagLDGrid grid{CLDElement::m_nGridWidth, CLDElement::m_nGridHeight, doc_->GetLeftMargin()};
  const auto zoomed = [](wxRect r) { return wxRect(r.x * 2, r.y * 2, r.width * 2, r.height * 2); };
  EXPECT_FALSE(Blank(image, zoomed(g_fLDCellRect(grid, 0, 3))));
  // The cells on both sides of LD X1 must be empty; an element drawn with the wrong offset would
  // spill into one of them. Two pixels are taken off each side because a border of one unit is two
  // pixels wide at 200 percent.
  EXPECT_TRUE(Blank(image, zoomed(g_fLDCellRect(grid, 0, 2)).Deflate(2)));
  EXPECT_TRUE(Blank(image, zoomed(g_fLDCellRect(grid, 0, 4)).Deflate(2)));
}

TEST_F(LDWindowTest, ATypedLetterOpensTheEntryWhoseLineIsPlacedOnEnter) {
  doc_->SetCursorCell(0, 0, true);
  wxKeyEvent letter(wxEVT_CHAR);
  // Both codes are set because a handler may read either the key code or the Unicode character of
  // an event.
  letter.m_keyCode = 'L';
  letter.m_uniChar = 'L';
  letter.SetEventObject(canvas_);
  canvas_->ProcessWindowEvent(letter);
  ASSERT_TRUE(view_->IsEntryOpen());
  wxTextCtrl* edit = view_->GetEntry()->GetEdit();
  EXPECT_EQ(edit->GetValue(), "L");
  // The typed letter already narrows the suggestions.
  EXPECT_TRUE(view_->GetEntry()->GetPopup()->IsShown());
  EXPECT_TRUE(view_->GetEntry()->GetPopup()->GetLines()[0].StartsWith("L"));

  // A line the checker refuses keeps the entry and the user's text.
  edit->SetValue("LD Q9");
  // Confirm tells whether the line was taken. On refusal nothing may change: the entry stays open,
  // the text is kept and the model is still empty.
  EXPECT_FALSE(view_->GetEntry()->Confirm());
  EXPECT_TRUE(view_->IsEntryOpen());
  EXPECT_EQ(edit->GetValue(), "LD Q9");
  EXPECT_TRUE(doc_->GetModel()->IsEmpty());

  edit->SetValue("LD X0");
  EXPECT_TRUE(view_->GetEntry()->Confirm());
  Settle();
  EXPECT_FALSE(view_->IsEntryOpen());
  const SmartPtr<CLDElement> placed = doc_->GetModel()->GetElemByCoor(0, 0);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->GetWholeInstruction(), "LD X0");
  // An accepted line moves the cursor past the new contact, ready for the next element of the row.
  EXPECT_EQ(Cursor(), std::make_pair(0, 1));
}

TEST_F(LDWindowTest, APreviewDrawsThePageScaledIntoItsSmallerBitmap) {
  Place("LD X0", 0, 0);
  Place("OUT Y0", 0, 1);
  doc_->MarkSaved();
  // The page is 850 × 1100 printer pixels; the preview bitmap half that;
  // no margins.
  wxBitmap bitmap(425, 550);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  CLDPrintout printout(*doc_, wxPageSetupDialogData());
  printout.SetDC(&dc);
  // The page size is given in printer pixels although the bitmap is smaller. The drawing therefore
  // has to be scaled by 425 / 850, one half, and the rectangles below are half those of the full
  // page.
  printout.SetPageSizePixels(850, 1100);
  printout.SetPPIPrinter(100, 100);
  printout.OnPreparePrinting();
  ASSERT_TRUE(printout.OnPrintPage(1));
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  EXPECT_FALSE(Blank(image, wxRect(0, 100, 200, 30)));   // project lines from 200 / 2
  EXPECT_FALSE(Blank(image, wxRect(0, 430, 425, 20)));   // page number above 900 / 2
  EXPECT_TRUE(Blank(image, wxRect(0, 0, 425, 95)));
  EXPECT_TRUE(Blank(image, wxRect(0, 455, 425, 95)));
}

TEST(BigScrollViewPositions, PositionsBeyond32767PixelsAreKeptWhole) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "scroll");
  auto* view = new PlainScrollView(frame);
  frame->SetClientSize(300, 300);
  frame->Show();
  view->SetSize(0, 0, 200, 100);
  view->SetScrollSizes(wxSize(200, 1000000), wxSize(0, 0), wxSize(0, 0));
  // A page size of 0 stands for a tenth of the content: 200 / 10 = 20 and 1000000 / 10 = 100000.
  EXPECT_EQ(view->GetPageSize(), wxSize(20, 100000));
  view->ScrollToPosition(wxPoint(0, 654321));
  EXPECT_EQ(view->GetScrollPosition().y, 654321);
  // Clamped to the range: the last client height of the content.
  view->ScrollToPosition(wxPoint(0, 2000000));
  EXPECT_EQ(view->GetScrollPosition().y, 1000000 - view->GetClientSize().y);
  frame->Destroy();
}

namespace {

TEST_F(LDWindowTest, ADoubleClickInTheInstructionTreeInsertsIntoTheOpenLadder) {
  // Texts of the tree and the dialog title are compared in English, so the language is set before
  // the tree is brought up to date.
  ScopedEnglish english;
  frame_->SyncInstructionTree(true);
  CInstructionTreeCtrl* tree = frame_->GetInstructionBar()->GetTree();
  // The instruction "LD" under its group.
  wxTreeItemIdValue groups, members;
  wxTreeItemId item;
  // Walks the groups and their members, two levels deep. Each level keeps its own cookie, since a
  // shared one would lose the outer position. The outer loop stops at the group that holds the
  // instruction.
  for (wxTreeItemId g = tree->GetFirstChild(tree->GetRootItem(), groups); g.IsOk() && !item.IsOk();
       g = tree->GetNextChild(tree->GetRootItem(), groups))
    for (wxTreeItemId m = tree->GetFirstChild(g, members); m.IsOk(); m = tree->GetNextChild(g, members))
      if (tree->GetItemText(m) == "LD") item = m;
  ASSERT_TRUE(item.IsOk());

  doc_->SetCursorCell(2, 0, true);
  // The dialog is modal and runs inside ActivateItem, so its answer has to be queued beforehand.
  // Just the number is filled in; the X of the resulting X7 is the dialog's own.
  ui_.QueueDialog([](wxDialog& d) {
    auto& dialog = dynamic_cast<CLDSimpleWizardDlg&>(d);
    dialog.GetNumber()->ChangeValue("7");
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  tree->ActivateItem(item);
  ASSERT_FALSE(ui_.DialogTitles().empty());
  EXPECT_EQ(ui_.DialogTitles().back(), "Normally open contact");
  const SmartPtr<CLDElement> placed = doc_->GetModel()->GetElemByCoor(2, 0);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->GetWholeInstruction(), "LD X7");
}

TEST_F(LDWindowTest, ABlockCommentIsWrittenInItsDialog) {
  doc_->SetCursorCell(1, 0, true);
  // Queued before the key is sent, because the slash opens the dialog at once and returns after it
  // has closed. A refused text cancels the dialog, and then the model check below fails.
  ui_.QueueDialog([](wxDialog& d) {
    auto& dialog = dynamic_cast<CLDBlockCommDlg&>(d);
    dialog.GetField()->ChangeValue("Pumps");
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  wxKeyEvent slash(wxEVT_CHAR);
  slash.m_keyCode = '/';
  slash.m_uniChar = '/';
  slash.SetEventObject(canvas_);
  canvas_->ProcessWindowEvent(slash);
  const SmartPtr<CLDElement> comment = doc_->GetModel()->GetElemByCoor(1, 0);
  ASSERT_TRUE(comment);
  EXPECT_EQ(comment->GetType(), CLDElement::ELEM_BLOCK_COMMENT);
  EXPECT_EQ(comment->GetText(), "Pumps");
}

// The labels of a menu's items as the user reads them: "-" for a separator,
// "(off)" after a disabled item.
std::vector<wxString> MenuLabels(const wxMenu& menu) {
  // GetItemLabel keeps the "&" of the mnemonics, so the expected lists contain them too.
  std::vector<wxString> labels;
  for (const wxMenuItem* item : menu.GetMenuItems())
    labels.push_back(item->IsSeparator() ? wxString("-")
                                         : item->GetItemLabel() + (item->IsEnabled() ? "" : "(off)"));
  return labels;
}

// A ladder under monitoring with a single box, MOV K5 D0, and the cursor on it. K5 is a constant,
// so D0 is the one operand that can be written, forced or monitored.
class LDOnlineWindowTest : public LDWindowTest {
 protected:
  void SetUp() override {
    LDWindowTest::SetUp();
    Place("MOV K5 D0", 0, 0);
    // Frame and view each keep their own monitoring state, and both must be on for the online
    // commands.
    frame_->SetMonitoring(true);
    view_->SetMonitoring(1);
    PointAtBox();
  }
  // Monitoring is switched off, in the view and then in the frame, before the base class closes
  // the project.
  void TearDown() override {
    view_->SetMonitoring(0);
    frame_->SetMonitoring(false);
    LDWindowTest::TearDown();
  }
  // Looks for the box by its type instead of relying on the column it was placed in.
  void PointAtBox() {
    for (int column = CLDData::nMinCol; column <= CLDData::nMaxCol; ++column)
      if (auto e = doc_->GetModel()->GetElemByCoor(0, column); e && e->GetType() == CLDElement::ELEM_BOX)
        view_->SetCursorCell(0, column, false);
  }
  void FrameCommand(int id) {
    wxCommandEvent e(wxEVT_MENU, id);
    frame_->ProcessWindowEvent(e);
  }
  // The event starts as enabled and passes through the frame as on a menu update. A handler can
  // turn it off; if none answers, the command counts as enabled.
  bool FrameEnables(int id) {
    wxUpdateUIEvent e(id);
    e.Enable(true);
    frame_->ProcessWindowEvent(e);
    return !e.GetSetEnabled() || e.GetEnabled();
  }
};

TEST_F(LDOnlineWindowTest, MonitoringShowsTheOnlineMenuInBothLanguages) {
  const struct {
    CResourceModule* module;
    std::vector<wxString> labels;
  } languages[] = {
      {nullptr,  // English, below
       {"&Write...", "&Force...", "&Unforce...(off)", "Unforce &All", "&Read All Forced...", "-",
        "Add to &Element Monitor", "Add to monitor table"}},
      {g_fGetBuiltinResourceModule(),
       {L"写入(&W)...", L"强制(&F)...", L"取消强制(&U)...(off)", L"全部取消强制(&A)", L"读取全部强制(&R)...", "-",
        L"添加到元件监控(&E)", L"添加到监控表"}},
  };
  ScopedEnglish english;
  // Read once English is in force. It stands in for the null entry of the table, which was built
  // before that point.
  CResourceModule* englishModule = g_fGetCurrentResourceModule();
  for (const auto& language : languages) {
    g_fSetCurrentResourceModule(language.module ? language.module : englishModule);
    std::unique_ptr<wxMenu> menu(view_->BuildContextMenu());
    ASSERT_NE(menu, nullptr);
    // The enable states are the view's rules, as the menu's update asks them.
    menu->UpdateUI(view_);
    EXPECT_EQ(MenuLabels(*menu), language.labels);
  }
  // The loop ends on the built-in Chinese module, so English is put back for the labels checked
  // below.
  g_fSetCurrentResourceModule(englishModule);
  // The popup lists the project's monitoring tables.
  std::unique_ptr<wxMenu> menu(view_->BuildContextMenu());
  const wxMenuItem* tables = menu->GetMenuItems().back();
  ASSERT_TRUE(tables->IsSubMenu());
  EXPECT_GT(tables->GetSubMenu()->GetMenuItemCount(), 0u);
  // A cell without operands: nothing to add.
  view_->SetCursorCell(4, 0, false);
  menu.reset(view_->BuildContextMenu());
  EXPECT_FALSE(menu->GetMenuItems().back()->IsEnabled());
  // The shared menu keeps its own items only, however often it is shown.
  EXPECT_EQ(menu->GetMenuItemCount(), 8u);
  // Seven items come from the shared menu, separator included, and the table submenu added for the
  // popup makes the eighth. Adding it must not change the shared tree.
  EXPECT_EQ(g_fBuildMenuTree(*englishModule, 224)->items.front().items.size(), 7u);
  // Not monitoring: the editing menu.
  view_->SetMonitoring(0);
  menu.reset(view_->BuildContextMenu());
  EXPECT_EQ(MenuLabels(*menu).front(), "Cu&t");
}

TEST_F(LDOnlineWindowTest, ToolbarCommandsReachTheViewBeforeTheFrame) {
  ScopedEnglish english;
  EXPECT_TRUE(FrameEnables(32966));
  EXPECT_FALSE(FrameEnables(32896));  // nothing of D0 is forced
  EXPECT_TRUE(FrameEnables(32897));
  // Write: the value dialog lists the box's register.
  std::vector<tagElemValueRow> rows;
  // The rows are copied while the dialog is open, since it is gone when FrameCommand returns.
  // Cancelling keeps the test from writing a value.
  ui_.QueueDialog([&](wxDialog& d) {
    rows = dynamic_cast<CElemValueDlg&>(d).ReadRows();
    return wxID_CANCEL;
  });
  FrameCommand(32966);
  ASSERT_FALSE(ui_.DialogTitles().empty());
  EXPECT_EQ(ui_.DialogTitles().back(), "Write element value ");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].address, "D0");
  // The element monitor pane takes the box's variable operands.
  FrameCommand(33190);
  COutputBar* bar = frame_->GetOutputBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->ShowElemMonPage());
  auto* pane = dynamic_cast<CElemMonPane*>(bar->GetElemMonPane());
  ASSERT_NE(pane, nullptr);
  wxGrid* grid = pane->GetWindow()->GetGrid();
  std::vector<wxString> names;
  for (int row = 0; row < grid->GetNumberRows(); ++row)
    if (!grid->GetCellValue(row, MON_COL_NAME).empty()) names.push_back(grid->GetCellValue(row, MON_COL_NAME));
  // The constant K5 is left out: just the variable operand is added to the pane.
  EXPECT_EQ(names, std::vector<wxString>{"D0"});
  bar->HideElemMonPage();
  // Offline the view refuses them, and so does the frame.
  view_->SetMonitoring(0);
  frame_->SetMonitoring(false);
  EXPECT_FALSE(FrameEnables(32966));
  EXPECT_FALSE(FrameEnables(32897));
}

}  // namespace

// A new project's global variable table is empty: the comment dialog gives
// an element without a variable a row of its own, the ladder shows the
// comment, and the project keeps it when it is opened again.
TEST_F(LDWindowTest, AnElementCommentIsStoredInANewProjectAndShownUnderItsElement) {
  Place("LD X1", 0, 0);
  Place("MOV D0 D1", 0, 1);
  ASSERT_EQ(app_.GetDataManageCenter()->GetGVTList()->GetSize(), 0);
  // With two comment lines the cells have a band for comments. It has to be there before the
  // drawing is checked.
  view_->GetLogic()->RunCommand(33124);  // View > Element Comment > Display 2 Lines
  // Enters a comment as a user would: cursor on the element, dialog answer queued, then the
  // command that opens the dialog.
  const auto comment = [this](int row, int column, const char* text) {
    doc_->SetCursorCell(row, column, true);
    ui_.QueueDialog([text](wxDialog& dialog) {
      // The first text control among the dialog's children takes the comment, and the search stops
      // there so that a later field is left alone.
      for (wxWindow* child : dialog.GetChildren())
        if (auto* field = dynamic_cast<wxTextCtrl*>(child)) {
          field->ChangeValue(wxString::FromUTF8(text));
          break;
        }
      // OK is sent as a button event, so that the dialog's own handler can store the text before
      // the dialog is closed.
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      dialog.ProcessWindowEvent(ok);
      return wxID_OK;
    });
    view_->GetLogic()->RunCommand(33114);  // Ladder > Modify Element Comment
  };
  comment(0, 0, "start button");
  comment(0, 1, "set speed");
  EXPECT_EQ(ui_.DialogTitles().back(), wxString::FromUTF8("元件注释"));
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(ui_.Messages().empty()) << ui_.Messages().front().text;
  const CGVTList* globals = app_.GetDataManageCenter()->GetGVTList();
  // Neither address had a row before, so each comment made one, with an address and a comment but
  // no variable name.
  ASSERT_EQ(globals->GetSize(), 2);
  EXPECT_EQ(globals->GetAt(0)->GetName(), "");
  EXPECT_EQ(globals->GetAt(0)->GetAddress(), "X1");
  EXPECT_EQ(globals->GetAt(0)->GetComment(), "start button");
  EXPECT_EQ(globals->GetAt(1)->GetAddress(), "D0");  // the box's first element operand

  // Drawn in the comment band of the contact's cell.
  Settle();
  const tagLDGrid grid{CLDElement::m_nGridWidth, CLDElement::m_nGridHeight, doc_->GetLeftMargin()};
  const wxRect cell = g_fLDCellRect(grid, 0, 0);
  const int bandTop = CLDElement::m_nGridText + CLDElement::m_nGridGraph + CLDElement::m_nGridBlank;
  // The comment band lies below the text, graph and blank parts of the cell. The sides and the
  // bottom are drawn in a little to keep the cell's border out of the check.
  const wxRect band(cell.x + 2, cell.y + bandTop, cell.width - 4, cell.height - bandTop - 1);
  EXPECT_FALSE(Blank(Render(wxSize(1000, 400)), band));

  // Saved with the project's tables: opened again, the table has them.
  const wxString project = app_.GetProjectFilePath();
  doc_->MarkSaved();
  // Closing the project ends the document, so the pointer is dropped first and TearDown leaves it
  // alone.
  doc_ = nullptr;
  app_.CloseProject(false, true);
  ASSERT_TRUE(app_.OpenProjectPath(project));
  const CGVTList* reopened = app_.GetDataManageCenter()->GetGVTList();
  wxString text;
  ASSERT_TRUE(reopened->GetCommFromAddr("X1", &text));
  EXPECT_EQ(text, "start button");
  ASSERT_TRUE(reopened->GetCommFromAddr("D0", &text));
  EXPECT_EQ(text, "set speed");
}

// After an instruction from the tree (a double-click or a drop), typing goes
// on in the ladder, not in the tree or the local variable table above it.
TEST_F(LDWindowTest, TheLadderTakesTheKeysBackAfterTheInstructionTree) {
  CInstructionBar* bar = frame_->GetInstructionBar();
  ASSERT_NE(bar, nullptr);
  frame_->SyncInstructionTree();
  CInstructionTreeCtrl* tree = bar->GetTree();
  // Finds an instruction by its name under the tree's groups. If there is none it returns an
  // invalid item.
  const auto item = [tree](const wxString& name) {
    wxTreeItemIdValue groups, members;
    for (wxTreeItemId g = tree->GetFirstChild(tree->GetRootItem(), groups); g.IsOk();
         g = tree->GetNextChild(tree->GetRootItem(), groups))
      for (wxTreeItemId m = tree->GetFirstChild(g, members); m.IsOk(); m = tree->GetNextChild(g, members))
        if (tree->GetItemName(m) == name) return m;
    return wxTreeItemId();
  };
  doc_->SetCursorCell(0, 0, true);
  // The tree gets the focus first, so finding it on the canvas afterwards proves that the
  // insertion moved it. The same is done before the drag.
  tree->SetFocus();
  tree->ActivateItem(item("EU"));  // placed at once, no dialog
  Settle();
  EXPECT_TRUE(doc_->GetModel()->GetElemByCoor(0, 0));
  EXPECT_EQ(wxWindow::FindFocus(), canvas_);

  tree->SetFocus();
  ASSERT_TRUE(tree->StartDrag(item("ED"), wxPoint(5, 5)));
  // The middle of cell (2, 1): 1.5 cell widths right of the margin and 2.5 cell heights down. The
  // drop takes screen coordinates, so the point goes from document to client to screen.
  const wxPoint cell = canvas_->ClientToScreen(canvas_->DocToClient(
      wxPoint(doc_->GetLeftMargin() + CLDElement::m_nGridWidth * 3 / 2, CLDElement::m_nGridHeight * 5 / 2)));
  tree->FinishDrag(cell);
  Settle();
  EXPECT_TRUE(doc_->GetModel()->GetElemByCoor(2, 1));
  EXPECT_EQ(wxWindow::FindFocus(), canvas_);
}

// The entry box stands where the user can see it, whatever row the cursor
// is on: below the cell, above it on the last rows, and the view scrolls to
// a cursor out of sight.
TEST_F(LDWindowTest, TheEntryBoxIsAlwaysInSightAndEscapeClosesItAfterAMousePick) {
  const int rowsInView = canvas_->GetClientSize().y / CLDElement::m_nGridHeight;
  ASSERT_GT(rowsInView, 3);
  const wxRect client(canvas_->GetClientSize());
  // The first row, the last row fully in view, the one after it, and a row far below that needs
  // scrolling.
  for (int row : {0, rowsInView - 1, rowsInView, rowsInView + 40}) {
    doc_->SetCursorCell(row, 2, true);
    wxKeyEvent letter(wxEVT_CHAR);
    letter.m_keyCode = letter.m_uniChar = 'M';
    letter.SetEventObject(canvas_);
    canvas_->ProcessWindowEvent(letter);
    Settle();
    ASSERT_TRUE(view_->IsEntryOpen()) << row;
    EXPECT_TRUE(client.Contains(view_->GetEntry()->GetRect())) << "row " << row;
    // The box does not hide the cell it is for.
    const wxPoint cellTop = canvas_->DocToClient(wxPoint(0, row * CLDElement::m_nGridHeight));
    const wxPoint cellBottom = canvas_->DocToClient(wxPoint(0, (row + 1) * CLDElement::m_nGridHeight));
    // The box must lie wholly below the cell or wholly above it. Both edges are worked out after
    // the letter was handled, since opening the entry may have scrolled the view.
    EXPECT_TRUE(view_->GetEntry()->GetRect().GetTop() >= cellBottom.y ||
                view_->GetEntry()->GetRect().GetBottom() <= cellTop.y) << "row " << row;
    // Closed before the next round, because a letter typed while an entry is open would not open
    // another one.
    view_->CloseEntry();
  }

  // A line picked from the list with the mouse; then Escape.
  wxKeyEvent letter(wxEVT_CHAR);
  letter.m_keyCode = letter.m_uniChar = 'M';
  letter.SetEventObject(canvas_);
  canvas_->ProcessWindowEvent(letter);
  ASSERT_TRUE(view_->IsEntryOpen());
  wxListBox* list = view_->GetEntry()->GetPopup()->GetList();
  ASSERT_GT(list->GetCount(), 0u);
  list->SetFocus();  // what the click does
  list->SetSelection(0);
  // SetSelection sends no event of its own, so the one a mouse click would cause is built here.
  wxCommandEvent picked(wxEVT_LISTBOX, list->GetId());
  picked.SetEventObject(list);
  picked.SetInt(0);
  list->ProcessWindowEvent(picked);
  Settle();
  EXPECT_FALSE(view_->GetEntry()->GetEdit()->GetValue().empty());
  // Escape is sent to whichever window has the focus after the pick, as a real key press would be.
  // It has to close the entry even if that is the list and not the edit field.
  wxWindow* focus = wxWindow::FindFocus();
  ASSERT_NE(focus, nullptr);
  wxKeyEvent escape(wxEVT_KEY_DOWN);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(focus);
  focus->ProcessWindowEvent(escape);
  Settle();
  EXPECT_FALSE(view_->IsEntryOpen());
}

// Comment lines change the cells' height: the cursor frame follows its cell.
TEST_F(LDWindowTest, TheCursorFrameStaysOnItsCellWhenTheCommentLinesChange) {
  doc_->SetCursorCell(3, 2, true);
  for (int command : {33125, 33124, 33123}) {  // 4 lines, 2 lines, hidden
    view_->GetLogic()->RunCommand(command);
    Settle();
    // Taken anew in each round, since every command changes the cell height. A selection kept from
    // the former height would no longer match the cell's rectangle.
    const tagLDGrid grid{CLDElement::m_nGridWidth, CLDElement::m_nGridHeight, doc_->GetLeftMargin()};
    EXPECT_EQ(view_->GetLogic()->GetSelection(), g_fLDCellRect(grid, 3, 2)) << command;
    EXPECT_EQ(Cursor(), std::make_pair(3, 2)) << command;
  }
}

// Before any Printing Setup, a printout keeps the printer's margins: nothing
// lies on the paper's edge.
TEST_F(LDWindowTest, PrintingKeepsThePrintersMarginsBeforeAnyPageSetup) {
  Place("LD X0", 0, 0);
  Place("OUT Y0", 0, 1);
  doc_->MarkSaved();
  wxPoint bottomRight;
  const wxPoint topLeft = g_fDefaultPrinterMarginsMM(&bottomRight);
  ASSERT_GT(topLeft.x, 0) << "the desktop gives the default paper printer margins";
  ASSERT_GT(topLeft.y, 0);
  EXPECT_EQ(g_fPageSetupData().GetMarginTopLeft(), topLeft);
  EXPECT_EQ(g_fPageSetupData().GetMarginBottomRight(), bottomRight);

  const wxSize page(850, 1100);  // 8.5 × 11 inches at 100 dots an inch
  wxBitmap bitmap(page);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // No page setup is passed here, so the margins have to come from the defaults checked above.
  CLDPrintout printout(*doc_);
  printout.SetDC(&dc);
  printout.SetPageSizePixels(page.x, page.y);
  printout.SetPPIPrinter(100, 100);
  printout.OnPreparePrinting();
  ASSERT_TRUE(printout.OnPrintPage(1));
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  // Millimetres to pixels at 100 dots an inch, rounded down: 6 mm would be 23.6 and gives 23. The
  // strip that must be white is thus never wider than the margin.
  const int left = static_cast<int>(topLeft.x * 100 / 25.4);
  EXPECT_TRUE(Blank(image, wxRect(0, 0, left, 1100)));  // header lines and network labels stay inside
  EXPECT_FALSE(Blank(image, wxRect(left, 0, 400, 400)));
}
