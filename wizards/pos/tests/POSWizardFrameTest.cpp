// The positioning wizard's frame driven as the user drives it.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/pos/POSGuide.h"
#include "wizards/pos/POSWizardFrame.h"
#include "wizards/pos/TableInputDlg.h"

namespace {

// Puts functions in place of the message boxes, the cancel question and, in one test, the modal
// loop, so the tests can call the frame's button handlers directly with nobody at the screen.
struct POSWizardFrame : ::testing::Test {
  std::vector<wxString> warnings;
  std::vector<bool> answers;  // Cancel's question, answered in order
  tagGuideInputData input;
  tagPOSConfigData config;

  void SetUp() override {
    g_fSetInterfaceLanguage(1033);
    g_fSetPOSMessageSink([this](const wxString& text, wxWindow*) { warnings.push_back(text); });
    g_fSetPOSQuestionSink([this](const wxString&, wxWindow*) {
      // Answers are used up in order. Once the list is empty a question is answered with no, so an
      // unexpected Cancel does not close the frame.
      const bool answer = !answers.empty() && answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return answer;
    });
    input.m_nDAddrMax = config.m_nDAddrMax = 7999;
    input.m_nMAddrMax = config.m_nMAddrMax = 7999;
    input.m_lstPOUName = {"MAIN", "pos_exe"};
  }
  // The sinks capture the fixture's address, so they must be cleared before it is destroyed, or a
  // later message would call into a dead object.
  void TearDown() override {
    g_fSetPOSMessageSink(nullptr);
    g_fSetPOSQuestionSink(nullptr);
    g_fSetPOSModalRunner(nullptr);
    g_fSetInterfaceLanguage(2052);
  }
  // The casts in these two helpers are not checked at run time: they hold as long as the frame
  // keeps these page types under PAGE_INPUT and PAGE_NAME.
  static CInputItemDlg* First(CPOSWizardBase& f) {
    return static_cast<CInputItemDlg*>(f.GetPage(CPOSWizardBase::PAGE_INPUT));
  }
  static CProNameDlg* Name(CPOSWizardBase& f) {
    return static_cast<CProNameDlg*>(f.GetPage(CPOSWizardBase::PAGE_NAME));
  }
};

}  // namespace

TEST_F(POSWizardFrame, CreateRunsFromTheFirstPageToComplete) {
  CPOSWizardBase frame(&config, false, nullptr, &input);
  EXPECT_EQ(frame.GetTitle(), "Position Control Wizard Creation");
  EXPECT_FALSE(frame.GetButton(CPOSWizardBase::ID_PREVIOUS)->IsEnabled());
  EXPECT_FALSE(frame.GetButton(CPOSWizardBase::ID_END)->IsEnabled());
  EXPECT_EQ(First(frame)->m_dStart->GetValue(), "2000");
  EXPECT_EQ(First(frame)->m_ports[0]->GetStringSelection(), "Y0");  // X pulse
  EXPECT_EQ(First(frame)->m_ports[1]->GetStringSelection(), "Y2");  // X direction
  EXPECT_EQ(First(frame)->m_ports[2]->GetStringSelection(), "Y1");  // Y pulse
  EXPECT_EQ(First(frame)->m_ports[3]->GetStringSelection(), "Y3");  // Y direction

  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_STEP);
  EXPECT_TRUE(frame.GetButton(CPOSWizardBase::ID_END)->IsEnabled());
  // Next does not lead away from the step page; End does, which is why that button has to be
  // enabled by now.
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_STEP) << "Next stays on the step page";
  frame.OnEnd();
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_NAME);
  EXPECT_EQ(Name(frame)->m_name->GetValue(), "POS_EXE");
  frame.OnNext();
  // The whole list is compared, so this also shows that the earlier steps raised no warning. The
  // proposed POS_EXE collides with the unit pos_exe because case is ignored.
  EXPECT_EQ(warnings, (std::vector<wxString>{
                          "Subprogram \"POS_EXE\" exists in the current project. Please input again."}));
  Name(frame)->m_name->ChangeValue("POS_B");
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_END);
  EXPECT_EQ(frame.GetButton(wxID_OK)->GetLabel(), "Complete");
  auto* list = static_cast<CEndDlg*>(frame.GetPage(CPOSWizardBase::PAGE_END))->m_list;
  ASSERT_EQ(list->GetCount(), 1u);
  EXPECT_EQ(list->GetString(0), "Subprogram \"POS_B\"");
  frame.OnPrevious();
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_NAME);
  // One button with the id wxID_OK serves as both Next and Complete, so its label has to change
  // back when the user leaves the last page.
  EXPECT_EQ(frame.GetButton(wxID_OK)->GetLabel(), "Next");
  // The first call returns to the last page, the second completes the frame.
  frame.OnNext();
  frame.OnNext();
  EXPECT_EQ(frame.GetReturnCode(), wxID_OK);
  EXPECT_EQ(config.m_strSubName, "POS_B");
  EXPECT_EQ(config.m_nDStart, 2000);
}

