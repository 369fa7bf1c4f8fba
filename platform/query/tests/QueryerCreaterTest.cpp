// Finding the model libraries and creating queryers only for listed files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/testing/TempFolder.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/tests/ModelTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Checks how model libraries are found in a folder and how queryers are made from the files found.
// Listing goes through IQueryerCreater, while lookups of a single file also go straight to the
// shared CModelCatalog. Tests that need a special set of files copy built libraries into a fresh
// temporary folder, so that what was loaded for the Config folder does not affect them. Creating a
// queryer takes a bare file name, which must match a listed one exactly.
TEST(QueryerCreater, ConfigFolderListsOneRecordPerSeries) {
  IQueryerCreater creater;
  std::vector<tagZrdLib> libs;
  ASSERT_EQ(creater.SupportedQuery(g_fGetConfigPath(), &libs), 0);
  ASSERT_EQ(libs.size(), 3u);
  const struct {
    int series;
    const char* name;
    const char* file;
  } expected[] = {{10, "HX5", "HX5.so"}, {12, "HX5E", "HX5E.so"}, {11, "HX5S", "HX5S.so"}};
  // Records come in file name order and not by series number, which is why 12 stands before 11.
  for (size_t i = 0; i < libs.size(); ++i) {
    EXPECT_EQ(libs[i].nSeries, expected[i].series);
    EXPECT_EQ(libs[i].strSeriesName, expected[i].name);
    EXPECT_EQ(libs[i].strModelFile, expected[i].file);
  }
}

TEST(QueryerCreater, FolderWithoutModelLibrariesGivesMessage62177) {
  TempFolder folder;
  folder.Write("readme.txt", "not a library");
  folder.Write("broken.so", "not an ELF file");
  IQueryerCreater creater;
  // Two stale records show that a failed listing empties the vector.
  std::vector<tagZrdLib> libs(2);
  EXPECT_EQ(creater.SupportedQuery(wxString::FromUTF8(folder.str()), &libs), 62177);
  EXPECT_TRUE(libs.empty());
  EXPECT_EQ(creater.SupportedQuery(wxString::FromUTF8((folder / "missing").string()), &libs), 62177);
}

TEST(QueryerCreater, TwoFilesOfOneSeriesGiveOneRecordAndOthersAreSkipped) {
  TempFolder folder;
  // B.so is copied first, so A.so can win only by its name and not by the order of creation.
  fs::copy_file(ModelLibraryPath("HX5E"), folder / "B.so");
  fs::copy_file(ModelLibraryPath("HX5E"), folder / "A.so");
  folder.Write("C.so", "garbage");
  std::vector<tagZrdLib> libs;
  ASSERT_EQ(IQueryerCreater().SupportedQuery(wxString::FromUTF8(folder.str()), &libs), 0);
  ASSERT_EQ(libs.size(), 1u);
  EXPECT_EQ(libs[0].strModelFile, "A.so");
  EXPECT_EQ(libs[0].nSeries, 12);
}

// Whether a library of `folder` is mapped into this process.
bool IsLoaded(const TempFolder& folder, const std::string& file) {
  // The kernel lists every mapped file of the process here with its path. Searching for the full
  // path keeps libraries of the same series loaded from other folders from matching.
  std::ifstream maps("/proc/self/maps");
  const std::string path = (folder / file).string();
  for (std::string line; std::getline(maps, line);)
    if (line.find(path) != std::string::npos) return true;
  return false;
}

TEST(ModelCatalog, LoadsLibrariesOnlyAsFarAsTheOneAskedFor) {
  TempFolder folder;
  fs::copy_file(ModelLibraryPath("HX5"), folder / "A.so");
  fs::copy_file(ModelLibraryPath("HX5E"), folder / "B.so");
  fs::copy_file(ModelLibraryPath("HX5S"), folder / "C.so");
  const wxString path = wxString::FromUTF8(folder.str());
  CModelCatalog& catalog = CModelCatalog::Instance();

  tagZrdLib first;
  ASSERT_EQ(IQueryerCreater().FirstSupportedQuery(path, &first), 0);
  EXPECT_EQ(first.strModelFile, "A.so");
  EXPECT_EQ(first.strSeriesName, "HX5");
  EXPECT_EQ(first.nSeries, 10);
  // A.so already answered the question, so the search must stop before it opens B.so.
  EXPECT_FALSE(IsLoaded(folder, "B.so"));

  // Asking for B.so moves the loading on by one file and leaves C.so alone.
  EXPECT_TRUE(catalog.Hardware(path, "B.so"));
  EXPECT_TRUE(IsLoaded(folder, "B.so"));
  EXPECT_FALSE(IsLoaded(folder, "C.so"));

  // The listing still names every series.
  std::vector<tagZrdLib> libs;
  ASSERT_EQ(IQueryerCreater().SupportedQuery(path, &libs), 0);
  ASSERT_EQ(libs.size(), 3u);
  EXPECT_EQ(libs[2].strModelFile, "C.so");
}

