// The free-port, Modbus and maker's bus settings over one 18-byte block:
// what a stored block opens as, what OK writes (as the bytes and words the
// controller reads), the defaults, and the refusals that write nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/InterfaceLanguage.h"
#include "sysblock/logic/ports/BusSettings.h"
#include "sysblock/logic/ports/FreePortSettings.h"
#include "sysblock/logic/ports/ModbusSettings.h"

namespace {

// Builds a block from its line byte, flag byte and leading value words; words not given stay 0.
// The reserved word gets a recognisable value so that a write to it shows up. The copy has no
// bounds check, so the list must fit wValues; the tests pass at most seven words.
tagProtocolBlock ProtocolBlockOf(uint8_t line, uint8_t flags, std::initializer_list<uint16_t> words = {}) {
  tagProtocolBlock block{};
  block.wReserved = 0xBEEF;
  block.byLine = line;
  block.byFlags = flags;
  int i = 0;
  for (uint16_t w : words) block.wValues[i++] = w;
  return block;
}

// Compares the raw bytes, reserved word included, so a refusal that changed even one byte of the
// block is caught.
bool SameProtocolBlock(const tagProtocolBlock& a, const tagProtocolBlock& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Capabilities not set here are 0, so a test that needs ASCII or a Modbus master on port 0 has to
// switch it on itself.
tagModCharacter CapsWithSaveArea(int saveAreaMode) {
  tagModCharacter caps{};
  caps.SaveAreaMode = static_cast<uint16_t>(saveAreaMode);
  caps.Com0SupportCPPP = 1;
  caps.FreeHighLowByte = 1;
  return caps;
}

// The baud code sits in the low three bits of the line byte. Code 5 is the one whose meaning
// depends on the save area mode: 1200 in mode 1, 76800 in mode 2. The same byte therefore needs
// the same capabilities for reading and writing, or the rate changes.
TEST(ProtocolLineByte, BaudCodesShowAsTheirRatesAndCodeFiveFollowsTheSaveAreaMode) {
  const char* const areaOne[8] = {"38400", "19200", "9600", "4800", "2400", "1200", "57600", "115200"};
  const char* const areaTwo[8] = {"38400", "19200", "9600", "4800", "2400", "76800", "57600", "115200"};
  for (int mode : {1, 2}) {
    CFreePortSettings settings(CapsWithSaveArea(mode), 1);
    for (uint8_t code = 0; code < 8; ++code) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " code " << int(code));
      tagProtocolBlock block = ProtocolBlockOf(code, 0x24);
      const tagFreePortForm form = settings.Load(block);
      EXPECT_EQ(form.line.strBaud, mode == 1 ? areaOne[code] : areaTwo[code]);
      // Parity, stop bits and bit 7 also come from the form, so 0xF8 must end up as the bare code.
      block.byLine = 0xFF & ~0x07;  // the written code must replace these
      ASSERT_FALSE(settings.Apply(form, block));
      EXPECT_EQ(block.byLine, code);
    }
  }
}

