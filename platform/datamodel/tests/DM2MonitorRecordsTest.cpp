/*
 * Covers the records behind monitoring and forcing: the force table, the buffer of watched values,
 * the rows of a monitor table and the watch map that links them. Rows put entries into a watch
 * map, the buffer takes that map and stores the words that arrive for each key, and readers get
 * them back as text. The force table works separately on address and data type, and answers
 * whether elements overlap what is already forced.
 */
#include <gtest/gtest.h>

#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {
// Each type is a single bit, and the same value is the first character of a watch map key. The key
// for D0 as kDword therefore starts with \x08, and one address can be watched under several types.
constexpr int kBool = 1, kWord = 2, kInt = 4, kDword = 8, kDint = 16, kReal = 32;
}

// Bits and data words are counted apart. GetIncreaseCount tells what a force would add without
// changing the table, so a caller can add it to the current count and compare with the limit
// first.
TEST(ForceTableLimits, CountsReachAndPassTheControllerLimits) {
  CForceTable table;
  for (int i = 0; i < kMaxForcedBits - 2; ++i)
    ASSERT_TRUE(table.AddForceAddr(wxString::Format("M%d", i), kBool, "ON"));
  EXPECT_EQ(126, table.GetForcedBitCount());
  // Three more bits would pass 128: the caller refuses them from these counts.
  int bits = table.GetForcedBitCount();
  // 126 bits plus three new ones gives 129, one above the limit of 128. The table itself is not
  // changed here.
  for (const char* m : {"M500", "M501", "M502"}) bits += table.GetIncreaseCount(m, kBool);
  EXPECT_EQ(129, bits);
  EXPECT_EQ(0, table.GetIncreaseCount("M3", kBool));  // forced already: adds nothing

  // The step of two keeps the 32-bit values from overlapping, since each takes two registers: D0
  // with D1, up to D12 with D13. They count 14 words, and D100 and K4M200 bring the total to 16.
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(table.AddForceAddr(wxString::Format("D%d", 2 * i), kDint, "1"));
  ASSERT_TRUE(table.AddForceAddr("D100", kWord, "5"));
  ASSERT_TRUE(table.AddForceAddr("K4M200", kWord, "0"));
  EXPECT_EQ(16, table.GetForcedDataCount());  // seven 32-bit values, a word, a 16-bit group
  EXPECT_EQ(2, table.GetIncreaseCount("D200", kReal));
  EXPECT_EQ(1, table.GetIncreaseCount("K4Y0", kInt));
  // Eight groups of four bits make 32 bits, hence two words, while K4Y0 above has 16 bits and
  // counts one.
  EXPECT_EQ(2, table.GetIncreaseCount("K8M300", kDword));
  EXPECT_EQ(0, table.GetIncreaseCount("D100", kWord));

  // Re-forcing the same element changes its value, not the counts.
  ASSERT_TRUE(table.AddForceAddr("D100", kWord, "6"));
  EXPECT_EQ(16, table.GetForcedDataCount());
  table.ClearAll();
  EXPECT_EQ(0, table.GetForcedBitCount() + table.GetForcedDataCount());
}

