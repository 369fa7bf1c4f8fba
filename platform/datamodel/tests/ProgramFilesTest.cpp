/*
 * Exercises the program containers against real files in a temporary folder: instruction lists,
 * data blocks and the plain base object that can hold either. One shared sample is saved, read
 * back and compared, first by field and then byte for byte. Other tests spoil the saved bytes,
 * swap the kind or the library form, or take away write permission, and expect a refusal. What
 * counts after a refusal is the state left behind: an emptied object after a bad load, an
 * unchanged file after a bad save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/DBData.h"
#include "platform/datamodel/ILData.h"
#include "platform/base/testing/TestFiles.h"

namespace {
// Binary mode keeps the bytes unchanged. The stream is a temporary that closes at the end of the
// statement, so the file is complete before the caller opens it.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The shared content has four lines, one of them empty and one with non-ASCII text, two markers, a
// changed addressing way and one named local variable. Each of these is compared after a round
// trip, so dropping a part here removes it from the tests.
CILData SampleIL() {
  CILData il;
  il.AddNewLine("LD X0");
  il.AddNewLine(wxString::FromUTF8("OUT Y0 // 输出"));
  il.AddNewLine("");
  il.AddNewLine("MOV 100 D10");
  il.AddMarker(0, 0);
  // Marker arguments are row, then type; row 3 is the last line of the sample.
  il.AddMarker(3, 1);
  il.SetAddressWay(1, nullptr, false);
  il.GetLVTList()->AddElemToEnd(1);
  il.GetLVTList()->GetAt(0)->SetValueName("Temp1");
  return il;
}

// An ASSERT in a helper leaves only this helper, so the calling test carries on. The marker counts
// must agree before the loop, since it takes its limit from `a` and uses the same index on `b`.
void ExpectSameIL(const CILData& a, const CILData& b) {
  EXPECT_EQ(a.GetText(), b.GetText());
  ASSERT_EQ(a.GetLineCount(), b.GetLineCount());
  ASSERT_EQ(a.MarkerCount(), b.MarkerCount());
  for (int i = 0; i < a.MarkerCount(); ++i) {
    int ra, ta, rb, tb;
    a.GetMarker(i, &ra, &ta);
    b.GetMarker(i, &rb, &tb);
    EXPECT_EQ(ra, rb);
    EXPECT_EQ(ta, tb);
  }
  EXPECT_EQ(a.GetAddressWay(), b.GetAddressWay());
  EXPECT_TRUE(*a.GetLVTList() == *b.GetLVTList());
}
}  // namespace

TEST(ProgramFiles, EveryKindRoundTripsAndASecondSaveIsByteIdentical) {
  TempFolder folder;
  const auto ilPath = folder / "Main.il";
  CILData il = SampleIL();
  ASSERT_TRUE(il.SaveFile(ToWxPath(ilPath))) << il.GetErrorText();
  CILData ilBack;
  ASSERT_TRUE(ilBack.OpenFile(ToWxPath(ilPath))) << ilBack.GetErrorText();
  ExpectSameIL(il, ilBack);
  EXPECT_TRUE(ilBack.IsCurrentVersion());
  wxString line;
  // Lines count from 0, so index 3 is the last of four and index 4 must return false.
  EXPECT_TRUE(ilBack.GetLineText(3, line));
  EXPECT_EQ(line, "MOV 100 D10");
  EXPECT_FALSE(ilBack.GetLineText(4, line));
  const auto ilCopy = folder / "Copy.il";
  ASSERT_TRUE(ilBack.SaveFile(ToWxPath(ilCopy)));
  // Comparing the bytes also catches differences that no getter reveals.
  EXPECT_EQ(ReadFileText(ilPath), ReadFileText(ilCopy));

  const auto dbPath = folder / "DatBlock.DB";
  CDBData db;
  // The text goes in with CR LF and must come back with a bare LF, as the comparison after loading
  // expects.
  db.SetText("D100    1, 2, 3             // start\r\nR5      7");
  // Row 1 is marked before row 0, and marker 0 read back is row 1: markers keep the order in which
  // they were added and are not sorted by row.
  db.AddMarker(1, MARKER_ERROR);
  db.AddMarker(0, MARKER_BOOKMARK);
  ASSERT_TRUE(db.SaveFile(ToWxPath(dbPath)));
  CDBData dbBack;
  ASSERT_TRUE(dbBack.OpenFile(ToWxPath(dbPath)));
  EXPECT_EQ(dbBack.GetText(), "D100    1, 2, 3             // start\nR5      7");
  int row = -1, type = -1;
  ASSERT_TRUE(dbBack.GetMarker(0, &row, &type));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(type, MARKER_ERROR);
  ASSERT_TRUE(dbBack.SaveFile(ToWxPath(folder / "Copy.DB")));
  EXPECT_EQ(ReadFileText(dbPath), ReadFileText(folder / "Copy.DB"));

  // A plain data object reads any kind and copies it unchanged.
  CBaseData plain;
  ASSERT_TRUE(plain.OpenFile(ToWxPath(ilPath)));
  // The plain object took its kind from the file, and that is what lets it write the same bytes
  // again.
  EXPECT_EQ(plain.GetKindTag(), "IL");
  ASSERT_TRUE(plain.SaveFile(ToWxPath(folder / "Plain.il")));
  EXPECT_EQ(ReadFileText(ilPath), ReadFileText(folder / "Plain.il"));
}

TEST(ProgramFiles, DamagedFilesAreRefusedWithAMessageAndLeaveAnEmptyObject) {
  TempFolder folder;
  const auto path = folder / "Main.il";
  ASSERT_TRUE(SampleIL().SaveFile(ToWxPath(path)));
  const std::string good = ReadFileText(path);

  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string flipped = good;
  // XOR with 0x20 changes the byte whatever its value, so this case really differs from the good
  // file.
  flipped[good.size() / 2] ^= 0x20;
  std::string wrongMagic = good;
  wrongMagic[0] = 'X';
  std::string newer = good;
  // The content version sits in bytes 10 and 11, low byte first: 00 7F reads as 0x7F00.
  newer[10] = 0x00;
  newer[11] = 0x7F;  // content version 127.0
  // The last 4 bytes are the check word. Cutting 7 therefore loses the check word and 3 bytes
  // before it, while cutting 4 leaves the content complete but unchecked.
  std::vector<Case> cases = {
      {"empty", ""},
      {"truncated header", good.substr(0, 9)},
      {"truncated content", good.substr(0, good.size() - 7)},
      {"no check word", good.substr(0, good.size() - 4)},
      {"one byte flipped", flipped},
      {"other magic", wrongMagic},
      {"newer version", newer},
      {"trailing bytes", good + "x"},
  };
  for (const Case& c : cases) {
    WriteAll(path, c.bytes);
    // The object starts with four lines and two markers, so the zero counts below prove that a
    // failed load clears old content.
    CILData il = SampleIL();
    EXPECT_FALSE(il.OpenFile(ToWxPath(path))) << c.what;
    EXPECT_FALSE(il.GetErrorText().empty()) << c.what;
    EXPECT_EQ(il.GetLineCount(), 0) << c.what;
    EXPECT_EQ(il.MarkerCount(), 0) << c.what;
  }

  CILData missing;
  EXPECT_FALSE(missing.OpenFile(ToWxPath(folder / "none.il")));
  EXPECT_TRUE(missing.GetErrorText().Contains("none.il"));
}

TEST(ProgramFiles, AFileOfAnotherKindOrFormIsRefused) {
  TempFolder folder;
  const auto il = folder / "Main.il";
  ASSERT_TRUE(SampleIL().SaveFile(ToWxPath(il)));
  // The file itself is good; only its kind differs from what CDBData reads.
  CDBData db;
  EXPECT_FALSE(db.OpenFile(ToWxPath(il)));

  CILData asLibrary;
  asLibrary.SetLibOprMod(true);
  EXPECT_FALSE(asLibrary.OpenFile(ToWxPath(il)));  // not an exported file
}

TEST(ProgramFiles, LibraryFormCarriesIdentityRoleTypeAndDescription) {
  TempFolder folder;
  const auto unit = folder / "Sub1.il";
  const auto exported = folder / "Sub1.EXP";
  ASSERT_TRUE(SampleIL().SaveFile(ToWxPath(unit)));

  CILData program;
  ASSERT_TRUE(program.OpenFile(ToWxPath(unit)));
  // The mode decides which form SaveFile writes and OpenFile accepts, so it has to be set before
  // either call.
  program.SetLibOprMod(true);
  program.SetLibPrgProp(2, 0, wxString::FromUTF8("中断 handler"));
  ASSERT_TRUE(program.SaveFile(ToWxPath(exported)));

  CBaseData listed;  // the import list reads headers with a plain object
  listed.SetLibOprMod(true);
  ASSERT_TRUE(listed.OpenFile(ToWxPath(exported))) << listed.GetErrorText();
  wxString identity, description;
  // Both start with values other than the expected 2 and 0, so a getter that left them alone would
  // fail the test.
  uint16_t role = 0, type = 9;
  listed.GetLibPrgInfo(&identity, &description, &role, &type);
  EXPECT_EQ(identity, "Varnix Vuvovovir");
  EXPECT_EQ(description, wxString::FromUTF8("中断 handler"));
  EXPECT_EQ(role, 2);
  EXPECT_EQ(type, 0);

  CILData normal;
  EXPECT_FALSE(normal.OpenFile(ToWxPath(exported)));  // an exported file is not a unit file

  CILData imported;
  imported.SetLibOprMod(true);
  ASSERT_TRUE(imported.OpenFile(ToWxPath(exported)));
  // With the mode off, the next save writes the unit form again. Equality with the first unit file
  // shows that role, type and description do not leak into it.
  imported.SetLibOprMod(false);
  const auto back = folder / "Imported.il";
  ASSERT_TRUE(imported.SaveFile(ToWxPath(back)));
  EXPECT_EQ(ReadFileText(back), ReadFileText(unit));
}

TEST(ProgramFiles, AFailedSaveLeavesTheOldFileIntact) {
  TempFolder folder;
  const auto path = folder / "Main.il";
  ASSERT_TRUE(SampleIL().SaveFile(ToWxPath(path)));
  const std::string before = ReadFileText(path);

  // Clearing every permission and then adding owner read leaves the file read-only, so the test
  // can still read it back for the comparison.
  std::filesystem::permissions(path, std::filesystem::perms::all,
                               std::filesystem::perm_options::remove);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::add);
  // The new content differs from the sample, so even a partly written save would show up in the
  // byte comparison.
  CILData changed;
  changed.AddNewLine("NOP");
  EXPECT_FALSE(changed.SaveFile(ToWxPath(path)));
  EXPECT_FALSE(changed.GetErrorText().empty());
  EXPECT_EQ(ReadFileText(path), before);

  // A folder that cannot take the temporary file: nothing is written at all.
  std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  const auto sub = folder / "locked";
  std::filesystem::create_directory(sub);
  ASSERT_TRUE(SampleIL().SaveFile(ToWxPath(sub / "A.il")));
  const std::string locked = ReadFileText(sub / "A.il");
  // A.il itself stays writable; it is the folder that no longer accepts new entries.
  std::filesystem::permissions(sub, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  if (access(sub.c_str(), W_OK) != 0) {  // root may write anyway
    EXPECT_FALSE(changed.SaveFile(ToWxPath(sub / "A.il")));
    EXPECT_EQ(ReadFileText(sub / "A.il"), locked);
  }
  // Write permission on the folder is given back because its entries could not be deleted without
  // it.
  std::filesystem::permissions(sub, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  // The distance from the iterator to a default-constructed end iterator is the number of entries,
  // here A.il alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sub), {}), 1);  // no temporary left
}
