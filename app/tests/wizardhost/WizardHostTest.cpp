// The instruction wizard host against stand-in plug-ins built by the suite.
#include <cstdlib>

#include "app/common/ResString.h"
#include "app/project/ProjCenter.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "app/wizardhost/BuildInstruction.h"
#include "app/wizardhost/InstructionDlg.h"
#include "platform/base/FileTypes.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/crossref/CrossRefData.h"

namespace {

wxString WizardFolder(const char* name) { return g_fGetModulePath() + "/testwizards/" + name; }

class ScopedWizardMode {
 public:
  explicit ScopedWizardMode(const char* mode) { setenv("VV_TEST_WIZARD", mode, 1); }
  ~ScopedWizardMode() { unsetenv("VV_TEST_WIZARD"); }
};

// Gives a test a project and a wizard host that looks for plug-ins in a chosen folder. The host is
// null until Open has run, so Open comes first. English is fixed because the tests compare message
// texts.
struct WizardHost : ProjectFixture {
  ScopedEnglish english;
  std::unique_ptr<CBuildInstruction> host;

  void Open(const wxString& model, int editor = 0, const char* folder = "good") {
    NewProject("P", editor, model);
    host = std::make_unique<CBuildInstruction>(app);
    host->SetOwnerAndPath(WizardFolder(folder), &frame);
  }
  // Points into the project's own list, or is null for an unknown name. Tests that go on to change
  // the unit copy the record first, since a pointer would show the new values or may no longer be
  // valid.
  const tagFileProp* Unit(const wxString& name) {
    for (const tagFileProp& f : app.GetProjCenter()->GetFileList())
      if (f.strName == name) return &f;
    return nullptr;
  }
  std::vector<wxString> Lines(const tagFileProp& unit) {
    CILData data;
    EXPECT_TRUE(data.OpenFile(unit.strPath)) << unit.strPath;
    std::vector<wxString> lines;
    wxString line;
    for (int i = 0; data.GetLineText(i, line); ++i) lines.push_back(line);
    return lines;
  }
  size_t UnitCount() { return app.GetProjCenter()->GetFileList().size(); }
};

}  // namespace

TEST_F(WizardHost, OffersTheWizardsWhoseMaskTheModelSupports) {
  Open("HX5E");
  // A wizard is offered when its mask and the model share a bit. The results fit the masks 1 for
  // PID, 2 for PLS and 3 for POS: model 2 gives PLS and POS, model 7 all three, and model 4 none.
  struct Case {
    unsigned model;
    bool pid, pls, pos;
  } cases[] = {{1, true, false, true}, {2, false, true, true}, {3, true, true, true},
               {7, true, true, true},  {4, false, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(host->CheckWizardFile("PID", c.model), c.pid) << c.model;
    EXPECT_EQ(host->CheckWizardFile("PLS", c.model), c.pls) << c.model;
    EXPECT_EQ(host->CheckWizardFile("POS", c.model), c.pos) << c.model;
  }
  host->FindWizards();
  EXPECT_EQ(host->GetWizards(), (std::vector<wxString>{"POS", "PLS", "PID"}));
}

TEST_F(WizardHost, PositioningIsNotOfferedWithoutMotionInstructions) {
  Open("HX5");  // supports mask 3 but has no LIN, CW or CCW
  // The plug-in folder is the same as in the test above, so it is the model that makes POS drop
  // out.
  host->FindWizards();
  EXPECT_EQ(host->GetWizards(), (std::vector<wxString>{"PLS", "PID"}));
}

TEST_F(WizardHost, OnlyExactIdentitiesWithAGuideIdAndAllowedNamesAreOpened) {
  Open("HX5E", 0, "odd");
  host->FindWizards();
  EXPECT_TRUE(host->GetWizards().empty()) << "comment in other letter case, no GetGuideID";
  // This path leads to the set of plug-ins the other tests do open, so the refusal comes from the
  // name and not from a missing file.
  EXPECT_FALSE(host->CheckWizardFile("../good/PID", 7));
  EXPECT_FALSE(host->CheckWizardFile("pid", 7));
}

TEST_F(WizardHost, GeneratedProgramsBecomeILSubprogramsWithTheirNumbers) {
  Open("HX5E", /*editor LD*/ 0);  // a new project holds subprogram 0
  ASSERT_EQ(host->ExecuteWizard("PID"), 1);
  ASSERT_EQ(host->ExecuteWizard("POS"), 1);
  // PID adds two units, numbered on from the existing 0. Positioning units count from 257 instead,
  // so POS_EXE does not become 3.
  struct Expected {
    const char* name;
    int number;
  } expected[] = {{"PID_EXE", 1}, {"PID_SET", 2}, {"POS_EXE", 257}};
  for (const Expected& e : expected) {
    const tagFileProp* unit = Unit(e.name);
    ASSERT_TRUE(unit) << e.name;
    EXPECT_EQ(unit->nFileType, FILE_TYPE_IL) << e.name;
    EXPECT_EQ(unit->nProgType, 1) << e.name;
    EXPECT_EQ(unit->nNumber, e.number) << e.name;
    // The plug-in returns four texts but the unit has five lines: the header text holds two, and
    // the closing "\n" becomes the empty line at the end.
    EXPECT_EQ(Lines(*unit), (std::vector<wxString>{"//generated " + wxString(e.name),
                                                   "//second comment line", "LD SM0",
                                                   "MOV 1    D100", ""}));
  }
  EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "RefreshProjectView"),
            frame.calls.end());
  // Their cross reference is renewed: D100 of each generated unit.
  std::vector<std::string> files;
  for (const auto& info : app.GetDataManageCenter()->GetCrossRefData()->GetCrossRefArray())
    if (info->GetElemName() == "D100") files.push_back(info->GetFileName().utf8_string());
  // Sorted because only the set of files matters here, not the order in which the cross reference
  // lists them.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"PID_EXE.IL", "PID_SET.IL", "POS_EXE.IL"}));
  // A second positioning run numbers on from 257.
  ScopedWizardMode mode("names:POS_B");
  ASSERT_EQ(host->ExecuteWizard("POS"), 1);
  // The next number follows the highest one in the positioning range, 257, and is not affected by
  // the 1 and 2 of the PID units.
  EXPECT_EQ(Unit("POS_B")->nNumber, 258);
}

