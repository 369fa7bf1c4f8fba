/*
 * Tests the centre that ties a hardware model, its capabilities and the project tables together.
 * Setting a queryer also publishes it through g_fGetElemQueryer, which the address rules depend
 * on. Table files are reached through a replaceable hook, here one that records paths. The last
 * test repeats the address rules with real model libraries.
 */
#include <gtest/gtest.h>

#include "platform/base/ProgramPaths.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/tests/FakeHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"

namespace {
// Stands in for the real tables: it keeps the paths it was given and touches no disk. failSave
// makes Save refuse with a message.
class RecordingTables : public IProjectTables {
 public:
  bool Load(CDataManageCenter&, const tagProjectTablePaths& paths, wxString*) override {
    loaded = paths;
    return true;
  }
  bool Save(CDataManageCenter&, const tagProjectTablePaths& paths, wxString* error) override {
    saved = paths;
    if (failSave) *error = "disk full";
    return !failSave;
  }
  tagProjectTablePaths loaded, saved;
  bool failSave = false;
};
}  // namespace

TEST(DataManageCenter, CapabilitiesAreReadFromTheModelByNameAndPosition) {
  FakeHardwareQueryer hx5;
  CDataManageCenter center;
  center.SetQueryer(&hx5, nullptr, nullptr);
  EXPECT_EQ(center.GetModCharacter().CryptSupport, 1);
  uint32_t value = 0;
  ASSERT_TRUE(center.GetCapability("SupportedGuide", &value));
  EXPECT_EQ(value, 3u);
  ASSERT_TRUE(center.GetCapability("BigLittleEndian", &value));
  EXPECT_EQ(value, 7u);
  ASSERT_TRUE(center.GetCapability("CryptSupport", &value));
  EXPECT_EQ(value, 1u);
  EXPECT_FALSE(center.GetCapability("NoSuchFlag", &value));
  EXPECT_EQ(g_fGetElemQueryer(), &hx5);

  // Without a model the capability names are still known, but their values fall to zero.
  center.SetQueryer(nullptr, nullptr, nullptr);
  ASSERT_TRUE(center.GetCapability("CryptSupport", &value));
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(g_fGetElemQueryer(), nullptr);
}

TEST(DataManageCenter, TablesLoadAndSaveThroughTheirHook) {
  CDataManageCenter center;
  center.SetProjectTables(nullptr);
  EXPECT_TRUE(center.LoadAll("g", "c", "s", "d"));  // without tables: nothing to do
  auto tables = std::make_unique<RecordingTables>();
  // Kept because the move below empties tables. It stays valid as long as the centre holds the
  // hook.
  RecordingTables* seen = tables.get();
  center.SetProjectTables(std::move(tables));
  ASSERT_TRUE(center.LoadAll("/p/GlobalVarTbl.GVT", "/p/CrossRefTbl.CRS", "/p/SysCfgInfo.SSC", ""));
  EXPECT_EQ(seen->loaded.strCrossRef, "/p/CrossRefTbl.CRS");
  center.SetModifyFlag(true);
  // SaveAll takes no paths: it reuses those given to LoadAll. Success clears the modify flag; a
  // failed save further down must leave it set and pass on the hook's message.
  ASSERT_TRUE(center.SaveAll());
  EXPECT_EQ(seen->saved.strGVT, "/p/GlobalVarTbl.GVT");
  EXPECT_FALSE(center.IsModified());
  seen->failSave = true;
  center.SetModifyFlag(true);
  EXPECT_FALSE(center.SaveAll());
  EXPECT_EQ(center.GetErrorText(), "disk full");
  EXPECT_TRUE(center.IsModified());
  center.SetProjectPath("/home/u/Project1/");
  EXPECT_EQ(center.GetProjectPath(), "/home/u/Project1");
}

// The same rules over the real model libraries.
TEST(DataManageCenter, RealModelsAnswerTheAddressRules) {
  struct Series {
    const char* file;
    uint32_t guide;
    const char* lastInput;
    const char* pastLastInput;
  };
  // In octal the number after 127 is 130, so X130 is the first input past the end on the first
  // model.
  for (const Series& s : {Series{"HX5.so", 3, "X127", "X130"}, Series{"HX5E.so", 7, "X255", "X256"}}) {
    IHardwareQueryer* hardware = nullptr;
    IInstructionQueryer* instructions = nullptr;
    ASSERT_NE(IQueryerCreater().CreateZRDQueryer(s.file, hardware, instructions), 0) << s.file;
    {
      // Scoped so that the centre is destroyed before the queryers are released; otherwise it
      // would outlive the objects it points to.
      CDataManageCenter center;
      center.SetQueryer(hardware, instructions, nullptr);
      uint32_t guide = 0;
      ASSERT_TRUE(center.GetCapability("SupportedGuide", &guide));
      EXPECT_EQ(guide, s.guide) << s.file;
      wxString normal;
      EXPECT_TRUE(g_fNormalizeElemAddress(s.lastInput, hardware, &normal)) << s.file;
      EXPECT_FALSE(g_fNormalizeElemAddress(s.pastLastInput, hardware, &normal)) << s.file;
      EXPECT_TRUE(g_fNormalizeElemAddress("k4m10", hardware, &normal));
      EXPECT_EQ(normal, "K4M10");
      EXPECT_FALSE(g_fNormalizeElemAddress("D99999", hardware, &normal));
      // No queryer is passed: the function finds the model through the one SetQueryer published.
      EXPECT_EQ(CanForceOrWrite("SM0", 0), 0);  // read-only in every series
      EXPECT_EQ(CanForceOrWrite("D100", 0), 1);
      EXPECT_EQ(CanForceOrWrite("X0", 0), 0);
      EXPECT_EQ(CanForceOrWrite("X0", 1), 1);
    }
    EXPECT_EQ(g_fGetElemQueryer(), nullptr);  // the centre took its queryer away
    hardware->Release();
    instructions->Release();
  }
}
