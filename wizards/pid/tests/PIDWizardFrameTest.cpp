// The PID wizard's frame and pages driven as the user drives them, and its
// driver's answers to the program.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/common/WizardMessages.h"
#include "wizards/common/testing/GuideAnswers.h"
#include "wizards/common/testing/PluginIdentity.h"
#include "wizards/pid/PIDGuide.h"
#include "wizards/pid/PIDWizardFrame.h"

namespace {

// Drives the wizard without a user: messages go into a list instead of a box, and questions are
// answered from a script. No test has to wait for a click, and the list shows what was refused and
// in which order.
struct PIDWizardFrame : ::testing::Test {
  std::vector<wxString> messages;
  // Used up from the front, one per question; once empty, a question is answered with no.
  std::vector<bool> answers;
  tagGuideInputData input;
  tagPIDConfigData config;

  void SetUp() override {
    g_fSetInterfaceLanguage(1033);
    // Both sinks capture this fixture, so TearDown has to clear them before it is destroyed; a
    // later message would otherwise reach a dead object.
    g_fSetWizardMessageSink(
        [this](const wxString& text, bool, wxWindow*) { messages.push_back(text); });
    g_fSetWizardQuestionSink([this](const wxString&, wxWindow*) {
      const bool answer = !answers.empty() && answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return answer;
    });
    input.m_nDAddrMax = 7999;
    input.m_lstPOUName = {"MAIN"};
  }
  void TearDown() override {
    g_fSetWizardMessageSink(nullptr);
    g_fSetWizardQuestionSink(nullptr);
    g_fSetWizardModalRunner(nullptr);
    g_fSetInterfaceLanguage(2052);
  }
  template <class Page>
  static Page* At(CPidWizardDlg& f, int index) {
    // Unchecked cast: the page class named by the caller must be the one the constructor placed at
    // that index.
    return static_cast<Page*>(f.Page(index));
  }
};

}  // namespace

TEST_F(PIDWizardFrame, TheDefaultsRunThroughAllSevenPages) {
  CPidWizardDlg frame(nullptr, &config, &input);
  EXPECT_EQ(frame.GetTitle(), "PID Instruction Wizard");
  EXPECT_FALSE(frame.GetButton(CWizardStepFrame::ID_PREVIOUS)->IsEnabled());
  auto* addresses = At<CSelectAddrPage>(frame, CPidWizardDlg::PAGE_ADDRESS);
  EXPECT_EQ(addresses->m_s1->GetValue(), "20");
  // Six steps lead from index 0 to 6, each saving the page it leaves. One OnPrevious and then five
  // more lead back to 0.
  for (int page = 0; page < 6; ++page) frame.OnNext();
  ASSERT_EQ(frame.GetCurrentPage(), CPidWizardDlg::PAGE_END);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(frame.GetButton(wxID_OK)->GetLabel(), "Finish");
  auto* list = At<CEndPage>(frame, CPidWizardDlg::PAGE_END)->m_list;
  ASSERT_EQ(list->GetCount(), 2u);
  EXPECT_EQ(list->GetString(0), "Initialize subprogram \"PID_SET\"");
  EXPECT_EQ(list->GetString(1), "subprogram \"PID_EXE\"");
  // The test never fills the record, so these values can only have come from the pages as they
  // were saved.
  EXPECT_EQ(config.m_nTargetAddr, 20u);
  EXPECT_EQ(config.m_nSampleTime, 1u);
  EXPECT_EQ(config.m_nPropGain, 1u);
  frame.OnPrevious();
  // Next and Finish are one button, wxID_OK, whose label follows the current page.
  EXPECT_EQ(frame.GetButton(wxID_OK)->GetLabel(), "Next");
  for (int page = 0; page < 5; ++page) frame.OnPrevious();
  EXPECT_EQ(frame.GetCurrentPage(), CPidWizardDlg::PAGE_ADDRESS);
  EXPECT_FALSE(frame.GetButton(CWizardStepFrame::ID_PREVIOUS)->IsEnabled());
}

TEST_F(PIDWizardFrame, SpinsStepWithinTheirRange) {
  CPidWizardDlg frame(nullptr, &config, &input);
  auto* addresses = At<CSelectAddrPage>(frame, CPidWizardDlg::PAGE_ADDRESS);
  auto spin = [&](int id, bool up) {
    // The event is handed straight to the control's handler, so no mouse is needed and one event
    // makes one step.
    wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, id);
    frame.Page(CPidWizardDlg::PAGE_ADDRESS)->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
  };
  // From 7983 the first step reaches 7984 and the second changes nothing. ChangeValue sets a field
  // without sending a text event.
  addresses->m_s3->ChangeValue("7983");
  spin(17037, true);
  spin(17037, true);
  EXPECT_EQ(addresses->m_s3->GetValue(), "7984") << "S3 spins up to the highest D less 15";
  addresses->m_s1->ChangeValue("0");
  spin(17027, false);
  EXPECT_EQ(addresses->m_s1->GetValue(), "0");
  spin(17027, true);
  EXPECT_EQ(addresses->m_s1->GetValue(), "1");
}