TEST_F(WizardHost, AUnitThatCannotBeWrittenTakesTheRunsOtherUnitsWithIt) {
  Open("HX5E");
  const std::filesystem::path pous = std::filesystem::path(app.GetProjectFilePath().utf8_string())
                                         .parent_path() / "POUS";
  // A directory under the file's name makes the write fail whatever the user's permissions are.
  std::filesystem::create_directories(pous / "PTO_SET.IL");  // the second program's place
  const size_t before = UnitCount();
  ScriptedUserInteraction script;
  EXPECT_EQ(host->ExecuteWizard("PLS"), 0);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_TRUE(script.Messages()[0].text.StartsWith("The program \"PTO_SET\" could not be written"))
      << script.Messages()[0].text;
  EXPECT_EQ(UnitCount(), before);
  // PTO_EXE can be written, yet neither its record nor its file may remain: a run is added as a
  // whole or not at all.
  EXPECT_FALSE(Unit("PTO_EXE"));
  EXPECT_FALSE(std::filesystem::exists(pous / "PTO_EXE.IL"));
}

TEST_F(WizardHost, ACancelledOrEmptyRunAddsNothing) {
  Open("HX5E");
  const size_t before = UnitCount();
  {
    ScopedWizardMode mode("cancel");
    EXPECT_EQ(host->ExecuteWizard("PLS"), 0);
  }
  {
    ScopedWizardMode mode("empty");
    // Clears the flag that creating the project may have set, so that a set flag afterwards can
    // only come from the run.
    app.SetProjectModified(false);
    // Completing without programs still counts as success and returns 1, unlike the cancelled run
    // above.
    EXPECT_EQ(host->ExecuteWizard("PLS"), 1);
  }
  EXPECT_EQ(UnitCount(), before);
  EXPECT_FALSE(app.GetProjCenter()->IsModified()) << "nothing was added";
}

