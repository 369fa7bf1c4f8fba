// Export of program units into a library folder and their import into
// another project, through the logic the two dialogs drive.
#include "app/exportimport/ProgramLibrary.h"
#include "app/tests/exportimport/ExportImportFixture.h"
#include "platform/datamodel/Crypter.h"

namespace {
namespace fs = std::filesystem;

// The folder in which a project keeps its program files.
fs::path Pous(const fs::path& work, const char* project) { return work / project / "POUS"; }

// Five units go from project Src through the library into project Dst under new names: IL, ladder
// and chart subprograms, an interrupt, and one protected by a password.
TEST_F(ExportImportFixture, UnitsOfEveryTypeRoundTripThroughTheLibraryFolder) {
  NewProject("Src", 1);
  WriteContent(Record("SBR_1"), "OUT Y0");
  WriteContent(Record("INT_1"), "OUT Y1");
  const tagFileProp ld = AddUnit(PROG_TYPE_SUB, FILE_TYPE_LD, "ladder rungs");
  const tagFileProp sfc = AddUnit(PROG_TYPE_SUB, FILE_TYPE_SFC, "chart steps");
  const tagFileProp locked = AddUnit(PROG_TYPE_SUB, FILE_TYPE_IL, "secret");
  // Encrypted in place before the export, so the library gets the protected file; a result of 1
  // means success.
  ASSERT_EQ(CCrypter::EncryptFile(locked.strPath, "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);

  const auto rows = g_fListExportRows(*app.GetFileList());
  std::vector<std::pair<wxString, wxString>> listed;
  for (const auto& row : rows) listed.emplace_back(row.strExportName, g_fProgramRoleText(row.record.nProgType));
  // Rows come in the order of the project's list, with the unit's own name as the suggested export
  // name.
  EXPECT_EQ(listed, (std::vector<std::pair<wxString, wxString>>{
                        {"SBR_1", "User subprogram"},
                        {"INT_1", "Interrupt subprogram"},
                        {ld.strName, "User subprogram"},
                        {sfc.strName, "User subprogram"},
                        {locked.strName, "User subprogram"}}))
      << "the main program and the tables are not offered";

  const auto exported = Export({"SBR_1", "INT_1", ld.strName, sfc.strName, locked.strName});
  EXPECT_EQ(exported.nSucceeded, 5);
  EXPECT_EQ(Texts(), std::vector<wxString>{"Export finished, 5 succeeded, 0 failed"});
  // The bytes are read while Src is open, since its records supply the paths; they are compared
  // with the imported files at the end.
  const std::string ilBytes = ReadBytes(Pous(work.path(), "Src") / "SBR_1.IL");
  const std::string ldBytes = ReadBytes(ld.strPath.utf8_string());
  const std::string sfcBytes = ReadBytes(sfc.strPath.utf8_string());
  app.CloseProject(false, false);

  // Dst is made with the other editor setting, so the imported types do not depend on the one the
  // project started with.
  NewProject("Dst", 0);
  std::vector<std::pair<wxString, wxString>> offered;
  for (const auto& row : g_fListLibraryPrograms(LibFolder()))
    offered.emplace_back(row.strFileTitle, g_fProgramRoleText(row.record.nProgType));
  // The library is listed by file title, so INT_1 now stands before SBR_1, unlike in the export
  // list.
  EXPECT_EQ(offered, (std::vector<std::pair<wxString, wxString>>{
                         {"INT_1", "Interrupt subprogram"},
                         {"SBR_1", "User subprogram"},
                         {ld.strName, "User subprogram"},
                         {sfc.strName, "User subprogram"},
                         {locked.strName, "User subprogram"}}));

  // Drops the calls made while the project was created, so what is found later comes from the
  // import.
  frame.calls.clear();
  const auto imported = Import({{"SBR_1", "P_IL"}, {"INT_1", "P_INT"}, {ld.strName, " P_LD "},
                                {sfc.strName, "P_SFC"}, {locked.strName, "P_LOCK"}});
  EXPECT_EQ(imported.nSucceeded, 5);
  EXPECT_EQ(Texts().back(), "Import finished, 5 succeeded, 0 failed ");

  const fs::path pous = Pous(work.path(), "Dst");
  EXPECT_EQ(Record("P_IL").strPath, Wx(pous / "P_IL.IL"));
  EXPECT_EQ(Record("P_LD").strPath, Wx(pous / "P_LD.LD")) << "the trimmed name is the one used";
  EXPECT_EQ(Record("P_SFC").strPath, Wx(pous / "P_SFC.SFC"));
  // Equal bytes show that what the library form adds to a file is gone again after the import.
  EXPECT_EQ(ReadBytes(pous / "P_IL.IL"), ilBytes);
  EXPECT_EQ(ReadBytes(pous / "P_LD.LD"), ldBytes);
  EXPECT_EQ(ReadBytes(pous / "P_SFC.SFC"), sfcBytes);
  EXPECT_EQ(Record("P_IL").nNumber, 1) << "the lowest free subprogram number";
  EXPECT_EQ(Record("P_INT").nProgType, PROG_TYPE_INT);
  // Interrupts take no number from the subprogram range and carry -1.
  EXPECT_EQ(Record("P_INT").nNumber, -1);

  EXPECT_TRUE(Record("P_LOCK").bEncrypted);
  int match = 0;
  // The return value tells whether the check could be made; whether the password fits comes back
  // separately in match.
  ASSERT_NE(CCrypter::VerifyPSW(Wx(pous / "P_LOCK.IL"), "pump-42", PROGRAM_CIPHER_PARAM, match), 0)
      << "still protected, by the same password";
  EXPECT_EQ(match, 1);

  // The frame is asked to save open work and to refresh the project view; their order is not
  // checked here.
  EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "SaveAllModified"), frame.calls.end());
  EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "RefreshProjectView"),
            frame.calls.end());
  EXPECT_FALSE(app.GetProjCenter()->IsModified()) << "the project was saved";
}

