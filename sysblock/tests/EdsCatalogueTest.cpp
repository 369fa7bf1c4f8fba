/*
 * Checks how a project's EDS descriptions are seeded from a configuration folder, loaded into a
 * catalogue, imported and deleted. Each test builds its own folder tree and then seeds before it
 * loads, because the catalogue is filled from the project's Temp folder and not from the
 * configuration folder. Results are compared both in the catalogue, through product names, and on
 * disk. The two agree after an import or a deletion, but may differ once a file that is already
 * loaded has been edited on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/testing/TempFolder.h"
#include "platform/base/testing/TestFiles.h"
#include "sysblock/logic/canopen/EdsCatalogue.h"

namespace {

std::string CatalogueTestEds(const char* name) {
  return ReadFileText(std::string(VV_EDS_TEST_DIR) + "/" + name);
}

// The two placeholder texts keep a missing entry apart from an entry whose file gave no product,
// so one string comparison covers both failures.
wxString CatalogueProduct(const canopen::EdsCatalogue& catalogue, const char* name) {
  const auto it = catalogue.find(name);
  if (it == catalogue.end()) return "<no entry>";
  const wxString* product = it->second->Find("DeviceInfo", "ProductName");
  return product ? *product : wxString("<no product>");
}

struct CatalogueFolders {
  // Must stay the first member: config and temp are initialised from root, and members are
  // initialised in declaration order.
  TempFolder root;
  wxString config = wxString::FromUTF8((root / "config").string());
  // Nothing in this fixture writes below project/Temp, so seeding has to cope with an empty
  // project.
  wxString temp = wxString::FromUTF8((root / "project" / "Temp").string());
  CatalogueFolders() {
    root.Write("config/DS301_profile.eds", CatalogueTestEds("DS301_profile.eds"));
    // The unclosed section header damages the file after a readable ProductName. The tests still
    // expect no product, so a damaged file gives nothing, not even its good lines.
    root.Write("config/broken.eds", "[DeviceInfo]\nProductName=Broken\n[1000");
    root.Write("config/readme.txt", "not a description");
  }
};

TEST(EdsCatalogue, SeedingCopiesOnceAndLoadingKeepsDamagedFilesAsEntriesWithoutProduct) {
  CatalogueFolders f;
  wxString error;
  ASSERT_TRUE(canopen::SeedProjectDescriptions(f.config, f.temp, &error)) << error;
  // Seeding adds this marker beside the descriptions. It has no .eds extension and is not among
  // the two entries counted below.
  EXPECT_EQ(ReadFileText(f.root / "project/Temp/EDSConfig"), "[EDSConfig]\nIsNew=TRUE\n");
  EXPECT_EQ(ReadFileText(f.root / "project/Temp/DS301_profile.eds"), CatalogueTestEds("DS301_profile.eds"));
  EXPECT_FALSE(std::filesystem::exists(f.root / "project/Temp/readme.txt"));

  canopen::EdsCatalogue catalogue;
  canopen::LoadCatalogue(f.temp, catalogue);
  EXPECT_EQ(catalogue.size(), 2u);
  EXPECT_EQ(CatalogueProduct(catalogue, "DS301_profile.eds"), "New Product");
  EXPECT_EQ(CatalogueProduct(catalogue, "broken.eds"), "<no product>");

  // A second seeding copies nothing: the project's deletions and edits stay.
  std::filesystem::remove(f.root / "project/Temp/broken.eds");
  f.root.Write("project/Temp/DS301_profile.eds", "[DeviceInfo]\nProductName=Edited\n");
  ASSERT_TRUE(canopen::SeedProjectDescriptions(f.config, f.temp, &error)) << error;
  EXPECT_FALSE(std::filesystem::exists(f.root / "project/Temp/broken.eds"));
  EXPECT_EQ(ReadFileText(f.root / "project/Temp/DS301_profile.eds"), "[DeviceInfo]\nProductName=Edited\n");
  // Entries already loaded stay as they are.
  canopen::LoadCatalogue(f.temp, catalogue);
  // The file on disk now says "Edited", yet the entry keeps "New Product": loading again does not
  // reparse a name that is already in the catalogue.
  EXPECT_EQ(CatalogueProduct(catalogue, "DS301_profile.eds"), "New Product");
}

TEST(EdsCatalogue, ImportAddsOrReparsesInPlaceAndRefusesTempItselfAndDamagedFiles) {
  CatalogueFolders f;
  wxString error;
  ASSERT_TRUE(canopen::SeedProjectDescriptions(f.config, f.temp, &error));
  canopen::EdsCatalogue catalogue;
  canopen::LoadCatalogue(f.temp, catalogue);
  // The raw address is kept to show below that a reparse refills the same object, so pointers held
  // elsewhere stay valid.
  const CEdsCfgData* profileEntry = catalogue.at("DS301_profile.eds").get();

  const auto types = f.root.Write("elsewhere/datatypes.eds", CatalogueTestEds("datatypes.eds"));
  EXPECT_EQ(canopen::ImportDescription(wxString::FromUTF8(types.string()), f.temp, catalogue, &error),
            canopen::ImportResult::Added);
  EXPECT_EQ(CatalogueProduct(catalogue, "datatypes.eds"), "Alltypes");
  EXPECT_EQ(ReadFileText(f.root / "project/Temp/datatypes.eds"), CatalogueTestEds("datatypes.eds"));

  // The folder differs but the file name equals an existing key, which makes this a reparse and
  // not a second entry.
  const auto renamed = f.root.Write("elsewhere/DS301_profile.eds", "[DeviceInfo]\nProductName=Renamed\n");
  EXPECT_EQ(canopen::ImportDescription(wxString::FromUTF8(renamed.string()), f.temp, catalogue, &error),
            canopen::ImportResult::Reparsed);
  EXPECT_EQ(catalogue.at("DS301_profile.eds").get(), profileEntry);
  EXPECT_EQ(CatalogueProduct(catalogue, "DS301_profile.eds"), "Renamed");

  // The project's own copy, named in other case.
  const wxString inTemp = wxString::FromUTF8((f.root / "project/Temp/datatypes.eds").string()).Upper();
  // The source already lies in the target folder, so the import is refused even though the
  // upper-case path does not match letter by letter.
  EXPECT_EQ(canopen::ImportDescription(inTemp, f.temp, catalogue, &error), canopen::ImportResult::FromTemp);

  const auto damaged = f.root.Write("elsewhere/DS301_profile.eds", "[DeviceInfo]\nProductName=Half\nbroken line\n");
  EXPECT_EQ(canopen::ImportDescription(wxString::FromUTF8(damaged.string()), f.temp, catalogue, &error),
            canopen::ImportResult::Damaged);
  EXPECT_TRUE(error.Contains("DS301_profile.eds")) << error;
  EXPECT_TRUE(error.Contains("line 3")) << error;
  EXPECT_EQ(CatalogueProduct(catalogue, "DS301_profile.eds"), "Renamed");
  EXPECT_EQ(ReadFileText(f.root / "project/Temp/DS301_profile.eds"), "[DeviceInfo]\nProductName=Renamed\n");

  canopen::DeleteDescription("DS301_profile.eds", f.temp, catalogue);
  EXPECT_EQ(CatalogueProduct(catalogue, "DS301_profile.eds"), "<no entry>");
  EXPECT_FALSE(std::filesystem::exists(f.root / "project/Temp/DS301_profile.eds"));
  EXPECT_TRUE(std::filesystem::exists(f.root / "project/Temp/datatypes.eds"));
}

}  // namespace