TEST_F(POSWizardFrame, TheFirstPageRefusesRangesAndRepeatedOutputs) {
  CPOSWizardBase frame(&config, false, nullptr, &input);
  First(frame)->m_dStart->ChangeValue("8000");
  frame.OnNext();
  // D is made valid again before the outputs are made to clash, so the second warning comes from
  // the repeated Y0 alone.
  First(frame)->m_dStart->ChangeValue("100");
  First(frame)->m_ports[3]->SetSelection(0);  // Y direction on Y0, as X pulse
  frame.OnNext();
  EXPECT_EQ(warnings, (std::vector<wxString>{
                          "The start element address of D must range from [0] to [7999]",
                          "The pulse port or direction is repeated, please input again"}));
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_INPUT);
  // Index 3 selects Y3 again, which ends the clash. The table option then makes Next lead to
  // PAGE_TABLE instead of PAGE_STEP.
  First(frame)->m_ports[3]->SetSelection(3);
  First(frame)->m_table->SetValue(true);
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_TABLE);
  CTableInput& table = frame.GetTablePage()->Logic();
  table.rows[0][TC_TYPE] = "Straight line";
  // The type was written straight into the row, past the grid, so the logic is told of the choice
  // by hand. One row with a type is enough here for Next to accept the table.
  table.TypeChosen(0);
  frame.OnNext();
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_NAME);
  frame.OnPrevious();
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_TABLE) << "back to the recorded input mode";
}

TEST_F(POSWizardFrame, CancelAsksAndNoKeepsEverything) {
  CPOSWizardBase frame(&config, false, nullptr, &input);
  First(frame)->m_dStart->ChangeValue("3000");
  answers = {false};
  frame.OnCancel();
  // Answering no must leave the page, the typed value and the return code alone, so that the same
  // frame can be cancelled for good below.
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_INPUT);
  EXPECT_EQ(First(frame)->m_dStart->GetValue(), "3000");
  EXPECT_NE(frame.GetReturnCode(), wxID_CANCEL);
  answers = {true};
  frame.OnCancel();
  EXPECT_EQ(frame.GetReturnCode(), wxID_CANCEL);
}

TEST_F(POSWizardFrame, ModifyShowsTheConfigurationAndKeepsTheName) {
  config.m_nDStart = 3000;
  config.m_nMStart = 100;
  config.m_wActionMode = 1;
  config.m_nXPulsePort = 1;
  config.m_nXDirPort = 4;
  config.m_nYPulsePort = 3;
  config.m_nYDirPort = 5;
  config.m_strSubName = "pos_exe";
  // This configuration has a segment and its own numbers, unlike the one in the last test, which
  // opens with the defaults.
  config.m_mapStep[1] = new tagPOSStepData{0, 1, 0, 10, 100, 10, 0, 0, 100, 100, 0, 0, 0, 0};
  CPOSWizardBase frame(&config, true, nullptr, &input);
  EXPECT_EQ(frame.GetTitle(), "Position Control Wizard Modification");
  EXPECT_EQ(First(frame)->m_dStart->GetValue(), "3000");
  EXPECT_EQ(First(frame)->m_actionMode->GetStringSelection(), "Absolute");
  EXPECT_EQ(First(frame)->m_ports[1]->GetStringSelection(), "Y4");
  frame.OnNext();
  frame.OnEnd();
  // In modify mode the name is read-only and is accepted although the unit list contains it; in
  // creation the same name is refused.
  EXPECT_FALSE(Name(frame)->m_name->IsEditable());
  EXPECT_EQ(Name(frame)->m_name->GetValue(), "pos_exe");
  frame.OnNext();
  EXPECT_TRUE(warnings.empty()) << "its own name is in the unit list";
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_END);
}

TEST_F(POSWizardFrame, TheGuideGeneratesOnlyWhenTheFrameCompletes) {
  CPOSGuide guide;
  // The runner takes the place of the modal loop and plays the user up to Complete. Its cast
  // relies on the guide showing no dialog but the wizard frame, and the code it returns decides
  // whether the guide generates.
  g_fSetPOSModalRunner([](wxDialog& d) {
    auto& frame = static_cast<CPOSWizardBase&>(d);
    frame.OnNext();
    frame.OnEnd();
    static_cast<CProNameDlg*>(frame.GetPage(CPOSWizardBase::PAGE_NAME))->m_name->ChangeValue("P2");
    frame.OnNext();
    frame.OnNext();
    return frame.GetReturnCode();
  });
  tagGuideOutputData out;
  EXPECT_EQ(guide.Instruction(&input, 0, &out), 1);
  ASSERT_EQ(out.m_mapChildProgram.count("P2"), 1u);
  // The generated program and its lines are left to the caller. The lines go first because the
  // list that leads to them lies in the program.
  for (tagBaseData* line : out.m_mapChildProgram["P2"]->m_lstLine) delete line;
  delete out.m_mapChildProgram["P2"];

  // Cancelling without touching the frame must give 0 and leave the output empty.
  g_fSetPOSModalRunner([](wxDialog&) { return wxID_CANCEL; });
  tagGuideOutputData cancelled;
  EXPECT_EQ(guide.Instruction(&input, 0, &cancelled), 0);
  EXPECT_TRUE(cancelled.m_mapChildProgram.empty());
}

TEST_F(POSWizardFrame, AProgramWithoutSegmentsStartsFromTheDefaults) {
  // The page shows 2000 although the configuration holds 0. Taking the zeros over would also put
  // all four outputs on Y0, and the check for repeated outputs would then stop Next with a
  // warning.
  config.m_strSubName = "POS_EXE";  // read back: every number 0
  CPOSWizardBase frame(&config, true, nullptr, &input);
  EXPECT_EQ(First(frame)->m_dStart->GetValue(), "2000");
  EXPECT_EQ(First(frame)->m_ports[1]->GetStringSelection(), "Y2");
  frame.OnNext();
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(frame.GetCurrentPage(), CPOSWizardBase::PAGE_STEP);
}
