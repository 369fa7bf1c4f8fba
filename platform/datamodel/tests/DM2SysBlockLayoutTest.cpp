// The system block's byte block is a contract with every reader that
// addresses it by position. These tests write each scalar field through the
// typed record and compare the bytes with a dump made by hand from the
// layout, on a block whose reserved bytes hold a pattern that must survive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/datamodel/modules/CommCanOpen.h"
#include "platform/datamodel/sysblock/Port1Readers.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/datamodel/sysblock/SysBlockInfo.h"
#include "platform/query/tagModCharacter.h"

namespace {

constexpr uint8_t kPattern = 0xA5;

// Copies the object representation byte for byte, so any padding or reserved bytes are compared
// along with the fields.
std::vector<uint8_t> Dump(const tagSysBlockBytes& b) {
  std::vector<uint8_t> out(sizeof b);
  std::memcpy(out.data(), &b, sizeof b);
  return out;
}

// Expected bytes: the pattern everywhere, then the written values put in by
// position, little-endian.
class Golden {
 public:
  Golden() : bytes_(sizeof(tagSysBlockBytes), kPattern) {}
  // at() throws when a position lies outside the block, so a mistyped offset ends the test instead
  // of writing past the vector.
  void U8(size_t at, uint8_t v) { bytes_.at(at) = v; }
  // The low byte goes to the lower address: U16(82, 0x0400) puts 0x00 at 82 and 0x04 at 83. U32
  // builds on this with the low word first.
  void U16(size_t at, uint16_t v) { U8(at, v & 0xFF), U8(at + 1, v >> 8); }
  void U32(size_t at, uint32_t v) { U16(at, v & 0xFFFF), U16(at + 2, v >> 16); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

tagSysBlockBytes PatternBlock() {
  tagSysBlockBytes b;
  std::memset(&b, kPattern, sizeof b);
  return b;
}

// Sizes are asserted first because the loop indexes both vectors by the expected length. The bytes
// use EXPECT, so one run reports each position that differs, not just the first.
void ExpectSame(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(expected[i], actual[i]) << "byte " << i;
}

}  // namespace

TEST(SystemBlockBytes, ScalarRegionsLieAtTheirOffsets) {
  tagSysBlockBytes b = PatternBlock();
  Golden g;

  // One row per retentive kind, four words each. The loop below indexes it up to
  // RETAIN_KIND_COUNT, so a new kind needs a new row here. The -1 checks that a signed word keeps
  // its bit pattern.
  const int16_t retain[5][4] = {
      {1280, 200, 1500, 10}, {256, 100, 0, 0}, {236, 20, 0, 0}, {0, 0, 3, 4}, {5120, 140, -1, 2}};
  for (int k = 0; k < RETAIN_KIND_COUNT; ++k) {
    b.retentive[k] = {retain[k][0], retain[k][1], retain[k][2], retain[k][3]};
    // The records start at byte 2 and take 8 bytes each. For k = 4 and v = 2 the position is 2 +
    // 32 + 4 = 38, where -1 must appear as FF FF.
    for (int v = 0; v < 4; ++v) g.U16(2 + 8 * k + 2 * v, static_cast<uint16_t>(retain[k][v]));
  }
  b.wOutputMode = OUTPUT_TABLE, g.U16(44, 2);
  // The pattern is not zero, so the 16 cleared bytes 46 to 61 stand out, and a bitmap that lay one
  // byte off would show at both ends.
  std::memset(b.byOutputBitmap, 0, 16);
  for (int i = 46; i < 62; ++i) g.U8(i, 0);
  // 1000 is 0x03E8, so byte 64 holds E8 and byte 65 holds 03. The words at 62 and 66 are not
  // written and must still hold the pattern, as must those at 70 and 74.
  b.wWatchdog = 1000, g.U16(64, 1000);
  b.wConstScan = 999, g.U16(68, 999);
  b.wPowerLoss = 100, g.U16(72, 100);
  // Each filter is a single byte at an odd position. Bytes 76 and 78 in front of them must keep
  // the pattern.
  b.byFilter1 = 64, g.U8(77, 64);
  b.byFilter2 = 32, g.U8(79, 32);
  b.wRunInputMask = 0x0400, g.U16(82, 0x0400);
  // The literal 0x12 pins the option constants as well as the position: renumbering either
  // constant fails here even if the field stays in place.
  b.byOptions = OPTION_LITTLE_ENDIAN | OPTION_FORMAT_FORBIDDEN, g.U8(86, 0x12);
  b.byOptions2 = 0, g.U8(87, 0);

  ExpectSame(g.bytes(), Dump(b));
}

// Rows are swapped in pairs: row r lies at byte 46 + (r ^ 1), and digit d is the bit 0x80 >> d.
// Row 15 gives 46 + 14 = 60, and digit 3 gives 0x10.
TEST(SystemBlockBytes, OutputBitmapKeepsEvenRowsInTheHighByte) {
  tagSysBlockBytes b{};
  g_fMarkOutput(b, 0, 0, true);   // Y0: row 0 is byte 47, digit 0 is bit 7
  g_fMarkOutput(b, 1, 7, true);   // Y17: row 1 is byte 46, digit 7 is bit 0
  g_fMarkOutput(b, 15, 3, true);  // Y173: row 15 is byte 60
  const auto d = Dump(b);
  EXPECT_EQ(0x80, d[47]);
  EXPECT_EQ(0x01, d[46]);
  EXPECT_EQ(0x10, d[60]);
  EXPECT_TRUE(g_fIsOutputMarked(b, 15, 3));
  EXPECT_FALSE(g_fIsOutputMarked(b, 15, 4));
  // Unmarking must clear the bit that marking set, so byte 47 returns to zero.
  g_fMarkOutput(b, 0, 0, false);
  EXPECT_EQ(0x00, Dump(b)[47]);
  EXPECT_FALSE(g_fIsOutputMarked(b, 16, 0));  // outside the table
}

// Positions are written as block start + record start + place in the record. The records checked
// here keep their words from byte 4 on, so wValues[n] lies at record + 4 + 2n. For bus1 that is 88
// + 98 + 4 = 190 for n = 0 and 196 for n = 3.
TEST(SystemBlockBytes, PortRecordsLieWhereTheMainFrameReadsThem) {
  tagSysBlockBytes b = PatternBlock();
  Golden g;
  b.ports01.nProtocol0 = PORT_PROTOCOL_MODBUS, g.U32(88, 2);
  b.ports01.nProtocol1 = PORT_PROTOCOL_BUS, g.U32(92, 3);
  b.ports01.bus1.byLine = 0x20, g.U8(88 + 98 + 2, 0x20);
  // The literal 0x60 pins the value of kBusMark too, since these bytes are read by position.
  b.ports01.bus1.byFlags = kBusMark, g.U8(88 + 98 + 3, 0x60);
  b.ports01.bus1.wValues[0] = 7, g.U16(190, 7);   // station number
  b.ports01.bus1.wValues[3] = 11, g.U16(196, 11);  // refresh mode
  b.ports01.freePort0.wValues[6] = 200, g.U16(88 + 62 + 16, 200);
  b.ports01.modbus0.wValues[1] = 500, g.U16(88 + 44 + 6, 500);
  b.port2.nProtocol = PORT_PROTOCOL_FREE, g.U32(368, 1);
  b.port2.freePort.wValues[4] = 13, g.U16(368 + 58 + 12, 13);
  b.port3.nProtocol = PORT_PROTOCOL_BUS, g.U32(444, 3);
  b.port3.bus.wValues[3] = 7, g.U16(444 + 22 + 10, 7);
  ExpectSame(g.bytes(), Dump(b));
}

TEST(SystemBlockBytes, Port1ReadersTakeBytes92_190And196) {
  // Little-endian values put in by position, on the pattern block.
  std::vector<uint8_t> raw(sizeof(tagSysBlockBytes), kPattern);
  // All four bytes are given because the protocol is a 32-bit value; any byte left out would keep
  // 0xA5 and spoil the number.
  const uint8_t protocol[4] = {0x03, 0x00, 0x00, 0x00};
  std::memcpy(&raw[92], protocol, 4);
  raw[190] = 0x07, raw[191] = 0x00;
  // The high byte is set to 0x01 so that a reader taking only byte 196 would return 0x0B and fail
  // against 0x010B.
  raw[196] = 0x0B, raw[197] = 0x01;
  tagSysBlockBytes b;
  std::memcpy(&b, raw.data(), sizeof b);
  EXPECT_EQ(g_fPort1Protocol(b), 3);
  EXPECT_EQ(g_fPort1BusStation(b), 7);
  EXPECT_EQ(g_fPort1BusRefreshCode(b), 0x010B);
}

TEST(SystemBlockBytes, EthernetRegionWordsLieAtTheirOffsets) {
  tagSysBlockBytes b = PatternBlock();
  Golden g;
  tagEthernetRegion& e = b.ethernet;
  e.wAddressMode = 0, g.U16(522, 0);
  e.wRemoteEnabled = 1, g.U16(524, 1);
  e.wStation = 244, g.U16(526, 244);
  e.wProtocol = 3, g.U16(528, 3);
  // Each part of an address has a 16-bit word of its own, so 192 is stored as C0 00 and one
  // address fills 8 bytes. That puts the mask at 530 + 8 = 538 and the gateway at 546.
  const uint16_t ip[4] = {192, 168, 1, 10};
  for (int i = 0; i < 4; ++i) {
    e.wIp[i] = ip[i], g.U16(530 + 2 * i, ip[i]);
    e.wMask[i] = 255, g.U16(538 + 2 * i, 255);
    e.wGateway[i] = ip[i], g.U16(546 + 2 * i, ip[i]);
    e.wServerIp[i] = 9, g.U16(590 + 2 * i, 9);
  }
  e.wSafeMode = 1, g.U16(554, 1);
  // The device password's hash form: a marker, then salt and hash two bytes per word.
  e.wPasswordLength = 0x8020, g.U16(556, 0x8020);
  // 0xA1B0 does not fit a positive int16_t, so the cast keeps the bit pattern and the field reads
  // as negative. Sixteen words from 558 end at 590, where the server address begins.
  for (int i = 0; i < 16; ++i) e.nPassword[i] = static_cast<int16_t>(0xA1B0 + i), g.U16(558 + 2 * i, 0xA1B0 + i);
  e.wServerNameLength = 256, g.U16(598, 256);
  // One character per word: 'a' is stored as 61 00. The 256 words run from 600 to 600 + 512 =
  // 1112.
  for (int i = 0; i < 256; ++i) e.nServerName[i] = 'a', g.U16(600 + 2 * i, 'a');
  ExpectSame(g.bytes(), Dump(b));
  EXPECT_EQ(1112u, offsetof(tagSysBlockBytes, byUsb));  // the server name ends the region exactly
}

TEST(SystemBlockRecord, RenewGivesTheModelDefaultsAndNoModules) {
  tagSysBlockInfo info;
  // The record is dirtied first, with a reserved word and a module of each sort, so the checks
  // below show that renewing clears old content rather than adding to it.
  info.bytes.wReserved62 = 7;
  info.specModals.SetAt(0, SpecModal("AD", SPEC_MODAL_AD));
  info.commModals.AddTail(std::make_unique<CCommProfibus>());

  // Value-initialised, so the capabilities not set below are zero and cannot add to the defaults.
  tagModCharacter caps{};
  caps.BatterySupport = 1;
  caps.FilterMode = 4;
  caps.BigLittleEndian = 1;
  g_fRenewSysBlock(info, nullptr, &caps);

  EXPECT_EQ(200, info.bytes.wWatchdog);
  EXPECT_EQ(0, info.bytes.wConstScan);
  EXPECT_EQ(10, info.bytes.wPowerLoss);
  EXPECT_EQ(10, info.bytes.byFilter1);
  EXPECT_EQ(10, info.bytes.byFilter2);
  // An exact comparison: the little-endian option must be the only bit set for this model.
  EXPECT_EQ(OPTION_LITTLE_ENDIAN, info.bytes.byOptions);
  EXPECT_EQ(0, info.bytes.wReserved62);
  EXPECT_EQ(0x24, info.bytes.ports01.freePort0.byFlags);
  EXPECT_EQ(40u, info.intPriority.size());
  EXPECT_EQ(0u, info.specModals.GetCount());
  EXPECT_EQ(0u, info.commModals.GetCount());
}

TEST(SystemBlockRecord, CopiesShareNoModule) {
  tagSysBlockInfo a;
  a.commModals.AddTail(std::make_unique<CCommSerial>());
  a.specModals.SetAt(3, SpecModal("TC", SPEC_MODAL_TC));
  tagSysBlockInfo b = a;
  // The two records hold separate module objects, so equality has to compare what the modules
  // contain, not their addresses.
  EXPECT_TRUE(a == b);
  // Changes are made through the copy and looked for in the source. A copy that only passed on
  // pointers would show 2 in both records.
  static_cast<CCommSerial*>(b.commModals.GetAt(0))->m_nProtocol = 2;
  b.specModals.Lookup(3)->m_nStatusWords = 2;
  EXPECT_EQ(0, static_cast<CCommSerial*>(a.commModals.GetAt(0))->m_nProtocol);
  EXPECT_EQ(1, a.specModals.Lookup(3)->m_nStatusWords);
  EXPECT_FALSE(a == b);
}

namespace {

// A record with one CANopen module and one slave whose identity words mark
// where its fields lie in the file.
tagSysBlockInfo CanOpenFlagRecord() {
  tagSysBlockInfo info;
  auto module = std::make_unique<CCommCanOpen>();
  auto slave = std::make_unique<tagSLAVEINFO>();
  slave->dwVendor = 0xA1A2A3A4, slave->dwProduct = 0xB1B2B3B4, slave->dwDeviceType = 0xC1C2C3C4;
  slave->bySlaveNo = slave->bySlaveNoCopy = 1;
  // Several words use bits above the lowest four, such as bit 15 in 0x8001. Squeezing the flags
  // back into four bits each would lose them and fail the round trip.
  slave->tpdoFlags = {0x8001, 0x4002, 0x2004, 0x1008, 0x0810};
  slave->rpdoFlags = {0x0001, 0x0000, 0x8000, 0x0000, 0x0003};
  module->m_slaves.push_back(std::move(slave));
  info.commModals.AddTail(std::move(module));
  return info;
}

// Overwrites four bytes in place, low byte first, and never grows the image. The caller must make
// sure that at + 4 does not pass the end.
void PutU32(std::vector<uint8_t>& image, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) image[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TEST(SystemBlockFile, CanOpenChangeFlagsKeepSixteenPositionsAndOneOneWordsAreDecoded) {
  CSysBlockData data;
  *data.GetSysBlockInfoPtr() = CanOpenFlagRecord();
  std::vector<uint8_t> image = data.SaveToBytes();
  // Bytes 10 and 11 hold the content version, low part first: 02 01 is 1.2. Setting byte 10 to 1
  // further down turns the image into content 1.1.
  EXPECT_EQ(image[10], 0x02);
  EXPECT_EQ(image[11], 0x01);
  CSysBlockData again;
  ASSERT_TRUE(again.LoadFromBytes(image)) << again.GetErrorText();
  EXPECT_TRUE(*again.GetSysBlockInfoPtr() == CanOpenFlagRecord());

  // The same slave as content 1.1 wrote it: one word per direction, the five
  // flags four bits apart.
  const uint8_t identity[] = {0xA4, 0xA3, 0xA2, 0xA1, 0xB4, 0xB3, 0xB2, 0xB1, 0xC4, 0xC3, 0xC2, 0xC1};
  const auto at = std::search(image.begin(), image.end(), std::begin(identity), std::end(identity));
  ASSERT_NE(at, image.end());
  const size_t tflags = static_cast<size_t>(at - image.begin()) + sizeof identity;
  // Five 16-bit flag words (10 bytes) and sixteen 4-byte values lie between the start of the
  // transmit flags and that of the receive flags.
  const size_t rflags = tflags + 10 + 16 * 4;
  // Removes 6 of the 10 flag bytes, leaving room for one 32-bit word. The later position is cut
  // first, because cutting at tflags would move rflags.
  image.erase(image.begin() + static_cast<std::ptrdiff_t>(rflags) + 4, image.begin() + static_cast<std::ptrdiff_t>(rflags) + 10);
  // Read from the lowest four bits up, 0xF0A5 gives 5, A, 0, F and then 0 for the fifth flag.
  PutU32(image, rflags, 0x0000F0A5);
  image.erase(image.begin() + static_cast<std::ptrdiff_t>(tflags) + 4, image.begin() + static_cast<std::ptrdiff_t>(tflags) + 10);
  // The digits from the low end are 5, 2, 8, 1, F. The three F digits above them belong to no flag
  // and must not leak into the result.
  PutU32(image, tflags, 0xFFFF1825);
  image[10] = 0x01;
  uint32_t length = image[14] | image[15] << 8 | image[16] << 16 | static_cast<uint32_t>(image[17]) << 24;
  // Two cuts of 6 bytes shorten the content by 12, and the length stored at byte 14 must follow.
  PutU32(image, 14, length - 12);
  // The last four bytes are the checksum of everything before them, so it is worked out only after
  // the version, flags and length are final.
  PutU32(image, image.size() - 4, g_fCrc32(image.data(), image.size() - 4));

  CSysBlockData older;
  ASSERT_TRUE(older.LoadFromBytes(image)) << older.GetErrorText();
  const auto* module = dynamic_cast<const CCommCanOpen*>(older.GetSysBlockInfoPtr()->commModals.GetAt(0));
  ASSERT_NE(module, nullptr);
  const tagSLAVEINFO& s = *module->m_slaves.at(0);
  EXPECT_EQ(s.tpdoFlags, (tagPdoChangeFlags{0x5, 0x2, 0x8, 0x1, 0xF}));
  EXPECT_EQ(s.rpdoFlags, (tagPdoChangeFlags{0x5, 0xA, 0x0, 0xF, 0x0}));
  EXPECT_EQ(s.dwDeviceType, 0xC1C2C3C4u);
  EXPECT_EQ(s.bySlaveNo, 1);
}
