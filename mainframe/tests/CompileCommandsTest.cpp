// PLC > Compile, Compile All and Program Compare, the language switches,
// and what the frame runs when the compiler library reports. The jobs and
// the program check tools are the test's; the test posts the library's
// finished messages itself.
#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/childframe/ChildFrame.h"
#include "app/childframe/PlaceholderUnits.h"
#include "app/docbase/DocumentHost.h"
#include "app/output/OutputBar.h"
#include "app/project/ProjCenter.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/CompileJobMaker.h"
#include "platform/base/Crc16.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/crossref/CrossRefInfo.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/link/LinkSettings.h"
#include "platform/compiler/tests/LadderSketch.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/sfc/SFCData.h"
#include "FakeProgramCheck.h"
#include "ProjectWorkspaceFixture.h"

namespace {

// A job whose outcome is set by a flag. Release() only counts and frees nothing, because the
// object is a member of FakeJobs; the same job can therefore be handed out again for the next
// command.
class FakeJob : public ICompileExecuter {
 public:
  int Verify(const wxString&, tagCheckResult*, int) override { return 0; }
  // The comma expression counts the run first and then yields starts, so an attempt that is
  // refused is counted as well.
  bool Execute() override { return ++runs, starts; }
  void Release() override { ++releases; }
  bool starts = true;
  int runs = 0;
  int releases = 0;
};

// Hands the frame one reusable job instead of the library's. A call overwrites files and window
// but appends to the option or type list, so the lists show how many jobs were asked for and the
// other fields describe the latest request. The request is recorded before gives is looked at, so
// a refused one is recorded too.
class FakeJobs : public ICompileJobMaker {
 public:
  ICompileExecuter* MakeCompiler(const std::vector<tagProjFileEntry>& list, wxEvtHandler* wnd,
                                 EnumCmpOption option, CDataManageCenter*) override {
    files = list;
    window = wnd;
    compileOptions.push_back(option);
    // The pointer leads to a member of this object, so the receiver may release the job but must
    // not delete it.
    return gives ? &job : nullptr;
  }
  ICompileExecuter* MakeConverter(const std::vector<tagProjFileEntry>& list, wxEvtHandler* wnd,
                                  EnumConvertType type, CDataManageCenter*) override {
    files = list;
    window = wnd;
    convertTypes.push_back(type);
    return gives ? &job : nullptr;
  }
  FakeJob job;
  bool gives = true;
  std::vector<tagProjFileEntry> files;
  wxEvtHandler* window = nullptr;
  std::vector<int> compileOptions;
  std::vector<int> convertTypes;
};

// Ignores the path and gives two different sums, so a test can make the controller answer with the
// first, the second or neither. The bytes in the image file do not matter while this object is in
// use.
class FixedChecksums : public ICodeChecksums {
 public:
  bool GetChecksums(const wxString&, uint16_t sums[2]) override {
    sums[0] = 0x0101;
    sums[1] = 0x0202;
    return true;
  }
};

// Answers with the tired flag and notes what it was asked. The start values matter: asked is 0
// until a list with files comes in, and dataBlocks starts true so that a later false must have
// come from the caller.
class FakeAge : public ICompiledFilesAge {
 public:
  bool IsAnyFileTired(const std::vector<tagProjFileEntry>& files, const wxString&,
                      bool dataBlocksStored) override {
    asked = static_cast<int>(files.size());
    dataBlocks = dataBlocksStored;
    return tired;
  }
  bool tired = true;
  int asked = 0;
  bool dataBlocks = true;
};

// Puts a frame with an open project in front of fake jobs, checksums, controller and file age. A
// test sends a command with Command(), plays the library's part with Post(), then reads the
// message boxes, the output pages and the pending action. Tests that want the real library replace
// the job maker with null.
class CompileCommands : public ProjectWorkspace {
 protected:
  // The base comes first because the steps below need its frame. The fakes are in place before
  // NewProject(), so the project is created with nothing real behind the compile commands.
  void SetUp() override {
    ProjectWorkspace::SetUp();
    // No controller answers here: give up soon.
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 100);
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
    // The message pages are reached through static calls, not through the frame, so lines left by
    // an earlier test would otherwise be counted in this one.
    CErrorCenter::ClearAllMessage();
    frame_->SetCompileJobMaker(&jobs_);
    // Equal to the second sum of FixedChecksums, so unless a test changes it the controller holds
    // the same program as the project.
    controller_.answer = 0x0202;
    tagProgramCheckTools tools;
    tools.code = &code_;
    tools.controller = &controller_;
    tools.age = &age_;
    frame_->SetProgramCheckTools(tools);
    NewProject("Plant");
  }
  // Some tests end while a compile is still awaited, Compile All for one. Dropping the pending
  // action first lets the base close down with nothing left to run.
  void TearDown() override {
    frame_->SetPendingAction(POST_COMPILE_NONE);
    ProjectWorkspace::TearDown();
    CErrorCenter::ClearAllMessage();
  }
  // Sends the command straight to the frame's handlers without asking whether the menu item is
  // enabled. A test can thus check that a handler itself refuses a command whose item is greyed.
  void Command(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    frame_->ProcessWindowEvent(command);
  }
  // A fresh wxUpdateUIEvent reads as disabled, so the result is true only if a handler enabled the
  // command. A command that nobody handles also counts as disabled.
  bool Enabled(int id) {
    wxUpdateUIEvent update(id);
    frame_->ProcessWindowEvent(update);
    return update.GetEnabled();
  }
  // Queues the message as the library would and then drains the queue, so the frame has handled
  // it, and whatever it ran in answer, by the time this returns. Assertions can follow directly.
  void Post(int message, int wParam, long lParam) {
    g_fPostWindowMessage(frame_, message, wParam, lParam);
    wxTheApp->ProcessPendingEvents();
  }
  // The texts of the boxes shown since the test began. The list keeps growing, so a test with
  // several cases notes the size beforehand and compares just the tail.
  std::vector<wxString> Boxes() const {
    std::vector<wxString> texts;
    for (const auto& m : ui_.Messages()) texts.push_back(m.text);
    return texts;
  }
  // The texts on one output page, in order. An index that cannot be read is skipped, so the result
  // can be shorter than the page's count.
  static std::vector<wxString> Lines(int page) {
    std::vector<wxString> lines;
    for (int i = 0; i < CErrorCenter::GetMessageCount(page); ++i) {
      tagErrorMessage m;
      if (CErrorCenter::GetMessageA(i, page, m)) lines.push_back(m.strText);
    }
    return lines;
  }
  // Ends each line with a newline, the last one too: "a" and "b" give "a\nb\n", and no lines give
  // an empty string.
  static std::string Joined(const std::vector<wxString>& lines) {
    std::string text;
    for (const wxString& line : lines) text += line.utf8_string() + "\n";
    return text;
  }
  wxString ProjectFolder() { return app_.GetDataManageCenter()->GetProjectPath(); }
  // The path of PLCAPP.UCD in a subfolder of the project. The tests use "Release" for the compiled
  // file and "Temp" for a plain copy.
  std::filesystem::path Image(const char* folder) {
    return std::filesystem::path(ProjectFolder().utf8_string()) / folder / "PLCAPP.UCD";
  }
  // The content is no real image. It is enough that the file exists, since FixedChecksums never
  // opens it.
  void WriteCompiledCode() {
    std::filesystem::create_directories(Image("Release").parent_path());
    std::ofstream(Image("Release"), std::ios::binary) << "code";
  }

