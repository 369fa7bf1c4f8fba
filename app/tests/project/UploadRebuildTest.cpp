// A project rebuilt from what an upload regenerated in its Temp folder.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include <optional>

#include "app/common/ScriptedUserInteraction.h"
#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/tables/POUTable.h"

namespace {

// Plays the part of a finished upload: Regenerated puts a unit into the Temp folder and the unit
// table, RebuildFromUpload merges it into the project that SetUp made, and Lines and Record read
// the result back from disk and from the file list. Units must be in place before the rebuild,
// because that call clears the unit table.
class UploadRebuild : public ProjectFixture {
 protected:
  void SetUp() override {
    NewProject("up");
    ui_.emplace();  // after the project's own script is gone
    folder_ = std::filesystem::path(app.GetProjCenter()->GetProjectFolder().utf8_string());
  }
  // A regenerated unit in Temp and its row in the unit table.
  void Regenerated(const wxString& name, int role, int number, std::vector<wxString> lines,
                   const wxString& verifier = wxString()) {
    CILData il;
    for (const wxString& line : lines) il.AddNewLine(line);
    // The verifier has to be in the IL before SaveFile and goes into the row below as well, so
    // that file and table agree on the protection. An empty verifier stands for an unprotected
    // unit.
    if (!verifier.empty()) {
      ASSERT_TRUE(il.SetPassword(verifier));
    }
    ASSERT_TRUE(il.SaveFile(Wx(folder_ / "Temp" / (name + ".il").utf8_string())));
    tagPOUINFO unit;
    unit.nNumber = static_cast<uint16_t>(number);
    unit.nRole = static_cast<uint16_t>(role);
    unit.strName = name;
    unit.bProtected = !verifier.empty();
    unit.strVerifier = verifier;
    ASSERT_TRUE(app.GetDataManageCenter()->GetPOUTable()->AddPOU(unit));
  }
  // Reads until GetLineText reports that there is no line i. A file that does not open is recorded
  // as a failure with its path, and the test goes on.
  std::vector<std::string> Lines(const std::filesystem::path& path) {
    CILData il;
    EXPECT_TRUE(il.OpenFile(Wx(path))) << path;
    std::vector<std::string> lines;
    wxString line;
    for (int i = 0; il.GetLineText(i, line); ++i) lines.push_back(line.utf8_string());
    return lines;
  }
  // Returns a copy, which stays usable when the file list changes. An unknown name gives a
  // default-constructed record.
  tagFileProp Record(const wxString& name) {
    for (const tagFileProp& f : *app.GetFileList())
      if (f.strName == name) return f;
    return tagFileProp{};
  }

