// Compile option 3: the images an upload brought back become the project's
// files again in the Temp folder, protection included.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "platform/compiler/ILToChart.h"
#include "platform/compiler/tests/ChartSketch.h"
#include "platform/compiler/tests/CompileProjectFixture.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/image/CodeImage.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/datamodel/image/UnitTableImage.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/datamodel/tables/LinkedData.h"
#include "platform/datamodel/tables/POUTable.h"

namespace {
// What a controller hands back: the images as downloaded, deciphered.
void Upload(CompileProject& from, CompileProject& to) {
  // The source project must have been compiled before, since its release images are what gets
  // copied. The upload folder of the target is created here, parents included.
  const wxString folder = g_fProjectImagePath(CompileProject::Path(to.Folder().path()), kUploadFolder);
  wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  for (const char* name : {kImageCode, kImageUnits, kImageGlobals, kImageSystemBlock, kImageDataBlock}) {
    const wxString target = folder + "/" + name;
    CUCodeCrypt crypt;
    // An image that UCodeDecrypt does not accept is copied as it is, so enciphered and plain
    // images can share this loop.
    if (!crypt.UCodeDecrypt(from.Release(name), target)) {
      // A failed ASSERT leaves this helper and not the test that called it.
      ASSERT_TRUE(wxCopyFile(from.Release(name), target)) << name;
    }
  }
}

wxString Temp(CompileProject& p, const char* name) {
  return CompileProject::Path(p.Folder() / "Temp" / name);
}

// Reads the unit back as UTF-8 lines, which compare directly with the literals in the tests. When
// asked, it also hands out the verifier found in a protected file. EXPECT is used because ASSERT
// cannot stand in a function that returns a value.
std::vector<std::string> IlLines(const wxString& path, wxString* verifier = nullptr) {
  CILData il;
  EXPECT_TRUE(il.OpenFile(path)) << path << ": " << il.GetErrorText();
  if (verifier) *verifier = il.GetPassword();
  std::vector<std::string> lines;
  wxString line;
  // GetLineText returns false past the last line, which ends the loop.
  for (int i = 0; il.GetLineText(i, line); ++i) lines.push_back(line.utf8_string());
  return lines;
}

// The release code image is enciphered, so it is deciphered in memory before it is loaded.
CCodeImage ReadCode(const wxString& path) {
  CCodeImage image;
  std::vector<uint8_t> plain;
  CUCodeCrypt crypt;
  EXPECT_TRUE(crypt.DecryptToMemory(path, &plain));
  EXPECT_TRUE(image.LoadFromBytes(plain));
  return image;
}
}  // namespace