// A query compares the registers or bits an address spans with those already forced. The result
// tells an exact match, a part of a forced element, a clash that includes the first part of the
// queried element, and a clash only further on.
TEST(ForceTableOverlaps, ForcedResultsAndTheElementsThatClash) {
  CForceTable table;
  ASSERT_TRUE(table.AddForceAddr("D10", kDint, "-2"));  // D10 = 0xFFFE, D11 = 0xFFFF
  ASSERT_TRUE(table.AddForceAddr("M5", kBool, "ON"));
  EXPECT_FALSE(table.AddForceAddr("D10Z1", kWord, "1"));  // indexed: not forceable
  EXPECT_FALSE(table.AddForceAddr("", kWord, "1"));

  struct Case {
    const char* address;
    int type;
    EnumForceQueryResult result;
    const char* value;
  };
  // With D10 and D11 forced, D9 as a 32-bit value spans D9 and D10, so only its second word
  // clashes. D11 as a 32-bit value spans D11 and D12, so its first word does. K1M4 spans M4 to M7
  // and meets the forced M5 in its second bit. A covered word reads in its own type: D11 holds
  // 0xFFFF, which is 65535 as an unsigned word.
  const Case cases[] = {
      {"D10", kDint, FORCE_EXACT, "-2"},       {"d10", kDint, FORCE_EXACT, "-2"},
      {"D11", kWord, FORCE_COVERED, "65535"},  {"D10", kInt, FORCE_COVERED, "-2"},
      {"D9", kDint, FORCE_OTHER_PART, ""},     {"D11", kDint, FORCE_FIRST_PART, ""},
      {"M5", kBool, FORCE_EXACT, "ON"},        {"K1M4", kWord, FORCE_OTHER_PART, ""},
      {"M6", kBool, FORCE_NONE, ""},           {"D12", kWord, FORCE_NONE, ""},
  };
  for (const auto& c : cases) {
    // The starting text shows that the query clears the value when it has none to report, rather
    // than leaving the caller's old one.
    wxString value = "stale";
    EXPECT_EQ(c.result, table.GetForcedResult(c.address, c.type, &value)) << c.address;
    EXPECT_EQ(c.value, value) << c.address;
  }

  EXPECT_TRUE(table.CanForce("D10", kDint));    // itself: a new value
  EXPECT_FALSE(table.CanForce("D11", kWord));   // half of a forced 32-bit value
  EXPECT_FALSE(table.CanForce("K1M4", kWord));  // holds the forced M5
  EXPECT_TRUE(table.CanForce("D12", kWord));
  EXPECT_TRUE(table.CanUnforce("D11", kWord));
  EXPECT_FALSE(table.CanUnforce("D12", kWord));

  // Unforcing a part unforces the element that holds it, as the controller does.
  EXPECT_TRUE(table.RemoveForceAddr("D11", kWord));
  EXPECT_EQ(0, table.GetForcedDataCount());
  EXPECT_FALSE(table.RemoveForceAddr("D11", kWord));

  // A value forced through a bit group reads back per bit.
  ASSERT_TRUE(table.AddForceAddr("K1M8", kWord, "5"));
  wxString value;
  EXPECT_EQ(FORCE_COVERED, table.GetForcedResult("M10", kBool, &value));
  EXPECT_EQ("ON", value);
  EXPECT_EQ(FORCE_COVERED, table.GetForcedResult("M9", kBool, &value));
  EXPECT_EQ("OFF", value);
}

TEST(ForceTableRecords, TheControllersListReplacesTheTable) {
  CSoftAddrMap reported;
  tagSoftAddr y{"Y8", "ON", kBool};
  tagSoftAddr d{"D0", "1.5", kReal};
  // K10 is a constant, not an element, so it is skipped and the call reports two accepted entries.
  // The rest of the list is still taken.
  tagSoftAddr bad{"K10", "1", kWord};
  reported.SetAt("a", y), reported.SetAt("b", d), reported.SetAt("c", bad);
  CForceTable table;
  table.AddForceAddr("M0", kBool, "ON");
  EXPECT_EQ(2, table.InitForceTable(&reported));
  // The single bit is Y8. M0, forced before the call, is gone, because the list replaces the table
  // instead of adding to it.
  EXPECT_EQ(1, table.GetForcedBitCount());
  EXPECT_EQ(2, table.GetForcedDataCount());
  wxString value;
  EXPECT_EQ(FORCE_EXACT, table.GetForcedResult("D0", kReal, &value));
  EXPECT_EQ("1.5", value);
  EXPECT_TRUE(table.RemoveForceAddr(&y));
  EXPECT_EQ(0, table.GetForcedBitCount());
}

