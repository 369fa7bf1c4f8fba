/*
 * Checks how the program decides that compiled code is out of date. One test works on path text
 * alone and shows which image paths follow from the project file. The other builds a small project
 * in a temporary folder, moves file times around a fixed compile moment and asks CCompareFile
 * whether a compile is needed. Its rows share the same files, so each pass of the loop first
 * restores them and only then applies the row's change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/image/CompareFile.h"
#include "platform/datamodel/image/ProjectHelper.h"
#include "platform/base/testing/TestFiles.h"

namespace {
namespace fs = std::filesystem;
tagProjFileEntry Entry(int type, const fs::path& path) {
  tagProjFileEntry f;
  f.nFileType = type;
  f.strPath = ToWxPath(path);
  return f;
}
}  // namespace

// The folders come from the path text: the folder of Pump.sfr plus Release plus the image name. An
// empty project path is refused.
TEST(CompiledFilesAge, TheHelperNamesTheImagesInTheReleaseFolderOfTheProjectFile) {
  CProjectHelper helper;
  ASSERT_TRUE(helper.ParseFileList({}, "/work/projects/Pump/Pump.sfr"));
  EXPECT_EQ(helper.GetProjectFolder(), "/work/projects/Pump");
  EXPECT_EQ(helper.GetUCodeFileName(), "/work/projects/Pump/Release/PLCAPP.UCD");
  EXPECT_EQ(helper.GetReleaseFileName("PLCAPP.POU"), "/work/projects/Pump/Release/PLCAPP.POU");
  EXPECT_FALSE(helper.ParseFileList({}, ""));
}

TEST(CompiledFilesAge, ASourceNewerThanTheCodeOrAMissingImageAsksForACompile) {
  TempFolder folder;
  const fs::path project = folder.Write("Pump.sfr", "project");
  const fs::path unit = folder.Write("POUS/MAIN.il", "unit");
  const fs::path globals = folder.Write("POUS/GlobalVarTbl.GVT", "globals");
  const fs::path monitor = folder.Write("DATA/Watch.CMT", "monitor");
  const fs::path code = folder.Write("Release/PLCAPP.UCD", "code");
  const fs::path store = folder / "Release/DatBlock.DB";
  const std::vector<tagProjFileEntry> files = {Entry(0, unit), Entry(3, globals), Entry(6, monitor)};

  // One captured moment serves as the compile time. The hour on either side keeps the comparisons
  // clear of coarse file time stamps and of how long the test runs.
  const auto compiledAt = fs::file_time_type::clock::now();
  const auto before = compiledAt - std::chrono::hours(1);
  const auto after = compiledAt + std::chrono::hours(1);
  struct Case {
    const char* what;
    std::function<void()> change;
    bool dataBlockSource;
    bool tired;
  };
  const Case cases[] = {
      {"everything older than the code", [] {}, false, false},
      {"a unit saved after the compile", [&] { fs::last_write_time(unit, after); }, false, true},
      {"the global variables saved after it", [&] { fs::last_write_time(globals, after); }, false, true},
      {"the project file saved after it", [&] { fs::last_write_time(project, after); }, false, true},
      {"only a monitor table saved after it", [&] { fs::last_write_time(monitor, after); }, false, false},
      {"no compiled code", [&] { fs::remove(code); }, false, true},
      {"a unit file that is gone", [&] { fs::remove(unit); }, false, true},
      {"the data block source image missing where the model stores it", [] {}, true, true},
      {"the data block source image there", [&] { folder.Write("Release/DatBlock.DB", "store"); }, true,
       false},
  };
  for (const Case& c : cases) {
    // Earlier rows may have removed these two files, and last_write_time throws for a missing
    // file, so both are written again before any time is set.
    folder.Write("Release/PLCAPP.UCD", "code");
    folder.Write("POUS/MAIN.il", "unit");
    fs::remove(store);
    for (const fs::path& p : {project, unit, globals, monitor}) fs::last_write_time(p, before);
    fs::last_write_time(code, compiledAt);
    // The change has to come after the times are reset, or the loop above would wipe out the row's
    // newer time.
    c.change();
    // The row has just written the store, so its time would be later than the code's. Setting it
    // to the compile time leaves its presence as the only thing tested.
    if (fs::exists(store)) fs::last_write_time(store, compiledAt);
    EXPECT_EQ(CCompareFile(files, ToWxPath(project), c.dataBlockSource).IsAnyFileTired(), c.tired)
        << c.what;
  }
}