  ScopedEnglish english_;
  FakeJobs jobs_;
  FixedChecksums code_;
  FakeController controller_;
  FakeAge age_;
};

// The first line of the compile page. The project name in it is the one SetUp() gives to
// NewProject(), so the two must change together.
const wxString kTitleLine = "Varnix Vuvovovir: Project (Plant.sfr) compilation message";
const wxString kNotAvailable = "This function is not available yet.";
const wxString kNotPlaced =
    "The converted program unit could not be put in place; the unit stays as it was.";
const wxString kCompareDone = "W2001: Compare Ucode file communication command executed correctly";

TEST_F(CompileCommands, CompileSendsTheActiveUnitWithTheOptionOfItsKind) {
  // Takes the first file of type 4 from the project's list, or an empty record if there is none.
  const tagFileProp dataBlock = [&] {
    for (const tagFileProp& f : *app_.GetFileList())
      if (f.nFileType == 4) return f;
    return tagFileProp{};
  }();
  const struct {
    int fileId;
    int option;
  } cases[] = {{Record("MAIN").nId, CMP_OPTION_PROGRAM}, {dataBlock.nId, CMP_OPTION_DATABLOCK}};
  for (const auto& c : cases) {
    ASSERT_NE(app_.OpenProjectFile(c.fileId), nullptr) << c.fileId;
    // The list accumulates over the cases; emptying it lets the comparison below demand exactly
    // one new job.
    jobs_.compileOptions.clear();
    Command(ID_COMPILE);
    EXPECT_EQ(jobs_.compileOptions, std::vector<int>{c.option}) << c.fileId;
    ASSERT_EQ(jobs_.files.size(), 1u);
    EXPECT_EQ(jobs_.files[0].nId, c.fileId);
    EXPECT_EQ(jobs_.window, frame_);
    EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NOTHING);
    EXPECT_TRUE(frame_->IsPaneShown(ID_VIEW_OUTPUT_PANE));
    EXPECT_EQ(Lines(PAGE_COMPILE), std::vector<wxString>{kTitleLine});
    // No second job while one runs.
    EXPECT_FALSE(Enabled(ID_COMPILE));
    EXPECT_FALSE(Enabled(ID_COMPILE_ALL));
    // The item is already disabled, but Command() goes past that, so this proves that the handler
    // starts no second job either.
    Command(ID_COMPILE);
    EXPECT_EQ(jobs_.compileOptions.size(), 1u);

    Post(WM_CONVERT_FINISHED, 0, 0);  // not what the compile waits for
    EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NOTHING);
    // The first parameter tells the kind of compile: 1 for a single file, 2 for the whole project.
    // The second is the result, 0 for success.
    Post(WM_COMPILE_FINISHED, 1, 0);
    EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);
    EXPECT_TRUE(Enabled(ID_COMPILE));
  }
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(CompileCommands, TheLadderMenuTicksItsLanguageAndBothMenusOfferProgramCompare) {
  app_.OpenProjectFile(Record("MAIN").nId);
  frame_->UpdateMenuForActiveChild();
  ASSERT_NE(frame_->GetMenuBar()->FindItem(ID_VIEW_LD), nullptr);
  EXPECT_NE(frame_->GetMenuBar()->FindItem(ID_PROGRAM_COMPARE), nullptr);
  const struct {
    int id;
    bool checked;
  } cases[] = {{ID_VIEW_LD, true}, {ID_VIEW_IL, false}};
  for (const auto& c : cases) {
    wxUpdateUIEvent update(c.id);
    frame_->ProcessWindowEvent(update);
    // An event that no handler touched also reads as unchecked. Asking whether the check state was
    // set at all keeps the IL case from passing by default.
    EXPECT_TRUE(update.GetSetChecked()) << c.id;
    EXPECT_EQ(update.GetChecked(), c.checked) << c.id;
    EXPECT_TRUE(update.GetEnabled()) << c.id;
  }
  // With no document left the frame goes back to its own menu: the language items must vanish
  // while Program Compare stays.
  frame_->CloseAllDocuments(false);
  frame_->UpdateMenuForActiveChild();
  EXPECT_EQ(frame_->GetMenuBar()->FindItem(ID_VIEW_LD), nullptr);
  EXPECT_NE(frame_->GetMenuBar()->FindItem(ID_PROGRAM_COMPARE), nullptr);
}