TEST_F(WizardHost, ABadResultIsRefusedWholeAndLeavesNoUnitOrFile) {
  Open("HX5E");
  ASSERT_TRUE(app.GetProjCenter()->NewFileProp(FILE_TYPE_IL, 1));
  // The lower-case name differs from the wizard's POS_EXE only in letter case, which must be
  // enough for a clash.
  app.GetProjCenter()->RenameFile(app.GetProjCenter()->GetFileList().back().nId, "pos_exe");
  // Taken after the preparation, so the comparison in the loop shows only what the refused runs
  // leave behind.
  const auto files = FolderSnapshot(work.path());
  const size_t before = UnitCount();
  // With null-line only the second PID program is bad; the good first one must be refused along
  // with it. X1 and x1 are two keys in the plug-in's map, but the same name for the project.
  struct Case {
    const char* mode;
    const char* wizard;
    int message;
  } cases[] = {{"null-line", "PID", 65885},
               {"names:POS_EXE", "POS", 65884},  // "pos_exe" exists
               {"names:1ABC", "PLS", 65884},      // not a unit name
               {"names:A/B", "PLS", 65884},
               {"names:X1,x1", "PLS", 65884}};    // twice in one result
  for (const Case& c : cases) {
    ScriptedUserInteraction script;
    ScopedWizardMode mode(c.mode);
    EXPECT_EQ(host->ExecuteWizard(c.wizard), 0) << c.mode;
    ASSERT_EQ(script.Messages().size(), 1u) << c.mode;
    // Only the text before the first quote is compared, because the message goes on with the
    // program's name.
    EXPECT_TRUE(script.Messages()[0].text.StartsWith(CResString(c.message).BeforeFirst('"')))
        << c.mode << ": " << script.Messages()[0].text;
    EXPECT_EQ(UnitCount(), before) << c.mode;
    EXPECT_EQ(FolderSnapshot(work.path()), files) << c.mode;
  }
}

TEST_F(WizardHost, TheChooserCountsTheSubprogramsTheWizardAdds) {
  Open("HX5E");
  int subs = 0, ints = 0, maxSubs = 0, maxInts = 0;
  app.GetProgramCounts(&subs, &ints, &maxSubs, &maxInts);
  // Fills the project until exactly two subprograms are free. The counts are fetched again after
  // each addition, since the loop depends on them.
  while (subs < maxSubs - 2) {
    ASSERT_TRUE(app.GetProjCenter()->NewFileProp(FILE_TYPE_IL, 1));
    app.GetProgramCounts(&subs, &ints, &maxSubs, &maxInts);
  }
  // Builds the handler that acts in place of the user: it picks the wizard, presses Next and
  // returns what the dialog would. It keeps only the pointer to the name, which is fine for the
  // string literals passed here.
  auto choose = [](const char* name) {
    return [name](wxDialog& d) {
      auto& chooser = dynamic_cast<CInstructionDlg&>(d);
      EXPECT_TRUE(chooser.Select(name));
      EXPECT_EQ(chooser.GetDescription(), "The selected item is the " + wxString(name) +
                                              " instruction wizard ");
      return chooser.TryNext() ? wxID_OK : wxID_CANCEL;
    };
  };
  {  // two more reach the maximum exactly: No to the question saves and adds nothing
    ScriptedUserInteraction script;
    script.QueueDialog(choose("PID"));
    script.QueueAnswer(IDNO);
    // The result 1 says that the guide ran to its end, not that units were added.
    EXPECT_EQ(host->RunInstructionGuide(), 1);
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, CResString(62721));
  }
  EXPECT_EQ(std::count(frame.calls.begin(), frame.calls.end(), "SaveAllModified"), 0)
      << "No saves nothing";
  // One subprogram more: PID (two) is refused, POS (one) still runs; at the
  // maximum POS is refused too.
  ASSERT_TRUE(app.GetProjCenter()->NewFileProp(FILE_TYPE_IL, 1));
  struct Case {
    const char* wizard;
    int needed;  // 0: not refused
  } cases[] = {{"PID", 2}, {"POS", 0}};
  // Round 0 starts one below the maximum: PID would end one above it and is refused, while POS
  // reaches it exactly and runs. The subprogram added at the end of the round fills the project,
  // so in round 1 both are refused.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      // The table holds the values for round 0 only. In round 1 the refusal names what each wizard
      // adds, 2 for PID and 1 for POS.
      const int needed = round == 0 ? c.needed : (c.wizard == std::string("PID") ? 2 : 1);
      ScriptedUserInteraction script;
      script.QueueDialog(choose(c.wizard));
      EXPECT_EQ(host->RunInstructionGuide(), needed ? 0 : 1) << c.wizard << round;
      ASSERT_EQ(script.Messages().size(), 1u);
      const wxString refusal = wxString::Format(
          "This guide will add %d new subprograms to the project, which will exceed the max "
          "subprogram count(%d) of the project, so the guide cannot be started",
          needed, maxSubs);
      EXPECT_EQ(script.Messages()[0].text, needed ? refusal : CResString(62721)) << c.wizard;
    }
    ASSERT_TRUE(app.GetProjCenter()->NewFileProp(FILE_TYPE_IL, 1));
  }
}