// Values arrive as 16-bit words for one key and are turned into text by the type of the entry and
// the current byte order. A word list that is too short or a key that is not watched is refused,
// and the value stored before stays.
TEST(MonitorBuffer, WrittenElementsReadBackWithValuesInTheControllersByteOrder) {
  CSoftAddrMap watch;
  watch.SetAt("\x08" "D0", tagSoftAddr{"D0", "", kDword});
  watch.SetAt("\x01" "X8", tagSoftAddr{"X8", "", kBool});
  watch.SetAt("\x20" "D2", tagSoftAddr{"D2", "", kReal});
  CMonitElemBuffer buffer;
  ASSERT_TRUE(buffer.WriteMonitBuf(&watch, 0));
  EXPECT_FALSE(buffer.WriteMonitBuf(nullptr, 0));
  EXPECT_EQ(3, buffer.GetCount());

  buffer.SetByteOrder(0);  // high word first
  // High word first gives 0x00010002, which is 65538. With the low word first, the same two words
  // give 0x00020001, which is 131073.
  EXPECT_TRUE(buffer.StoreWords("\x08" "D0", {0x0001, 0x0002}));
  EXPECT_TRUE(buffer.StoreWords("\x01" "X8", {1}));
  EXPECT_FALSE(buffer.StoreWords("\x08" "D0", {1}));  // a 32-bit value needs two words
  EXPECT_FALSE(buffer.StoreWords("\x02" "D9", {1}));  // not watched
  CSoftAddrMap read;
  ASSERT_TRUE(buffer.ReadMonitBuf(&read));
  EXPECT_EQ("65538", read.Lookup("\x08" "D0")->strValue);
  EXPECT_EQ("ON", read.Lookup("\x01" "X8")->strValue);
  // D2 has received no words yet, so its entry is present but marked as having no valid value.
  EXPECT_EQ(0, read.Lookup("\x20" "D2")->nValueValid);

  buffer.SetByteOrder(1);  // low word first
  EXPECT_TRUE(buffer.StoreWords("\x08" "D0", {0x0001, 0x0002}));
  // Low word first, these words form 0x3F800000, the IEEE single precision pattern for 1.0.
  EXPECT_TRUE(buffer.StoreWords("\x20" "D2", {0x0000, 0x3F80}));
  CSoftAddrMap again;
  buffer.ReadMonitBuf(&again);
  EXPECT_EQ("131073", again.Lookup("\x08" "D0")->strValue);
  EXPECT_EQ("1", again.Lookup("\x20" "D2")->strValue);
  EXPECT_EQ(1, again.Lookup("\x20" "D2")->nValueValid);

  // Re-registering keeps the values only when asked to.
  ASSERT_TRUE(buffer.WriteMonitBuf(&watch, 1));
  CSoftAddrMap kept;
  buffer.ReadMonitBuf(&kept);
  EXPECT_EQ("131073", kept.Lookup("\x08" "D0")->strValue);
  CSoftAddrMap extra;
  extra.SetAt("\x02" "D100", tagSoftAddr{"D100", "", kWord});
  ASSERT_TRUE(buffer.AddMap(&extra));
  EXPECT_EQ(4, buffer.GetCount());
  // With 0 the list starts afresh: the old values are dropped, and so is D100, which AddMap had
  // added, leaving three entries.
  buffer.WriteMonitBuf(&watch, 0);
  CSoftAddrMap fresh;
  buffer.ReadMonitBuf(&fresh);
  EXPECT_EQ(0, fresh.Lookup("\x08" "D0")->nValueValid);
  EXPECT_EQ(3, fresh.GetCount());
  buffer.ClearBuffer();
  EXPECT_EQ(0, buffer.GetCount());
}

