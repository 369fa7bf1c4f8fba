// For the wizards' tests: what a plug-in module of the program folder
// declares, read as the program reads it.
#pragma once
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/base/ProgramPaths.h"
#include "platform/datamodel/wizard/WizardPlugin.h"

// Opens `<program folder>/<name>.so` and checks its identity record and guide id.
inline void ExpectPluginIdentity(const char* name, int guideId) {
  const std::string path = (g_fGetModulePath() + "/" + name + ".so").utf8_string();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_TRUE(handle) << dlerror();
  auto* identity = static_cast<const tagWizardIdentity*>(dlsym(handle, kWizardIdentitySymbol));
  auto guide = reinterpret_cast<WizardGuideIdFn>(dlsym(handle, kWizardGuideIdSymbol));
  ASSERT_TRUE(identity && guide && dlsym(handle, kWizardInstructionSymbol));
  EXPECT_STREQ(identity->CompanyName, "MOLTRANE ZOZUZUZU");
  EXPECT_STREQ(identity->Comments, "Instruction Guide");
  EXPECT_STREQ(identity->InternalName, name);
  EXPECT_EQ(guide(), guideId);
  dlclose(handle);
}