TEST_F(CompileCommands, CompileAllSavesTheProjectThenCompilesEveryFile) {
  // Marks the project as changed so that the save leaves a trace: the mark must be gone after the
  // command.
  app_.SetProjectModified(true);
  Command(ID_COMPILE_ALL);
  EXPECT_FALSE(app_.GetProjCenter()->IsModified());
  EXPECT_EQ(jobs_.compileOptions, std::vector<int>{CMP_OPTION_PROJECT});
  // Compares ids in order, so a file that is left out, sent twice or moved in the list makes the
  // test fail.
  std::vector<int> expected, sent;
  for (const tagFileProp& f : *app_.GetFileList()) expected.push_back(f.nId);
  for (const tagProjFileEntry& f : jobs_.files) sent.push_back(f.nId);
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NOTHING);
  EXPECT_EQ(Lines(PAGE_COMPILE), std::vector<wxString>{kTitleLine});
}

TEST_F(CompileCommands, ADocumentThatCannotBeSavedStartsNothing) {
  const tagFileProp main = Record("MAIN");
  app_.OpenProjectFile(main.nId);
  // A folder where the unit's file was: the save cannot write.
  std::filesystem::remove(main.strPath.utf8_string());
  std::filesystem::create_directory(main.strPath.utf8_string());
  for (int command : {ID_COMPILE, ID_COMPILE_ALL, ID_VIEW_IL, ID_PROGRAM_COMPARE}) {
    // Set again before each command, so that every one of the four has something to save and runs
    // into the failure itself.
    frame_->GetActiveDocument()->Modify(true);
    Command(command);
    EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE) << command;
  }
  EXPECT_TRUE(jobs_.compileOptions.empty());
  EXPECT_TRUE(jobs_.convertTypes.empty());
  // Program Compare must stop at the failed save, before it looks at the age of the files and
  // before it talks to the controller.
  EXPECT_EQ(age_.asked, 0);
  EXPECT_EQ(controller_.calls, 0);
  // The unit still cannot be written, so the mark is cleared to leave nothing to save when the
  // document closes.
  frame_->GetActiveDocument()->Modify(false);
}

TEST_F(CompileCommands, AJobThatDoesNotStartIsReportedAndLeavesNothingPending) {
  const wxString compilerText = "The compiler could not be started; nothing was compiled.";
  const wxString converterText =
      "The conversion could not be started; the program unit keeps its language.";
  // Two ways to fail: made is false when no job is created, and true when a job is created but its
  // Execute() returns false. Both must give the same text to the user.
  const struct {
    int command;
    bool made;
    wxString text;
  } cases[] = {
      {ID_COMPILE, false, compilerText},
      {ID_COMPILE, true, compilerText},
      {ID_COMPILE_ALL, false, compilerText},
      {ID_VIEW_IL, false, converterText},
      {ID_VIEW_IL, true, converterText},
  };
  app_.OpenProjectFile(Record("MAIN").nId);
  for (const auto& c : cases) {
    jobs_.gives = c.made;
    jobs_.job.starts = false;
    jobs_.job.releases = 0;
    const std::size_t before = ui_.Messages().size();
    Command(c.command);
    ASSERT_EQ(ui_.Messages().size(), before + 1) << c.command;
    EXPECT_EQ(ui_.Messages().back().text, c.text) << c.command;
    EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE) << c.command;
    // Only a job that was handed over can be released: one release when made is true, none when
    // the maker returned null.
    EXPECT_EQ(jobs_.job.releases, c.made ? 1 : 0) << "a job that did not start is freed";
  }
  // Type 1 is a ladder. The refused switches to IL must not have touched the record.
  EXPECT_EQ(Record("MAIN").nFileType, 1);
}

TEST_F(CompileCommands, TheFinishedCompileRunsThePendingActionOnce) {
  // The monitor and compare actions check the program, and that check stops with a box if there is
  // no compiled file.
  WriteCompiledCode();
  const wxString failedDownload = "The compile failed, so nothing was downloaded.";
  // Pairs each action with a successful compile (0) and a failed one (7). After a failure only the
  // download tells the user; the other actions are dropped silently.
  const struct {
    int action;
    long result;
    std::vector<wxString> boxes;
    std::vector<wxString> communication;
  } cases[] = {
      {POST_COMPILE_NOTHING, 0, {}, {}},
      {POST_COMPILE_NOTHING, 7, {}, {}},
      {POST_COMPILE_DOWNLOAD, 0, {}, {}},  // the download dialog opens (and is cancelled)
      {POST_COMPILE_DOWNLOAD, 7, {failedDownload}, {}},
      // The start checks the program, then meets no controller.
      {POST_COMPILE_MONITOR, 0, {"Check Monitoring password command execution timeout"}, {kCompareDone}},
      {POST_COMPILE_MONITOR, 7, {}, {}},
      {POST_COMPILE_PROGRAM_COMPARE, 0, {}, {kCompareDone}},
      {POST_COMPILE_PROGRAM_COMPARE, 7, {}, {}},
  };
  for (const auto& c : cases) {
    CErrorCenter::ClearAllMessage();
    const std::size_t before = ui_.Messages().size();
    // Sets the action directly instead of compiling, so the frame's answer to the message is
    // tested apart from the command that would have set it.
    frame_->SetPendingAction(c.action);
    Post(WM_COMPILE_FINISHED, 2, c.result);
    const std::vector<wxString> all = Boxes();
    // Boxes of earlier cases are still in the list, so the comparison starts at the count taken
    // before this case.
    EXPECT_EQ(std::vector<wxString>(all.begin() + before, all.end()), c.boxes)
        << c.action << " " << c.result;
    EXPECT_EQ(Lines(PAGE_COMMUNICATION), c.communication) << c.action << " " << c.result;
    EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);
    // A second message finds nothing pending.
    Post(WM_COMPILE_FINISHED, 2, 0);
    EXPECT_EQ(ui_.Messages().size(), before + c.boxes.size());
  }
  // One dialog, from the download case with result 0. The failed download and the repeated
  // messages must open none.
  EXPECT_EQ(std::count(ui_.DialogTitles().begin(), ui_.DialogTitles().end(), wxString("Download")), 1);
  // The controller is asked once for monitoring and once for the compare, both with result 0.
  EXPECT_EQ(controller_.calls, 2);
}