TEST(UploadRebuild, GivesBackTheUnitsTablesAndDataBlockWithProtectionKept) {
  wxString verifier, error;
  // The unit gets the verifier made from the password. The rebuild has to return that verifier
  // unchanged, without knowing the password.
  ASSERT_TRUE(CCrypter::MakeVerifier("pump-42", &verifier, &error)) << error;
  CompileProject source;
  source.AddGlobal("Start", "X0", "start button");
  source.AddIL("MAIN", 0, 0, {"LD Start", "CALL Pump", "OUT Y0", "LD>= D0 K5",
                              "MOV H1F D10Z2", "LBL 3", "CJ 3", "RMOV 2.5 D20", "MOV 16#ff D22",
                              "STRMOV \"abc\" D30"});
  source.AddIL("Pump", 1, 257, {"LD X17", "MOV K7 K4Y10"}, verifier);
  source.AddIL("边沿", 2, 3, {"LD M0", "SET Y2"});
  source.AddDataBlock("D100 1 2 -1 // first\n3\nD200 H7");
  CLinkedData drives;
  drives.Add(CLinkedItem("Axis1", "KVF_MOVE"));
  std::filesystem::create_directories(source.Folder() / "POUS");
  ASSERT_TRUE(drives.SaveFile(CompileProject::Path(source.Folder() / "POUS/AnyDrvTbl.adt")));
  source.AddRecord(8, 3, -1, "Drives", "POUS/AnyDrvTbl.adt");
  // The streamed Errors()[0] is evaluated only when the assertion fails, so an empty error list
  // does no harm on success.
  ASSERT_EQ(source.Compile(CMP_OPTION_PROJECT)->lParam, 0) << CompileProject::Errors()[0].strText;

  CompileProject rebuilt;
  Upload(source, rebuilt);
  const auto finished = rebuilt.Compile(CMP_OPTION_REGENERATE);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->wParam, 2);
  ASSERT_EQ(finished->lParam, 0) << CompileProject::Errors()[0].strText;

  // The code image holds addresses and not variable names, so "LD Start" comes back as "LD X0".
  // Constants keep their notation, with hexadecimal digits in upper case: 16#ff returns as 16#FF.
  const std::vector<std::string> main = {"LD X0",         "CALL Pump", "OUT Y0",      "LD>= D0 K5",
                                         "MOV H1F D10Z2", "LBL 3",     "CJ 3",        "RMOV 2.5 D20",
                                         "MOV 16#FF D22", "STRMOV \"abc\" D30"};
  EXPECT_EQ(IlLines(Temp(rebuilt, "MAIN.il")), main);
  EXPECT_EQ(CCrypter::IsCrypted(Temp(rebuilt, "Pump.il")), 1);  // sealed in Temp too
  wxString kept;
  EXPECT_EQ(IlLines(Temp(rebuilt, "Pump.il"), &kept), (std::vector<std::string>{"LD X17", "MOV K7 K4Y10"}));
  EXPECT_EQ(kept, verifier);
  EXPECT_EQ(IlLines(Temp(rebuilt, "边沿.il")), (std::vector<std::string>{"LD M0", "SET Y2"}));

  // Name, role, number and protection of the units must survive the upload, because the records
  // added further down use the same roles and numbers.
  const std::vector<tagPOUINFO>& units = rebuilt.Center().GetPOUTable()->GetPOUInfoList();
  ASSERT_EQ(units.size(), 3u);
  EXPECT_EQ(units[0].strName, "MAIN");
  EXPECT_EQ(units[0].nRole, 0);
  EXPECT_EQ(units[1].strName, "Pump");
  EXPECT_EQ(units[1].nNumber, 257);
  EXPECT_TRUE(units[1].bProtected);
  EXPECT_EQ(units[1].strVerifier, verifier);
  EXPECT_EQ(units[2].nRole, 2);
  EXPECT_EQ(units[2].nNumber, 3);

  CGVTTable globals;
  ASSERT_TRUE(globals.OpenFile(Temp(rebuilt, "GlobalVarTbl.GVT")));
  ASSERT_EQ(globals.GetList().GetSize(), 1);
  EXPECT_EQ(globals.GetList().GetAt(0)->GetComment(), "start button");
  CSysBlockData system;
  EXPECT_TRUE(system.OpenFile(Temp(rebuilt, "SysCfgInfo.SSC"))) << system.GetErrorText();
  CDBData data;
  ASSERT_TRUE(data.OpenFile(Temp(rebuilt, "DatBlock.DB")));
  // The text is made anew from the stored values: the comment is gone, the 3 from the second line
  // joins the run that starts at D100, and H7 is written as decimal 7.
  EXPECT_EQ(data.GetText(), "D100 1 2 -1 3\nD200 7");
  CLinkedData drivesBack;
  ASSERT_TRUE(drivesBack.OpenFile(Temp(rebuilt, "AnyDrvTbl.adt")));
  EXPECT_TRUE(drivesBack == drives);

  // The regenerated units compile to the same code.
  rebuilt.AddRecord(0, 0, 0, "MAIN", "Temp/MAIN.il");
  // The records give the Temp files the roles and numbers that the source units had, so that the
  // two compiled programs can be compared.
  rebuilt.AddRecord(0, 1, 257, "Pump", "Temp/Pump.il");
  rebuilt.AddRecord(0, 2, 3, "边沿", "Temp/边沿.il");
  ASSERT_EQ(rebuilt.Compile(CMP_OPTION_PROJECT)->lParam, 0);
  // Only the code itself is compared, not the whole image files.
  EXPECT_EQ(ReadCode(rebuilt.Release(kImageCode)).m_code, ReadCode(source.Release(kImageCode)).m_code);
}

