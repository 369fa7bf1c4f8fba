// The power-budget queryer over module data texts.
#include <gtest/gtest.h>

#include <memory>

#include "platform/query/IDorvikQueryer.h"
#include "platform/query/IQueryerCreater.h"

namespace {

// Feeds short XML texts to the creater and checks what the resulting queryer answers, or which
// reason comes back when the text is refused. Create turns a text into an owning DorvikPtr; the
// tests then ask for series first, for modules within a series next, and for the currents of a
// single module last. Nothing is shared between tests but the constant text kTwoSeries, so each
// builds its own queryer. Ownership ends in Release rather than delete, and unique_ptr skips that
// call for a null queryer, so a refused text needs no special handling.
struct Releaser {
  void operator()(IDorvikQueryer* q) const { q->Release(); }
};
using DorvikPtr = std::unique_ptr<IDorvikQueryer, Releaser>;

// The creater is a local and is gone when this returns, so the queryer handed back has to work
// without it. The text goes through FromUTF8 because series names may hold Chinese characters.
DorvikPtr Create(const char* xml, wxString* error = nullptr) {
  IDorvikQueryer* queryer = nullptr;
  IQueryerCreater creater;
  const int created = creater.CreateDorvikQueryer(wxString::FromUTF8(xml), queryer, error);
  // The return code and the pointer must tell the same story: nonzero with a queryer, zero with
  // null. EXPECT is used because the ASSERT macros cannot appear in a function that returns a
  // value.
  EXPECT_EQ(created != 0, queryer != nullptr);
  return DorvikPtr(queryer);
}

// HX5024MR stands before HX5014MR on purpose of order checks: a sorted list would swap them. The
// second extension module has negative currents, which extension modules may have, and the second
// series has both lists present but empty.
const char kTwoSeries[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Modules>
  <HX5系列>
    <MainModule>
      <PRE_HX5024MR><GND_5V>400</GND_5V><GND_24V>300</GND_24V><COM_24V>200</COM_24V></PRE_HX5024MR>
      <PRE_HX5014MR><GND_5V>250</GND_5V><GND_24V>150</GND_24V><COM_24V>0</COM_24V></PRE_HX5014MR>
    </MainModule>
    <ExtendModule>
      <PRE_HX5-8X><GND_5V>30</GND_5V><GND_24V>0</GND_24V><COM_24V>40</COM_24V></PRE_HX5-8X>
      <PRE_HX5-16XYR-P><GND_5V>-500</GND_5V><GND_24V>-250</GND_24V><COM_24V>-150</COM_24V></PRE_HX5-16XYR-P>
    </ExtendModule>
  </HX5系列>
  <HX5S-Series>
    <MainModule/>
    <ExtendModule/>
  </HX5S-Series>
</Modules>
)";

}  // namespace

TEST(DorvikQueryer, ListsSeriesAndModulesInDataOrder) {
  DorvikPtr queryer = Create(kTwoSeries);
  ASSERT_TRUE(queryer);
  wxArrayString series;
  // By character code "HX5S-Series" would sort before "HX5系列", so this order holds only if the
  // data order is kept.
  ASSERT_TRUE(queryer->GetSeriesList(&series));
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[0], wxString::FromUTF8("HX5系列"));
  EXPECT_EQ(series[1], "HX5S-Series");

  wxArrayString mains;
  ASSERT_TRUE(queryer->GetMainModuleList(wxString::FromUTF8("HX5系列"), &mains));
  ASSERT_EQ(mains.size(), 2u);
  EXPECT_EQ(mains[0], "HX5024MR");
  EXPECT_EQ(mains[1], "HX5014MR");
  // Main modules come back as an array, extension modules as one string joined with "|". Both drop
  // the PRE_ prefix of the element names.
  wxString extensions;
  ASSERT_TRUE(queryer->GetExtendModuleList(wxString::FromUTF8("HX5系列"), &extensions));
  EXPECT_EQ(extensions, "HX5-8X|HX5-16XYR-P");

  // A series without modules answers with empty lists, not a failure.
  ASSERT_TRUE(queryer->GetMainModuleList("HX5S-Series", &mains));
  // mains still held two names from the first series, so the call must replace the old content and
  // not append to it. The same goes for extensions below.
  EXPECT_TRUE(mains.empty());
  ASSERT_TRUE(queryer->GetExtendModuleList("HX5S-Series", &extensions));
  EXPECT_EQ(extensions, "");
}

// Power is 5 times the 5V current plus 24 times the 24V current, sign included: HX5024MR gives
// 2000 + 7200 = 9200, HX5-16XYR-P gives -2500 - 6000 = -8500. The COM current stays out of the
// sum.
TEST(DorvikQueryer, ModuleCurrentsWithThePowerDerivedFromTheRails) {
  DorvikPtr queryer = Create(kTwoSeries);
  ASSERT_TRUE(queryer);
  const wxString hx5 = wxString::FromUTF8("HX5系列");
  const struct {
    bool main;
    const char* model;
    long v5, v24, com, power;
  } cases[] = {
      {true, "HX5024MR", 400, 300, 200, 5 * 400 + 24 * 300},
      {true, "HX5014MR", 250, 150, 0, 5 * 250 + 24 * 150},
      {false, "HX5-8X", 30, 0, 40, 150},
      {false, "HX5-16XYR-P", -500, -250, -150, 5 * -500 + 24 * -250},
  };
  for (const auto& c : cases) {
    // Starting at 1 exposes an output that was never written where 0 is expected, such as the COM
    // current of HX5014MR.
    long v5 = 1, v24 = 1, com = 1, power = 1;
    ASSERT_TRUE(queryer->GetModuleCurrent(c.main, hx5, c.model, &v5, &v24, &com, &power))
        << c.model;
    EXPECT_EQ(v5, c.v5) << c.model;
    EXPECT_EQ(v24, c.v24) << c.model;
    EXPECT_EQ(com, c.com) << c.model;
    EXPECT_EQ(power, c.power) << c.model;
  }
}