TEST_F(CompileCommands, AnUploadWhoseUnitsCannotBeRegeneratedClosesItsProject) {
  ASSERT_TRUE(app_.IsProjectOpen());
  // An upload compiles to regenerate its units. When that fails the project is closed rather than
  // left open half built.
  frame_->SetPendingAction(POST_COMPILE_UPLOAD);
  Post(WM_COMPILE_FINISHED, 2, 7);
  EXPECT_FALSE(app_.IsProjectOpen());
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);
}

TEST_F(CompileCommands, ProgramCompareCompilesFirstOnlyWhenASourceIsNewer) {
  WriteCompiledCode();
  // FakeAge says tired by default, so the command must compile the whole project and put the
  // compare off until the finished message arrives.
  Command(ID_PROGRAM_COMPARE);
  EXPECT_EQ(age_.asked, static_cast<int>(app_.GetFileList()->size()));
  EXPECT_FALSE(age_.dataBlocks);  // no series stores data blocks
  EXPECT_EQ(jobs_.compileOptions, std::vector<int>{CMP_OPTION_PROJECT});
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_PROGRAM_COMPARE);
  // Comparing now would use the old image; the controller may be asked only after the compile has
  // ended.
  EXPECT_EQ(controller_.calls, 0);
  EXPECT_FALSE(Enabled(ID_PROGRAM_COMPARE));
  Post(WM_COMPILE_FINISHED, 2, 0);
  EXPECT_EQ(controller_.calls, 1);
  EXPECT_EQ(Lines(PAGE_COMMUNICATION), std::vector<wxString>{kCompareDone});

  age_.tired = false;
  Command(ID_PROGRAM_COMPARE);
  // The option list was not cleared, so a size of 1 is still the job from the first half and no
  // new one was started.
  EXPECT_EQ(jobs_.compileOptions.size(), 1u) << "up-to-date files are compared at once";
  EXPECT_EQ(controller_.calls, 2);
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(CompileCommands, TheProgramCheckSaysWhyTheProgramsDoNotAgree) {
  const wxString noCode = "ucode file not exist or damaged, re-compile the project please. ";
  const wxString differs = "The local file is different from the file in the PLC";
  // A case holds the state of the compiled file, the controller's result and its checksum, then
  // what the check must return, show and log. In the "no answer" case the checksum would match,
  // yet result 3 makes it count for nothing. In the "not compiled" case the controller must not be
  // asked at all.
  const struct {
    const char* name;
    bool compiled;
    long result;
    uint16_t answer;
    bool agree;
    std::vector<wxString> boxes;
    std::vector<wxString> communication;
    int controllerCalls;
  } cases[] = {
      {"second checksum", true, 1, 0x0202, true, {}, {kCompareDone}, 1},
      {"first checksum", true, 1, 0x0101, true, {}, {kCompareDone}, 1},
      {"different program", true, 1, 0x0303, false, {differs}, {}, 1},
      {"no answer", true, 3, 0x0202, false, {},
       {"W2003: Compare Ucode file communication command overtime"}, 1},
      {"not compiled", false, 1, 0x0202, false, {noCode}, {}, 0},
  };
  for (const auto& c : cases) {
    // Removes the file an earlier case may have written, so that compiled alone decides whether
    // there is one.
    std::filesystem::remove_all(Image("Release").parent_path());
    if (c.compiled) WriteCompiledCode();
    // An old plain copy never stands in for the compiled file.
    std::filesystem::create_directories(Image("Temp").parent_path());
    std::ofstream(Image("Temp"), std::ios::binary) << "old";
    CErrorCenter::ClearAllMessage();
    controller_.calls = 0;
    controller_.result = c.result;
    controller_.answer = c.answer;
    const std::size_t before = ui_.Messages().size();
    EXPECT_EQ(frame_->ValidateProgram(), c.agree) << c.name;
    const std::vector<wxString> all = Boxes();
    EXPECT_EQ(std::vector<wxString>(all.begin() + before, all.end()), c.boxes) << c.name;
    EXPECT_EQ(Lines(PAGE_COMMUNICATION), c.communication) << c.name;
    EXPECT_EQ(controller_.calls, c.controllerCalls) << c.name;
  }
  // Without a controller to ask the check says so once the code is read.
  WriteCompiledCode();
  // Fills in the checksums and leaves the other tools unset. The compiled file had to be written
  // again first, because the last case removed it and the check would have stopped at that box
  // instead.
  tagProgramCheckTools noLink;
  noLink.code = &code_;
  frame_->SetProgramCheckTools(noLink);
  EXPECT_FALSE(frame_->ValidateProgram());
  EXPECT_EQ(ui_.Messages().back().text, kNotAvailable);
}

TEST_F(CompileCommands, AFinishedCompileWritesTheCrossReferenceAndRestoresTheActiveTable) {
  app_.OpenProjectFile(Record("MAIN").nId);
  CDataManageCenter* centre = app_.GetDataManageCenter();
  CLVTList* activeTable = frame_->GetActiveChild()->GetActiveLVTList();
  ASSERT_NE(activeTable, nullptr);
  const std::filesystem::path crossRef = app_.GetFilePathOfType(7).utf8_string();
  ASSERT_FALSE(crossRef.empty());
  // The cross reference is due after a failed compile as well as a good one, and with no action
  // pending.
  for (long result : {0L, 1L}) {
    // Removing the file and clearing the table first means that both checks below can pass only
    // through what the message handler does.
    std::filesystem::remove(crossRef);
    centre->SetLVTList(nullptr);
    Post(WM_COMPILE_FINISHED, 2, result);
    EXPECT_TRUE(std::filesystem::exists(crossRef)) << result;
    EXPECT_EQ(centre->GetLVTList(), activeTable) << result;
  }
}