TEST(UploadRebuild, AnUploadedChartComesBackAsItsStepLadderThatConvertsToTheChart) {
  CompileProject source;
  // Five elements in a row: step S0 with a ladder, a transition, the empty step S20, a transition,
  // and a jump back to S0.
  chartsketch::Chart chart;
  chart.Step(0, 0, "S0", {"LD:X5 OUT:Y0"}).Trans(1, 0, {"LD:X0 [TRANS]"}).Step(2, 0, "S20");
  chart.Trans(3, 0, {"LD:X1 [TRANS]"}).Jump(4, 0, "S0");
  source.AddSFC("MAIN", 0, 0, chart.Data());
  ASSERT_EQ(source.Compile(CMP_OPTION_PROJECT)->lParam, 0) << CompileProject::Errors()[0].strText;

  CompileProject rebuilt;
  Upload(source, rebuilt);
  ASSERT_EQ(rebuilt.Compile(CMP_OPTION_REGENERATE)->lParam, 0) << CompileProject::Errors()[0].strText;
  const std::vector<std::string> lines = IlLines(Temp(rebuilt, "MAIN.il"));
  // The first three lines set the initial step on the rising edge of SM0. A transition turns into
  // its condition followed by SET of the next step, and the jump into OUT S0. Step S20 has no
  // ladder, so its STL is followed directly by the next condition.
  EXPECT_EQ(lines, (std::vector<std::string>{"LD SM0", "EU", "SET S0", "STL S0", "LD X5", "OUT Y0", "LD X0", "SET S20",
                                             "STL S20", "LD X1", "OUT S0", "RET"}));
  std::vector<wxString> text(lines.begin(), lines.end());
  CSFCData back;
  // An empty result means that the conversion found no errors. The count of 5 then matches the
  // elements sketched above.
  EXPECT_TRUE(g_fILToChart(text, rebuilt.Verifier(), false, back).empty());
  EXPECT_EQ(back.GetSFCMap()->GetCount(), 5);
}

TEST(UploadRebuild, WithOnlyTheGlobalVariablesUploadedNoUnitIsMade) {
  CompileProject source;
  source.AddGlobal("Start", "X0", "");
  source.AddIL("MAIN", 0, 0, {"LD X0"});
  ASSERT_EQ(source.Compile(CMP_OPTION_PROJECT)->lParam, 0);
  CompileProject rebuilt;
  const wxString folder = g_fProjectImagePath(CompileProject::Path(rebuilt.Folder().path()), kUploadFolder);
  wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  // The global variables are copied alone instead of through Upload, so the unit and code images
  // are absent. The rebuild must still succeed and write the variable table.
  ASSERT_TRUE(wxCopyFile(source.Release(kImageGlobals), folder + "/" + kImageGlobals));
  EXPECT_EQ(rebuilt.Compile(CMP_OPTION_REGENERATE)->lParam, 0);
  EXPECT_TRUE(wxFileExists(Temp(rebuilt, "GlobalVarTbl.GVT")));
  EXPECT_FALSE(wxFileExists(Temp(rebuilt, "MAIN.il")));
  EXPECT_TRUE(rebuilt.Center().GetPOUTable()->GetPOUInfoList().empty());
}

