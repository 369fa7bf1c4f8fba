// Hardware queries of each series against the hardware description tables.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/query/HardwareModel.h"
#include "platform/query/tagModCharacter.h"
#include "platform/query/tests/ModelTestSupport.h"

namespace {

// Compares the answers of the hardware queryer for HX5, HX5E and HX5S with tables of expected
// values. HardwareOf supplies a queryer for a series name, and most tests walk a table row by row,
// asking one question per row. ReadOnlyOf turns single-address answers into a set, so that whole
// series can be counted and compared. Where texts are checked, the interface language is set
// before the queryer is obtained. The capability record is also read by byte offset, because its
// layout matters as much as its values.
TEST(HardwareQueryer, ElementRangesAndNumberSystems) {
  const struct {
    const char* series;
    const char* kind;
    // Limits are plain numbers whatever the radix; the radix tells how addresses are written.
    // HX5E's X limit 173 is octal 255: 2*64 + 5*8 + 5.
    int low, high, radix;
  } cases[] = {
      // X and Y are octal: HX5's X0-X127 are the values 0-87, 88 inputs.
      {"HX5", "X", 0, 87, 8},     {"HX5", "Y", 0, 87, 8},      {"HX5", "M", 0, 2047, 10},
      {"HX5", "LM", 0, 63, 10},   {"HX5", "SM", 0, 255, 10},   {"HX5", "S", 0, 1023, 10},
      {"HX5", "T", 0, 255, 10},   {"HX5", "C", 0, 255, 10},    {"HX5", "D", 0, 7999, 10},
      {"HX5", "DD", 0, 7998, 10}, {"HX5", "Z", 0, 15, 10},     {"HX5", "V", 0, 63, 10},
      {"HX5", "SD", 0, 255, 10},
      {"HX5E", "X", 0, 173, 8},   {"HX5E", "Y", 0, 173, 8},    {"HX5E", "M", 0, 10239, 10},
      {"HX5E", "LM", 0, 63, 10},  {"HX5E", "SM", 0, 511, 10},  {"HX5E", "S", 0, 1023, 10},
      {"HX5E", "T", 0, 511, 10},  {"HX5E", "C", 0, 511, 10},   {"HX5E", "D", 0, 11999, 10},
      {"HX5E", "DD", 0, 11998, 10}, {"HX5E", "Z", 0, 15, 10},  {"HX5E", "V", 0, 63, 10},
      {"HX5E", "SD", 0, 511, 10},
      {"HX5S", "X", 0, 173, 8},   {"HX5S", "Y", 0, 173, 8},    {"HX5S", "M", 0, 10239, 10},
      {"HX5S", "LM", 0, 63, 10},  {"HX5S", "SM", 0, 511, 10},  {"HX5S", "S", 0, 1023, 10},
      {"HX5S", "T", 0, 255, 10},  {"HX5S", "C", 0, 255, 10},   {"HX5S", "D", 0, 7999, 10},
      {"HX5S", "DD", 0, 7998, 10}, {"HX5S", "Z", 0, 15, 10},   {"HX5S", "V", 0, 63, 10},
      {"HX5S", "SD", 0, 511, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " " + c.kind);
    HardwarePtr hardware = HardwareOf(c.series);
    ASSERT_TRUE(hardware);
    // No expected value is -1, so an output left unwritten fails the comparison.
    int low = -1, high = -1, radix = -1;
    ASSERT_TRUE(hardware->GetElemRange(c.kind, &low, &high, &radix));
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
    EXPECT_EQ(radix, c.radix);
    // Range and validity have to agree: both ends are valid, the neighbours on either side are
    // not. With low at 0 the lower neighbour is -1, so negative numbers are covered too.
    EXPECT_TRUE(hardware->IsValidElement(c.kind, c.low));
    EXPECT_TRUE(hardware->IsValidElement(c.kind, c.high));
    EXPECT_FALSE(hardware->IsValidElement(c.kind, c.high + 1));
    EXPECT_FALSE(hardware->IsValidElement(c.kind, c.low - 1));
  }
}

TEST(HardwareQueryer, UnknownKindsAreNeitherValidNorRanged) {
  HardwarePtr hardware = HardwareOf("HX5");
  ASSERT_TRUE(hardware);
  // "XX" starts with the known kind X, so the whole name has to match and not just its beginning.
  for (const char* kind : {"Q", "", "KNX", "XX"}) {
    EXPECT_FALSE(hardware->IsValidElement(kind, 0)) << kind;
    EXPECT_FALSE(hardware->GetElemRange(kind, nullptr, nullptr, nullptr)) << kind;
  }
  EXPECT_TRUE(hardware->IsValidElement("sd", 10));  // the prefix in lower case is the same kind
}

// A block is a start and a length, so its last element is start + count - 1. HX5E's M block ends
// at 7800 + 2440 - 1 = 10239, the top of the M range, while its T block ends at 236 + 20 - 1 =
// 255, well below the top at 511.
TEST(HardwareQueryer, DefaultRetentiveBlocks) {
  const struct {
    const char* series;
    const char* kind;
    int start, count;
  } cases[] = {
      {"HX5", "M", 1280, 200},   {"HX5", "S", 256, 100},    {"HX5", "T", 0, 0},
      {"HX5", "C", 236, 20},     {"HX5", "D", 5120, 140},   {"HX5E", "M", 7800, 2440},
      {"HX5E", "S", 256, 768},   {"HX5E", "T", 236, 20},    {"HX5E", "C", 236, 20},
      {"HX5E", "D", 5120, 2880}, {"HX5S", "M", 7800, 2440}, {"HX5S", "S", 256, 768},
      {"HX5S", "T", 236, 20},    {"HX5S", "C", 236, 20},    {"HX5S", "D", 5120, 2880},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " " + c.kind);
    HardwarePtr hardware = HardwareOf(c.series);
    ASSERT_TRUE(hardware);
    // HX5's T expects 0 and 0, an empty block that still counts as success; starting at -1 tells
    // it from outputs never written.
    int start = -1, count = -1;
    ASSERT_TRUE(hardware->GetElemDefaultBlock(c.kind, &start, &count));
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(count, c.count);
  }
  // A kind without a retentive block is refused, unlike a kind whose block is empty.
  EXPECT_FALSE(HardwareOf("HX5")->GetElemDefaultBlock("X", nullptr, nullptr));
}

