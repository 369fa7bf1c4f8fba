/*
 * Exercises the global variable table, the local variable list and the linked-data file in memory
 * and on disk. Two helpers fill the lists, and each test then reads back rows, lookups, check bits
 * or messages. Global lookups go through maps kept beside the rows, so code that edits a row in
 * place must report the change with UpdateNameMap or UpdateAddrMap. Local variables are first
 * sorted by role and then given addresses from the ranges of a fake hardware model. The file tests
 * save, reload and damage a table.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/tables/GVTTable.h"
#include "platform/datamodel/tables/LVTList.h"
#include "platform/datamodel/tables/LinkedData.h"
#include "platform/datamodel/tests/FakeHardwareQueryer.h"

namespace {

// Inserting at GetSize() appends. The list takes ownership, and the returned pointer is for
// editing the row while it stays in the list. With false as the last argument, tests that need
// duplicate bits call the two Check methods themselves.
CGVTItem* Append(CGVTList& list, const wxString& name, const wxString& address) {
  return list.InsertAt(list.GetSize(), std::make_unique<CGVTItem>(name, address), false);
}

// The list makes the empty row itself, so the helper fetches the last row and fills it in. The row
// belongs to the list.
CLVTItem* AddLocal(CLVTList& list, const wxString& name, const wxString& type, EnumLVTIOType io) {
  list.AddElemToEnd(1);
  CLVTItem* item = list.GetAt(list.GetSize() - 1);
  item->SetValueName(name);
  item->SetDataTypeStr(type);
  item->SetIOType(io);
  return item;
}

}  // namespace

TEST(GlobalVariableUniqueness, DuplicateBitsFollowNamesAndAddresses) {
  CGVTList list;
  CGVTItem* a = Append(list, "Motor", "Y0");
  CGVTItem* b = Append(list, "Motor", "y0");  // addresses compare without case
  CGVTItem* c = Append(list, "", "");
  // Set by hand to show that the uniqueness checks touch only their own bits: this one must
  // survive both runs.
  a->SetCheckResult(GVT_NAME_TOO_LONG);
  list.CheckNameUnique();
  list.CheckAddressUnique();
  EXPECT_EQ(GVT_NAME_DUPLICATE | GVT_ADDR_DUPLICATE | GVT_NAME_TOO_LONG, a->GetCheckResult());
  EXPECT_EQ(GVT_NAME_DUPLICATE | GVT_ADDR_DUPLICATE, b->GetCheckResult());
  EXPECT_EQ(0, c->GetCheckResult());  // empty texts never clash

  // The old texts are saved before the setters run, because the maps are told which entry to
  // replace by its former text.
  const wxString oldName = b->GetName(), oldAddress = b->GetAddress();
  b->SetName("Pump");
  b->SetAddress("Y1");
  list.UpdateNameMap(oldName, b);
  list.UpdateAddrMap(oldAddress, b);
  list.CheckNameUnique();
  list.CheckAddressUnique();
  // Renaming b also frees a: the second run must clear the duplicate bits of a row that was not
  // itself edited.
  EXPECT_EQ(GVT_NAME_TOO_LONG, a->GetCheckResult());
  EXPECT_EQ(0, b->GetCheckResult());
}

TEST(GlobalVariableLookups, MapsFollowRenamesRemovalsAndInserts) {
  CGVTList list;
  CGVTItem* start = Append(list, "Start", "X0");
  Append(list, "Stop", "X1");
  wxString text;
  ASSERT_TRUE(list.FindNameByAddress("x0", &text));
  EXPECT_EQ("Start", text);
  ASSERT_TRUE(list.FindAddressByName("Stop", &text));
  EXPECT_EQ("X1", text);
  EXPECT_FALSE(list.FindAddressByName("stop", &text));  // names are exact

  // The setter changes only the row; UpdateNameMap then moves the entry from the old name to the
  // new one.
  start->SetName("Begin");
  list.UpdateNameMap("Start", start);
  EXPECT_FALSE(list.FindAddressByName("Start", &text));
  EXPECT_TRUE(list.FindAddressByName("Begin", &text));

  // A caller that forgets the old text still leaves no stale entry behind.
  start->SetAddress("X7");
  // "X5" is deliberately wrong, since the row was filed under "X0". The update must still drop the
  // "X0" entry.
  list.UpdateAddrMap("X5", start);
  EXPECT_FALSE(list.FindNameByAddress("X0", &text));
  EXPECT_TRUE(list.FindNameByAddress("X7", &text));

  // RemoveAt hands ownership back, so the variable lives on in removed while its map entries must
  // go.
  auto removed = list.RemoveAt(0);
  EXPECT_EQ(start, removed.get());
  EXPECT_FALSE(list.FindNameByAddress("X7", &text));

  // Of two variables on one address, the first in the list answers.
  list.InsertAt(0, std::make_unique<CGVTItem>("First", "X1", "front"), true);
  ASSERT_TRUE(list.FindNameByAddress("X1", &text));
  EXPECT_EQ("First", text);
  // The inserted row pushed "Stop" to position 1. Its duplicate bit is expected without a Check
  // call, as the insert above passed true.
  EXPECT_TRUE(list.GetAt(1)->GetCheckResult() & GVT_ADDR_DUPLICATE);
  EXPECT_TRUE(list.SetCommByAddr("X1", "changed"));
  EXPECT_EQ("changed", list.GetAt(0)->GetComment());
  // Unlike StoreElemComment, this call makes no row for an unknown address; it only reports false.
  EXPECT_FALSE(list.SetCommByAddr("D0", "nobody"));
}

// An element comment needs no variable made first: a new project's table is
// empty, and every element the model knows takes its comment.
TEST(GlobalVariableLookups, AnElementCommentGetsARowWhenNoVariableHasItsAddress) {
  FakeHardwareQueryer hx5;
  CGVTList list;
  Append(list, "Pump", "Y6");
  // The cases run in order on one list, so the rows they add pile up and are compared together
  // after the loop.
  const struct {
    const char* address;
    const char* comment;
    bool stored;
  } cases[] = {
      {"y6", "pump on", true},       // the variable's row takes it
      {"X1", "start button", true},  // a new row
      {"d0100", "speed", true},      // a new row, in normal form
      {"M5", "", true},              // nothing to keep: no row
      {"X8", "no such input", false},  // octal: X8 is none
      {"D8000", "past the end", false},
      {"Q1", "no such kind", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(list.StoreElemComment(c.address, wxString::FromUTF8(c.comment), &hx5), c.stored) << c.address;
  // One variable plus two new rows. The empty comment for M5 counts as stored but adds nothing,
  // and the three refused addresses leave no row behind.
  ASSERT_EQ(list.GetSize(), 3);
  const std::vector<std::array<wxString, 3>> rows{
      {"Pump", "Y6", "pump on"}, {"", "X1", "start button"}, {"", "D100", "speed"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.GetAt(i)->GetName(), rows[i][0]) << i;
    EXPECT_EQ(list.GetAt(i)->GetAddress(), rows[i][1]) << i;
    EXPECT_EQ(list.GetAt(i)->GetComment(), rows[i][2]) << i;
  }
  // A second comment on the same element changes its row.
  EXPECT_TRUE(list.StoreElemComment("x1", "start", &hx5));
  EXPECT_EQ(list.GetSize(), 3);
  wxString comment;
  ASSERT_TRUE(list.GetCommFromAddr("X1", &comment));
  EXPECT_EQ(comment, "start");
}

TEST(GlobalVariableLookups, AddressesMatchInEitherLetterCaseAmongMany) {
  CGVTList list;
  // Enough variables for a deep index; stored addresses in mixed case.
  for (int i = 0; i < 60; ++i)
    Append(list, wxString::Format("v%d", i), wxString::Format(i % 2 ? "d%d" : "D%d", i));
  Append(list, "Lamp", "lm5");
  Append(list, "Spare", "Sm12");
  wxString name;
  // The misses are near hits: "D" and "LM50" share a beginning with stored addresses, and "D5 "
  // has a trailing blank. A match needs the whole text, with only letter case ignored.
  const struct {
    const char* address;
    const char* name;  // nullptr: no variable
  } cases[] = {
      {"D7", "v7"},     {"d8", "v8"},     {"D59", "v59"},   {"LM5", "Lamp"},
      {"Lm5", "Lamp"},  {"sM12", "Spare"}, {"D60", nullptr}, {"D", nullptr},
      {"D5 ", nullptr}, {"LM50", nullptr}, {"", nullptr},
  };
  for (const auto& c : cases) {
    // Reset on each pass, so a miss that wrote to the output would be noticed.
    name = "untouched";
    EXPECT_EQ(list.FindNameByAddress(c.address, &name), c.name != nullptr) << c.address;
    EXPECT_EQ(name, c.name ? c.name : "untouched") << c.address;
  }
  EXPECT_TRUE(list.SetCommByAddr("sm12", "spare relay"));
  wxString comment;
  ASSERT_TRUE(list.GetCommFromAddr("SM12", &comment));
  EXPECT_EQ(comment, "spare relay");
}

TEST(LocalVariableLimits, SixtyFourVariablesAndSixteenParameters) {
  CLVTList list;
  EXPECT_TRUE(list.CanAddLine(64));
  EXPECT_FALSE(list.CanAddLine(65));
  // Sixteen IN rows use up the parameter limit; the TEMP row after them makes 17 rows in all.
  for (int i = 0; i < 16; ++i) AddLocal(list, wxString::Format("p%d", i), "WORD", LVT_IN);
  AddLocal(list, "t", "WORD", LVT_TEMP);
  // An inserted row takes the role of the row at its position. At 0 that is IN, which the
  // parameter limit forbids although there is room for more rows.
  EXPECT_FALSE(list.CanInsertLine(0));  // would be a 17th parameter
  EXPECT_TRUE(list.CanInsertLine(16));  // a TEMP row
  EXPECT_TRUE(list.CanInsertLine(17));  // past the end: TEMP
  EXPECT_EQ(LVT_TEMP, list.AddElemAt(16)->GetIOType());

  // The list holds 16 + 1 + 1 = 18 rows here, so 46 more fill it to the limit of 64.
  list.AddElemToEnd(64 - list.GetSize());
  EXPECT_EQ(64, list.GetSize());
  EXPECT_FALSE(list.CanAddLine(1));
  EXPECT_FALSE(list.CanInsertLine(40));
  EXPECT_TRUE(list.CanAddLine(0));

  CLVTList single;
  single.AddElemToEnd(1);
  EXPECT_FALSE(single.CanDelLine(0));  // the last row is emptied, not deleted
  EXPECT_FALSE(list.CanDelLine(64));
  EXPECT_TRUE(list.CanDelLine(63));
}

TEST(LocalVariableRoles, OrderTempResetAndAddresses) {
  FakeHardwareQueryer hw;
  // The first two numbers are the first and last address, so LM offers two bits and V five words,
  // few enough to run out below.
  hw.ranges["LM"] = {0, 1, 10};
  hw.ranges["V"] = {0, 4, 10};
  CLVTList list;
  AddLocal(list, "count", "DINT", LVT_TEMP);
  AddLocal(list, "enable", "BOOL", LVT_OUT);
  AddLocal(list, "", "WORD", LVT_TEMP);
  AddLocal(list, "speed", "INT", LVT_IN);
  AddLocal(list, "done", "BOOL", LVT_IN_OUT);
  // Sorts by role: IN, IN_OUT, OUT, TEMP. The two TEMP rows keep their order, with the nameless
  // one last.
  list.RefreshList();
  const char* order[] = {"speed", "done", "enable", "count", ""};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(order[i], list.GetAt(i)->GetValueName()) << i;

  // Addresses are given in row order, BOOL from LM and the rest from V. The nameless row gets none
  // and is not reported; an empty result means that everything found a place.
  EXPECT_EQ("", list.ReAssignAddress(0, &hw, 1));
  const char* addresses[] = {"V0", "LM0", "LM1", "V1", ""};  // DINT takes V1 and V2
  for (int i = 0; i < 5; ++i) EXPECT_EQ(addresses[i], list.GetAt(i)->GetAddress()) << i;
  wxString address;
  int type = 0;
  ASSERT_TRUE(list.FindAddressByName("count", &address, &type));
  EXPECT_EQ("V1", address);
  EXPECT_EQ(16, type);

  AddLocal(list, "flag", "BOOL", LVT_TEMP);   // LM is used up
  AddLocal(list, "total", "REAL", LVT_TEMP);  // V3 and V4 are left
  AddLocal(list, "extra", "WORD", LVT_TEMP);  // nothing left
  // V0 to V2 are taken, so "total" fits exactly in V3 and V4. A failure does not stop the run:
  // "flag" finds no LM bit, yet the row after it still gets its address.
  const wxString message = list.ReAssignAddress(0, &hw, 1);
  EXPECT_NE(wxNOT_FOUND, message.Find("flag"));
  EXPECT_NE(wxNOT_FOUND, message.Find("extra"));
  EXPECT_EQ(wxNOT_FOUND, message.Find("total"));
  EXPECT_EQ("V3", list.GetAt(6)->GetAddress());
  // A variable that found no place has an empty address, not a stale or partial one.
  EXPECT_EQ("", list.GetAt(5)->GetAddress());

  list.ReSetIOTypeToTEMP();
  for (int i = 0; i < list.GetSize(); ++i) EXPECT_EQ("TEMP", list.GetAt(i)->GetIOTypeStr());
}

TEST(LocalVariablePrinting, HeaderAndOneLinePerVariable) {
  CLVTList list;
  wxArrayString lines;
  list.AddElemToEnd(2);  // empty rows print nothing
  // With no named row even the header is left out, so the count is 0 rather than 1.
  EXPECT_EQ(0, list.GetPrintStrArray(lines));
  list.GetAt(0)->SetValueName("speed");
  list.GetAt(0)->SetComment("set point");
  EXPECT_EQ(2, list.GetPrintStrArray(lines));
  // Asserted because the checks below index lines[1].
  ASSERT_EQ(2u, lines.size());
  EXPECT_NE(wxNOT_FOUND, lines[1].Find("speed"));
  EXPECT_NE(wxNOT_FOUND, lines[1].Find("set point"));
}

TEST(VariableTableFiles, RoundTripAndDamageRefused) {
  ScopedSettingsFolder settings;
  TempFolder folder;
  const wxString path = (folder / "GlobalVarTbl.GVT").string();
  CGVTTable table;
  Append(table.GetList(), "Start", "X0")->SetComment("中文注释");
  // Check bits are set by hand so that the reload proves they are stored in the file, not worked
  // out again.
  Append(table.GetList(), "Bad name", "LM0")->SetCheckResult(GVT_NAME_BAD_CHAR | GVT_ADDR_INVALID);
  ASSERT_TRUE(table.SaveFile(path)) << table.GetErrorText();

  CGVTTable loaded;
  ASSERT_TRUE(loaded.OpenFile(path)) << loaded.GetErrorText();
  ASSERT_EQ(2, loaded.GetList().GetSize());
  EXPECT_EQ("中文注释", loaded.GetList().GetAt(0)->GetComment());
  EXPECT_EQ(GVT_NAME_BAD_CHAR | GVT_ADDR_INVALID, loaded.GetList().GetAt(1)->GetCheckResult());
  wxString name;
  EXPECT_TRUE(loaded.GetList().FindNameByAddress("X0", &name));  // maps rebuilt on load

  std::vector<uint8_t> image = table.SaveToBytes();
  // Cutting the end off must make the load fail with a message and leave no half-read rows in the
  // list.
  image.resize(image.size() - 9);
  CGVTTable damaged;
  EXPECT_FALSE(damaged.LoadFromBytes(image));
  EXPECT_FALSE(damaged.GetErrorText().empty());
  EXPECT_EQ(0, damaged.GetList().GetSize());

  CLinkedData drives;
  drives.Add(CLinkedItem("Drive1", "QV5400_READ"));
  CLinkedData drivesLoaded;
  ASSERT_TRUE(drivesLoaded.LoadFromBytes(drives.SaveToBytes()));
  EXPECT_TRUE(drives == drivesLoaded);
  EXPECT_FALSE(drivesLoaded.LoadFromBytes(table.SaveToBytes()));  // another kind of file
}