TEST(ModelCatalog, AFileShadowedByAnEarlierOneOfItsSeriesGivesNothingWhenAskedFirst) {
  TempFolder folder;
  fs::copy_file(ModelLibraryPath("HX5E"), folder / "B.so");
  fs::copy_file(ModelLibraryPath("HX5E"), folder / "A.so");
  const wxString path = wxString::FromUTF8(folder.str());
  // B.so has to be asked for first, while nothing is known about this folder. A.so holds the same
  // series and sorts earlier, so the lookup must take it into account before it can refuse B.so.
  EXPECT_FALSE(CModelCatalog::Instance().Hardware(path, "B.so"));
  EXPECT_TRUE(CModelCatalog::Instance().Hardware(path, "A.so"));
}

TEST(QueryerCreater, FirstSupportedOfAFolderWithoutModelLibrariesGivesMessage62177) {
  TempFolder folder;
  folder.Write("broken.so", "not an ELF file");
  tagZrdLib first;
  // Unlike the vector of SupportedQuery, which is emptied, this record must stay as it was when
  // nothing is found.
  first.strModelFile = "kept";
  EXPECT_EQ(IQueryerCreater().FirstSupportedQuery(wxString::FromUTF8(folder.str()), &first), 62177);
  EXPECT_EQ(first.strModelFile, "kept");
}

TEST(QueryerCreater, OnlyListedModelFilesGiveQueryers) {
  const std::string config = g_fGetConfigPath().utf8_string();
  // Even the absolute path of a listed library: only listed names are looked up.
  const std::string refused[] = {
      "", "HX5", "hx5.so", "../Config/HX5.so", "./HX5.so", "Config/HX5.so",
      "/tmp/HX5.so", "../testmodels/HX5.so", "HX5.so/", config + "HX5.so",
  };
  IQueryerCreater creater;
  for (const std::string& file : refused) {
    // A value that is not null shows whether the call resets the pointer on refusal. It is only
    // compared and never followed.
    ISpecModalQueryer* modules = reinterpret_cast<ISpecModalQueryer*>(1);
    EXPECT_EQ(creater.CreateSpecModalQueryer(wxString::FromUTF8(file), modules), 0) << file;
    EXPECT_EQ(modules, nullptr) << file;
    IHardwareQueryer* hardware = reinterpret_cast<IHardwareQueryer*>(1);
    IInstructionQueryer* instructions = reinterpret_cast<IInstructionQueryer*>(1);
    EXPECT_EQ(creater.CreateZRDQueryer(wxString::FromUTF8(file), hardware, instructions), 0) << file;
    EXPECT_EQ(hardware, nullptr) << file;
    EXPECT_EQ(instructions, nullptr) << file;
  }
}

TEST(QueryerCreater, SpecModalQueryerForEachListedSeries) {
  for (const char* series : kSeries) {
    ISpecModalQueryer* queryer = nullptr;
    ASSERT_EQ(IQueryerCreater().CreateSpecModalQueryer(wxString(series) + ".so", queryer), 1) << series;
    wxString list;
    EXPECT_TRUE(queryer->GetModuleTypes(&list));
    // Ten separators mean eleven module types.
    EXPECT_EQ(list.Freq('|'), 10) << series;
    queryer->Release();
  }
}

TEST(QueryerCreater, HardwareAndInstructionQueryersComeInPairs) {
  for (const char* series : kSeries) {
    const wxString file = wxString(series) + ".so";
    // The instruction set decides the outcome: with one, both queryers are made and the result is
    // not 0; without one, both pointers stay null and the result is 0. One queryer alone is never
    // accepted.
    const bool hasInstructions =
        CModelCatalog::Instance().InstructionSet(g_fGetConfigPath(), file) != nullptr;
    IHardwareQueryer* hardware = nullptr;
    IInstructionQueryer* instructions = nullptr;
    const int result = IQueryerCreater().CreateZRDQueryer(file, hardware, instructions);
    EXPECT_EQ(hardware != nullptr, result != 0) << series;
    EXPECT_EQ(instructions != nullptr, result != 0) << series;
    EXPECT_EQ(result != 0, hasInstructions) << series;
    // A series without instructions gives no queryers, so the name check and the releases depend
    // on the pointers.
    if (hardware) {
      wxString name;
      EXPECT_TRUE(hardware->GetModuleName(&name));
      EXPECT_EQ(name, series);
      hardware->Release();
    }
    if (instructions) instructions->Release();
  }
}

TEST(ModelCatalog, ParsesEachTextOncePerLanguage) {
  CModelCatalog& catalog = CModelCatalog::Instance();
  // Held outside the language scopes so that both models stay alive until the last comparison.
  // Were the first freed, the second could land at the same address.
  std::shared_ptr<const CHardwareModel> english, chinese;
  {
    ScopedInterfaceLanguage language(LANGID_ENGLISH_US);
    english = catalog.Hardware(g_fGetConfigPath(), "HX5S.so");
    // Equal pointers mean the second request got the stored model and not a newly parsed one.
    EXPECT_EQ(catalog.Hardware(g_fGetConfigPath(), "HX5S.so"), english);
  }
  {
    ScopedInterfaceLanguage language(LANGID_CHINESE_PRC);
    chinese = catalog.Hardware(g_fGetConfigPath(), "HX5S.so");
    EXPECT_EQ(catalog.Hardware(g_fGetConfigPath(), "HX5S.so"), chinese);
  }
  ASSERT_TRUE(english);
  ASSERT_TRUE(chinese);
  // The language is part of what a stored model is found by, so a change of language must not
  // return the earlier one.
  EXPECT_NE(english, chinese);
}

}  // namespace