  // Optional so that its construction can wait until NewProject has returned.
  std::optional<ScriptedUserInteraction> ui_;
  std::filesystem::path folder_;
};

TEST_F(UploadRebuild, UnitsComeBackAsILWithTheMainProgramKeepingItsRecord) {
  // Role 0 marks the main program and role 1 a subprogram; they come back as nProgType 0 and 1
  // below.
  Regenerated("Start", 0, 0, {"LD X0", "OUT Y0"});
  Regenerated("Pump", 1, 3, {"LD X17", "SET Y2"});
  frame.calls.clear();

  ASSERT_TRUE(app.RebuildFromUpload(false));

  // The main program is still file id 1, under the controller's name.
  tagFileProp main;
  ASSERT_TRUE(app.GetFileProp(1, main));
  EXPECT_EQ(main.strName, "Start");
  EXPECT_EQ(main.nProgType, 0);
  EXPECT_EQ(main.nFileType, FILE_TYPE_IL);
  EXPECT_EQ(main.strPath, Wx(folder_ / "POUS" / "Start.IL"));
  EXPECT_EQ(Lines(folder_ / "POUS" / "Start.IL"), (std::vector<std::string>{"LD X0", "OUT Y0"}));
  const tagFileProp pump = Record("Pump");
  EXPECT_EQ(pump.nFileType, FILE_TYPE_IL);
  EXPECT_EQ(pump.nProgType, 1);
  EXPECT_EQ(pump.nNumber, 3);
  EXPECT_FALSE(pump.bEncrypted);
  EXPECT_EQ(Lines(folder_ / "POUS" / "Pump.IL"), (std::vector<std::string>{"LD X17", "SET Y2"}));
  // Temp is emptied of what was taken; the project is saved and shows the main program.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Temp" / "Start.il"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Temp" / "Pump.il"));
  EXPECT_FALSE(app.GetProjCenter()->IsModified());
  ASSERT_FALSE(frame.opened.empty());
  EXPECT_EQ(frame.opened.back().id, 1);
  // The rebuild uses up the rows of the unit table, so a later one does not meet these units
  // again.
  EXPECT_TRUE(app.GetDataManageCenter()->GetPOUTable()->GetPOUInfoList().empty());
}

TEST_F(UploadRebuild, TheMainProgramIsFoundByItsRoleWhateverItIsCalled) {
  tagFileProp main;
  ASSERT_TRUE(app.GetFileProp(1, main));
  main.strName = "Boot";
  // Record 1 now has a name that matches no uploaded unit, so only its role can link it to Start.
  app.GetProjCenter()->UpdateFileProp(1, main, true);
  Regenerated("Start", 0, 0, {"LD X0"});
  const std::size_t records = app.GetFileList()->size();
  ASSERT_TRUE(app.RebuildFromUpload(false));
  // An unchanged count shows that Start took over record 1; a new record would make it one larger.
  EXPECT_EQ(app.GetFileList()->size(), records);
  ASSERT_TRUE(app.GetFileProp(1, main));
  EXPECT_EQ(main.strName, "Start");
  EXPECT_EQ(main.nProgType, 0);
}

TEST_F(UploadRebuild, AProtectedUnitComesBackProtected) {
  wxString verifier, error;
  // The verifier is made from the password once and carried through unchanged, so the rebuilt file
  // can be compared with this very string.
  ASSERT_TRUE(CCrypter::MakeVerifier("pump-42", &verifier, &error)) << error;
  Regenerated("Secret", 1, 4, {"LD M0", "SET Y3"}, verifier);
  ASSERT_TRUE(app.RebuildFromUpload(false));
  EXPECT_TRUE(Record("Secret").bEncrypted);
  CILData il;
  ASSERT_TRUE(il.OpenFile(Wx(folder_ / "POUS" / "Secret.IL")));
  EXPECT_EQ(il.GetPassword(), verifier);
}

TEST_F(UploadRebuild, AControllerUnitNameThatIsNoProgramNameIsRefused) {
  Regenerated("7up", 1, 5, {"LD X1"});
  const std::size_t records = app.GetFileList()->size();
  // Refusing one unit does not fail the rebuild: the call still returns true, and a single message
  // names the unit left out.
  ASSERT_TRUE(app.RebuildFromUpload(false));
  EXPECT_EQ(app.GetFileList()->size(), records);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "POUS" / "7up.IL"));
  ASSERT_EQ(ui_->Messages().size(), 1u);
  EXPECT_TRUE(ui_->Messages()[0].text.Contains("7up"));
}

TEST_F(UploadRebuild, ARegeneratedTableReplacesTheProjectsFile) {
  // The global variable table as the controller gave it back.
  const auto gvt = folder_ / "POUS" / "GlobalVarTbl.GVT";
  ASSERT_TRUE(std::filesystem::exists(gvt));
  std::filesystem::copy_file(gvt, folder_ / "Temp" / "GlobalVarTbl.GVT");
  // Read before the rebuild, because the copy in Temp is gone afterwards. No row goes into the
  // unit table here; the file alone announces the table.
  const std::string bytes = ReadBytes(folder_ / "Temp" / "GlobalVarTbl.GVT");
  const std::size_t records = app.GetFileList()->size();
  ASSERT_TRUE(app.RebuildFromUpload(false));
  EXPECT_EQ(app.GetFileList()->size(), records);
  EXPECT_EQ(ReadBytes(gvt), bytes);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Temp" / "GlobalVarTbl.GVT"));
}

}  // namespace
