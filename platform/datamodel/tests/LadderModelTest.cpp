/*
 * Checks the ladder model from single elements up to whole files: texts and widths, lookups by
 * cell, grid metrics, then saving and loading. Several tests start from SampleProgram and compare
 * cells, texts or bytes with what it put there. For damaged files, ElementBytes writes one
 * element, Content puts the way, the locals and a count in front, and Image wraps the result as a
 * file that LoadFromBytes reads. Grid sizes, left margin and interface language are shared by the
 * whole process, so a test that depends on one sets it first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/Crypter.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/DataArchive.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/tests/LadderFixture.h"
#include "platform/base/testing/TestFiles.h"

namespace {
SmartPtr<CLDElement> PutNamed(CLDData& data, int kind, int row, int column, const wxString& text,
                              const wxString& name, uint16_t width = 1) {
  SmartPtr<CLDElement> e = PutLD(data, kind, row, column, text, width);
  // The model holds the same object that PutLD returns, so a name set after the element was added
  // still shows up in lookups.
  e->SetName(name);
  return e;
}

// LD X0 / OR X1 in parallel, then MOV and OUT; a block comment row; a second rung.
CLDData SampleProgram() {
  // Row 3 stays empty on purpose for the lookups: RowHasElements(3) has to be false between two
  // used rows.
  CLDData data;
  PutLD(data, CLDElement::ELEM_BLOCK_COMMENT, 0, 0, wxString::FromUTF8("Pumpe 1 – Anlauf"), CLDData::nMaxCol + 1);
  PutNamed(data, CLDElement::ELEM_NO_CONTACT, 1, 0, "X0", "LD");
  PutLD(data, CLDElement::ELEM_VLINE, 1, 1);
  PutNamed(data, CLDElement::ELEM_NO_CONTACT, 2, 0, "X1", "OR");
  // With width 3 the box covers columns 1 to 3. Its down-link at column 1 reaches row 2, where the
  // X1 contact ends and the Y0 coil begins, which closes the parallel branch.
  PutNamed(data, CLDElement::ELEM_BOX, 1, 1, "MOV D0 D1", "", 3)->SetDownLink(true);  // replaces the line
  PutNamed(data, CLDElement::ELEM_COIL, 2, 1, "Y0", "OUT")->SetComment("lamp");
  PutNamed(data, CLDElement::ELEM_RISING_CONTACT, 4, 0, "M8", "LDP");
  PutLD(data, CLDElement::ELEM_HLINE, 4, 1);
  PutNamed(data, CLDElement::ELEM_COIL, 4, 2, "Y1", "OUT");
  // One local gives the failed and empty loads something to clear; they expect the list size to
  // drop to 0.
  data.GetLVTList()->AddElemToEnd(1);
  data.SetAddressWayFlag(1);
  return data;
}

// A file image of the ladder kind with the given content (for damaged files).
class RawLadderFile : public CBaseData {
 public:
  // The content is kept as raw bytes and not checked, so an image can hold what CLDData itself
  // would refuse to build.
  RawLadderFile(uint16_t version, std::vector<uint8_t> content)
      : m_version(version), m_content(std::move(content)) {}

 protected:
  // The kind must equal the one CLDData expects, including the two padding spaces, or an image
  // would be turned away before its content is looked at.
  const char* GetFileKind() const override { return "LD  "; }
  uint16_t GetCurrentVersion() const override { return m_version; }
  // Writes the bytes as they are and reads nothing back; the class serves only to produce images.
  void SerializeContent(CDataArchive& ar, uint16_t) override {
    if (ar.IsStoring()) ar.WriteBytes(m_content.data(), m_content.size());
  }

 private:
  uint16_t m_version;
  std::vector<uint8_t> m_content;
};

// The base class adds the kind and version around the content, so the tests need no knowledge of
// the header's layout.
std::vector<uint8_t> Image(uint16_t version, const std::vector<uint8_t>& content) {
  return RawLadderFile(version, content).SaveToBytes();
}

// One element as the file writes it: kind, row, column, width, flags, name, text, comment.
std::vector<uint8_t> ElementBytes(int32_t kind, int32_t row, int32_t column, uint16_t width, uint8_t flags,
                                  const char* text = "Y0") {
  // Order and integer sizes here are the file format. If the model's element layout changes, this
  // must change with it, or the damage cases would fail for the wrong reason.
  CDataArchive ar;
  ar.WriteInt32(kind);
  ar.WriteInt32(row);
  ar.WriteInt32(column);
  ar.WriteUInt16(width);
  ar.WriteUInt8(flags);
  ar.WriteString("");
  ar.WriteString(text);
  ar.WriteString("");
  return ar.TakeBuffer();
}

// Content: way 0, no locals, the count, then the element bytes.
std::vector<uint8_t> Content(uint32_t count, const std::vector<std::vector<uint8_t>>& elements) {
  // The count is passed apart from the elements so that the two can disagree, as in the case that
  // announces 0xFFFF0 elements and supplies one.
  CDataArchive ar;
  ar.WriteUInt8(0);
  CLVTList().Serialize(ar);
  ar.WriteCount(count);
  for (const auto& e : elements) ar.WriteBytes(e.data(), e.size());
  return ar.TakeBuffer();
}

// Keeps the count right at 1, so a refusal comes from the element's own fields.
std::vector<uint8_t> OneElement(int32_t kind, int32_t row, int32_t column, uint16_t width, uint8_t flags) {
  return Content(1, {ElementBytes(kind, row, column, width, flags)});
}

// Switches the interface to English for one scope. The destructor puts the previous language back
// even when an ASSERT leaves the test early.
class EnglishTexts {
 public:
  EnglishTexts() : m_previous(g_fGetInterfaceLanguage()) { g_fSetInterfaceLanguage(LANGID_ENGLISH_US); }
  ~EnglishTexts() { g_fSetInterfaceLanguage(m_previous); }

 private:
  int m_previous;
};
}  // namespace

// Contacts and coils keep the instruction name apart from the text, so "LD" and "X0" give "LD X0".
// A box holds the whole instruction in its text, and its name is the first word, "MOV". Lines and
// block comments give empty strings.
TEST(LadderElements, TextsAndWholeInstructionFollowTheKind) {
  CLDData data = SampleProgram();
  struct Case {
    int row, column;
    const char* whole;
    const char* name;
  };
  const Case cases[] = {
      {1, 0, "LD X0", "LD"},  {2, 0, "OR X1", "OR"},       {1, 1, "MOV D0 D1", "MOV"},
      {2, 1, "OUT Y0", "OUT"}, {4, 0, "LDP M8", "LDP"},    {4, 1, "", ""},
      {0, 0, "", ""},
  };
  for (const Case& c : cases) {
    const SmartPtr<CLDElement> e = data.GetElemByCoor(c.row, c.column);
    ASSERT_TRUE(e) << c.row << "," << c.column;
    EXPECT_EQ(e->GetWholeInstruction(), c.whole);
    EXPECT_EQ(e->GetInstructionName(), c.name);
  }
  const std::vector<wxString> operands = data.GetElemByCoor(1, 1)->GetOperands();
  ASSERT_EQ(operands.size(), 2u);
  EXPECT_EQ(operands[1], "D1");
  EXPECT_FALSE(CLDData::CreateCorrespondElem(CLDElement::ELEM_NONE));
  // No element exists for kind 14, so the factory returns null; the damaged-file cases use the
  // same number as their unknown kind.
  EXPECT_FALSE(CLDData::CreateCorrespondElem(14));
}

// The record's vectors run in parallel, one entry per operand. With symbols switched on, a
// non-empty symbol replaces its operand: K100 has none and stays, D10 is shown as Speed.
TEST(LadderElements, CheckRecordSetsTextWidthAndWatchedAddresses) {
  tagLDCheckRecord record;
  record.strName = "MOV";
  record.nKind = CLDElement::ELEM_BOX;
  record.operands = {"K100", "D10"};
  record.symbols = {"", "Speed"};
  record.operandKinds = {1, 0};  // a constant, then an element
  record.dataTypes = {4, 4};
  SmartPtr<CLDElement> box = CLDData::CreateCorrespondElem(CLDElement::ELEM_BOX);
  box->SetCheckResult(record, true);
  EXPECT_EQ(box->GetText(), "MOV K100 Speed");
  EXPECT_EQ(box->GetWidth(), 3);
  // Only the operand of kind 0 is watched, so the constant K100 is left out. The entry holds the
  // real address D10, not the symbol on display.
  ASSERT_EQ(box->GetAddrList().size(), 1u);
  EXPECT_EQ(box->GetAddrList()[0].strAddress, "D10");
  EXPECT_EQ(box->GetAddrList()[0].nDataType, 4);
  EXPECT_EQ(box->GetInsByCheckRet(record, false), "MOV K100 D10");

  // Symbols, operand kinds and data types stay empty here, so SetCheckResult has to cope with
  // vectors shorter than the operand list.
  tagLDCheckRecord contact;
  contact.strName = "ANI";
  contact.nKind = CLDElement::ELEM_NC_CONTACT;
  contact.operands = {"X7"};
  SmartPtr<CLDElement> nc = CLDData::CreateCorrespondElem(CLDElement::ELEM_NC_CONTACT);
  nc->SetCheckResult(contact, false);
  EXPECT_EQ(nc->GetText(), "X7");
  EXPECT_EQ(nc->GetWholeInstruction(), "ANI X7");
  EXPECT_EQ(nc->GetWidth(), 1);
}

// Lookups differ in what they count as a hit. GetElemByCoor wants the cell an element starts in,
// so (1,2) gives null although the box lies over it; GetCoveringElem finds the box at column 3 and
// nothing at column 4, the first cell past it.
TEST(LadderElements, ElementMapLookupsFindCoveringAndNeighbourElements) {
  CLDData data = SampleProgram();
  EXPECT_EQ(data.GetElemByCoor(1, 1)->GetType(), CLDElement::ELEM_BOX);  // the box replaced the line
  EXPECT_FALSE(data.GetElemByCoor(1, 2));
  EXPECT_EQ(data.FindRowLeftElem(1, 3)->GetCol(), 1);
  EXPECT_EQ(data.GetCoveringElem(1, 3)->GetCol(), 1);
  EXPECT_FALSE(data.GetCoveringElem(1, 4));
  EXPECT_EQ(data.GetDownElem(1, 0)->GetText(), "X1");
  EXPECT_EQ(data.GetUpElem(2, 0)->GetText(), "X0");
  EXPECT_TRUE(data.RowHasElements(4));
  EXPECT_FALSE(data.RowHasElements(3));
  EXPECT_EQ(data.GetMaxElemRow(), 4);
  EXPECT_FALSE(data.GetElemByCoor(1, CLDData::nMaxCol + 1));

  // Elements outside the grid are refused.
  SmartPtr<CLDElement> wide = CLDData::CreateCorrespondElem(CLDElement::ELEM_BOX);
  // Starting at nMaxCol - 1 with width 3, the box would end at nMaxCol + 1, one column past the
  // grid.
  wide->SetCoor(5, CLDData::nMaxCol - 1);
  wide->SetWidth(3);
  EXPECT_FALSE(data.AddElem(wide));

  // Re-keying follows a moved element; a key that is not its cell, or a taken one, is refused.
  SmartPtr<CLDElement> coil = data.GetElemByCoor(4, 2);
  // The coil still says row 4, so key (5,2) does not match its cell. The element has to be moved
  // first and re-keyed second; until then the map still files it under the old key.
  EXPECT_FALSE(data.ChangeElemPlace(CLDElement::MakeKey(4, 2), CLDElement::MakeKey(5, 2)));
  coil->MoveDown(1);
  EXPECT_TRUE(data.ChangeElemPlace(CLDElement::MakeKey(4, 2), CLDElement::MakeKey(5, 2)));
  EXPECT_EQ(data.GetElemByCoor(5, 2), coil);
  EXPECT_FALSE(data.GetElemByCoor(4, 2));
  // Nothing is left under the old key (4,2) after the successful move, so a second move from there
  // fails too.
  EXPECT_FALSE(data.ChangeElemPlace(CLDElement::MakeKey(4, 2), CLDElement::MakeKey(5, 3)));
  SmartPtr<CLDElement> line = data.GetElemByCoor(4, 1);
  line->MoveUp(3);  // onto the X0 contact's row and column 1, held by the box
  EXPECT_FALSE(data.ChangeElemPlace(CLDElement::MakeKey(4, 1), CLDElement::MakeKey(1, 1)));
}

// The last row runs ten rows past the lowest element: 45 gives 55. Row 5 needs no more than the
// minimum, a later 40 would give 50 and does not shrink the 55, and kMaxRow caps the sum. The
// result is true when the last row grew.
TEST(LadderElements, CursorRowsGrowWithTheLowestElementAndNeverShrinkBelowTheMinimum) {
  CLDData data;
  EXPECT_EQ(data.GetLastRow(), CLDData::kMinLastRow);
  EXPECT_FALSE(data.IncreaseMaxElemRow(5));
  EXPECT_TRUE(data.IncreaseMaxElemRow(45));
  EXPECT_EQ(data.GetLastRow(), 55);
  EXPECT_FALSE(data.IncreaseMaxElemRow(40));
  EXPECT_TRUE(data.IncreaseMaxElemRow(CLDData::kMaxRow));
  EXPECT_EQ(data.GetLastRow(), CLDData::kMaxRow);
}

// Width is 11 characters: 11 * 7 = 77. Height is text, graph and blank plus one pixel: 14 + 14 +
// 14 + 1 = 43. Symbols double the text part, 28 + 14 + 14 + 1 = 57, and extra lines add one
// character height apiece, 3 * 16 + 1 + 2 * 16 = 81.
TEST(LadderGrid, MetricsArePureFunctionsOfTheCharacterCell) {
  struct Case {
    int cw, ch;
    bool symbols;
    int lines;
    tagLDGridMetrics expected;
  };
  const Case cases[] = {
      {7, 14, false, 0, {77, 43, 14, 14, 14}},
      {7, 14, true, 0, {77, 57, 28, 14, 14}},
      {8, 16, false, 2, {88, 81, 16, 16, 16}},
  };
  for (const Case& c : cases) {
    const tagLDGridMetrics m = g_fComputeLDGridMetrics(c.cw, c.ch, c.symbols, c.lines);
    EXPECT_EQ(m.nWidth, c.expected.nWidth);
    EXPECT_EQ(m.nHeight, c.expected.nHeight);
    EXPECT_EQ(m.nText, c.expected.nText);
    EXPECT_EQ(m.nGraph, c.expected.nGraph);
    EXPECT_EQ(m.nBlank, c.expected.nBlank);
  }
  // Storing writes the sizes into static members of CLDElement, so they outlast this test. Metrics
  // computed from a character width of 0 are refused.
  EXPECT_TRUE(g_fStoreLDGridMetrics(g_fComputeLDGridMetrics(7, 14, false, 0)));
  EXPECT_EQ(CLDElement::m_nGridWidth, 77);
  EXPECT_EQ(CLDElement::m_nGridHeight, 43);
  EXPECT_FALSE(g_fStoreLDGridMetrics(g_fComputeLDGridMetrics(0, 14, false, 0)));
}

TEST(LadderGrid, LeftMarginNeverGoesBelowTwentyAndReportsOnlyRealChanges) {
  // The margin is static and may hold a value from another test; starting at 0 makes the first
  // call a real change.
  CLDElement::m_nLeftMargin = 0;
  EXPECT_TRUE(CLDElement::SetLeftMargin(5));
  EXPECT_EQ(CLDElement::m_nLeftMargin, 20);
  // The comparison is made after raising 5 to 20, so asking for 5 or 20 again reports no change.
  EXPECT_FALSE(CLDElement::SetLeftMargin(5));
  EXPECT_FALSE(CLDElement::SetLeftMargin(20));
  EXPECT_TRUE(CLDElement::SetLeftMargin(64));
  EXPECT_EQ(CLDElement::m_nLeftMargin, 64);
}

TEST(LadderFile, SaveAndReloadGiveAnEqualProgramAndTheSameBytes) {
  TempFolder folder;
  const auto path = folder / "Main.LD";
  CLDData data = SampleProgram();
  ASSERT_TRUE(data.SaveFile(ToWxPath(path))) << data.GetErrorText();
  CLDData back;
  ASSERT_TRUE(back.OpenFile(ToWxPath(path))) << back.GetErrorText();
  EXPECT_TRUE(back.SameProgram(data));
  EXPECT_EQ(back.GetElemByCoor(0, 0)->GetText(), wxString::FromUTF8("Pumpe 1 – Anlauf"));
  EXPECT_EQ(back.GetElemByCoor(2, 1)->GetComment(), "lamp");
  EXPECT_TRUE(back.GetElemByCoor(1, 1)->HasDownLink());
  // Loaded elements must point to the model that now holds them, as must the elements of a copy.
  EXPECT_EQ(back.GetElemByCoor(1, 1)->GetModel(), &back);
  EXPECT_EQ(back.GetFileVersion(), 0x0101);
  const auto copy = folder / "Copy.LD";
  ASSERT_TRUE(back.SaveFile(ToWxPath(copy)));
  // Saving what was loaded must give identical bytes, which also catches a field that SameProgram
  // might not compare.
  EXPECT_EQ(ReadFileText(path), ReadFileText(copy));

  // A copy owns its elements.
  CLDData copied = back;
  copied.GetElemByCoor(1, 0)->SetText("X9");
  EXPECT_EQ(back.GetElemByCoor(1, 0)->GetText(), "X0");
  EXPECT_EQ(copied.GetElemByCoor(1, 0)->GetModel(), &copied);
}

TEST(LadderFile, TheEmptyVersionOneFileOfANewUnitOpensAsAnEmptyProgram) {
  // Loading into a filled model shows that the old elements and locals are replaced, not added to.
  CLDData data = SampleProgram();
  ASSERT_TRUE(data.LoadFromBytes(Image(0x0100, {}))) << data.GetErrorText();
  EXPECT_TRUE(data.IsEmpty());
  EXPECT_TRUE(data.IsVersion1Dot0());
  EXPECT_EQ(data.GetLVTList()->GetSize(), 0);
  // Content in a 1.0 file is damage.
  EXPECT_FALSE(data.LoadFromBytes(Image(0x0100, {0x00})));
}

TEST(LadderFile, AProtectedProgramStaysProtectedWhenSavedAgain) {
  ScopedSettingsFolder settings;
  CResourceCenter::LoadFromReg();
  TempFolder folder;
  const auto path = folder / "Sub.LD";
  CLDData data = SampleProgram();
  ASSERT_TRUE(data.SaveFile(ToWxPath(path)));
  ASSERT_EQ(CCrypter::EncryptFile(ToWxPath(path), "valve-7", PROGRAM_CIPHER_PARAM, 0), 1);
  CLDData opened;
  ASSERT_TRUE(opened.OpenFile(ToWxPath(path))) << opened.GetErrorText();
  // The model remembers that its file was encrypted, and SaveFile uses this to encrypt the copy
  // without being asked.
  EXPECT_EQ(opened.GetEncryptFlag(), 1);
  EXPECT_TRUE(opened.SameProgram(data));
  const auto copy = folder / "Copy.LD";
  ASSERT_TRUE(opened.SaveFile(ToWxPath(copy)));
  EXPECT_EQ(CCrypter::IsCrypted(ToWxPath(copy)), 1);
  // The box text must not appear in the saved bytes; the flag alone would not prove that the
  // content was encrypted.
  EXPECT_EQ(ReadFileText(copy).find("MOV D0 D1"), std::string::npos);
  CResourceCenter::LoadFromReg();
}

TEST(LadderFile, DamagedFilesAreRefusedWithAMessageAndLeaveNothingLoaded) {
  // Flag bit for a down-link. A vertical line already connects downwards, so the loader refuses
  // the bit there.
  const uint8_t kDown = 0x01;
  struct Case {
    const char* what;
    std::vector<uint8_t> image;
  };
  EnglishTexts english;
  std::vector<uint8_t> truncated = OneElement(CLDElement::ELEM_COIL, 0, 0, 1, 0);
  // Cutting three bytes from the end leaves the last element incomplete while the count still
  // promises it.
  truncated.resize(truncated.size() - 3);
  const std::vector<uint8_t> box = ElementBytes(CLDElement::ELEM_BOX, 3, 0, 3, 0, "MOV D0 D1");
  // The first box covers columns 0 to 2 and this one 2 to 4, so they overlap in column 2 although
  // their start cells differ.
  const std::vector<uint8_t> boxInside = ElementBytes(CLDElement::ELEM_BOX, 3, 2, 3, 0, "MOV D0 D1");
  const std::vector<uint8_t> coil = ElementBytes(CLDElement::ELEM_COIL, 1, 0, 1, 0);
  // The last element cases break rules between elements: the file must list them in reading order,
  // so the box in row 3 may not come before the coil in row 1. The newer version carries a sound
  // element, leaving the version as the only cause.
  const Case cases[] = {
      {"unknown kind", Image(0x0101, OneElement(14, 0, 0, 1, 0))},
      {"kind without element", Image(0x0101, OneElement(9999, 0, 0, 1, 0))},
      {"negative row", Image(0x0101, OneElement(CLDElement::ELEM_COIL, -1, 0, 1, 0))},
      {"row past the last", Image(0x0101, OneElement(CLDElement::ELEM_COIL, CLDData::kMaxRow + 1, 0, 1, 0))},
      {"column past the grid", Image(0x0101, OneElement(CLDElement::ELEM_COIL, 0, CLDData::nMaxCol + 1, 1, 0))},
      {"box past the grid", Image(0x0101, OneElement(CLDElement::ELEM_BOX, 0, CLDData::nMaxCol - 1, 3, 0))},
      {"zero width", Image(0x0101, OneElement(CLDElement::ELEM_BOX, 0, 0, 0, 0))},
      {"wide coil", Image(0x0101, OneElement(CLDElement::ELEM_COIL, 0, 0, 2, 0))},
      {"short block comment", Image(0x0101, OneElement(CLDElement::ELEM_BLOCK_COMMENT, 0, 0, 5, 0))},
      {"unknown flags", Image(0x0101, OneElement(CLDElement::ELEM_COIL, 0, 0, 1, 0x80))},
      {"down-link on a line", Image(0x0101, OneElement(CLDElement::ELEM_VLINE, 0, 1, 1, kDown))},
      {"truncated element", Image(0x0101, truncated)},
      {"count past the end", Image(0x0101, Content(0xFFFF0, {coil}))},
      {"overlapping boxes", Image(0x0101, Content(2, {box, boxInside}))},
      {"one cell twice", Image(0x0101, Content(2, {coil, coil}))},
      {"out of order", Image(0x0101, Content(2, {box, coil}))},
      {"newer version", Image(0x0102, OneElement(CLDElement::ELEM_COIL, 0, 0, 1, 0))},
  };
  for (const Case& c : cases) {
    // A filled model for each case shows that a failed load also clears what was there before.
    CLDData data = SampleProgram();
    EXPECT_FALSE(data.LoadFromBytes(c.image)) << c.what;
    EXPECT_FALSE(data.GetErrorText().empty()) << c.what;
    EXPECT_TRUE(data.IsEmpty()) << c.what;
    EXPECT_EQ(data.GetLVTList()->GetSize(), 0) << c.what;
  }
  CLDData data;
  ASSERT_FALSE(data.LoadFromBytes(Image(0x0101, OneElement(CLDElement::ELEM_COIL, 0, 40, 1, 0))));
  // The exact wording depends on the interface language, which the guard at the top of the test
  // holds at English.
  EXPECT_EQ(data.GetErrorText(), "the file is damaged (ladder column out of range)");
  // The same content with a sound cell loads.
  ASSERT_TRUE(data.LoadFromBytes(Image(0x0101, OneElement(CLDElement::ELEM_COIL, 7, 4, 1, 0))));
  // ElementBytes wrote an empty name, so "OUT" comes from the coil's kind.
  EXPECT_EQ(data.GetElemByCoor(7, 4)->GetWholeInstruction(), "OUT Y0");
}