TEST(MonitorTableRows, KeysUseDecimalNumbersAndSymbolsResolve) {
  CGVTList gvt;
  gvt.InsertAt(0, std::make_unique<CGVTItem>("Lamp", "Y10"), false);
  CElemMonArray rows;
  rows.AddElem("Lamp", kBool);
  rows.AddElem("x17", kBool)->SetNewValue("ON");
  rows.AddElem("D5", kInt)->SetNewValue("-7");
  rows.AddElemtoEnd(1);  // an empty row adds nothing
  CSoftAddrMap watch;
  // The last argument chooses the purpose. With 1 the entry is for watching and its value stays
  // empty; with 0, as used further down, it carries the row's new value to be written.
  for (int i = 0; i < rows.GetSize(); ++i) rows.GetAt(i)->PutIntoBuffer(&watch, &gvt, 0, 1);
  ASSERT_EQ(3, watch.GetCount());
  // Inputs and outputs are numbered in octal, so Y10 gets the key number 8 and X17 gets 15. The
  // key is in decimal while the entry keeps the octal name.
  ASSERT_NE(nullptr, watch.Lookup("\x01" "Y8"));
  EXPECT_EQ("Y10", watch.Lookup("\x01" "Y8")->strElemName);  // octal until OctToDec
  EXPECT_EQ("", watch.Lookup("\x01" "X15")->strValue);

  CSoftAddrMap write;
  rows.GetAt(2)->PutIntoBuffer(&write, &gvt, 0, 0);
  EXPECT_EQ("-7", write.Lookup("\x04" "D5")->strValue);

  CElemMonData table;
  *table.GetElemMonArray() = rows;
  // Way 0 replaces the symbol Lamp by its address in the row itself, and way 1 finds the symbol
  // again from that address.
  table.SetAddressingWay(&gvt, 0);
  EXPECT_EQ("Y10", table.GetElemMonArray()->GetAt(0)->GetElemName());
  table.SetAddressingWay(&gvt, 1);
  EXPECT_EQ("Lamp", table.GetElemMonArray()->GetAt(0)->GetElemName());
}

TEST(MonitorTableFile, RowsRoundTripAndDamageIsRefused) {
  CElemMonData table;
  CElemMonArray& rows = *table.GetElemMonArray();
  rows.AddElem("D0", kDint)->SetNewValue("100000");
  rows.GetAt(0)->SetDisplayType(DISPLAY_HEX);
  // The check result is part of the saved row, so a row marked as bad is still marked after
  // loading.
  rows.GetAt(0)->m_nCheckResult = kElemMonBadValue;
  rows.AddElem("M0", kBool);
  rows.GetAt(1)->SetCurValue("ON");  // not kept

  CElemMonData loaded;
  ASSERT_TRUE(loaded.LoadFromBytes(table.SaveToBytes())) << loaded.GetErrorText();
  const CElemMonArray& back = *loaded.GetElemMonArray();
  ASSERT_EQ(2, back.GetSize());
  EXPECT_EQ("100000", back.GetAt(0)->GetNewValue());
  EXPECT_EQ(DISPLAY_HEX, back.GetAt(0)->GetDisplayType());
  EXPECT_EQ("DINT", back.GetAt(0)->GetDataTypeStr());
  EXPECT_EQ(kElemMonBadValue, back.GetAt(0)->CheckFlags());
  // This row never had a display type set; binary is what a bit row gets by itself.
  EXPECT_EQ(DISPLAY_BINARY, back.GetAt(1)->GetDisplayType());
  EXPECT_EQ("", back.GetAt(1)->GetCurValue());

  auto image = table.SaveToBytes();
  // Half an image must be refused, and the two rows loaded before are cleared rather than left to
  // look like the result.
  image.resize(image.size() / 2);
  EXPECT_FALSE(loaded.LoadFromBytes(image));
  EXPECT_EQ(0, loaded.GetElemMonArray()->GetSize());
}

