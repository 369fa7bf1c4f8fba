// The module data built into the checker, in both languages.
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/InterfaceLanguage.h"
#include "platform/query/IDorvikQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "tools/powerbudget/DorvikResources.h"

namespace {
// Lets a unique_ptr hand the queryer back through Release() rather than delete. The pointer runs
// its deleter only when it holds something, so a failed creation needs no null check here.
struct Releaser {
  void operator()(IDorvikQueryer* q) const { q->Release(); }
};
using DorvikPtr = std::unique_ptr<IDorvikQueryer, Releaser>;

// The interface language is process-wide, so the fixture records it in saved_ when it is built,
// before a test body can switch it. The destructor puts it back even after an ASSERT has ended the
// test early.
class ModuleData : public testing::Test {
 protected:
  ~ModuleData() override { g_fSetInterfaceLanguage(saved_); }

  // The language is switched before g_fLoadModuleData() because that call takes no language
  // argument. A failure is reported with EXPECT, since ASSERT cannot be used in a function that
  // returns a value; callers must therefore test the pointer themselves. The language stays
  // switched until the next call or the end of the test.
  DorvikPtr QueryerIn(int language) {
    g_fSetInterfaceLanguage(language);
    IDorvikQueryer* queryer = nullptr;
    wxString error;
    IQueryerCreater().CreateDorvikQueryer(g_fLoadModuleData(), queryer, &error);
    EXPECT_TRUE(queryer) << language << ": " << error.utf8_string();
    return DorvikPtr(queryer);
  }

  int saved_ = g_fGetInterfaceLanguage();
};
}  // namespace

TEST_F(ModuleData, EachLanguageNamesTheThreeSeriesInItsOwnWords) {
  const struct {
    int language;
    const char* series[3];
  } cases[] = {
      {LANGID_ENGLISH_US, {"HX5-Series", "HX5E-Series", "HX5S-Series"}},
      {LANGID_CHINESE_PRC, {"HX5系列", "HX5E系列", "HX5S系列"}},
  };
  for (const auto& c : cases) {
    DorvikPtr queryer = QueryerIn(c.language);
    ASSERT_TRUE(queryer);
    wxArrayString series;
    ASSERT_TRUE(queryer->GetSeriesList(&series));
    // Has to stop the test on a mismatch, because the loop below indexes three entries.
    ASSERT_EQ(series.size(), 3u) << c.language;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(series[i], wxString::FromUTF8(c.series[i]));
  }
}

TEST_F(ModuleData, TheHardwareDescriptionsModelsAreMainModulesWithCapacities) {
  const struct {
    const char* series;
    const char* model;
  } cases[] = {{"HX5-Series", "HX5024MR"}, {"HX5E-Series", "HX5E040MT"},
               {"HX5S-Series", "HX5S032MT"}};
  DorvikPtr queryer = QueryerIn(LANGID_ENGLISH_US);
  ASSERT_TRUE(queryer);
  for (const auto& c : cases) {
    wxArrayString models;
    ASSERT_TRUE(queryer->GetMainModuleList(c.series, &models)) << c.series;
    EXPECT_NE(models.Index(c.model), wxNOT_FOUND) << c.series;
    long v5 = 0, v24 = 0, com = 0, power = 0;
    // The power value is fetched only because the call fills four values; nothing is expected of
    // it here.
    ASSERT_TRUE(queryer->GetModuleCurrent(true, c.series, c.model, &v5, &v24, &com, &power));
    EXPECT_GT(v5, 0) << c.model;
    EXPECT_GT(v24, 0) << c.model;
    EXPECT_GT(com, 0) << c.model;
  }
}

// Only the series names differ between the languages: the same models with
// the same currents, and every series has an active extension module.
TEST_F(ModuleData, BothLanguagesHoldTheSameModulesAndCurrents) {
  // Both queryers live side by side, and the English one is still questioned after the language
  // has moved on to Chinese.
  DorvikPtr english = QueryerIn(LANGID_ENGLISH_US);
  DorvikPtr chinese = QueryerIn(LANGID_CHINESE_PRC);
  ASSERT_TRUE(english && chinese);
  wxArrayString enSeries, zhSeries;
  english->GetSeriesList(&enSeries);
  chinese->GetSeriesList(&zhSeries);
  ASSERT_EQ(enSeries.size(), zhSeries.size());
  // Series are paired by position, as their names differ, so both lists must come in the same
  // order.
  for (size_t s = 0; s < enSeries.size(); ++s) {
    wxArrayString enMain, zhMain;
    wxString enExtend, zhExtend;
    ASSERT_TRUE(english->GetMainModuleList(enSeries[s], &enMain));
    ASSERT_TRUE(chinese->GetMainModuleList(zhSeries[s], &zhMain));
    ASSERT_TRUE(english->GetExtendModuleList(enSeries[s], &enExtend));
    ASSERT_TRUE(chinese->GetExtendModuleList(zhSeries[s], &zhExtend));
    EXPECT_EQ(enMain, zhMain) << enSeries[s];
    EXPECT_EQ(enExtend, zhExtend) << enSeries[s];
    bool anyActive = false;
    // An ASSERT inside the lambda leaves only the lambda: the failure is recorded and the loop
    // goes on to the next model.
    const auto compare = [&](bool main, const wxString& model) {
      long e[4] = {}, z[4] = {};
      ASSERT_TRUE(english->GetModuleCurrent(main, enSeries[s], model, &e[0], &e[1], &e[2], &e[3]));
      ASSERT_TRUE(chinese->GetModuleCurrent(main, zhSeries[s], model, &z[0], &z[1], &z[2], &z[3]));
      for (int i = 0; i < 4; ++i) EXPECT_EQ(e[i], z[i]) << model;
      // A negative 5V current marks an extension module that supplies the rail instead of drawing
      // from it.
      if (!main && e[0] < 0) anyActive = true;
    };
    for (const wxString& model : enMain) compare(true, model);
    // The extension models come as one string separated by '|'. The '\0' switches off the escape
    // character of wxSplit, so a backslash would stay part of a name.
    for (const wxString& model : wxSplit(enExtend, '|', '\0')) compare(false, model);
    EXPECT_TRUE(anyActive) << enSeries[s];
  }
}