TEST_F(CompileCommands, ProgramCompareCompilesThroughTheLibraryAndReadsTheImage) {
  // A null maker makes the frame use the compiler library's own jobs, and the checksum tools are
  // the real ones too. Only the controller is still a fake.
  frame_->SetCompileJobMaker(nullptr);
  tagProgramCheckTools tools = g_fProgramCheckTools();
  tools.controller = &controller_;
  frame_->SetProgramCheckTools(tools);
  // Must match neither checksum of the fresh image, so that the first compare reports a
  // difference.
  controller_.answer = 0;
  app_.RemoveProjectFile(Record("INT_1").nId);  // it has no interrupt event to compile with

  // Nothing compiled yet: the compare compiles first, then finds another program.
  Command(ID_PROGRAM_COMPARE);
  // The library reports its end through a posted message. Until the queue is drained the compile
  // has no effect on the frame and the compare has not run.
  wxTheApp->ProcessPendingEvents();
  ASSERT_TRUE(std::filesystem::exists(Image("Release"))) << Joined(Lines(PAGE_COMPILE));
  EXPECT_EQ(Boxes(), std::vector<wxString>{"The local file is different from the file in the PLC"});
  EXPECT_EQ(controller_.calls, 1);
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);
  ASSERT_FALSE(Lines(PAGE_COMPILE).empty());
  EXPECT_EQ(Lines(PAGE_COMPILE)[0], kTitleLine);

  // The controller holds this program: the checksum of the whole plain image.
  // (Saving everything writes the project file, so the compare compiles again.)
  std::vector<uint8_t> plain;
  // The file on disk is encrypted while the checksum is taken over the decrypted bytes, so the
  // expected answer has to be computed from the plain image in memory.
  ASSERT_TRUE(CUCodeCrypt().DecryptToMemory(Wx(Image("Release")), &plain));
  controller_.answer = g_fCrc16Modbus(plain.data(), plain.size());
  Command(ID_PROGRAM_COMPARE);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(controller_.calls, 2);
  EXPECT_EQ(Lines(PAGE_COMMUNICATION), std::vector<wxString>{kCompareDone});
  // Still the one box from the first compare; the second, which agrees, adds a line to the
  // communication page and no box.
  EXPECT_EQ(ui_.Messages().size(), 1u);
}

// Records the window messages a view receives.
struct ViewEar {
  // The handlers keep a pointer to this object, so it must not move once it is made; that is why
  // the test holds its ears through unique_ptr. They do not skip the event, so a message that is
  // heard goes no further in the view.
  explicit ViewEar(wxView* view) {
    for (int id : {WM_COMPILE_FINISHED, WM_LD_RESET_MARGIN})
      view->Bind(EVT_WINDOW_MESSAGE, [this](CWindowMessageEvent& e) {
        // Writes a message as number above WM_USER, first parameter, second parameter. A project
        // compile that ends with 0 reads "100:2:0", and a margin reset reads "108:0:0".
        heard.push_back(wxString::Format("%d:%d:%ld", e.GetMessage() - WM_USER, e.GetWParam(),
                                         e.GetLParam()));
      }, id);
  }
  std::vector<std::string> Heard() const {
    std::vector<std::string> out;
    for (const wxString& s : heard) out.push_back(s.utf8_string());
    return out;
  }
  std::vector<wxString> heard;
};

TEST_F(CompileCommands, LadderViewsFromTheActiveOneOnHearTheEndOfACompile) {
  const int ids[] = {Record("MAIN").nId, Record("SBR_1").nId, Record("INT_1").nId};
  std::vector<std::unique_ptr<ViewEar>> ears;
  for (int id : ids) {
    app_.OpenProjectFile(id);
    CChildFrame* child = frame_->FindChildByFileId(id);
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->GetActiveViewKind(), 1);
    ears.push_back(std::make_unique<ViewEar>(child->GetProgramView()));
  }
  using Heard = std::vector<std::string>;
  // A one-file compile tells the active ladder only.
  app_.OpenProjectFile(ids[1]);
  Post(WM_COMPILE_FINISHED, 1, 5);
  EXPECT_EQ(ears[0]->Heard(), Heard{});
  EXPECT_EQ(ears[1]->Heard(), (Heard{"100:1:5"}));
  EXPECT_EQ(ears[2]->Heard(), Heard{});

  // A project compile tells the active one and those after it; the active one
  // resets its margin for every ladder that follows it.
  for (auto& ear : ears) ear->heard.clear();
  Post(WM_COMPILE_FINISHED, 2, 0);
  EXPECT_EQ(ears[0]->Heard(), Heard{});
  EXPECT_EQ(ears[1]->Heard(), (Heard{"100:2:0", "108:0:0"}));
  EXPECT_EQ(ears[2]->Heard(), (Heard{"100:2:0"}));

  for (auto& ear : ears) ear->heard.clear();
  app_.OpenProjectFile(ids[0]);
  Post(WM_COMPILE_FINISHED, 2, 1);
  // The number of margin resets follows from the position: with the first of three active, two
  // ladders come after it and it resets twice. With the second active, above, there was one reset.
  // Result 1 shows that a failed compile is passed on in the same way.
  EXPECT_EQ(ears[0]->Heard(), (Heard{"100:2:1", "108:0:0", "108:0:0"}));
  EXPECT_EQ(ears[1]->Heard(), (Heard{"100:2:1"}));
  EXPECT_EQ(ears[2]->Heard(), (Heard{"100:2:1"}));
}