TEST_F(ExportImportFixture, NothingCheckedTellsTheUserAndWritesNothing) {
  NewProject("Empty", 1);
  const auto before = FolderSnapshot(work.path());
  // An empty list of names leaves all rows unticked, which ends in a message instead of a summary.
  Export({});
  Import({});
  EXPECT_EQ(Texts(), (std::vector<wxString>{"Please select at least one program to export",
                                            "Please select at least one import program"}));
  EXPECT_TRUE(fs::is_empty(lib.path()));
  EXPECT_EQ(FolderSnapshot(work.path()), before);
}

// Covers a refused overwrite, three unusable names, and finally a name that becomes valid once
// trimmed.
TEST_F(ExportImportFixture, ExportRowsThatFailSayWhichAndWriteNothing) {
  NewProject("Fail", 1);
  lib.Write("SBR_1.EXP", "older export");
  // The answer has to be queued before the export, which asks while it runs. No counts as a failed
  // row.
  ui.QueueAnswer(IDNO);
  EXPECT_EQ(Export({"SBR_1"}).nFailed, 1);
  EXPECT_EQ(ui.Messages()[0].text,
            "The export file of \n" + LibFolder() + "SBR_1.EXP\n has existed, overwrite it?");
  EXPECT_EQ(Texts()[1], "Export program SBR_1 failed");
  EXPECT_EQ(Texts()[2], "Export finished, 0 succeeded, 1 failed");
  EXPECT_EQ(ReadBytes(lib / "SBR_1.EXP"), "older export");

  // One name starts with a digit, one is empty after trimming, and one holds a path separator.
  for (const char* name : {"1abc", "   ", "a/b"}) {
    auto rows = g_fListExportRows(*app.GetFileList());
    rows[0].bChecked = true;
    rows[0].strExportName = name;
    const auto result = g_fExportPrograms(LibFolder(), rows, nullptr);
    EXPECT_EQ(result.nFailed, 1) << name;
    // Column 3 is the export name in the dialog's grid, so the dialog can put the cursor on the
    // cell to correct.
    EXPECT_EQ(result.nFocusColumn, 3) << name;
    // The summary is the last message, so the one about the row is second to last.
    EXPECT_EQ(Texts()[Texts().size() - 2],
              "Export program SBR_1 failed,\nname of program to export is invalid")
        << name;
  }
  EXPECT_EQ(fs::directory_iterator(lib.path())->path().filename(), "SBR_1.EXP");

  auto rows = g_fListExportRows(*app.GetFileList());
  rows[0].bChecked = true;
  rows[0].strExportName = " Pump ";
  EXPECT_EQ(g_fExportPrograms(LibFolder(), rows, nullptr).nSucceeded, 1);
  EXPECT_TRUE(fs::is_regular_file(lib / "Pump.EXP")) << "exported under the trimmed name";
  // Success unticks the row in the caller's list; this is why the rows are passed as a variable
  // that can be changed.
  EXPECT_FALSE(rows[0].bChecked);
}

