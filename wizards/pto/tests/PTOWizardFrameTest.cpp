// The pulse-train wizard's frame, pages and outline editor driven as the
// user drives them, and the profile drawn off-screen.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/common/WizardMessages.h"
#include "wizards/common/testing/GuideAnswers.h"
#include "wizards/common/testing/PluginIdentity.h"
#include "wizards/pto/PTOGuide.h"
#include "wizards/pto/PTOOutlineDlg.h"
#include "wizards/pto/PTOWizardFrame.h"

namespace {

// Replaces the wizard's message boxes, questions and modal loops with recorded or scripted ones,
// so a test can call the handlers directly and no window waits for a user. Messages collect in the
// order shown, which lets a test check both which rule refused the input and which rule came
// first.
struct PTOWizardFrame : ::testing::Test {
  std::vector<wxString> messages;
  std::vector<bool> answers;  // the questions, answered in order
  int questions = 0;
  std::function<int(CPTOOutLineDefDlg&)> outlineScript;  // the editor's run; OK by default
  tagGuideInputData input;
  tagPTOConfigData config;

  // The three hooks are shared by the process and capture this fixture, so TearDown has to clear
  // them before the fixture is destroyed.
  void SetUp() override {
    g_fSetInterfaceLanguage(1033);
    g_fSetWizardMessageSink(
        [this](const wxString& text, bool, wxWindow*) { messages.push_back(text); });
    g_fSetWizardQuestionSink([this](const wxString&, wxWindow*) {
      ++questions;
      // With no answer queued the question counts as answered No, so an unexpected question cannot
      // close a dialog.
      const bool answer = !answers.empty() && answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return answer;
    });
    g_fSetWizardModalRunner([this](wxDialog& d) {
      // The cast is to a reference, so running any dialog other than the outline editor throws and
      // fails the test instead of passing unnoticed.
      auto& outline = dynamic_cast<CPTOOutLineDefDlg&>(d);
      if (outlineScript) return outlineScript(outline);
      outline.OnOK();
      return outline.GetReturnCode();
    });
    input.m_nDAddrMax = 7999;
    input.m_strModuleName = "HX5S";
    input.m_lstPOUName = {"MAIN"};
  }
  void TearDown() override {
    g_fSetWizardMessageSink(nullptr);
    g_fSetWizardQuestionSink(nullptr);
    g_fSetWizardModalRunner(nullptr);
    g_fSetInterfaceLanguage(2052);
  }
  // The cast is unchecked: the page index and the class in these three helpers must be changed
  // together.
  static CInputSpeedTimePage* Speeds(CPTOWizardDlg& f) {
    return static_cast<CInputSpeedTimePage*>(f.Page(CPTOWizardDlg::PAGE_SPEED));
  }
  static CAssignElemAddrPage* Address(CPTOWizardDlg& f) {
    return static_cast<CAssignElemAddrPage*>(f.Page(CPTOWizardDlg::PAGE_ADDRESS));
  }
  static CSubProgramPage* Names(CPTOWizardDlg& f) {
    return static_cast<CSubProgramPage*>(f.Page(CPTOWizardDlg::PAGE_NAMES));
  }
};

wxString Items(const wxChoice* choice) {
  wxString all;
  for (unsigned i = 0; i < choice->GetCount(); ++i) all += choice->GetString(i) + " ";
  return all;
}

}  // namespace

TEST_F(PTOWizardFrame, TheSeriesDecidesThePulseOutputs) {
  // The lower-case name gets the same four outputs as HX5S, so the comparison of the series
  // ignores case.
  for (const char* series : {"HX5S", "hx5s", "HX5E"}) {
    input.m_strModuleName = series;
    CPTOWizardDlg frame(nullptr, &config, &input);
    EXPECT_EQ(Items(Speeds(frame)->m_port), std::string(series) == "HX5E" ? "Y0 Y1 " : "Y0 Y1 Y2 Y3 ")
        << series;
    EXPECT_EQ(Speeds(frame)->m_port->GetStringSelection(), "Y0");
  }
}