// An IL document that notes whether the frame said it was converting while
// the document read its file.
bool g_openedWhileConverting = false;
// The flag is a global because the document is made by a factory, where the test has no object to
// ask. It is read before the base opens the file, at the moment when the frame must already say
// that it is converting.
class ConvertingAwareDoc : public CPlaceholderUnitDoc {
 public:
  bool OnOpenDocument(const wxString& path) override {
    g_openedWhileConverting = g_fDocumentHost().IsConverting();
    return CPlaceholderUnitDoc::OnOpenDocument(path);
  }
};

// Starts with MAIN open as a ladder and keeps its record and bytes as the state to compare with.
// With the fake jobs no converter runs: ConvertToIL() puts the converted file in place and the
// test posts WM_CONVERT_FINISHED.
class LanguageSwitch : public CompileCommands {
 protected:
  void SetUp() override {
    CompileCommands::SetUp();
    // Template 0 serves the IL documents. The factories must be exchanged before a conversion
    // reopens the unit.
    g_fGetDocTemplate(manager_.get(), 0)->SetFactories([] { return new ConvertingAwareDoc; },
                                                       [] { return new CPlaceholderUnitView(0); });
    // Globals outlive a test, so a true left by an earlier one has to be cleared.
    g_openedWhileConverting = false;
    main_ = Record("MAIN");
    oldBytes_ = ReadBytes(main_.strPath.utf8_string());
    // A program file the IL window opens: another unit's file.
    newBytes_ = ReadBytes(Record("INT_1").strPath.utf8_string());
    app_.OpenProjectFile(main_.nId);
  }
  // Where the frame looks for the converter's output. The path depends on the project folder and
  // the unit's id.
  std::filesystem::path Converted() {
    return g_fConvertedUnitPath(ProjectFolder(), main_.nId).utf8_string();
  }
  // The file is written after the command and before the finished message, in the order a
  // converter would do it. Null means that the converter left no file.
  void ConvertToIL(const std::string* converted) {
    Command(ID_VIEW_IL);
    if (converted) std::ofstream(Converted(), std::ios::binary) << *converted;
  }
  // The unit is LD in its old file, which is unchanged.
  void ExpectUnchanged() {
    const tagFileProp now = Record("MAIN");
    EXPECT_EQ(now, main_);
    EXPECT_EQ(ReadBytes(main_.strPath.utf8_string()), oldBytes_);
    // Whatever went wrong, a converted file must not be left behind, or a later conversion could
    // pick it up.
    EXPECT_FALSE(std::filesystem::exists(Converted()));
    EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);
  }
  tagFileProp main_;
  std::string oldBytes_;
  std::string newBytes_;
};