TEST_F(WizardHost, NextWithoutAChoiceSaysSoAndStays) {
  Open("HX5E");
  host->FindWizards();
  CInstructionDlg chooser(nullptr);
  // The chooser is given the address of the host's own list, so FindWizards has to fill it first
  // and the host must outlive the dialog.
  chooser.SetWizardList(&host->GetWizards());
  ScriptedUserInteraction script;
  EXPECT_FALSE(chooser.TryNext());
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text, "Select the type of instruction for creation ");
  EXPECT_TRUE(chooser.GetSelectedWizard().empty());
}

TEST_F(WizardHost, ModifyingAPositioningUnitRewritesTheSameUnit) {
  Open("HX5E");
  ASSERT_EQ(host->ExecuteWizard("POS"), 1);
  // Copied, because the project's record may change during the modification and the old values are
  // compared afterwards.
  const tagFileProp before = *Unit("POS_EXE");
  {
    ScopedWizardMode mode("cancel");
    EXPECT_EQ(host->ModifyPOSProgram("POS_EXE", before.strPath, before.nId), 0);
    EXPECT_EQ(Lines(before)[0], "//generated POS_EXE");
  }
  ASSERT_EQ(host->ModifyPOSProgram("POS_EXE", before.strPath, before.nId), 1);
  const tagFileProp* after = Unit("POS_EXE");
  ASSERT_TRUE(after);
  // Id, path and number must survive the rewrite, so that whatever refers to the unit still finds
  // it; only the content changes.
  EXPECT_EQ(after->nId, before.nId);
  EXPECT_EQ(after->strPath, before.strPath);
  EXPECT_EQ(after->nNumber, 257);
  EXPECT_EQ(Lines(*after)[0], "//generated modified POS_EXE");
}

TEST_F(WizardHost, AnEmptyPositioningUnitCannotBeModified) {
  Open("HX5E");
  ASSERT_EQ(host->ExecuteWizard("POS"), 1);
  const tagFileProp unit = *Unit("POS_EXE");
  // Overwrites the unit with an IL file without lines. It still exists, so the refusal comes from
  // its being empty. The generated unit in the test above has no segment line either and could be
  // modified.
  ASSERT_TRUE(CILData().SaveFile(unit.strPath));
  ScriptedUserInteraction script;
  EXPECT_EQ(host->ModifyPOSProgram("POS_EXE", unit.strPath, unit.nId), 0);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.Messages()[0].text,
            "Reading of POS_EXE file failed. Is it already opened or damaged?");
}

TEST(WizardHostText, GeneratedTextsSplitAtTheirLineFeeds) {
  using V = std::vector<wxString>;
  // A feed ends a line and does not begin another. One "\n" is therefore a single empty line, and
  // "//a\n\n" is "//a" followed by one empty line, not two.
  EXPECT_EQ(CBuildInstruction::SplitGeneratedText("\n"), V{""});
  EXPECT_EQ(CBuildInstruction::SplitGeneratedText("LD X0"), V{"LD X0"});
  EXPECT_EQ(CBuildInstruction::SplitGeneratedText("//a\n//b\n"), (V{"//a", "//b"}));
  EXPECT_EQ(CBuildInstruction::SplitGeneratedText("//a\n\n"), (V{"//a", ""}));
}

TEST_F(WizardHost, TheProgramFoldersPositioningPluginIsOffered) {
  Open("HX5E");
  host->SetOwnerAndPath(g_fGetModulePath(), &frame);
  EXPECT_TRUE(host->CheckWizardFile("POS", 7));
  EXPECT_FALSE(host->CheckWizardFile("POS", 4));
}

TEST_F(WizardHost, AFinishedRunIsInTheProjectFileAtOnce) {
  Open("HX5E");
  ScriptedUserInteraction script;
  script.QueueDialog([](wxDialog& d) {
    auto& chooser = dynamic_cast<CInstructionDlg&>(d);
    chooser.Select("POS");
    return chooser.TryNext() ? wxID_OK : wxID_CANCEL;
  });
  // Yes to the closing question is what adds the units and saves the project; a No leaves both
  // undone.
  script.QueueAnswer(IDYES);
  ASSERT_EQ(host->RunInstructionGuide(), 1);
  // The project file is UTF-16: look for the unit's name in that form.
  const std::string stored = ReadBytes(app.GetProjectFilePath().utf8_string());
  std::string name;
  // Each ASCII character is its own byte followed by a zero byte in little-endian UTF-16: 'P', 0,
  // 'O', 0 and so on. The list form keeps the zero, which a C string would end at.
  for (char c : std::string("POS_EXE")) name += {c, '\0'};
  EXPECT_NE(stored.find(name), std::string::npos);
}