TEST(MonitorBuffer, ATakenWatchListStartsWithoutValuesAndOneKeyReadsAlone) {
  CSoftAddrMap watch;
  watch.SetAt("\x01" "S0", tagSoftAddr{"S0", "ON", kBool});  // a value the document still shows
  watch.SetAt("\x01" "S20", tagSoftAddr{"S20", "", kBool});
  CMonitElemBuffer buffer;
  // The list is moved in, so the buffer owns the entries afterwards and the local map should not
  // be used again.
  buffer.TakeWatchList(std::move(watch));
  EXPECT_EQ(2, buffer.GetCount());
  wxString value = "unchanged";
  bool valid = true;
  // The result only says that the key is watched. Whether a value has arrived is told by the flag,
  // and without one the caller's text is left alone.
  ASSERT_TRUE(buffer.ReadValue("\x01" "S0", &value, &valid));
  EXPECT_FALSE(valid);
  EXPECT_EQ("unchanged", value);
  ASSERT_TRUE(buffer.StoreWords("\x01" "S20", {1}));
  ASSERT_TRUE(buffer.ReadValue("\x01" "S20", &value, &valid));
  EXPECT_TRUE(valid);
  EXPECT_EQ("ON", value);
  EXPECT_FALSE(buffer.ReadValue("\x01" "S21", &value, &valid));  // not watched
}

// A document's next watch list reuses the entries of the last one: they
// leave the buffer whole, and one moved under a key already taken replaces
// the entry there (the later box of a step wins).
TEST(MonitorBuffer, AReleasedWatchListLeavesTheBufferAndItsEntriesMoveWhole) {
  CSoftAddrMap watch;
  watch.SetAt("\x01" "S0", tagSoftAddr{"S0", "", kBool});
  watch.SetAt("\x02" "D5", tagSoftAddr{"D5", "", kWord});
  CMonitElemBuffer buffer;
  buffer.TakeWatchList(std::move(watch));
  ASSERT_TRUE(buffer.StoreWords("\x02" "D5", {7}));
  CSoftAddrMap previous = buffer.ReleaseWatchList();
  EXPECT_EQ(0, buffer.GetCount());
  EXPECT_EQ(2, previous.GetCount());
  // Asking for a key that is not there gives an empty handle and does not add an entry.
  EXPECT_TRUE(previous.Extract("\x01" "S9").empty());

  CSoftAddrMap next;
  next.SetAt("\x02" "D5", tagSoftAddr{"D5", "old", kInt});
  // This replaces the entry already under the key, so type and value both come from the moved one:
  // kWord and 7 instead of kInt and old. Inserting a node into a std::map would keep the existing
  // entry.
  next.Insert(previous.Extract("\x02" "D5"));
  next.Insert(previous.Extract("\x01" "S0"));
  EXPECT_EQ(0, previous.GetCount());
  ASSERT_EQ(2, next.GetCount());
  const tagSoftAddr* moved = next.Lookup("\x02" "D5");
  ASSERT_NE(nullptr, moved);
  EXPECT_EQ(kWord, moved->nDataType);
  EXPECT_EQ("7", moved->strValue);
  ASSERT_NE(nullptr, next.Lookup("\x01" "S0"));
}

// Watch lists go to the controller in the map's order: the order of the
// keys as texts, code by code, shorter first where one begins the other.
TEST(WatchMapOrder, KeysRunInTheOrderOfTheirTexts) {
  CSoftAddrMap map;
  const wxString bool1 = wxString(wxUniChar(1)), word2 = wxString(wxUniChar(2));
  // The type character sorts first, so the bit keys come before the word keys. After it, S20 and
  // S200 come before S3 because digits are compared as characters and not as numbers. The Chinese
  // name follows the ASCII ones by its code.
  for (const wxString& key : {word2 + "D0", bool1 + "S20", bool1 + "S3", bool1 + "S2", bool1 + "M0", word2 + "D10",
                              bool1 + "S200", bool1 + wxString::FromUTF8("步1")})
    map.SetAt(key, tagSoftAddr{});
  std::vector<wxString> order;
  for (const auto& [key, entry] : map) order.push_back(key);
  const std::vector<wxString> expected{bool1 + "M0",  bool1 + "S2",  bool1 + "S20", bool1 + "S200",
                                       bool1 + "S3",  bool1 + wxString::FromUTF8("步1"), word2 + "D0",
                                       word2 + "D10"};
  EXPECT_EQ(order, expected);
}
