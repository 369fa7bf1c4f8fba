// For the wizards' tests: a project whose MAIN calls the generated
// subprograms, compiled, and its code run for one scan in the simulated
// controller.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/compiler/tests/CompileProjectFixture.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/link/sim/engine/SimExecutor.h"
#include "platform/link/sim/engine/tests/SimTestSupport.h"
#include "wizards/common/testing/GeneratedPrograms.h"

using GeneratedByLanguage = std::function<std::map<std::string, std::vector<std::string>>(int)>;

// MAIN calls `calls` in order; the generated subprograms follow it.
inline void AddWizardProject(CompileProject& project, const std::vector<std::string>& calls,
                             const std::map<std::string, std::vector<std::string>>& programs) {
  std::vector<std::string> main;
  for (const std::string& name : calls) {
    main.push_back("LD SM0");
    main.push_back("CALL " + name);
  }
  project.AddIL("MAIN", 0, 0, main);
  int number = 0;
  for (const auto& [name, lines] : programs) project.AddIL(name, 1, number++, lines);
}

class WizardCompiledProgram : public SimControllerTest {
 protected:
  // Compiles on every series in both languages without an error.
  void ExpectCompilesEverywhere(const std::vector<std::string>& calls,
                                const GeneratedByLanguage& generated) {
    for (const char* series : {"HX5", "HX5E", "HX5S"}) {
      for (int language : {1033, 2052}) {
        CompileProject project(series);
        AddWizardProject(project, calls, generated(language));
        const auto finished = project.Compile(CMP_OPTION_PROJECT);
        ASSERT_TRUE(finished);
        EXPECT_EQ(finished->lParam, 0)
            << series << " " << language << ": "
            << (project.Errors().empty() ? "" : project.Errors()[0].strText.utf8_string());
      }
    }
  }
  // Compiles on HX5E and runs one scan in the simulated controller.
  void RunOneScan(const std::vector<std::string>& calls,
                  const std::map<std::string, std::vector<std::string>>& programs) {
    CompileProject project("HX5E");
    AddWizardProject(project, calls, programs);
    const auto finished = project.Compile(CMP_OPTION_PROJECT);
    ASSERT_TRUE(finished);
    ASSERT_EQ(finished->lParam, 0);
    std::vector<uint8_t> plain;
    CUCodeCrypt crypt;
    ASSERT_TRUE(crypt.DecryptToMemory(project.Release(kImageCode), &plain)) << crypt.GetErrorText();
    ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, plain), SIM_OK);
    ASSERT_EQ(plc.Run(), SIM_OK);
    plc.Step(100000);
  }
};