TEST(DorvikQueryer, UnknownSeriesOrModelsAreRefused) {
  DorvikPtr queryer = Create(kTwoSeries);
  ASSERT_TRUE(queryer);
  const wxString hx5 = wxString::FromUTF8("HX5系列");
  const struct {
    bool main;
    wxString series;
    const char* model;
  } cases[] = {
      {true, "HX5E-Series", "HX5024MR"},  // no such series
      {true, hx5, "HX5-8X"},              // an extension module asked as main module
      {false, hx5, "HX5024MR"},           // and the other way round
      {false, hx5, "hx5-8x"},             // model codes are exact
      {true, hx5, "PRE_HX5024MR"},        // the element prefix is not part of the code
  };
  for (const auto& c : cases) {
    // 7 occurs nowhere in the module data, so a refused call that still wrote the 5V output would
    // show.
    long v5 = 7, v24 = 7, com = 7, power = 7;
    EXPECT_FALSE(queryer->GetModuleCurrent(c.main, c.series, c.model, &v5, &v24, &com, &power))
        << c.model;
    EXPECT_EQ(v5, 7);
  }
  wxArrayString mains;
  wxString extensions;
  // An unknown series is a failure, unlike the known but empty HX5S-Series, which succeeds with
  // empty lists.
  EXPECT_FALSE(queryer->GetMainModuleList("HX5E-Series", &mains));
  EXPECT_FALSE(queryer->GetExtendModuleList("HX5E-Series", &extensions));
}

// Each text carries one defect, and its reason is compared in full, so rewording a message means
// changing this table. The mismatch offset 18 is the last character of the 19-character text; "1O"
// ends in a letter, not a zero.
TEST(DorvikQueryer, MalformedModuleDataIsRefusedWithAReason) {
  const struct {
    const char* what;
    const char* xml;
    const char* reason;
  } cases[] = {
      {"empty text", "", "No document element found at offset 0"},
      {"not XML", "<Modules><A-Series>", "Start-end tags mismatch at offset 18"},
      {"other root", "<Series/>", "Modules: missing"},
      {"no series", "<Modules/>", "Modules: no series"},
      {"no extension list", "<Modules><A-Series><MainModule/></A-Series></Modules>",
       "A-Series: MainModule or ExtendModule missing"},
      {"model without prefix",
       "<Modules><A-Series><MainModule><M1><GND_5V>1</GND_5V><GND_24V>1</GND_24V>"
       "<COM_24V>1</COM_24V></M1></MainModule><ExtendModule/></A-Series></Modules>",
       "MainModule/M1: not a model element"},
      {"missing value",
       "<Modules><A-Series><MainModule><PRE_M1><GND_5V>1</GND_5V><COM_24V>1</COM_24V>"
       "</PRE_M1></MainModule><ExtendModule/></A-Series></Modules>",
       "PRE_M1/GND_24V: missing"},
      {"value not a number",
       "<Modules><A-Series><MainModule/><ExtendModule><PRE_E1><GND_5V>1O</GND_5V>"
       "<GND_24V>1</GND_24V><COM_24V>1</COM_24V></PRE_E1></ExtendModule></A-Series></Modules>",
       "PRE_E1/GND_5V: not a whole number"},
      {"value beyond int",
       "<Modules><A-Series><MainModule/><ExtendModule><PRE_E1><GND_5V>1</GND_5V>"
       "<GND_24V>99999999999</GND_24V><COM_24V>1</COM_24V></PRE_E1></ExtendModule>"
       "</A-Series></Modules>",
       "PRE_E1/GND_24V: out of range"},
      {"negative main capacity",
       "<Modules><A-Series><MainModule><PRE_M1><GND_5V>-1</GND_5V><GND_24V>1</GND_24V>"
       "<COM_24V>1</COM_24V></PRE_M1></MainModule><ExtendModule/></A-Series></Modules>",
       "MainModule/PRE_M1: negative capacity"},
      {"repeated model",
       "<Modules><A-Series><MainModule/><ExtendModule>"
       "<PRE_E1><GND_5V>1</GND_5V><GND_24V>1</GND_24V><COM_24V>1</COM_24V></PRE_E1>"
       "<PRE_E1><GND_5V>2</GND_5V><GND_24V>1</GND_24V><COM_24V>1</COM_24V></PRE_E1>"
       "</ExtendModule></A-Series></Modules>",
       "ExtendModule/PRE_E1: repeated"},
      {"repeated series",
       "<Modules><A-Series><MainModule/><ExtendModule/></A-Series>"
       "<A-Series><MainModule/><ExtendModule/></A-Series></Modules>",
       "A-Series: repeated"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case keeps an earlier reason from passing as the present one.
    wxString error;
    EXPECT_FALSE(Create(c.xml, &error)) << c.what;
    EXPECT_EQ(error.utf8_string(), c.reason) << c.what;
  }
}