TEST_F(PTOWizardFrame, TheFirstPageChecksRangesInOrderThenTheSpeeds) {
  CPTOWizardDlg frame(nullptr, &config, &input);
  EXPECT_EQ(frame.GetTitle(), "Output Wizard of Envelop");
  EXPECT_EQ(frame.GetButton(wxID_OK)->GetLabel(), "Next Step");
  EXPECT_FALSE(frame.GetButton(CWizardStepFrame::ID_PREVIOUS)->IsEnabled());
  EXPECT_EQ(Speeds(frame)->m_maxSpeed->GetValue(), "100000");
  // Two fields are out of range at once, yet the first message is the one for the deceleration
  // time: it is checked before the maximum speed. The speeds are compared only after the ranges
  // hold, and 700 against 700 is refused because the maximum must be strictly larger.
  Speeds(frame)->m_maxSpeed->ChangeValue("100001");
  Speeds(frame)->m_decTime->ChangeValue("49");
  frame.OnNext();
  Speeds(frame)->m_decTime->ChangeValue("1000");
  frame.OnNext();
  Speeds(frame)->m_maxSpeed->ChangeValue("700");
  Speeds(frame)->m_minSpeed->ChangeValue("700");
  frame.OnNext();
  EXPECT_EQ(messages, (std::vector<wxString>{
                          "Please enter a number between 50 and 30000.",
                          "Please enter a number between 1 and 100000.",
                          "Maximum motor speed must larger than Minimum motor speed"}));
  EXPECT_EQ(frame.GetCurrentPage(), CPTOWizardDlg::PAGE_SPEED);
  EXPECT_EQ(config.m_nMaxSpeed, 100000u) << "nothing stored from a refused page";
}

TEST_F(PTOWizardFrame, CancellingTheOutlineEditorStaysOnTheFirstPage) {
  // OnNext on the first page runs the outline editor and moves on only if that ends with OK.
  outlineScript = [](CPTOOutLineDefDlg& d) { return wxID_CANCEL; };
  CPTOWizardDlg frame(nullptr, &config, &input);
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPTOWizardDlg::PAGE_SPEED);
}

// The table needs four registers a step and five for the limits: 4 * 3 + 5 = 17. Starting at
// D4000, the default for Y1, it ends at 4000 + 17 - 1 = D4016.
TEST_F(PTOWizardFrame, ThreeStepsOnY1NeedSeventeenRegistersFromD4000) {
  outlineScript = [](CPTOOutLineDefDlg& d) {
    for (auto [speed, distance] : {std::pair{"20000", "5000"}, {"40000", "8000"}, {"30000", "20000"}}) {
      d.m_speed->ChangeValue(speed);
      d.m_distance->ChangeValue(distance);
      d.OnNewStep();
    }
    d.OnOK();
    return d.GetReturnCode();
  };
  CPTOWizardDlg frame(nullptr, &config, &input);
  Speeds(frame)->m_port->SetStringSelection("Y1");
  frame.OnNext();
  ASSERT_EQ(frame.GetCurrentPage(), CPTOWizardDlg::PAGE_ADDRESS);
  // The streamed text is evaluated only when the check fails, so messages[0] is not read while the
  // vector is empty.
  EXPECT_TRUE(messages.empty()) << messages[0];
  ASSERT_EQ(config.m_lstStep.size(), 3u);
  CAssignElemAddrPage* page = Address(frame);
  wxString needed = page->m_needed->GetLabel();
  needed.Replace("\n", " ");  // wrapped to the page's width
  EXPECT_EQ(needed,
            "The envelop configuration needs 17 D elements, please input the initial D element "
            "number below.");
  EXPECT_EQ(page->m_dStart->GetValue(), "D4000");
  EXPECT_EQ(page->m_end->GetLabel(), "to D4016");
  // SetValue sends a text event, unlike ChangeValue, and that event is what lets the end label
  // follow.
  page->m_dStart->SetValue("D7982");  // as typed: the label follows
  EXPECT_EQ(page->m_end->GetLabel(), "to D7998");
  // The highest start accepted is 7999 - 17 = 7982, so D7983 is refused. The lower-case d4000 is
  // refused too, with the same message, although its number is in range.
  page->m_dStart->SetValue("D7983");
  frame.OnNext();
  page->m_dStart->SetValue("d4000");
  frame.OnNext();
  // The parentheses pick the vector constructor that takes a count and a value: the same message
  // twice.
  EXPECT_EQ(messages, (std::vector<wxString>(
                          2, "The address range allocated to the initial element is [D0 ~D7982], "
                             "please enter again.")));
  page->OnDefault();
  EXPECT_EQ(page->m_dStart->GetValue(), "D4000");
  page->m_dStart->SetValue("D7982");
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPTOWizardDlg::PAGE_NAMES);
  EXPECT_EQ(config.m_nDStart, 7982);
  EXPECT_EQ(Names(frame)->m_setName->GetValue(), "PLS_SET_Y1");
  EXPECT_EQ(Names(frame)->m_exeName->GetValue(), "PLS_EXE_Y1");
}