// Asks about 1024 numbers of each of five kinds and collects the addresses answered as read-only.
// The numbers run past the end of some ranges, HX5's SM stops at 255, so a hit out there would
// raise the count. The queryer is only borrowed for the call.
std::set<std::string> ReadOnlyOf(IHardwareQueryer* hardware) {
  std::set<std::string> found;
  for (const char* kind : {"SM", "SD", "M", "D", "X"})
    for (int n = 0; n < 1024; ++n) {
      // The number is written in decimal for X as well, so X8 and X9 are asked although they are
      // not octal addresses.
      const std::string address = kind + std::to_string(n);
      if (hardware->IsReadOnlyElement(address)) found.insert(address);
    }
  return found;
}

// The totals cover all five kinds probed. HX5S has 230 against HX5E's 229 because it lacks SM108
// and adds SD189 and SD190: 229 - 1 + 2.
TEST(HardwareQueryer, ReadOnlyRegisterCounts) {
  const struct {
    const char* series;
    size_t count;
  } cases[] = {{"HX5", 296}, {"HX5E", 229}, {"HX5S", 230}};
  for (const auto& c : cases) {
    HardwarePtr hardware = HardwareOf(c.series);
    ASSERT_TRUE(hardware) << c.series;
    EXPECT_EQ(ReadOnlyOf(hardware.get()).size(), c.count) << c.series;
  }
}