TEST_F(LanguageSwitch, LadderToListKeepsIdAndNameTakesTheILPathAndDeletesTheOldFile) {
  // Choosing the language the unit already has must not start a converter.
  Command(ID_VIEW_LD);  // already a ladder
  EXPECT_TRUE(jobs_.convertTypes.empty());

  ConvertToIL(&newBytes_);
  EXPECT_EQ(jobs_.convertTypes, std::vector<int>{CONVERT_TO_IL});
  ASSERT_EQ(jobs_.files.size(), 1u);
  // The whole record is compared: the converter gets the unit as it is before the switch, with its
  // old type and path.
  EXPECT_EQ(jobs_.files[0], main_);
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_CONVERT_IL);
  EXPECT_EQ(frame_->GetConvertedFileId(), main_.nId);
  EXPECT_FALSE(Enabled(ID_VIEW_IL));

  Post(WM_CONVERT_FINISHED, 0, 0);
  const tagFileProp now = Record("MAIN");
  EXPECT_EQ(now.nId, main_.nId);
  EXPECT_EQ(now.nFileType, 0);
  // Only the extension changes. BeforeLast('.') cuts at the last dot, so dots elsewhere in the
  // path do no harm.
  EXPECT_EQ(now.strPath, main_.strPath.BeforeLast('.') + ".IL");
  EXPECT_EQ(now.strPath.AfterLast('/'), "MAIN.IL");
  EXPECT_EQ(ReadBytes(now.strPath.utf8_string()), newBytes_);
  // The old file goes only once the new one is in place; if both stayed, the project folder would
  // hold two versions of one unit.
  EXPECT_FALSE(std::filesystem::exists(main_.strPath.utf8_string()));
  EXPECT_FALSE(std::filesystem::exists(Converted()));
  EXPECT_FALSE(app_.GetProjCenter()->IsModified()) << "the project file was written";
  CChildFrame* child = frame_->FindChildByFileId(main_.nId);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetActiveViewKind(), 0);
  EXPECT_TRUE(g_openedWhileConverting) << "the reopened unit renews its cross reference";
  EXPECT_FALSE(frame_->IsConverting());
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(LanguageSwitch, TheCompilerLibrarysConverterTurnsTheLadderIntoAList) {
  frame_->SetCompileJobMaker(nullptr);
  Command(ID_VIEW_IL);
  wxTheApp->ProcessPendingEvents();
  const tagFileProp now = Record("MAIN");
  EXPECT_EQ(now.nFileType, 0);
  EXPECT_EQ(now.strPath.AfterLast('/'), "MAIN.IL");
  EXPECT_TRUE(std::filesystem::exists(now.strPath.utf8_string()));
  EXPECT_FALSE(std::filesystem::exists(main_.strPath.utf8_string()));
  EXPECT_EQ(frame_->FindChildByFileId(main_.nId)->GetActiveViewKind(), 0);
  EXPECT_TRUE(Lines(PAGE_CONVERSION).empty());

  // The way back must restore the type and also the exact path the unit had before the first
  // switch.
  Command(ID_VIEW_LD);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(Record("MAIN").nFileType, 1);
  EXPECT_EQ(Record("MAIN").strPath, main_.strPath);
  EXPECT_EQ(frame_->FindChildByFileId(main_.nId)->GetActiveViewKind(), 1);
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(LanguageSwitch, TheListMenuOffersTheWayBackToLadder) {
  frame_->SetCompileJobMaker(nullptr);
  Command(ID_VIEW_IL);
  wxTheApp->ProcessPendingEvents();
  ASSERT_EQ(frame_->FindChildByFileId(main_.nId)->GetActiveViewKind(), 0);
  frame_->UpdateMenuForActiveChild();
  // The ticks are the reverse of those for a ladder, while both items stay enabled so that the
  // user can switch back.
  const struct {
    int id;
    bool checked;
  } cases[] = {{ID_VIEW_LD, false}, {ID_VIEW_IL, true}};
  for (const auto& c : cases) {
    ASSERT_NE(frame_->GetMenuBar()->FindItem(c.id), nullptr) << c.id;
    wxUpdateUIEvent update(c.id);
    frame_->ProcessWindowEvent(update);
    EXPECT_EQ(update.GetChecked(), c.checked) << c.id;
    EXPECT_TRUE(update.GetEnabled()) << c.id;
  }
}

TEST_F(LanguageSwitch, AConversionThatFailsOrCannotBePlacedLeavesTheUnitAsItWas) {
  // In the first case the converter reports failure (1) although a file exists: the file is
  // dropped and the frame shows no box of its own. In the second it reports success (0) but there
  // is no file, and then the frame has to warn. The first case leaves the unit as it was, so the
  // second can use it again.
  const struct {
    const char* name;
    bool converted;
    int wParam;
    bool warned;
  } cases[] = {
      {"refused by the converter", true, 1, false},
      {"no converted file", false, 0, true},
  };
  for (const auto& c : cases) {
    const std::size_t before = ui_.Messages().size();
    ConvertToIL(c.converted ? &newBytes_ : nullptr);
    Post(WM_CONVERT_FINISHED, c.wParam, 0);
    ExpectUnchanged();
    ASSERT_EQ(ui_.Messages().size(), before + (c.warned ? 1 : 0)) << c.name;
    if (c.warned) {
      EXPECT_EQ(ui_.Messages().back().text, kNotPlaced) << c.name;
    }
    CChildFrame* child = frame_->FindChildByFileId(main_.nId);
    ASSERT_NE(child, nullptr) << c.name;
    EXPECT_EQ(child->GetActiveViewKind(), 1) << c.name;
  }
}

// Each element of a chart file as "row,col text" (a transition as "T").
std::vector<std::string> ChartFileCells(const wxString& path) {
  CSFCData chart;
  std::vector<std::string> cells;
  // Returns a word instead of an empty list, so a failed read shows up in the comparison and
  // cannot pass for an empty chart.
  if (!chart.OpenFile(path)) return {"unreadable"};
  for (const auto& [key, e] : *chart.GetSFCMap()) {
    const wxString text = e->GetType() == SFC_ELEM_TRANSITION ? wxString("T") : e->GetSoftAddr(false, nullptr);
    cells.push_back(std::to_string(e->GetRow()) + "," + std::to_string(e->GetCol()) + " " + text.utf8_string());
  }
  return cells;
}

TEST_F(CompileCommands, AStepLadderMainProgramBecomesAChartAndGoesBackToAList) {
  frame_->SetCompileJobMaker(nullptr);
  const tagFileProp main = Record("MAIN");
  // Two steps in a ring: S0 goes to S20 on X0, and S20 goes back to S0 on X1. The first rung sets
  // S0 at the start. The file is saved before the unit is opened, so the document reads this
  // ladder.
  CLDData ladder = sketch::Ladder({"LD:SM0 EU [SET S0]", "STL:S0 LD:X0 [SET S20]", "STL:S20 LD:X1 OUT:S0", "[RET]"});
  ASSERT_TRUE(ladder.SaveFile(main.strPath));
  app_.OpenProjectFile(main.nId);
  ASSERT_TRUE(Enabled(ID_VIEW_SFC));

  Command(ID_VIEW_SFC);
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(Joined(Lines(PAGE_CONVERSION)), "");
  const tagFileProp chart = Record("MAIN");
  EXPECT_EQ(chart.nId, main.nId);
  EXPECT_EQ(chart.nFileType, 2);
  EXPECT_EQ(chart.strPath, main.strPath.BeforeLast('.') + ".SFC");
  EXPECT_FALSE(std::filesystem::exists(main.strPath.utf8_string()));
  // One column, read downwards: step S0, the transition on X0, step S20, the transition on X1, and
  // the return to S0 in row 4.
  EXPECT_EQ(ChartFileCells(chart.strPath), (std::vector<std::string>{"0,0 S0", "1,0 T", "2,0 S20", "3,0 T", "4,0 S0"}));
  // The chart renewed the cross reference as it opened: its transitions' inputs are listed under its file.
  std::vector<std::string> uses;
  for (const auto& entry : app_.GetDataManageCenter()->GetCrossRefData()->GetCrossRefArray())
    if (entry->GetFileName() == "MAIN.SFC") uses.push_back(entry->GetElemName().utf8_string());
  // Sorted so that the test does not depend on the order of the entries. S0 appears twice because
  // the chart names it in row 0 and again in row 4.
  std::sort(uses.begin(), uses.end());
  EXPECT_EQ(uses, (std::vector<std::string>{"S0", "S0", "S20", "X0", "X1"}));
  ASSERT_NE(frame_->FindChildByFileId(main.nId), nullptr);
  EXPECT_EQ(frame_->FindChildByFileId(main.nId)->GetActiveViewKind(), 2);
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);

  Command(ID_VIEW_IL);
  wxTheApp->ProcessPendingEvents();
  const tagFileProp list = Record("MAIN");
  EXPECT_EQ(list.nFileType, 0);
  EXPECT_FALSE(std::filesystem::exists(chart.strPath.utf8_string()));
  CILData il;
  ASSERT_TRUE(il.OpenFile(list.strPath));
  std::vector<wxString> lines;
  wxString text;
  for (int i = 0; il.GetLineText(i, text); ++i) lines.push_back(text);
  // The list has the same instructions as the ladder at the start, including the three lines that
  // set S0, although the chart has no cell of its own for them.
  EXPECT_EQ(lines, (std::vector<wxString>{"LD SM0", "EU", "SET S0", "STL S0", "LD X0", "SET S20", "STL S20", "LD X1",
                                          "OUT S0", "RET"}));
}

