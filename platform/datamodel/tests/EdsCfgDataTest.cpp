/*
 * Loads EDS descriptions, from real files and from text built in place, and checks what can be
 * looked up afterwards. LoadCfgData and ParseText fill a CEdsCfgData; values are then read with
 * Find, or with SetGroupStr followed by GetLongData, which reads from the section chosen last. A
 * failed load must leave the object empty, whatever it held before. The number parser is tested
 * apart from the files.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/testing/TempFolder.h"
#include "platform/base/testing/TestFiles.h"
#include "platform/datamodel/modules/EdsCfgData.h"

namespace {

// The build must define VV_EDS_TEST_DIR as the folder of the sample files.
std::string EdsTestFile(const char* name) { return std::string(VV_EDS_TEST_DIR) + "/" + name; }

wxString EdsValue(const CEdsCfgData& eds, const char* section, const char* key) {
  const wxString* v = eds.Find(section, key);
  return v ? *v : wxString("<none>");
}

TEST(EdsDescription, RealFilesAnswerTheirIdentityAndPdoObjects) {
  CEdsCfgData profile;
  ASSERT_TRUE(profile.LoadCfgData(EdsTestFile("DS301_profile.eds").c_str()));
  EXPECT_EQ(EdsValue(profile, "DeviceInfo", "ProductName"), "New Product");
  EXPECT_EQ(EdsValue(profile, "FileInfo", "FileVersion"), "1");
  EXPECT_EQ(EdsValue(profile, "1400sub1", "DefaultValue"), "$NODEID+0x80000200");
  EXPECT_EQ(EdsValue(profile, "1A00sub0", "DefaultValue"), "0");

  CEdsCfgData sample;
  ASSERT_TRUE(sample.LoadCfgData(EdsTestFile("sample.eds").c_str()));
  EXPECT_EQ(EdsValue(sample, "DeviceInfo", "ProductName"), "<none>");
  // The file writes "[1a00sub1]": looked up as "1A00sub1".
  sample.SetGroupStr("1A00sub1");
  unsigned long mapped = 0;
  // The key is asked for in lower case here and in mixed case below, because lookups ignore case.
  ASSERT_TRUE(sample.GetLongData("defaultvalue", mapped));
  EXPECT_EQ(mapped, 0x60410010ul);
  sample.SetGroupStr("1601sub2");
  ASSERT_TRUE(sample.GetLongData("DefaultValue", mapped));
  EXPECT_EQ(mapped, 0x60600008ul);

  CEdsCfgData types;
  ASSERT_TRUE(types.LoadCfgData(EdsTestFile("datatypes.eds").c_str()));
  EXPECT_EQ(EdsValue(types, "DeviceInfo", "ProductName"), "Alltypes");
  // The section map is asked, not Find, since a section can exist without any key.
  EXPECT_EQ(types.Sections().count("1A00"), 0u);
  EXPECT_EQ(types.Sections().count("1600"), 0u);
}

TEST(EdsDescription, DamagedFilesLeaveAnEmptyDescription) {
  const std::string real = ReadFileText(EdsTestFile("DS301_profile.eds"));
  TempFolder dir;
  struct Case {
    const char* name;
    std::string content;
    int errorLine;
  };
  const Case cases[] = {
      {"truncated", real.substr(0, real.find("[DeviceInfo]") + 7), 15},
      {"binary", std::string("[DeviceInfo]\nProductName=A\0B\n", 29), -1},
      {"oversized", "[DeviceInfo]\nProductName=A\n" + std::string(kMaxEdsFileBytes, ';'), -1},
      {"long line", "[DeviceInfo]\nProductName=" + std::string(300, 'x') + "\n", 2},
      {"no equals sign", "[DeviceInfo]\nProductName=A\nnot a pair\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CEdsCfgData eds;
    // A good file is loaded first, so the checks below show that the failure also discards earlier
    // content.
    ASSERT_TRUE(eds.LoadCfgData(EdsTestFile("DS301_profile.eds").c_str()));
    const auto path = dir.Write(std::string(c.name) + ".eds", c.content);
    EXPECT_FALSE(eds.LoadCfgData(path.c_str()));
    EXPECT_EQ(eds.ErrorLine(), c.errorLine);
    EXPECT_TRUE(eds.Sections().empty());
    EXPECT_EQ(EdsValue(eds, "DeviceInfo", "ProductName"), "<none>");
  }
}

TEST(EdsDescription, TextIsUtf8WhenWellFormedElseLatin1) {
  CEdsCfgData eds;
  // Both encodings stand in one text, so the choice cannot be made once for the whole file: C3 BC
  // is valid UTF-8, while a lone FC is not and is read as Latin-1.
  ASSERT_TRUE(eds.ParseText("[DeviceInfo]\nVendorName=M\xC3\xBCller\nProductName=M\xFCller\n"));
  EXPECT_EQ(EdsValue(eds, "DeviceInfo", "VendorName"), wxString::FromUTF8("M\xC3\xBCller"));
  EXPECT_EQ(EdsValue(eds, "DeviceInfo", "ProductName"), wxString::FromUTF8("M\xC3\xBCller"));
}

TEST(EdsDescription, ASectionWithoutKeysIsStillDeclared) {
  CEdsCfgData eds;
  ASSERT_TRUE(eds.ParseText("[1600]\r\n[ 1a01 ]\r\nParameterName=RPDO\r\n"));
  EXPECT_EQ(eds.Sections().count("1600"), 1u);
  EXPECT_EQ(EdsValue(eds, "1A01", "parametername"), "RPDO");
  EXPECT_EQ(eds.Sections().size(), 2u);
}

TEST(EdsDescription, NumbersAreDecimalHexadecimalOrOctal) {
  struct Case {
    const char* text;
    bool ok;
    unsigned long long value;
  };
  // A leading zero means octal: "0600" is 6 * 64 = 384, the same as "0x180", and "089" fails
  // because 8 is no octal digit. The last text needs more than 64 bits.
  const Case cases[] = {{"384", true, 384},      {"0x180", true, 0x180}, {"0X1a", true, 0x1A},
                        {"0600", true, 0600},    {"0", true, 0},         {" 12 ", true, 12},
                        {"", false, 0},          {"0x", false, 0},       {"089", false, 0},
                        {"12a", false, 0},       {"-1", false, 0},
                        {"0x1FFFFFFFFFFFFFFFF", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    unsigned long long v = 0;
    EXPECT_EQ(g_fParseEdsNumber(c.text, &v), c.ok);
    // The value is compared for accepted text only; what a refusal leaves in v is not laid down
    // here.
    if (c.ok) EXPECT_EQ(v, c.value);
  }
}

}  // namespace