// The lists are ordered by rate, not by code, so a list position cannot serve as the baud code.
// The bus list has neither 1200 nor 76800 and thus no entry for code 5.
TEST(ProtocolLineByte, TheFreePortAndModbusListsOfferCodeFiveOnce) {
  EXPECT_EQ(g_fPortBaudTexts(1),
            (std::vector<wxString>{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
  EXPECT_EQ(g_fPortBaudTexts(3),
            (std::vector<wxString>{"2400", "4800", "9600", "19200", "38400", "57600", "76800", "115200"}));
  EXPECT_EQ(g_fBusBaudTexts(), (std::vector<wxString>{"2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
}

// In the line byte, bit 3 means two stop bits, bit 5 switches parity on, bit 4 makes it odd and
// bit 6 means seven data bits. For example 0x6A is code 2 with bits 3, 5 and 6; bit 6 is dropped
// on writing, which leaves 0x2A. The form holds list positions, so nStopBits 1 stands for two stop
// bits.
TEST(ProtocolLineByte, StopBitsParityAndDataBitsReadAndWriteAsStored) {
  struct Case {
    uint8_t stored;
    int parity, stopBits;
    uint8_t written;
  } cases[] = {
      {0x02, PARITY_CHOICE_NONE, 0, 0x02},
      {0x0A, PARITY_CHOICE_NONE, 1, 0x0A},  // two stop bits
      {0x32, PARITY_CHOICE_ODD, 0, 0x32},
      {0x22, PARITY_CHOICE_EVEN, 0, 0x22},
      {0x12, PARITY_CHOICE_NONE, 0, 0x02},  // odd sense without parity: None
      {0x42, PARITY_CHOICE_NONE, 0, 0x02},  // seven data bits show and write as eight
      {0x6A, PARITY_CHOICE_EVEN, 1, 0x2A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.stored));
    CModbusSettings settings(CapsWithSaveArea(2), 1, 247);
    tagProtocolBlock block = ProtocolBlockOf(c.stored, 0x40, {1, 1000, 0});
    const tagModbusBlockForm form = settings.Load(block);
    EXPECT_EQ(form.line.nParity, c.parity);
    EXPECT_EQ(form.line.nStopBits, c.stopBits);
    EXPECT_EQ(form.line.nDataBits, 0);
    ASSERT_FALSE(settings.Apply(form, block));
    EXPECT_EQ(block.byLine, c.written);
  }
}

// Bit 7 is the free port's start character switch, with the character in word 3. Modbus and the
// bus build the line byte without it, so a bit left from a free-port block disappears: 0x82
// becomes 0x02 and 0xA0 becomes 0x20.
TEST(ProtocolLineByte, OnlyTheFreePortWritesBitSeven) {
  CFreePortSettings freePort(CapsWithSaveArea(2), 0);
  tagProtocolBlock block = ProtocolBlockOf(0x82, 0x24, {0, 0, 0, 0x55});
  tagFreePortForm form = freePort.Load(block);
  EXPECT_TRUE(form.bStart);
  EXPECT_EQ(form.start, 0x55);
  ASSERT_FALSE(freePort.Apply(form, block));
  EXPECT_EQ(block.byLine, 0x82);

  CModbusSettings modbus(CapsWithSaveArea(2), 0, 247);
  block = ProtocolBlockOf(0x82, 0x40, {1, 1000, 0});
  ASSERT_FALSE(modbus.Apply(modbus.Load(block), block));
  EXPECT_EQ(block.byLine, 0x02);

  CVostbusSettings bus;
  block = ProtocolBlockOf(0xA0, 0x60, {0, 0, 3, 3, 0, 8});
  ASSERT_FALSE(bus.Apply(bus.Load(block), block));
  EXPECT_EQ(block.byLine, 0x20);
}

// Flags 0x24 are the free-port mark 0x20 plus 0x04 for the inter-frame timeout, whose 200 goes to
// word 6. Words 3 to 5 belong to items that are off and become 0, while words 0 to 2 and the
// reserved word are left alone.
TEST(FreePortSettings, DefaultsWriteTheFreePortMarkAndTheInterFrameTimeout) {
  CFreePortSettings settings(CapsWithSaveArea(2), 1);
  tagProtocolBlock block = ProtocolBlockOf(0xFF, 0x1B, {1, 2, 3, 4, 5, 6, 7});
  const tagProtocolBlock before = block;
  const tagFreePortForm form = settings.Defaults();
  EXPECT_TRUE(SameProtocolBlock(block, before)) << "Default Value writes nothing";
  EXPECT_EQ(form.line.strBaud, "9600");
  ASSERT_FALSE(settings.Apply(form, block));
  EXPECT_EQ(block.byLine, 0x02);
  EXPECT_EQ(block.byFlags, 0x24);
  EXPECT_EQ(std::vector<uint16_t>(block.wValues, block.wValues + 7), (std::vector<uint16_t>{1, 2, 3, 0, 0, 0, 200}));
  EXPECT_EQ(block.wReserved, 0xBEEF);
}

// An empty field arrives as nullopt and is refused like a number out of range. The refusal names
// the message, the limits and the control to return to, checked in the order start, end,
// inter-character, inter-frame. All checks must come before the first write, since the block has
// to stay byte for byte the same.
TEST(FreePortSettings, ValuesOutOfRangeAreRefusedInOrderAndWriteNothing) {
  struct Case {
    FieldNumber start, end, interChar, interFrame;
    tagPageRefusal refusal;
  } cases[] = {
      {65536, 0, 0, 200, {62745, {0, 65535}, 1052}},
      {std::nullopt, 0, 0, 200, {62745, {0, 65535}, 1052}},
      {-1, 0, 0, 200, {62745, {0, 65535}, 1052}},
      {0, 70000, 0, 200, {62745, {0, 65535}, 1053}},
      {0, 0, 32768, 200, {62745, {0, 32767}, 1054}},
      {0, 0, 0, 32768, {62745, {0, 32767}, 1055}},
      {65536, 0, 0, 40000, {62745, {0, 65535}, 1052}},  // the first one
  };
  CFreePortSettings settings(CapsWithSaveArea(2), 1);
  for (const Case& c : cases) {
    tagProtocolBlock block = g_fDefaultFreePortBlock();
    const tagProtocolBlock before = block;
    tagFreePortForm form = settings.Load(block);
    // These items are switched on so that the numbers set below belong to active fields.
    form.bStart = form.bEnd = form.bInterChar = true;
    form.start = c.start, form.end = c.end, form.interChar = c.interChar, form.interFrame = c.interFrame;
    const PageCheck refusal = settings.Apply(form, block);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, c.refusal);
    EXPECT_TRUE(SameProtocolBlock(block, before));
  }
}

// The stored 50 in word 5 is ignored because flag 0x02 is off. Switching the item on afterwards
// must not bring it back: the user saw 0, so 0 is written, and the flags go from 0x24 to 0x26.
TEST(FreePortSettings, AnItemSwitchedOffOpensAtZeroAndWritesZero) {
  CFreePortSettings settings(CapsWithSaveArea(2), 1);
  tagProtocolBlock block = ProtocolBlockOf(0x02, 0x24, {0, 0, 0, 0, 0, 50, 200});
  tagFreePortForm form = settings.Load(block);
  EXPECT_FALSE(form.bInterChar);
  EXPECT_EQ(form.interChar, 0);
  form.bInterChar = true;  // switched on, the field still shows 0
  ASSERT_FALSE(settings.Apply(form, block));
  EXPECT_EQ(block.wValues[5], 0);
  EXPECT_EQ(block.byFlags, 0x26);
}

// The valid bytes choice is flag 0x10. It is still loaded and written back when the capabilities
// hide it, so opening and accepting the page does not reset it. The top three flag bits pass
// through as stored; 0xF9 loses just bit 3 and becomes 0xF1.
TEST(FreePortSettings, AHiddenValidBytesChoiceAndTheKindBitsRoundTrip) {
  tagModCharacter caps = CapsWithSaveArea(1);
  caps.FreeHighLowByte = 0;
  CFreePortSettings settings(caps, 2);
  EXPECT_FALSE(settings.ShowsValidBytes());
  tagProtocolBlock block = ProtocolBlockOf(0x05, 0xF9, {0, 0, 0, 0x0D, 0x0A, 0, 0});  // bit 3 set: written 0
  const tagFreePortForm form = settings.Load(block);
  EXPECT_EQ(form.nValidBytes, 1);
  EXPECT_EQ(form.line.strBaud, "1200");
  EXPECT_TRUE(form.bEnd);
  EXPECT_FALSE(form.bInterFrame);
  ASSERT_FALSE(settings.Apply(form, block));
  EXPECT_EQ(block.byFlags, 0xF1);
  EXPECT_EQ(block.byLine, 0x05);
}

// A block counts as Modbus when its kind bits are exactly 0x40; 0x20 marks the free port and 0x60
// the bus, so testing bit 0x40 alone would accept a bus block. The defaults are 19200 with even
// parity (0x21), except on port 0 without Com0SupportCPPP, which gets 38400 without parity (0x00).
// The stored words 77, 5, 9 are dropped for station 1, timeout 1000 and 0 retries.
TEST(ModbusSettings, AnUnmarkedBlockOpensWithTheDefaultsOfItsPort) {
  struct Case {
    uint16_t cppp;
    int mode;
    uint8_t flags;
    uint8_t line, writtenFlags;
  } cases[] = {
      {1, 0, 0x00, 0x21, 0x40}, {0, 0, 0x00, 0x00, 0x40}, {0, 1, 0x00, 0x21, 0x40},
      {0, 2, 0x20, 0x21, 0x40}, {1, 1, 0x60, 0x21, 0x40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cppp " << c.cppp << " mode " << c.mode << " flags " << int(c.flags));
    tagModCharacter caps = CapsWithSaveArea(2);
    caps.Com0SupportCPPP = c.cppp;
    CModbusSettings settings(caps, c.mode, 247);
    tagProtocolBlock block = ProtocolBlockOf(0x3F, c.flags, {77, 5, 9});
    const tagModbusBlockForm form = settings.Load(block);
    EXPECT_EQ(form.line.strBaud, c.line == 0x21 ? "19200" : "38400");
    EXPECT_EQ(form.nRole, MODBUS_SLAVE);
    EXPECT_EQ(form.nTransmission, 0);
    EXPECT_EQ(form.nStation, 0);
    EXPECT_FALSE(form.TimingEnabled());
    ASSERT_FALSE(settings.Apply(form, block));
    EXPECT_EQ(block.byLine, c.line);
    EXPECT_EQ(block.byFlags, c.writtenFlags);
    EXPECT_EQ(std::vector<uint16_t>(block.wValues, block.wValues + 3), (std::vector<uint16_t>{1, 1000, 0}));
  }
}

// RoleChanged() has to be called after nRole is set; it returns a new form with the values of that
// role. A master gets station 244, timeout 1000 and 0 retries in place of 5, 3000 and 7, plus flag
// 0x10. Going back to slave clears the flag and gives station 1.
TEST(ModbusSettings, SwitchingTheRoleSetsStationTimeoutAndRetries) {
  CModbusSettings settings(CapsWithSaveArea(2), 1, 247);
  tagProtocolBlock block = ProtocolBlockOf(0x21, 0x40, {5, 3000, 7});
  tagModbusBlockForm form = settings.Load(block);
  form.nRole = MODBUS_MASTER;
  form = settings.RoleChanged(form);
  EXPECT_TRUE(form.TimingEnabled());
  ASSERT_FALSE(settings.Apply(form, block));
  EXPECT_EQ(block.byFlags, 0x50);
  EXPECT_EQ(std::vector<uint16_t>(block.wValues, block.wValues + 3), (std::vector<uint16_t>{244, 1000, 0}));

  form.nRole = MODBUS_SLAVE;
  form = settings.RoleChanged(form);
  EXPECT_FALSE(form.TimingEnabled());
  ASSERT_FALSE(settings.Apply(form, block));
  EXPECT_EQ(block.byFlags, 0x40);
  EXPECT_EQ(block.wValues[0], 1);
}

// Flag 0x08 marks ASCII. Without ModbusASC the list cannot show it, so the choice opens as -1 and
// Apply() refuses until one is made; the block is not silently turned into RTU. With ASCII
// offered, the same block opens at entry 1.
TEST(ModbusSettings, AStoredAsciiBlockWithoutAsciiNeedsRtuChosen) {
  tagModCharacter caps = CapsWithSaveArea(2);
  caps.ModbusASC = 0;
  CModbusSettings settings(caps, 1, 247);
  EXPECT_FALSE(settings.OffersAscii());
  tagProtocolBlock block = ProtocolBlockOf(0x21, 0x48, {3, 1000, 0});
  const tagProtocolBlock before = block;
  tagModbusBlockForm form = settings.Load(block);
  EXPECT_EQ(form.nTransmission, -1);
  EXPECT_EQ(settings.Apply(form, block), (tagPageRefusal{63112, {}, 1071}));
  EXPECT_TRUE(SameProtocolBlock(block, before));
  form.nTransmission = 0;
  ASSERT_FALSE(settings.Apply(form, block));
  EXPECT_EQ(block.byFlags, 0x40);

  caps.ModbusASC = 1;
  CModbusSettings ascii(caps, 1, 247);
  block = before;
  EXPECT_EQ(ascii.Load(block).nTransmission, 1);
}

// The disabled list shows the stored role and does not correct it: flags 0x50 stay 0x50. The limit
// applies to port 0 alone, so the same capabilities leave the list enabled on port 1.
TEST(ModbusSettings, PortZeroWithoutMasterSupportKeepsTheRoleListDisabledAndAStoredMaster) {
  tagModCharacter caps = CapsWithSaveArea(1);
  caps.Comm0SupportModbusM = 0;
  tagProtocolBlock block = ProtocolBlockOf(0x21, 0x50, {244, 2000, 2});
  CModbusSettings portZero(caps, 0, 244);
  const tagModbusBlockForm form = portZero.Load(block);
  EXPECT_FALSE(form.bRoleEnabled);
  EXPECT_EQ(form.nRole, MODBUS_MASTER);
  ASSERT_FALSE(portZero.Apply(form, block));
  EXPECT_EQ(block.byFlags, 0x50);
  EXPECT_FALSE(portZero.Defaults().bRoleEnabled);
  EXPECT_TRUE(CModbusSettings(caps, 1, 244).Load(block).bRoleEnabled);
}

// The block is a master's (0x50), the role for which the timing fields are enabled. Control ids
// are local to a dialog: 1052 is the retries field here, but the start character in the free-port
// page and the station count in the bus page.
TEST(ModbusSettings, TimeoutAndRetriesOutOfRangeAreRefused) {
  struct Case {
    FieldNumber timeout, retries;
    tagPageRefusal refusal;
  } cases[] = {
      {9, 0, {62745, {10, 65535}, 1056}},
      {65536, 0, {62745, {10, 65535}, 1056}},
      {std::nullopt, 0, {62745, {10, 65535}, 1056}},
      {1000, 101, {62745, {0, 100}, 1052}},
      {1000, -1, {62745, {0, 100}, 1052}},
  };
  CModbusSettings settings(CapsWithSaveArea(2), 1, 247);
  for (const Case& c : cases) {
    tagProtocolBlock block = ProtocolBlockOf(0x21, 0x50, {244, 1000, 0});
    const tagProtocolBlock before = block;
    tagModbusBlockForm form = settings.Load(block);
    form.timeout = c.timeout;
    form.retries = c.retries;
    EXPECT_EQ(settings.Apply(form, block), c.refusal);
    EXPECT_TRUE(SameProtocolBlock(block, before));
  }
}

// Entry n stands for station n + 1, so 246 opens at 245 when 247 stations are listed. With 244
// listed it has no entry, and -1 must leave word 0 alone instead of being converted to station 0.
TEST(ModbusSettings, AStationTheListLacksOpensUnchosenAndIsKept) {
  tagProtocolBlock block = ProtocolBlockOf(0x21, 0x40, {246, 1000, 0});
  CModbusSettings chinese(CapsWithSaveArea(2), 1, 244);
  tagModbusBlockForm form = chinese.Load(block);
  EXPECT_EQ(form.nStation, -1);
  ASSERT_FALSE(chinese.Apply(form, block));
  EXPECT_EQ(block.wValues[0], 246);

  CModbusSettings english(CapsWithSaveArea(2), 1, 247);
  EXPECT_EQ(english.Load(block).nStation, 245);
}

TEST(ModbusSettings, TheStationListFollowsTheInterfaceLanguage) {
  // The language is shared by the whole process, so it is put back at the end. EXPECT, unlike
  // ASSERT, lets a failed count still reach that line.
  const int before = g_fGetInterfaceLanguage();
  g_fSetInterfaceLanguage(LANGID_CHINESE_PRC);
  EXPECT_EQ(g_fModbusStationCount(), 244);
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
  EXPECT_EQ(g_fModbusStationCount(), 247);
  g_fSetInterfaceLanguage(before);
}

// The form keeps one list position per layer, and nLayer tells which of them counts. Turning a
// position back into a code needs the layer's own list: code 10 is found in layer 1, code 6 in
// layer 0.
TEST(BusSettings, RefreshCodesOpenOnTheirLayerAndEntryAndWriteBack) {
  struct Case {
    uint16_t code;
    int layer;
    const char* entry;
  } cases[] = {
      {1, BUS_SINGLE_LAYER, "1"},  {5, BUS_SINGLE_LAYER, "5"},  {14, BUS_SINGLE_LAYER, "14"},
      {16, BUS_SINGLE_LAYER, "16(QOX)"}, {18, BUS_SINGLE_LAYER, "18"}, {6, BUS_LAYER_0, "6"},
      {9, BUS_LAYER_0, "9"},       {10, BUS_LAYER_1, "10"},     {13, BUS_LAYER_1, "13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CVostbusSettings settings;
    tagProtocolBlock block = ProtocolBlockOf(0x20, 0x60, {0, 0, 3, c.code, 0, 2});
    const tagBusForm form = settings.Load(block);
    EXPECT_EQ(form.nLayer, c.layer);
    EXPECT_EQ(CVostbusSettings::RefreshTexts(form.nLayer).at(form.refresh[form.nLayer]), c.entry);
    // Cleared so that the code found afterwards must have been written by Apply().
    block.wValues[3] = 0;
    ASSERT_FALSE(settings.Apply(form, block));
    EXPECT_EQ(block.wValues[3], c.code);
  }
}

// Without the 0x60 mark nothing of the block is taken over: it opens at 38400 with even parity
// (0x20), station 0 and refresh code 3. Station 0 is the master, hence the enabled network fields.
TEST(BusSettings, AnUnmarkedBlockOpensWithTheDefaults) {
  CVostbusSettings settings;
  tagProtocolBlock block = ProtocolBlockOf(0x0F, 0x00, {9, 9, 9, 9, 9, 9, 9});
  const tagBusForm form = settings.Load(block);
  EXPECT_EQ(form.line.strBaud, "38400");
  EXPECT_EQ(form.line.nParity, PARITY_CHOICE_EVEN);
  EXPECT_EQ(form.nStation, 0);
  EXPECT_TRUE(form.NetworkEnabled());
  EXPECT_EQ(CVostbusSettings::RefreshCode(form), 3);
  ASSERT_FALSE(settings.Apply(form, block));
  EXPECT_EQ(block.byLine, 0x20);
  EXPECT_EQ(block.byFlags, 0x60);
  // Words 6 and 16 are not the dialog's.
  EXPECT_EQ(std::vector<uint16_t>(block.wValues, block.wValues + 7), (std::vector<uint16_t>{0, 9, 3, 3, 0, 8, 9}));
}

// The number of stations is limited by the refresh mode: 2 for mode 5, 8 for mode 7, while mode 1
// takes 32. That refusal carries the mode and its limit. Zero stations and an empty field give the
// same message, without numbers. The delay may reach 2500 and the retries 100, both ends included.
TEST(BusSettings, TheMastersNetworkIsChecked) {
  struct Case {
    uint16_t code;
    FieldNumber stations, delay, retries;
    PageCheck refusal;
  } cases[] = {
      {1, 32, 0, 3, std::nullopt},
      {5, 2, 2500, 100, std::nullopt},
      {5, 3, 0, 3, tagPageRefusal{62872, {5, 2}, 1052}},
      {7, 9, 0, 3, tagPageRefusal{62872, {7, 8}, 1052}},
      {1, 0, 0, 3, tagPageRefusal{63221, {}, 1052}},
      {1, std::nullopt, 0, 3, tagPageRefusal{63221, {}, 1052}},
      {1, 8, 2501, 3, tagPageRefusal{62745, {0, 2500}, 1314}},
      {1, 8, 0, 101, tagPageRefusal{62745, {0, 100}, 1315}},
      {0, 8, 0, 3, tagPageRefusal{65145, {}, 1318}},  // no refresh mode chosen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CVostbusSettings settings;
    tagProtocolBlock block = ProtocolBlockOf(0x20, 0x60, {0, 0, 3, c.code, 0, 2});
    const tagProtocolBlock before = block;
    tagBusForm form = settings.Load(block);
    form.maxStations = c.stations, form.delay = c.delay, form.retries = c.retries;
    EXPECT_EQ(settings.Apply(form, block), c.refusal);
    if (c.refusal) {
      EXPECT_TRUE(SameProtocolBlock(block, before));
    } else {
      EXPECT_EQ(block.wValues[5], *c.stations);
    }
  }
}

// A station other than 0 is a slave, for which the mode's limit does not count, so 20 is stored
// under mode 5. The field is written all the same, so an empty one is still refused: there would
// be no number to store.
TEST(BusSettings, ASlaveStationSkipsTheNetworkChecksButNotAMissingNumber) {
  CVostbusSettings settings;
  tagProtocolBlock block = ProtocolBlockOf(0x20, 0x60, {0, 0, 3, 5, 0, 2});
  tagBusForm form = settings.Load(block);
  form.nStation = 7;
  EXPECT_FALSE(form.NetworkEnabled());
  form.maxStations = 20;  // above mode 5's limit of 2
  ASSERT_FALSE(settings.Apply(form, block));
  EXPECT_EQ(block.wValues[0], 7);
  EXPECT_EQ(block.wValues[5], 20);
  form.maxStations = std::nullopt;
  EXPECT_EQ(settings.Apply(form, block), (tagPageRefusal{63221, {}, 1052}));
}

// Load() shows the stored pair as it is, even with two stop bits. ParityChanged() applies the
// rule, two stop bits without parity and one with it, so it should run when the user changes
// parity and not on opening.
TEST(BusSettings, ParityDecidesTheStopBitsOnlyWhenChanged) {
  CVostbusSettings settings;
  tagProtocolBlock block = ProtocolBlockOf(0x28, 0x60, {0, 0, 3, 3, 0, 8});  // Even with two stop bits
  tagBusForm form = settings.Load(block);
  EXPECT_EQ(form.line.nStopBits, 1);
  for (const auto& [parity, stopBits] : {std::pair{PARITY_CHOICE_NONE, 1}, {PARITY_CHOICE_ODD, 0},
                                         {PARITY_CHOICE_EVEN, 0}}) {
    form.line.nParity = parity;
    EXPECT_EQ(CVostbusSettings::ParityChanged(form).line.nStopBits, stopBits) << parity;
  }
}

// Bus stations are listed from 0, so entry and station number agree, unlike the Modbus list.
// Station 40 and baud code 5 have no entry and open as -1 and an empty text; Apply() takes both as
// "unchanged" and keeps the stored values, so 0x25 stays 0x25.
TEST(BusSettings, AStationOrBaudTheListsLackIsKept) {
  CVostbusSettings settings;
  tagProtocolBlock block = ProtocolBlockOf(0x25, 0x60, {40, 0, 3, 3, 0, 8});  // code 5, station 40
  const tagBusForm form = settings.Load(block);
  EXPECT_EQ(form.nStation, -1);
  EXPECT_EQ(form.line.strBaud, "");
  ASSERT_FALSE(settings.Apply(form, block));
  EXPECT_EQ(block.wValues[0], 40);
  EXPECT_EQ(block.byLine, 0x25);
}

}  // namespace