// Pairs such as SM199 and SM200, or SD172 and SD173, pin the edges of read-only runs. An address
// without a number, or with a letter after it, answers false just as a writable register does, so
// false does not mean that the address is valid.
TEST(HardwareQueryer, ReadOnlyMembersAndAddressForms) {
  const struct {
    const char* series;
    const char* address;
    bool readOnly;
  } cases[] = {
      {"HX5", "SM0", true},    {"HX5", "SM16", false},  {"HX5", "SM88", true},
      {"HX5", "SM199", true},  {"HX5", "SM200", false}, {"HX5", "SD30", false},
      {"HX5", "SD172", true},  {"HX5", "SD173", false}, {"HX5", "SD199", true},
      {"HX5E", "SM71", true},  {"HX5E", "SM72", false}, {"HX5E", "SD246", true},
      {"HX5E", "SD189", false}, {"HX5E", "SM108", true}, {"HX5S", "SM108", false},
      {"HX5S", "SD189", true}, {"HX5S", "SD190", true}, {"HX5S", "SD246", true},
      // Address forms: case, blanks and leading zeros do not matter.
      {"HX5", "sm0", true},    {"HX5", " SD85 ", false}, {"HX5", "SD000", true},
      {"HX5", "SD", false},    {"HX5", "", false},       {"HX5", "SM1x", false},
  };
  for (const auto& c : cases) {
    HardwarePtr hardware = HardwareOf(c.series);
    ASSERT_TRUE(hardware);
    EXPECT_EQ(hardware->IsReadOnlyElement(c.address), c.readOnly) << c.series << " " << c.address;
  }
}

TEST(HardwareQueryer, HX5SReadOnlyDiffersFromHX5EOnlyInSM108AndSD189To190) {
  // The temporary queryer lives until the end of this statement, long enough for ReadOnlyOf; the
  // set holds its own strings.
  const std::set<std::string> e = ReadOnlyOf(HardwareOf("HX5E").get());
  const std::set<std::string> s = ReadOnlyOf(HardwareOf("HX5S").get());
  // Addresses found on one side only are gathered from both directions, so any further difference
  // between the two series fails the test, whichever series has it.
  std::set<std::string> difference;
  for (const auto& a : e) if (!s.count(a)) difference.insert(a);
  for (const auto& a : s) if (!e.count(a)) difference.insert(a);
  EXPECT_EQ(difference, (std::set<std::string>{"SM108", "SD189", "SD190"}));
}

// Limits are signed and can exceed 16 bits: SD172 of HX5S goes down to -10000 and SD85 of HX5E up
// to 200000. The same register may differ by series, as SD85 does.
TEST(HardwareQueryer, RangeLimitedRegisters) {
  const struct {
    const char* series;
    const char* address;
    int min, max;
  } cases[] = {
      {"HX5", "SD85", 10, 100000},  {"HX5E", "SD85", 10, 200000}, {"HX5S", "SD85", 10, 200000},
      {"HX5", "SD66", 1, 32767},    {"HX5E", "SD114", 1, 32767},  {"HX5S", "SD87", 50, 5000},
      {"HX5", "SD123", 0, 32767},   {"HX5E", "SD124", 0, 32767},  {"HX5S", "SD172", -10000, 10000},
      {"HX5", "SD174", -10000, 10000}, {"HX5E", "SD173", 1, 1000}, {"HX5S", "SD175", 1, 1000},
  };
  for (const auto& c : cases) {
    HardwarePtr hardware = HardwareOf(c.series);
    int min = 0, max = 0;
    ASSERT_TRUE(hardware->GetElemValueRange(c.address, &min, &max)) << c.series << " " << c.address;
    EXPECT_EQ(min, c.min) << c.series << " " << c.address;
    EXPECT_EQ(max, c.max) << c.series << " " << c.address;
  }
  // D85 and SM85 share their number with the limited SD85, so the kind has to take part in the
  // lookup.
  for (const char* unbounded : {"SD86", "SD0", "D85", "SM85"})
    EXPECT_FALSE(HardwareOf("HX5")->GetElemValueRange(unbounded, nullptr, nullptr)) << unbounded;
}