// Each refused entry is followed by a corrected one, so the wizard moves on only after the
// correction. Pages are reached by stepping through them, which makes the order of the steps below
// matter.
TEST_F(PIDWizardFrame, EachPageRefusesWhatItMustAndStays) {
  CPidWizardDlg frame(nullptr, &config, &input);
  auto* addresses = At<CSelectAddrPage>(frame, CPidWizardDlg::PAGE_ADDRESS);
  // 7981 + 19 = 8000 lies past the highest D, 7999.
  addresses->m_s3->ChangeValue("7981");
  frame.OnNext();
  addresses->m_s3->ChangeValue("100");
  // 119 is the last word of the area 100 to 119; 120, entered next, is the first free one after
  // it.
  addresses->m_s1->ChangeValue("119");
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPidWizardDlg::PAGE_ADDRESS);
  addresses->m_s1->ChangeValue("120");
  frame.OnNext();
  // The value page shows the target address just accepted, with a trailing blank. The action page
  // does the same for the mode word, S3+1 = 101.
  EXPECT_EQ(static_cast<wxTextCtrl*>(frame.Page(CPidWizardDlg::PAGE_VALUE)->FindWindow(17074))
                ->GetValue(),
            "D120 ");
  frame.OnNext();
  auto* action = At<CActPage>(frame, CPidWizardDlg::PAGE_ACTION);
  EXPECT_EQ(static_cast<wxTextCtrl*>(action->FindWindow(17063))->GetValue(), "D101 ");
  // Turns on the output variation alarm and the output limits together, which the page must
  // refuse.
  action->m_choices[2]->SetSelection(1);
  action->m_choices[3]->SetSelection(1);
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPidWizardDlg::PAGE_ACTION);
  action->m_choices[2]->SetSelection(0);  // limits only
  frame.OnNext();
  auto* alarms = At<CActValuePage>(frame, CPidWizardDlg::PAGE_ALARM);
  // Only the limits are on, so only their two fields, 3 and 5, can be edited.
  const bool enabled[6] = {false, false, false, true, false, true};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(alarms->m_values[i]->IsEnabled(), enabled[i]) << i;
  frame.OnNext();
  auto* parameters = At<CParameterPage>(frame, CPidWizardDlg::PAGE_PARAMETER);
  // The gain must lie between 1 and 32767, so 0 is just below the range.
  parameters->m_values[1]->ChangeValue("0");  // Kp
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPidWizardDlg::PAGE_PARAMETER);
  parameters->m_values[1]->ChangeValue("100");
  frame.OnNext();
  auto* names = At<CChildProgNamePage>(frame, CPidWizardDlg::PAGE_NAMES);
  names->m_exeName->ChangeValue("pid_set");
  frame.OnNext();
  names->m_exeName->ChangeValue("PID_EXE");
  names->m_setName->ChangeValue("1PID");
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPidWizardDlg::PAGE_NAMES);
  // Six refusals, six messages, in the order they were caused; an accepted step that reported
  // something would show up here as an extra entry.
  EXPECT_EQ(messages,
            (std::vector<wxString>{
                "\"Start address of parameter area\" range must be between  [0 ~7980]",
                "Range of \"target value address\" setting must be between [0 ~99] and [120~7999]",
                "\"Output variation alarm\" and \"upper and lower limit of output value\" cannot be "
                "enabled simultaneously",
                "Please enter a number between 1 and 32767.",
                "\"Parameter setting subprogram\" and \"executign subprogram\" cannot share the "
                "same name, please input again",
                "Name of \"parameter setting subprogram\" is invalid, please input again"}));
  EXPECT_EQ(config.m_nPropGain, 100u);
  EXPECT_EQ(config.m_nOutputLimit, 1u);
  // The alarm was selected in the refused attempt, yet the record ends with 0, the choice that was
  // finally accepted.
  EXPECT_EQ(config.m_nOutputAlarm, 0u);
}

TEST_F(PIDWizardFrame, TheGuideAnswersAndWritesOnlyWhenFinished) {
  CGuide guide;
  tagGuideOutputData* out = ExpectGuideAnswers(
      [&](tagGuideInputData* in, tagGuideOutputData* o) { return guide.Instruction(in, 0, o); },
      input, [this](wxDialog& d, bool finish) {
        // The reference form of dynamic_cast throws if the guide opens a dialog of another class,
        // so the test fails rather than driving the wrong window.
        auto& frame = dynamic_cast<CPidWizardDlg&>(d);
        // Says yes to the question whether to quit, which the cancelled run has to get past;
        // without it the empty script would answer no.
        answers = {true};
        if (!finish) frame.OnCancel();
        // Seven steps, one more than there are moves between pages: the seventh is taken on the
        // last page and finishes the wizard.
        for (int page = 0; finish && page < 7; ++page) frame.OnNext();
        return frame.GetReturnCode();
      });
  EXPECT_EQ(out->m_mapChildProgram.at("PID_SET")->m_lstLine.size(), 14u);
  EXPECT_TRUE(out->m_mapChildProgram.at("PID_EXE")->m_lstLine.back()->m_strText.StartsWith(
      "PID D20 D21 D0 D22                //"));
  // The output is handed back to the test, which frees it once its lines have been looked at.
  g_fFreeGuideOutput(out);
}

TEST(PIDPlugin, TheProgramFoldersModuleDeclaresItselfAsPID) { ExpectPluginIdentity("PID", 1); }