TEST(UploadRebuild, DamagedOrUnsafeImagesFailWithoutWritingUnits) {
  ScopedLanguage english(1033);
  CompileProject source;
  source.AddIL("MAIN", 0, 0, {"LD X0"});
  ASSERT_EQ(source.Compile(CMP_OPTION_PROJECT)->lParam, 0);
  struct Case {
    const char* what;
    // Takes the upload folder and damages one image in it. Upload fills a new project for each
    // case, so one case cannot affect the next.
    std::function<void(const wxString& upload)> spoil;
    const char* code;
  };
  const Case cases[] = {
      {"a unit name that leaves the folder",
       [](const wxString& upload) {
         CUnitTableImage table;
         ASSERT_TRUE(table.OpenFile(upload + "/" + kImageUnits));
         // Written below Temp, this name would end up as MAIN.il in the project folder itself,
         // which is why the loop also looks for the file there.
         table.m_units[0].strName = "../MAIN";
         ASSERT_TRUE(table.SaveFile(upload + "/" + kImageUnits));
       },
       "E1274"},
      {"a password in clear where a verifier belongs",
       [](const wxString& upload) {
         CUnitTableImage table;
         ASSERT_TRUE(table.OpenFile(upload + "/" + kImageUnits));
         table.m_units[0].bProtected = true;
         // The image stays readable, but the text does not have the form of a verifier, so the
         // rebuild must refuse it.
         table.m_units[0].strVerifier = "pump-42";
         ASSERT_TRUE(table.SaveFile(upload + "/" + kImageUnits));
       },
       "E1250"},
      {"a damaged code image",
       [](const wxString& upload) {
         // One byte is added behind the end of the image. The temporary stream closes at the end
         // of the statement, so the byte is on disk before the compile starts.
         std::ofstream(wxString(upload + "/" + kImageCode).utf8_string(), std::ios::binary | std::ios::app) << "x";
       },
       "E1250"},
  };
  for (const Case& c : cases) {
    CompileProject rebuilt;
    Upload(source, rebuilt);
    c.spoil(g_fProjectImagePath(CompileProject::Path(rebuilt.Folder().path()), kUploadFolder));
    const auto finished = rebuilt.Compile(CMP_OPTION_REGENERATE);
    ASSERT_TRUE(finished) << c.what;
    // Exactly one error is expected, in the finish message as well as in the error list.
    EXPECT_EQ(finished->lParam, 1) << c.what;
    const auto errors = CompileProject::Errors();
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0].strCode, c.code) << c.what;
    EXPECT_FALSE(wxFileExists(Temp(rebuilt, "MAIN.il"))) << c.what;
    EXPECT_FALSE(wxFileExists(CompileProject::Path(rebuilt.Folder() / "MAIN.il"))) << c.what;
  }
}

TEST(UploadRebuild, AnUploadedDataBlockSourceWinsOverItsValues) {
  CompileProject source;
  source.AddIL("MAIN", 0, 0, {"LD X0"});
  source.AddDataBlock("D100 1 2 // kept comment");
  ASSERT_EQ(source.Compile(CMP_OPTION_PROJECT)->lParam, 0);
  CompileProject rebuilt;
  Upload(source, rebuilt);
  const wxString upload = g_fProjectImagePath(CompileProject::Path(rebuilt.Folder().path()), kUploadFolder);
  // Files()[1] is the data block, because the source project added its unit first. Upload has
  // already placed the value image, so both forms are present and the stored source must win.
  ASSERT_TRUE(wxCopyFile(source.Files()[1].strPath, upload + "/" + kImageDataBlockStore));
  ASSERT_EQ(rebuilt.Compile(CMP_OPTION_REGENERATE)->lParam, 0);
  CDBData data;
  ASSERT_TRUE(data.OpenFile(Temp(rebuilt, "DatBlock.DB")));
  // The comment survives, which it could not do if the text were made from the values.
  EXPECT_EQ(data.GetText(), "D100 1 2 // kept comment");
}