// Two answers describe the same 40 interrupt numbers differently. The event table holds just the
// numbers in use, 36 for HX5, while the priority list has an entry for each number and marks
// reserved ones with 255.
TEST(HardwareQueryer, InterruptEventsAndDefaultPriorities) {
  const struct {
    const char* series;
    size_t inUse;
    int id;
    // Compared letter for letter, so a text has to be spelled here just as the queryer returns it.
    const char* text;  // empty: reserved
    uint8_t priority;
  } cases[] = {
      {"HX5", 36, 0, "X0 input rising edge interrupt", 0},
      {"HX5", 36, 7, "X7 input rising edge interrupt", 0},
      {"HX5", 36, 8, "", 255},
      {"HX5", 36, 17, "X7 input trailing edge interrupt", 0},
      {"HX5", 36, 18, "PLS (Y0) Output complete interrpution", 1},
      {"HX5", 36, 25, "high speed counter interrupt 5", 0},
      {"HX5", 36, 28, "timing interrupt 2", 0},
      {"HX5", 36, 29, "Power Source Failure Interruption", 1},
      {"HX5", 36, 33, "COM0 Frame Receive Interruption", 1},
      {"HX5", 36, 34, "COM1 Character Send Interruption", 1},
      {"HX5", 36, 38, "", 255},
      {"HX5E", 38, 19, "PTO (Y1) Output complete interrpution", 1},
      {"HX5E", 38, 38, "PTO (Y2) Output complete interrpution", 1},
      {"HX5E", 38, 9, "", 255},
      {"HX5S", 38, 39, "PTO (Y3) Output complete interrpution", 1},
      {"HX5S", 38, 10, "X0 input trailing edge interrupt", 0},
  };
  // Has to stand before the first HardwareOf, since the expected event texts are English.
  ScopedInterfaceLanguage english(LANGID_ENGLISH_US);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " interrupt " + std::to_string(c.id));
    HardwarePtr hardware = HardwareOf(c.series);
    std::map<int, wxString> table;
    std::vector<uint8_t> priorities;
    ASSERT_TRUE(hardware->GetIntEventTable(&table));
    ASSERT_TRUE(hardware->GetDefaultIntPriority(&priorities));
    EXPECT_EQ(table.size(), c.inUse);
    // Stops the test on a short list, because the next line indexes it with an interrupt number
    // that goes up to 39.
    ASSERT_EQ(priorities.size(), 40u);
    EXPECT_EQ(priorities[c.id], c.priority);
    if (*c.text) {
      EXPECT_EQ(table[c.id], c.text);
    } else {
      // count is used because operator[] would insert the missing number. For the same reason the
      // table size is checked before the lookup by text.
      EXPECT_EQ(table.count(c.id), 0u);
    }
    int maxInt = 0;
    EXPECT_TRUE(hardware->GetMaxIntProgCount(&maxInt));
    // The limit equals the number of events in use, not the 40 numbers that exist.
    EXPECT_EQ(maxInt, static_cast<int>(c.inUse));
  }
}

TEST(HardwareQueryer, Capacities) {
  const struct {
    const char* series;
    tagCapacityInfo capacity;
  } cases[] = {
      {"HX5", {16384, 5120, 9216, 4000, 4096, 4096, 0}},
      {"HX5E", {64000, 16384, 24576, 12000, 4096, 65536, 0}},
      {"HX5S", {24000, 6144, 17408, 8000, 4096, 25600, 0}},
  };
  for (const auto& c : cases) {
    tagCapacityInfo info{};
    ASSERT_TRUE(HardwareOf(c.series)->GetCapacityInfo(&info));
    // The structs are compared as raw bytes, so a new field in tagCapacityInfo takes part at once;
    // rows that do not list it expect zero there.
    EXPECT_EQ(std::memcmp(&info, &c.capacity, sizeof info), 0) << c.series;
  }
}