// D100 was accepted by the address page, but going back to it shows D5000, the default for Y2.
// Showing the page fills it in again, so neither an accepted address nor a typed name survives
// moving back and forth.
TEST_F(PTOWizardFrame, GoingBackShowsThePortsDefaultsAgain) {
  CPTOWizardDlg frame(nullptr, &config, &input);
  Speeds(frame)->m_port->SetStringSelection("Y2");
  frame.OnNext();
  Address(frame)->m_dStart->SetValue("D100");
  frame.OnNext();
  ASSERT_EQ(frame.GetCurrentPage(), CPTOWizardDlg::PAGE_NAMES);
  Names(frame)->m_setName->ChangeValue("MINE");
  frame.OnPrevious();
  EXPECT_EQ(Address(frame)->m_dStart->GetValue(), "D5000");
  frame.OnNext();
  EXPECT_EQ(Names(frame)->m_setName->GetValue(), "PLS_SET_Y2") << "names are reset on every show";
}

TEST_F(PTOWizardFrame, NamePageRefusesAndTheEndPageListsBoth) {
  CPTOWizardDlg frame(nullptr, &config, &input);
  frame.OnNext();  // no steps: N = 5
  EXPECT_EQ(Address(frame)->m_end->GetLabel(), "to D3004");
  frame.OnNext();
  CSubProgramPage* names = Names(frame);
  // This differs from the set name only in case and still counts as the same name.
  names->m_exeName->ChangeValue("pls_set_y0");
  frame.OnNext();
  // The execute name stays pls_set_y0 here, but it no longer equals the set name, so the next
  // check speaks: a name may not begin with a digit, nor contain a dot.
  names->m_setName->ChangeValue("1PLS");
  frame.OnNext();
  names->m_setName->ChangeValue("PLS.SET");
  frame.OnNext();
  EXPECT_EQ(messages,
            (std::vector<wxString>{
                "The \"Parameter Setting Subprogram\" name and the \"Execute Subprogram\" name can "
                "not be the same, please enter again.",
                "The \"Parameter Setting Subprogram\" name is invalid, please enter again.",
                "The \"Parameter Setting Subprogram\" name is invalid, please enter again."}));
  names->m_setName->ChangeValue("PLS_SET_Y0");
  names->m_exeName->ChangeValue("PLS_EXE_Y0");
  frame.OnNext();
  ASSERT_EQ(frame.GetCurrentPage(), CPTOWizardDlg::PAGE_END);
  EXPECT_EQ(frame.GetButton(wxID_OK)->GetLabel(), "Finish");
  auto* list = static_cast<CEndPage*>(frame.Page(CPTOWizardDlg::PAGE_END))->m_list;
  ASSERT_EQ(list->GetCount(), 2u);
  EXPECT_EQ(list->GetString(0), "Parameter Setting Subprogram \"PLS_SET_Y0\"");
  EXPECT_EQ(list->GetString(1), "Execute Subprogram \"PLS_EXE_Y0\"");
  frame.OnPrevious();
  EXPECT_EQ(frame.GetButton(wxID_OK)->GetLabel(), "Next Step");
  // Going back has reset the names to the port's defaults, which are valid, so the first call
  // reaches the end page again and the second finishes.
  frame.OnNext();
  frame.OnNext();
  EXPECT_EQ(frame.GetReturnCode(), wxID_OK);
}

TEST_F(PTOWizardFrame, CancelAsksAndNoKeepsTheWizard) {
  CPTOWizardDlg frame(nullptr, &config, &input);
  answers = {false};
  frame.OnCancel();
  // No modal loop runs here, so the return code is the sign that the dialog would have closed.
  EXPECT_NE(frame.GetReturnCode(), wxID_CANCEL);
  answers = {true};
  frame.OnCancel();
  EXPECT_EQ(frame.GetReturnCode(), wxID_CANCEL);
  EXPECT_EQ(questions, 2);
}

TEST_F(PTOWizardFrame, OutlineCancelAnsweredYesLeavesTheStepsAsTheyWere) {
  config.m_lstStep = {{20000, 5000}};
  CPTOOutLineDefDlg outline(nullptr, &config);
  EXPECT_EQ(outline.m_step->GetLabel(), "current step: 1");
  EXPECT_EQ(outline.m_speed->GetValue(), "20000");
  // The editor works on its own steps: deleting the only one empties the display and brings back
  // 500 and 10 as input values, while the record keeps its step, as the last two checks show.
  outline.OnDeleteStep();
  EXPECT_EQ(outline.m_step->GetLabel(), "current step: null");
  EXPECT_EQ(outline.m_speed->GetValue(), "500");
  EXPECT_EQ(outline.m_distance->GetValue(), "10");
  answers = {false, true};
  outline.OnCancel();
  EXPECT_NE(outline.GetReturnCode(), wxID_CANCEL);
  outline.OnCancel();
  EXPECT_EQ(outline.GetReturnCode(), wxID_CANCEL);
  ASSERT_EQ(config.m_lstStep.size(), 1u);
  EXPECT_EQ(config.m_lstStep[0].m_nSpeed, 20000u);
}