TEST_F(CompileCommands, AProgramWithoutStepLadderStaysAsItWasWhenSFCIsChosen) {
  frame_->SetCompileJobMaker(nullptr);
  const tagFileProp main = Record("MAIN");
  CLDData ladder = sketch::Ladder({"LD:X0 OUT:Y0"});
  ASSERT_TRUE(ladder.SaveFile(main.strPath));
  // Read after the sketch is saved, so the bytes compared later are this ladder's and not those of
  // the new project.
  const std::string before = ReadBytes(main.strPath.utf8_string());
  app_.OpenProjectFile(main.nId);
  Command(ID_VIEW_SFC);
  wxTheApp->ProcessPendingEvents();
  // The comparison covers the joined page, so it also proves that the error is the only line
  // there.
  EXPECT_EQ(Joined(Lines(PAGE_CONVERSION)), "E1230: \"MAIN\" holds no step ladder (STL ... RET), so no chart can show it\n");
  EXPECT_EQ(Record("MAIN"), main);
  EXPECT_EQ(ReadBytes(main.strPath.utf8_string()), before);
  EXPECT_EQ(frame_->FindChildByFileId(main.nId)->GetActiveViewKind(), 1);
  EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_NONE);
}

// A chart view that notes where the frame asks it to go.
std::vector<std::vector<int>> g_chartPositions;
// Notes the position and does not move. The positions are kept in a global because a factory makes
// the view and the test never holds it.
class PositionNotingChartView : public CPlaceholderUnitView {
 public:
  PositionNotingChartView() : CPlaceholderUnitView(2) {}
  void GoToPosition(int a, int b, int c, int d) override { g_chartPositions.push_back({a, b, c, d}); }
};

TEST_F(CompileCommands, ACompileLineOfAChartElementLeadsToTheElementAndItsLadderCell) {
  frame_->SetCompileJobMaker(nullptr);
  g_chartPositions.clear();
  // Has to come before the chart is opened, since the view is made at that moment.
  g_fGetDocTemplate(manager_.get(), 2)->SetFactories([] { return new CPlaceholderUnitDoc; },
                                                     [] { return new PositionNotingChartView; });
  const int id = app_.GetProjCenter()->NewFileProp(2, 1, false);  // a chart subprogram
  ASSERT_GT(id, 0);
  tagFileProp chart;
  ASSERT_TRUE(app_.GetFileProp(id, chart));
  CSFCData data;
  // Puts one element into column 0 of the given row. An empty text is passed on as a null pointer,
  // meaning that the element has no address.
  auto put = [&](int type, int row, const wxString& text) {
    const tagSFCCoordinate cell{row, 0};
    SmartPtr<CSFCElemBase> e = CSFCElemBase::CreateElem(type, &cell, text.empty() ? nullptr : &text);
    if (type == SFC_ELEM_TRANSITION) e->InitAsTrans();  // TRANS with no condition before it
    data.GetSFCMap()->SetAt(e->GetItemKey(CSFCElemBase::m_lMaxCols), e);
  };
  put(SFC_ELEM_STEP, 0, "S20");
  put(SFC_ELEM_TRANSITION, 1, "");
  put(SFC_ELEM_JUMP, 2, "S20");
  ASSERT_TRUE(data.SaveFile(chart.strPath));
  app_.OpenProjectFile(id);
  Command(ID_COMPILE);
  wxTheApp->ProcessPendingEvents();

  const std::vector<wxString> lines = Lines(PAGE_COMPILE);
  ASSERT_EQ(lines.size(), 3u) << Joined(lines);
  EXPECT_TRUE(lines[1].StartsWith("E1200: " + chart.strName + ", row 2, column 1: \"TRANS\" is not connected"))
      << lines[1];
  wxListBox* list = frame_->GetOutputBar()->GetList(PAGE_COMPILE);
  list->SetSelection(1);
  wxCommandEvent dclick(wxEVT_LISTBOX_DCLICK, list->GetId());
  // Selecting an item from code sends no event, so the double click is built by hand with the list
  // as its source and the line's index as its value.
  dclick.SetEventObject(list);
  dclick.SetInt(1);
  list->GetEventHandler()->ProcessEvent(dclick);
  // The chart's view gets the element (row 1, column 0), then the ladder cell in it (row 0, column 1).
  EXPECT_EQ(g_chartPositions, (std::vector<std::vector<int>>{{1, 0, 0, 1}}));
}

TEST_F(LanguageSwitch, AConvertedUnitThatDoesNotOpenLeavesTheUnitAsItWas) {
  // A first conversion that succeeds turns MAIN into a list. The record and bytes are then taken
  // again, so that "unchanged" below means the IL state.
  ConvertToIL(&newBytes_);
  Post(WM_CONVERT_FINISHED, 0, 0);
  main_ = Record("MAIN");
  oldBytes_ = newBytes_;
  ASSERT_EQ(main_.nFileType, 0);

  Command(ID_VIEW_LD);
  // The file exists and success is reported, so the trouble shows only when the unit is reopened.
  // By then the switch is under way and has to be taken back.
  std::ofstream(Converted(), std::ios::binary) << "not a ladder";
  Post(WM_CONVERT_FINISHED, 0, 0);
  ExpectUnchanged();
  // The new ladder file must be gone too, not just the converter's output.
  EXPECT_FALSE(std::filesystem::exists((main_.strPath.BeforeLast('.') + ".LD").utf8_string()));
  ASSERT_FALSE(ui_.Messages().empty());
  EXPECT_EQ(ui_.Messages().back().text, kNotPlaced);
  CChildFrame* child = frame_->FindChildByFileId(main_.nId);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->GetActiveViewKind(), 0);
}

}  // namespace