// One good file stands among others that each break a rule for the listing, and it must be the one
// title returned.
TEST_F(ExportImportFixture, OnlyWholeLibraryFilesOfOursAreListed) {
  NewProject("List", 1);
  Export({"SBR_1"});
  const std::string good = ReadBytes(lib / "SBR_1.EXP");

  // Seven bytes less takes away the four-byte checksum at the end and three bytes before it.
  lib.Write("Cut.EXP", good.substr(0, good.size() - 7));
  std::string foreign = good;
  const std::string identity = kLibraryIdentity;
  const auto at = foreign.find(identity);
  ASSERT_NE(at, std::string::npos);
  // The replacement has the same length, so everything after the identity stays in its place.
  foreign.replace(at, identity.size(), std::string(identity.size(), 'Z'));
  // The checksum covers all but the last four bytes. It is computed anew so that the file is
  // intact and fails for its identity alone.
  const uint32_t crc = g_fCrc32(reinterpret_cast<const uint8_t*>(foreign.data()), foreign.size() - 4);
  // Stored with the low byte first: 0x11223344 would become 44 33 22 11.
  for (int i = 0; i < 4; ++i) foreign[foreign.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
  lib.Write("Foreign.EXP", foreign);
  fs::copy_file(Record("SBR_1").strPath.utf8_string(), lib / "Plain.EXP");  // not the library form
  // A main program saved in library form is a whole file with the right identity, but its role is
  // not one the library offers.
  CBaseData mainProgram;
  ASSERT_TRUE(mainProgram.OpenFile(Record("MAIN").strPath));
  // Library mode and the properties must be set before SaveFile, as they decide what is written.
  mainProgram.SetLibOprMod(true);
  mainProgram.SetLibPrgProp(PROG_TYPE_MAIN, FILE_TYPE_IL, "");
  ASSERT_TRUE(mainProgram.SaveFile(Wx(lib / "Main.EXP")));
  // A directory with the right extension checks that the name alone is not enough.
  fs::create_directory(lib / "Folder.EXP");
  lib.Write("notes.txt", "x");
  // A sound library file under a name that is not well-formed UTF-8 (an
  // encoded surrogate): no name of ours, and one the toolkit cannot hold.
  fs::copy_file(lib / "SBR_1.EXP", lib / "\xED\xA0\x80.EXP");

  std::vector<wxString> titles;
  for (const auto& row : g_fListLibraryPrograms(LibFolder())) titles.push_back(row.strFileTitle);
  EXPECT_EQ(titles, std::vector<wxString>{"SBR_1"});
}

// The file keeps the spelling it has on disk. On a file system that tells case apart, a path
// rebuilt from the title and ".EXP" would not be found.
TEST_F(ExportImportFixture, AListedFileWithALowerCaseExtensionImportsItsOwnContent) {
  NewProject("Lower", 1);
  WriteContent(Record("SBR_1"), "OUT Y5");
  Export({"SBR_1"});
  const std::string ilBytes = ReadBytes(Record("SBR_1").strPath.utf8_string());
  fs::rename(lib / "SBR_1.EXP", lib / "Pump.exp");
  app.CloseProject(false, false);

  NewProject("Into", 1);
  const std::size_t shown = ui.Messages().size();
  // The title comes without its extension, so "Pump" selects Pump.exp.
  EXPECT_EQ(Import({{"Pump", "Pump"}}).nSucceeded, 1);
  EXPECT_EQ(Texts(shown), std::vector<wxString>{"Import finished, 1 succeeded, 0 failed "});
  EXPECT_EQ(ReadBytes(Pous(work.path(), "Into") / "Pump.IL"), ilBytes);
}

TEST_F(ExportImportFixture, ImportNamesThatAreTooLongOrStartWithADigitAreMarkedAndRefused) {
  NewProject("Names", 1);
  Export({"SBR_1"});
  // Twenty-one letters, A to U, one more than the limit; the copy ending in T has twenty and is
  // still legal.
  fs::copy_file(lib / "SBR_1.EXP", lib / "ABCDEFGHIJKLMNOPQRSTU.EXP");
  fs::copy_file(lib / "SBR_1.EXP", lib / "1abc.EXP");
  fs::copy_file(lib / "SBR_1.EXP", lib / "ABCDEFGHIJKLMNOPQRST.EXP");
  std::map<wxString, bool> valid;
  for (const auto& row : g_fListLibraryPrograms(LibFolder()))
    valid[row.strFileTitle] = g_fIsValidImportName(row.strImportName);
  EXPECT_EQ(valid, (std::map<wxString, bool>{{"1abc", false},
                                             {"ABCDEFGHIJKLMNOPQRST", true},
                                             {"ABCDEFGHIJKLMNOPQRSTU", false},
                                             {"SBR_1", true}}));

  const auto before = FolderSnapshot(work.path());
  // Cleared so that the check at the end sees calls from the import alone.
  frame.calls.clear();
  const auto result =
      Import({{"1abc", "1abc"}, {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU"}});
  EXPECT_EQ(result.nFailed, 2);
  const auto texts = Texts();
  // The export left a message of its own, so the last three are taken: one for each refused row
  // and the summary.
  EXPECT_EQ(std::vector<wxString>(texts.end() - 3, texts.end()),
            (std::vector<wxString>{"Import program 1abc failed,\n program import name illegal",
                                   "Import program ABCDEFGHIJKLMNOPQRSTU failed,\n program "
                                   "import name illegal",
                                   "Import finished, 0 succeeded, 2 failed "}));
  EXPECT_EQ(FolderSnapshot(work.path()), before);
  EXPECT_TRUE(frame.calls.empty()) << "nothing imported: the project is not saved";
}

TEST(ImportNameTyped, AnIllegalNameIsToldAndALegalOneIsNot) {
  ScopedEnglish english;
  ScriptedUserInteraction ui;
  // The blanks around the name are trimmed before it is judged, so they do not make it illegal.
  EXPECT_TRUE(g_fCheckTypedImportName(" Pump ", nullptr));
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_FALSE(g_fCheckTypedImportName("1abc", nullptr));
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].text,
            "Import program name 1abc illegal, overlength, containing illegal character or "
            "starting with digits");
}

// The project is made with ladder units; one of them is saved to the library with a header that
// claims IL. The import compares the two and refuses the file.
TEST_F(ExportImportFixture, AKindThatDoesNotMatchItsHeaderTypeIsNotIdentified) {
  NewProject("Kind", 0);
  CBaseData ladder;
  ASSERT_TRUE(ladder.OpenFile(Record("SBR_1").strPath));
  ladder.SetLibOprMod(true);
  ladder.SetLibPrgProp(PROG_TYPE_SUB, FILE_TYPE_IL, "says IL, holds LD");
  ASSERT_TRUE(ladder.SaveFile(Wx(lib / "Odd.EXP")));
  const auto before = FolderSnapshot(work.path());
  EXPECT_EQ(Import({{"Odd", "Odd"}}).nFailed, 1);
  EXPECT_EQ(Texts()[0], "Import program Odd failed, \n program cannot be identified");
  EXPECT_EQ(FolderSnapshot(work.path()), before);
}

// The import meets units that already exist: first refused, then accepted, then met under another
// spelling. The unit keeps its id, role and number while type, path and content come from the
// library.
TEST_F(ExportImportFixture, OverwritingKeepsTheUnitAndReplacesItsFile) {
  NewProject("From", 1);
  WriteContent(Record("SBR_1"), "OUT Y7");
  Export({"SBR_1"});
  const std::string ilBytes = ReadBytes(Record("SBR_1").strPath.utf8_string());
  app.CloseProject(false, false);

  // This project's SBR_1 is a ladder unit, so overwriting it with IL changes the file's extension
  // too.
  NewProject("Onto", 0);
  const fs::path pous = Pous(work.path(), "Onto");
  const tagFileProp before = Record("SBR_1");
  const tagFileProp interrupt = Record("INT_1");

  const std::size_t shown = ui.Messages().size();
  ui.QueueAnswer(IDNO);
  EXPECT_EQ(Import({{"SBR_1", "SBR_1"}}).nFailed, 1);
  EXPECT_EQ(Texts(shown), (std::vector<wxString>{
                              "The export program name of SBR_1 has existed, overwrite it?",
                              "Import finished, 0 succeeded, 1 failed "}))
      << "No says nothing more";
  // The whole record is compared, so a refusal may not touch any part of it.
  EXPECT_EQ(Record("SBR_1"), before);

  ui.QueueAnswer(IDYES);
  EXPECT_EQ(Import({{"SBR_1", "SBR_1"}}).nSucceeded, 1);
  const tagFileProp after = Record("SBR_1");
  // These three identify the unit within the project and must survive a change of its file.
  EXPECT_EQ(std::tie(after.nId, after.nProgType, after.nNumber),
            std::tie(before.nId, before.nProgType, before.nNumber));
  EXPECT_EQ(after.nFileType, FILE_TYPE_IL);
  EXPECT_EQ(after.strPath, Wx(pous / "SBR_1.IL"));
  EXPECT_EQ(ReadBytes(pous / "SBR_1.IL"), ilBytes);
  EXPECT_FALSE(fs::exists(pous / "SBR_1.LD")) << "the ladder file of the unit is gone";

  // A name that differs only in letter case is that unit.
  ui.QueueAnswer(IDYES);
  // A subprogram file is imported over an interrupt: the unit stays an interrupt with its number,
  // and the file keeps the project's spelling INT_1, not the typed int_1.
  EXPECT_EQ(Import({{"SBR_1", "int_1"}}).nSucceeded, 1);
  const tagFileProp updated = Record("INT_1");
  EXPECT_EQ(std::tie(updated.nId, updated.nProgType, updated.nNumber),
            std::tie(interrupt.nId, interrupt.nProgType, interrupt.nNumber));
  EXPECT_EQ(updated.strPath, Wx(pous / "INT_1.IL"));
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(pous)) files.insert(entry.path().filename());
  // An exact set of names shows both that the old ladder files are gone and that no temporary file
  // stayed behind.
  EXPECT_EQ(files, (std::set<std::string>{"AnyDrvTbl.adt", "GlobalVarTbl.GVT", "INT_1.IL",
                                          "MAIN.LD", "SBR_1.IL"}));
  EXPECT_EQ(app.GetFileList()->size(), 10u) << "no record was added";
}

// Fills the subprogram numbers and checks that an import under a new name is refused before any
// file or record is made.
TEST_F(ExportImportFixture, WithoutAFreeNumberNothingIsWritten) {
  NewProject("Full", 1);
  Export({"SBR_1"});
  // S1 to S63 are 63 subprograms; with the project's own SBR_1 that makes 64.
  for (int i = 1; i < 64; ++i) {
    tagFileProp sub;
    sub.nProgType = PROG_TYPE_SUB;
    sub.nFileType = FILE_TYPE_IL;
    sub.strName = wxString::Format("S%d", i);
    ASSERT_TRUE(app.GetProjCenter()->AddFileProp(sub, false));
  }
  // Confirms that the numbers are really used up, as otherwise the import would fail for some
  // other reason or succeed.
  ASSERT_EQ(app.GetProjCenter()->AllocProgNumber(false), -1);
  const auto before = FolderSnapshot(work.path());
  const std::size_t shown = ui.Messages().size();
  EXPECT_EQ(Import({{"SBR_1", "Extra"}}).nFailed, 1);
  EXPECT_EQ(Texts(shown)[0],
            "Import program Extra failed, \n number of the project subprograms reaches the "
            "maximum limit");
  EXPECT_EQ(FolderSnapshot(work.path()), before);
  tagFileProp none;
  // Equal folders say nothing about the list in memory, so the record is looked for as well.
  EXPECT_FALSE(app.GetProjCenter()->FindFileByName("Extra", none));
}

}  // namespace
