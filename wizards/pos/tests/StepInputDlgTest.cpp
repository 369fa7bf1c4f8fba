// The segment page inside the wizard's frame, driven through its fields.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "app/testing/WindowScreenshot.h"
#include "controls/pathgraph/PathGraphCtrl.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"
#include "wizards/pos/CorrectionDialogs.h"
#include "wizards/pos/POSGuide.h"
#include "wizards/pos/StepInputDlg.h"

namespace {

// Each test starts with the real frame already on the segment page. The language, the message sink
// and the modal runner are set through free functions and outlast a test, so TearDown puts them
// back.
struct SegmentPage : ::testing::Test {
  ScopedSettingsFolder settings;
  std::vector<wxString> warnings;
  tagGuideInputData input;
  tagPOSConfigData config;
  CPOSWizardBase* frame = nullptr;

  void SetUp() override {
    g_fSetInterfaceLanguage(1033);
    g_fSetPOSMessageSink([this](const wxString& t, wxWindow*) { warnings.push_back(t); });
    input.m_nDAddrMax = config.m_nDAddrMax = 7999;
    input.m_nMAddrMax = config.m_nMAddrMax = 7999;
    frame = new CPOSWizardBase(&config, false, nullptr, &input);
    frame->Show();
    frame->OnNext();  // to the segment page
  }
  void TearDown() override {
    frame->Destroy();
    // The sink captures this fixture, so it must be gone before the fixture is destroyed.
    g_fSetPOSMessageSink(nullptr);
    g_fSetPOSModalRunner(nullptr);
    g_fSetInterfaceLanguage(2052);
  }
  CStepInputDlg* Page() { return frame->GetStepPage(); }
  void Type(int field, const char* text) { Page()->Field(field)->ChangeValue(text); }
  // Fills the page as a user would. SetSelection sends no event in wxWidgets, so the choice event
  // is sent by hand for the page to follow the new type. The fields are typed after it, so nothing
  // the page does on a type change can overwrite them. Types count from 1 and list entries from 0.
  void Segment(int type, const char* x, const char* y, const char* px = "0", const char* py = "0") {
    Page()->TypeList()->SetSelection(type - 1);
    wxCommandEvent choice(wxEVT_CHOICE, Page()->TypeList()->GetId());
    choice.SetEventObject(Page()->TypeList());
    Page()->TypeList()->ProcessWindowEvent(choice);
    Type(STEP_END_X, x);
    Type(STEP_END_Y, y);
    Type(STEP_POINT_X, px);
    Type(STEP_POINT_Y, py);
  }
};

}  // namespace

TEST_F(SegmentPage, APathEnteredInTheFieldsIsStoredAndDrawn) {
  ASSERT_EQ(frame->GetCurrentPage(), CPOSWizardBase::PAGE_STEP);
  Segment(1, "1000", "0");
  frame->OnNext();
  // A quarter circle of radius 1000, from the line's end (1000, 0) to (2000, 1000).
  Segment(3, "2000", "1000", "1000", "1000");  // counter-clockwise around (1000, 1000)
  frame->OnNext();
  Segment(1, "2000", "2000");
  frame->OnNext();
  // Clockwise from (2000, 2000) around (2000, 3000), again with radius 1000. OnEnd then stores
  // this segment without a further OnNext.
  Segment(2, "1000", "3000", "2000", "3000");
  frame->OnEnd();
  EXPECT_TRUE(warnings.empty()) << warnings[0];
  EXPECT_EQ(frame->GetCurrentPage(), CPOSWizardBase::PAGE_NAME);
  // Steps are keyed from 1. The assertion stops the test before a lookup of a missing step could
  // be dereferenced.
  ASSERT_EQ(config.m_mapStep.size(), 4u);
  EXPECT_EQ(config.m_mapStep[2]->m_nType, 3);
  EXPECT_EQ(config.m_mapStep[4]->m_nEndY, 3000);

  frame->OnPrevious();  // back to the segment page, segment 4 shown
  EXPECT_TRUE(Page()->Field(STEP_POINT_X)->IsEnabled()) << "segment 4 is an arc";
  EXPECT_FALSE(Page()->Field(STEP_MAX_SPEED)->IsEnabled());
  CRegistry::WriteDword(kRegistrySettingsKey, "ZoomScale", 8);  // 0.08: 3000 pulses in 240 pixels
  const tagWindowScreenshot shot = g_fShootWindow(frame, "pos_segment_page.png");
  EXPECT_GT(shot.nColours, 3u);
  wxImage image(shot.strFile);
  ASSERT_TRUE(image.IsOk());
  bool blue = false;
  // Searches for one clearly blue pixel and stops at the first. The thresholds leave room for
  // slightly different shades.
  for (int y = 0; y < image.GetHeight() && !blue; ++y)
    for (int x = 0; x < image.GetWidth() && !blue; ++x)
      blue = image.GetBlue(x, y) > 200 && image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60;
  EXPECT_TRUE(blue) << "the current segment is drawn blue";
}

TEST_F(SegmentPage, TheCorrectionDialogWritesTheChosenEnd) {
  g_fSetPOSModalRunner([](wxDialog& d) {
    auto& offer = dynamic_cast<CDlgMsg&>(d);
    offer.Choose(1);  // "The Second"
    return offer.GetReturnCode();
  });
  // The start is (0, 0), so the radius is 1000, but (2000, 500) lies about 1118 from the centre.
  // The second point offered is (106, -447).
  Segment(3, "2000", "500", "1000", "0");
  frame->OnNext();
  EXPECT_EQ(Page()->Field(STEP_END_X)->GetValue(), "106");
  EXPECT_EQ(Page()->Field(STEP_END_Y)->GetValue(), "-447");
  // A chosen correction only fills the fields; the segment is stored by a later OnNext.
  EXPECT_TRUE(config.m_mapStep.empty());
  // A leading blank is refused naming the field, and the focus goes there.
  Type(STEP_END_X, " 106");
  frame->OnNext();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "End(X) contains illegal character. Please input again.");
  EXPECT_FALSE(Page()->Field(STEP_MAX_SPEED)->IsEnabled()) << "an arc has no maximum speed";
}
