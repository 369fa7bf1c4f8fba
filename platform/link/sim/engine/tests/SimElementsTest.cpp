// Element reads, one-shot writes, held forces and the read-only registers.
#include <string>
#include <vector>

#include "platform/link/sim/engine/tests/SimTestSupport.h"

namespace {

using SimElements = SimControllerTest;

// These type codes go to the dataType argument of the element calls. kBool, kWord and kInt carry
// one 16-bit word of data; kDword, kDint and kReal carry two, low word first. They are single bits
// but not flags to combine: 3 is refused further down.
constexpr int kBool = 1, kWord = 2, kInt = 4, kDword = 8, kDint = 16, kReal = 32;

TEST_F(SimElements, AddressFormsReadAndWriteTheirUnits) {
  // Written through one form, read back through another.
  ASSERT_EQ(plc.WriteElement("K4M10", kWord, {0x8005}), SIM_OK);
  // K4M10 spans sixteen relays and bit n of the word lands in M(10+n). 0x8005 has bits 0, 2 and 15
  // set, so M10, M12 and M25 turn on, while M26 lies just past the group.
  EXPECT_TRUE(Bit("M10"));
  EXPECT_FALSE(Bit("M11"));
  EXPECT_TRUE(Bit("M12"));
  EXPECT_TRUE(Bit("M25"));
  EXPECT_FALSE(Bit("M26"));

  // The low word goes to the lower register, so these two words stand for 0x12345678 across D100
  // and D101.
  ASSERT_EQ(plc.WriteElement("D100", kDint, {0x5678, 0x1234}), SIM_OK);
  EXPECT_EQ(Word("D100"), 0x5678);
  EXPECT_EQ(Word("D101"), 0x1234);
  std::vector<uint16_t> words;
  // DD100 names the same register pair as D100 read as a double word.
  ASSERT_EQ(plc.ReadElement("DD100", kDword, &words), SIM_OK);
  EXPECT_EQ(words, (std::vector<uint16_t>{0x5678, 0x1234}));

  ASSERT_EQ(plc.WriteElement("D100.15", kBool, {1}), SIM_OK);
  ASSERT_EQ(plc.WriteElement("D100.3", kBool, {0}), SIM_OK);
  // Setting bit 15 turns 0x5678 into 0xD678, and clearing bit 3 then gives 0xD670. The other bits
  // must survive both writes.
  EXPECT_EQ(Word("D100"), 0xD670);

  ASSERT_EQ(plc.WriteElement("d7", kInt, {0xFFFF}), SIM_OK);  // letters in either case
  EXPECT_EQ(Word("D7"), 0xFFFF);
  // 0x3FC00000 is 1.5 as an IEEE 754 single, again with the low word first.
  ASSERT_EQ(plc.WriteElement("D8", kReal, {0x0000, 0x3FC0}), SIM_OK);
  ASSERT_EQ(plc.ReadElement("D8", kReal, &words), SIM_OK);
  EXPECT_EQ(words, (std::vector<uint16_t>{0x0000, 0x3FC0}));

  // The vector still holds two words from the last read, so this also shows that the result
  // replaces old content. D102 was never written and reads 0.
  ASSERT_EQ(plc.ReadWords("D100", 3, &words), SIM_OK);
  EXPECT_EQ(words, (std::vector<uint16_t>{0xD670, 0x1234, 0}));
}

// Each row breaks one rule of the address or of its pairing with a type. D11999 as a double word
// would also need D12000, K5M0 asks for 20 bits in a 16-bit word, and register bits end at 15.
TEST_F(SimElements, AddressesOutsideTheModelAreRefused) {
  const struct {
    const char* address;
    int dataType;
  } refused[] = {
      {"D12000", kWord}, {"D11999", kDword}, {"X256", kBool}, {"K5M0", kWord},  {"K4M10236", kWord},
      {"D0.16", kBool},  {"Q0", kBool},      {"D", kWord},    {"D1x", kWord},   {"X0", kWord},
      {"D0", kBool},     {"D0", 3},          {"M-1", kBool},  {"D99999999999", kWord},
  };
  std::vector<uint16_t> words;
  for (const auto& r : refused) {
    SCOPED_TRACE(r.address);
    EXPECT_EQ(plc.ReadElement(r.address, r.dataType, &words), SIM_ERROR);
    EXPECT_EQ(plc.WriteElement(r.address, r.dataType, {1}), SIM_ERROR);
    EXPECT_EQ(plc.ForceElement(r.address, r.dataType, {1}), SIM_ERROR);
  }
  // The whole span has to fit: two words from D11999 would end at D12000.
  EXPECT_EQ(plc.ReadWords("D11999", 2, &words), SIM_ERROR);
  // A value of the wrong width is refused, not cut.
  EXPECT_EQ(plc.WriteElement("D0", kDint, {1}), SIM_ERROR);
}

TEST_F(SimElements, ReadOnlyRegistersRefuseWritesAndForces) {
  // SM0 and SD0 are read-only in this series; SM16 and SD16 are not.
  const struct {
    const char* address;
    int dataType;
    long result;
  } cases[] = {{"SM0", kBool, SIM_ERROR},  {"SD0", kWord, SIM_ERROR},  {"K4SM0", kWord, SIM_ERROR},
               {"SD29", kDword, SIM_ERROR}, {"SD0.1", kBool, SIM_ERROR}, {"SM16", kBool, SIM_OK},
               {"SD16", kWord, SIM_OK}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    // The value gets the width its type needs, so that a refusal comes from the read-only rule and
    // not from a wrong word count.
    const std::vector<uint16_t> value(c.dataType == kDword ? 2 : 1, 1);
    EXPECT_EQ(plc.WriteElement(c.address, c.dataType, value), c.result);
    EXPECT_EQ(plc.ForceElement(c.address, c.dataType, value), c.result);
  }
  EXPECT_FALSE(Bit("SM0"));
  EXPECT_EQ(Word("SD0"), 0);
  std::vector<tagSimForced> forced;
  ASSERT_EQ(plc.GetForcedList(&forced), SIM_OK);
  // The plain writes to SM16 and SD16 leave no entry. Just the two accepted forces are listed, in
  // the order they were made.
  ASSERT_EQ(forced.size(), 2u);
  EXPECT_EQ(forced[0].address, "SM16");
  EXPECT_EQ(forced[1].address, "SD16");
}

TEST_F(SimElements, LimitedRegistersTakeOnlyValuesInTheirRange) {
  // SD66 takes 1 to 32767.
  EXPECT_EQ(plc.WriteElement("SD66", kWord, {0}), SIM_ERROR);
  // 0xFFFF is -1 as a signed word and 65535 as an unsigned one, outside the range either way.
  EXPECT_EQ(plc.WriteElement("SD66", kInt, {0xFFFF}), SIM_ERROR);
  EXPECT_EQ(plc.WriteElement("SD66", kWord, {32767}), SIM_OK);
  EXPECT_EQ(Word("SD66"), 32767);
}

TEST_F(SimElements, ForcedValuesHoldWhileWrittenValuesLastOneScan) {
  // X0 starts off, so the program drives Y0 and Y1 to 0 in every scan, while MOV does not run and
  // leaves D0 alone.
  RunProgram(CSimImageBuilder().Main({"LD X0", "OUT Y0", "LD X0", "OUT Y1", "LD X0", "MOV K1 D0"}));
  plc.Step(1000);
  // Y0 written, Y1 forced, D1 written where the program never writes.
  ASSERT_EQ(plc.WriteElement("Y0", kBool, {1}), SIM_OK);
  Force("Y1", true);
  ASSERT_EQ(plc.WriteElement("D1", kWord, {77}), SIM_OK);
  // No scan has run since the writes, so both kinds of value show at once.
  EXPECT_TRUE(Bit("Y0"));
  EXPECT_TRUE(Bit("Y1"));
  // The first scan already overwrites Y0, the force outlasts the program's 0 on Y1, and D1 keeps
  // 77 because no instruction touches it.
  for (int scan = 0; scan < 3; ++scan) {
    plc.Step(1000);
    EXPECT_FALSE(Bit("Y0"));
    EXPECT_TRUE(Bit("Y1"));
    EXPECT_EQ(Word("D1"), 77);
  }
  // A forced register holds against the program too.
  ASSERT_EQ(plc.ForceElement("D0", kWord, {9}), SIM_OK);
  // With X0 on, MOV K1 D0 runs in each scan and competes with the forced 9. After the release the
  // next scan stores its 1.
  Force("X0", true);
  plc.Step(1000);
  EXPECT_EQ(Word("D0"), 9);
  ASSERT_EQ(plc.UnforceElement("D0", kWord), SIM_OK);
  plc.Step(1000);
  EXPECT_EQ(Word("D0"), 1);
  ASSERT_EQ(plc.UnforceAll(), SIM_OK);
  // UnforceAll released X0 as well, so it is forced off again to make OUT Y1 write 0. Y1 going off
  // then proves that its own force is gone.
  Force("X0", false);
  plc.Step(1000);
  EXPECT_FALSE(Bit("Y1"));
}

TEST_F(SimElements, InputsAreForcedNotWritten) {
  EXPECT_EQ(plc.WriteElement("X0", kBool, {1}), SIM_ERROR);
  // Reaching the input through a bit group is refused just like a direct write.
  EXPECT_EQ(plc.WriteElement("K1X0", kWord, {1}), SIM_ERROR);
  EXPECT_EQ(plc.ForceElement("X0", kBool, {1}), SIM_OK);
  EXPECT_TRUE(Bit("X0"));
}

TEST_F(SimElements, ForcedListKeepsEachElementOnceWithItsLastValue) {
  Force("X3", true);
  ASSERT_EQ(plc.ForceElement("d10", kWord, {7}), SIM_OK);
  // d10 and D10 are one element: the second force replaces the value in place, and the entry keeps
  // its position and its upper-case name.
  ASSERT_EQ(plc.ForceElement("D10", kWord, {8}), SIM_OK);
  ASSERT_EQ(plc.ForceElement("D20", kDint, {1, 2}), SIM_OK);
  std::vector<tagSimForced> forced;
  ASSERT_EQ(plc.GetForcedList(&forced), SIM_OK);
  ASSERT_EQ(forced.size(), 3u);
  EXPECT_EQ(forced[0].address, "X3");
  EXPECT_EQ(forced[0].dataType, kBool);
  EXPECT_EQ(forced[0].words, (std::vector<uint16_t>{1}));
  EXPECT_EQ(forced[1].address, "D10");
  EXPECT_EQ(forced[1].words, (std::vector<uint16_t>{8}));
  EXPECT_EQ(forced[2].address, "D20");
  EXPECT_EQ(forced[2].dataType, kDint);
  EXPECT_EQ(forced[2].words, (std::vector<uint16_t>{1, 2}));
  EXPECT_EQ(plc.UnforceElement("D11", kWord), SIM_ERROR);  // never forced
  ASSERT_EQ(plc.UnforceAll(), SIM_OK);
  ASSERT_EQ(plc.GetForcedList(&forced), SIM_OK);
  EXPECT_TRUE(forced.empty());
}

TEST_F(SimElements, ForcingStopsAtTheControllersLimits) {
  // Registers and bits have separate limits. D0 to D15 fill the 16 register places, yet 128 relays
  // can still be forced after that.
  for (int n = 0; n < 16; ++n)
    ASSERT_EQ(plc.ForceElement(wxString::Format("D%d", n), kWord, {1}), SIM_OK);
  EXPECT_EQ(plc.ForceElement("D16", kWord, {1}), SIM_ERROR);
  EXPECT_EQ(plc.ForceElement("D0", kWord, {2}), SIM_OK);  // a new value, no new register
  for (int n = 0; n < 128; ++n)
    ASSERT_EQ(plc.ForceElement(wxString::Format("M%d", n), kBool, {1}), SIM_OK);
  EXPECT_EQ(plc.ForceElement("M128", kBool, {1}), SIM_ERROR);
  // A refused force must not set the bit either.
  EXPECT_FALSE(Bit("M128"));
}

}  // namespace