TEST(HardwareQueryer, ProgramLimits) {
  const struct {
    const char* series;
    const char* name;
    int value;
  } cases[] = {
      {"HX5", "MaxSubProg", 64},      {"HX5", "MaxCallDepth", 6},  {"HX5E", "MaxCallDepth", 8},
      {"HX5S", "MaxCallDepth", 6},    {"HX5", "MaxERom", 16},      {"HX5E", "MaxERom", 11},
      {"HX5S", "MaxModbusIns", 128},  {"HX5E", "MaxEnEu", 1000},   {"HX5", "MaxSubProgPar", 16},
      {"HX5S", "MaxForDepth", 8},     {"HX5E", "MaxProgLbl", 128}, {"HX5", "MaxHcnt", 255},
      {"HX5S", "MaxFGen", 100},
  };
  for (const auto& c : cases) {
    // No row expects 0, so a limit that was reported as found but not written would fail.
    int value = 0;
    ASSERT_TRUE(HardwareOf(c.series)->GetProgLimit(c.name, &value)) << c.series << " " << c.name;
    EXPECT_EQ(value, c.value) << c.series << " " << c.name;
  }
  int count = 0;
  EXPECT_TRUE(HardwareOf("HX5E")->GetMaxSubProgCount(&count));
  EXPECT_EQ(count, 64);
  // An unknown limit name is refused rather than answered with some default.
  EXPECT_FALSE(HardwareOf("HX5")->GetProgLimit("MaxNothing", &count));
}

// By position, as the data centre reads its capability words.
template <typename T>
T ValueAt(const tagModCharacter& record, size_t offset) {
  // Copying the bytes avoids reading through a cast pointer, which could break the alignment and
  // aliasing rules. The offset is in bytes and T decides how many are taken.
  T value;
  std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
  return value;
}

// The 17 leading values end at byte 34, and two bytes of padding bring SupportedGuide to 36.
// CommCount follows at 40 and BigLittleEndian, the last of the 44 values, sits at 90. Inserting or
// reordering a field shifts these positions.
TEST(HardwareQueryer, CapabilityRecordByPosition) {
  const struct {
    const char* series;
    uint32_t supportedGuide;
    uint16_t saveAreaMode, selfHasCom2, modbusSupport0, modrw1, sockeSupport, bigLittleEndian;
  } cases[] = {
      {"HX5", 3, 1, 0, 0, 1, 0, 0},
      {"HX5E", 7, 3, 1, 0, 0, 1, 1},
      {"HX5S", 7, 2, 0, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.series);
    tagModCharacter record;
    // The fill makes an unwritten 16-bit value read 0xABAB, which no row expects. Zeroing the
    // record instead would hide fields that were skipped but should be 0.
    std::memset(&record, 0xAB, sizeof record);
    ASSERT_TRUE(HardwareOf(c.series)->GetModCharacter(&record));
    // 17 16-bit values, then SupportedGuide as the 18th value, 32 bits at offset 36.
    EXPECT_EQ(ValueAt<uint32_t>(record, 36), c.supportedGuide);
    // Index times two gives the byte offset, 24 here. This works only for values ahead of
    // SupportedGuide; the ones after it lie four bytes further on than that rule gives.
    EXPECT_EQ(ValueAt<uint16_t>(record, 12 * 2), 1);  // CryptSupport, the 13th value
    EXPECT_EQ(ValueAt<uint16_t>(record, 7 * 2), 7);   // MaxModalCount
    EXPECT_EQ(record.SaveAreaMode, c.saveAreaMode);
    EXPECT_EQ(record.SelfHasCom2, c.selfHasCom2);
    EXPECT_EQ(record.ModbusSupport0, c.modbusSupport0);
    EXPECT_EQ(record.MODRWNolySurport1, c.modrw1);
    EXPECT_EQ(record.SockeSupport, c.sockeSupport);
    EXPECT_EQ(record.BigLittleEndian, c.bigLittleEndian);
    EXPECT_EQ(record.EROMLowLimit, 6000);
    EXPECT_EQ(record.BatterySupport, 0);
    EXPECT_EQ(record.BigLittleEndian, c.bigLittleEndian);  // the last value is filled too
  }
}