TEST_F(PTOWizardFrame, OutlineDistanceIsCheckedBeforeTheStepRules) {
  CPTOOutLineDefDlg outline(nullptr, &config);
  outline.m_speed->ChangeValue("50000");
  // Zero would break the step rule as well, but only the range message appears. The limit 12562
  // agrees with a ramp from 500 to 50000 at 99500 a second: (50000² - 500²) / (2 * 99500) =
  // 12561.56, rounded up. So 12561 is refused and 12562 becomes the only step.
  outline.m_distance->ChangeValue("0");
  outline.OnNewStep();
  outline.m_distance->ChangeValue("12561");
  outline.OnNewStep();
  outline.m_distance->ChangeValue("12562");
  outline.OnNewStep();
  EXPECT_EQ(messages, (std::vector<wxString>{
                          "Please enter a number between 1 and 999999.",
                          "Pulse value is too low, please input a value not less then :12562"}));
  EXPECT_EQ(outline.m_total->GetValue(), "12562");
  EXPECT_EQ(outline.Outline().Steps().size(), 1u);
}

TEST(PTOOutlineDrawing, TheCurrentStepIsBlueTheOthersBlack) {
  const wxSize size(440, 240);  // five pixels a hundred logical units
  wxBitmap bitmap(size, 24);
  wxMemoryDC dc(bitmap);
  // One step at the top, the next at half height; the first is current.
  // The last ramps down to the minimum-speed line at (2000, 200).
  const std::vector<tagPTOStepData> steps{{10500, 5000}, {5500, 5000}};
  g_fDrawPTOOutline(dc, size, g_fPTOOutlineLines(steps, 0, 500), 500);
  // The bitmap has to be released from the DC before its pixels are read.
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  // What is drawn across a logical point: a line may be smoothed over the
  // device rows next to it, so the two rows either side count too.
  auto seen = [&](int lx, int ly) -> std::string {
    // The picture spans x from -100 to 2100 and y from 1100 at the top to -100. The point (600,
    // 1000) therefore lies at pixel (140, 20), and rows 18 to 22 are searched.
    const int x = (lx + 100) / 5, y = (1100 - ly) / 5;  // logical to device
    for (int row = y - 2; row <= y + 2; ++row) {
      const int r = image.GetRed(x, row), b = image.GetBlue(x, row);
      // Nearly white pixels are ground. Otherwise blue must exceed red by more than 60, so a
      // smoothed grey edge still counts as black.
      if (r >= 250 && b >= 250) continue;
      return b - r > 60 ? "blue" : "black";
    }
    return "white";
  };
  // Speeds 10500, 5500 and 500 are drawn at heights 1000, 600 and 200, and the equal distances
  // give each step about half the width, so x 600 lies in the first step and 1600 in the second.
  EXPECT_EQ(seen(600, 1000), "blue") << "the first step's level";
  EXPECT_EQ(seen(1600, 600), "black") << "the second step's level";
  EXPECT_EQ(seen(1000, 0), "black") << "the x axis";
  EXPECT_EQ(seen(1000, 700), "white") << "the ground";
  EXPECT_EQ(seen(1990, 250), "black") << "the ramp down at the end: (1920, 600) to (2000, 200)";
}

TEST_F(PTOWizardFrame, TheGuideAnswersAndWritesOnlyWhenFinished) {
  CPTOGuide guide;
  tagGuideOutputData* out = ExpectGuideAnswers(
      [&](tagGuideInputData* in, tagGuideOutputData* o) { return guide.Instruction(in, 0, o); },
      input, [this](wxDialog& d, bool finish) {
        // The same callback serves both dialogs: the pointer cast gives null for the wizard frame,
        // which is then handled below.
        if (auto* outline = dynamic_cast<CPTOOutLineDefDlg*>(&d)) {
          outline->OnOK();
          return outline->GetReturnCode();
        }
        auto& frame = dynamic_cast<CPTOWizardDlg&>(d);
        answers = {true};
        if (!finish) frame.OnCancel();
        // Four calls pass the speed, address and name pages and then finish on the end page. The
        // editor opened by the first call is confirmed without steps, hence the count 0 in the PLS
        // line.
        for (int page = 0; finish && page < 4; ++page) frame.OnNext();
        return frame.GetReturnCode();
      });
  EXPECT_EQ(out->m_mapChildProgram.at("PLS_EXE_Y0")->m_lstLine.back()->m_strText, "PLS 3000 0 Y0");
  g_fFreeGuideOutput(out);
}

TEST(PTOPlugin, TheProgramFoldersModuleDeclaresItselfAsPLS) { ExpectPluginIdentity("PLS", 2); }