// Codes belong to a series and a group: RunError 10 reads differently on HX5E than on HX5, and 27
// is known to HX5S but not to HX5. The codes also have gaps, as ExpModType on HX5E knows 14 but
// not 8.
TEST(HardwareQueryer, ControllerInformationTexts) {
  const struct {
    const char* series;
    const char* group;
    int code;
    const char* text;  // empty: the code is unknown
  } cases[] = {
      {"HX5", "RunError", 0, "system normal, no error"},
      {"HX5", "RunError", 10, "SRAM Error"},
      {"HX5E", "RunError", 10, "Memory Error"},
      {"HX5S", "RunError", 10, "SRAM Error"},
      {"HX5", "RunError", 27, ""},
      {"HX5S", "RunError", 27, "Communication module error"},
      {"HX5S", "RunError", 28, ""},
      {"HX5E", "RunError", 31, "CAN communication error"},
      {"HX5E", "RunError", 71, "system stack overflow error"},
      {"HX5S", "RunError", 71, ""},
      {"HX5", "RunError", 80, "ABS Data Read and Check Error"},
      {"HX5", "RunState", 3, "reset"},
      {"HX5", "BatteryState", 1, "low"},
      {"HX5E", "ExpModType", 14, "IO(Input And Output Module)"},
      {"HX5E", "ExpModType", 8, ""},
      {"HX5S", "CommModType", 7, "Ethernet Module"},
  };
  ScopedInterfaceLanguage english(LANGID_ENGLISH_US);
  for (const auto& c : cases) {
    wxString text;
    // The call has to succeed exactly when the row has a text. After a refusal the output is not
    // looked at.
    EXPECT_EQ(HardwareOf(c.series)->GetRunInfoText(c.group, c.code, &text), *c.text != 0)
        << c.series << " " << c.group << " " << c.code;
    if (*c.text) {
      EXPECT_EQ(text, c.text) << c.series << " " << c.group << " " << c.code;
    }
  }
  // For run errors a second call gives the severity as a text of its own, apart from the
  // description.
  wxString description, level;
  ASSERT_TRUE(HardwareOf("HX5")->GetRunErrorText(62, &description, &level));
  EXPECT_EQ(level, "execution error");
  EXPECT_EQ(description, "illegal user program instruction execution error");
}

// Uses entries whose English forms are of the same kind: RunError 10 of HX5E is "Memory Error" in
// the English table. A mix-up of languages shows as a different text, not as a failed call.
TEST(HardwareQueryer, ChineseDescriptionCarriesChineseTexts) {
  ScopedInterfaceLanguage chinese(LANGID_CHINESE_PRC);
  HardwarePtr hardware = HardwareOf("HX5E");
  std::map<int, wxString> table;
  ASSERT_TRUE(hardware->GetIntEventTable(&table));
  EXPECT_EQ(table[29], wxString::FromUTF8("电源掉电中断"));
  wxString text;
  ASSERT_TRUE(hardware->GetRunInfoText("RunError", 10, &text));
  EXPECT_EQ(text, wxString::FromUTF8("存储器错误"));
  int low = 0, high = 0, radix = 0;  // numbers are the same in both languages
  ASSERT_TRUE(hardware->GetElemRange("D", &low, &high, &radix));
  EXPECT_EQ(high, 11999);
}

TEST(HardwareQueryer, SeriesNames) {
  for (const char* series : kSeries) {
    wxString name, version, mainModule;
    HardwarePtr hardware = HardwareOf(series);
    ASSERT_TRUE(hardware->GetModuleName(&name));
    ASSERT_TRUE(hardware->GetCPUVersion(&version));
    ASSERT_TRUE(hardware->GetDefMainModule(&mainModule));
    // The name must equal the series key itself, while version and main module only have to be
    // present.
    EXPECT_EQ(name, series);
    EXPECT_FALSE(version.empty());
    EXPECT_FALSE(mainModule.empty());
  }
}

}  // namespace
