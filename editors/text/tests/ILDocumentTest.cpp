/*
 * Checks how an IL document opens, saves and switches between addresses and symbol names, which
 * are ways 0 and 1. WriteUnit puts a unit on disk through CILData, the document opens it, and
 * ReadUnit reads the saved file back without the document. Global names must be in the table
 * before the document opens, as opening may already rewrite the text. The bShowSymbol setting sits
 * in a static store, so the tests that turn it on set it back to 0.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editors/text/tests/ILEditorFixture.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {

// Type 0 comes back in the editor as a bookmark and type 1 as an error mark. The defaulted
// comparison lets EXPECT_EQ compare whole vectors, so order counts too.
struct tagStoredMarker {
  int line;
  int type;
  bool operator==(const tagStoredMarker&) const = default;
};

class ILDocument : public ILEditorFixture {
 protected:
  // Writes an IL file: text, way, markers, and a protection verifier.
  wxString WriteUnit(const wxString& text, int way, std::vector<tagStoredMarker> markers = {},
                     const wxString& verifier = wxString()) {
    CILData data;
    data.SetText(text);
    data.SetAddressWay(way, nullptr, false);
    for (const tagStoredMarker& m : markers) data.AddMarker(m.line, m.type);
    if (!verifier.empty()) {
      EXPECT_TRUE(data.SetPassword(verifier));
    }
    const wxString path = Wx(work.path() / "unit.IL");
    EXPECT_TRUE(data.SaveFile(path)) << data.GetErrorText();
    return path;
  }
  static CILData ReadUnit(const wxString& path) {
    CILData data;
    EXPECT_TRUE(data.OpenFile(path)) << data.GetErrorText();
    return data;
  }
  static std::vector<tagStoredMarker> Markers(const CILData& data) {
    std::vector<tagStoredMarker> markers;
    for (int i = 0; i < data.MarkerCount(); ++i) {
      tagStoredMarker m{};
      data.GetMarker(i, &m.line, &m.type);
      markers.push_back(m);
    }
    return markers;
  }
  void AddGlobal(const wxString& name, const wxString& address) {
    app.GetDataManageCenter()->GetGVTList()->InsertAt(0, std::make_unique<CGVTItem>(name, address),
                                                      true);
  }
};

// The file is in way 0 but the setting asks for 1, so opening turns D0 into Speed; D1 has no name
// in the table and stays. The text then differs from the file, hence the modified state without an
// undo step.
TEST_F(ILDocument, OpensInTheAddressingWayLastChosenAndCountsAsChanged) {
  AddGlobal("Speed", "D0");
  SetSetting("bShowSymbol", 1);
  const wxString path = WriteUnit("MOV\t\t D0 D1", 0);
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_EQ(editor->GetText(), "MOV\t\t Speed D1");
  EXPECT_EQ(editor->GetAddressingWay(), 1);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_FALSE(editor->CanUndo());
  // Saved, the file records the way its text is written in.
  ASSERT_TRUE(doc->OnSaveDocument(path));
  CILData saved = ReadUnit(path);
  EXPECT_EQ(saved.GetAddressWay(), 1);
  EXPECT_EQ(saved.GetText(), "MOV\t\t Speed D1");
  SetSetting("bShowSymbol", 0);
}

TEST_F(ILDocument, SwitchingTheWayBackAndForthMarksChangesAndClearsUndo) {
  AddGlobal("Speed", "D0");
  ASSERT_TRUE(doc->OnOpenDocument(WriteUnit("MOV\t\t D0 D1\nLD\t\t X0", 0)));
  // Typing a space and undoing it leaves a redo step with the document back at its save point.
  // Without it the CanRedo check below would pass even if a switch cleared nothing.
  editor->SetEmptySelection(editor->GetLineEndPosition(1));
  Type(" ");
  editor->UndoChecked();
  ASSERT_FALSE(doc->IsModified());
  struct Step {
    int way;
    const char* text;
  };
  for (const Step& step : {Step{1, "MOV\t\t Speed D1\nLD\t\t X0"}, Step{0, "MOV\t\t D0 D1\nLD\t\t X0"}}) {
    doc->SetAddressingWay(step.way);
    EXPECT_EQ(editor->GetText(), step.text);
    EXPECT_EQ(editor->GetAddressingWay(), step.way);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_FALSE(editor->CanRedo());
    // The caret stays where it was.
    EXPECT_EQ(editor->GetCurrentPos(), editor->GetLineEndPosition(1));
  }
}

TEST_F(ILDocument, SwitchingTheWayKeepsBookmarksAndErrorMarksOnTheirLines) {
  AddGlobal("Speed", "D0");
  const wxString path =
      WriteUnit("MOV\t\t D0 D1\nMOV D0 Q1\nLD\t\t X0", 0, {{0, 0}, {1, 1}, {2, 0}});
  // Opening in the other way switches at once; switching back must keep them too.
  SetSetting("bShowSymbol", 1);
  ASSERT_TRUE(doc->OnOpenDocument(path));
  SetSetting("bShowSymbol", 0);
  ASSERT_EQ(editor->GetText(), "MOV\t\t Speed D1\nMOV Speed Q1\nLD\t\t X0");
  // Opening has already switched to way 1, so the first round checks that result without a switch;
  // the next two go to 0 and back to 1.
  for (int way : {1, 0, 1}) {
    if (way != editor->GetAddressingWay()) doc->SetAddressingWay(way);
    EXPECT_EQ(editor->MarkerGet(0), kBookmarkMask);
    EXPECT_EQ(editor->MarkerGet(1), kErrorMask);
    EXPECT_EQ(editor->MarkerGet(2), kBookmarkMask);
  }
  editor->SetEmptySelection(0);
  ASSERT_TRUE(doc->OnSaveDocument(path));
  const std::vector<tagStoredMarker> expected = {{0, 0}, {1, 1}, {2, 0}};
  EXPECT_EQ(Markers(ReadUnit(path)), expected);
}

// Without services the document cannot reach the global table to look up names. Text and way must
// then stay at 0 together, or the file would record a way its text is not written in.
TEST_F(ILDocument, WithoutAGlobalTableTheTextAndItsWayStay) {
  host.services = nullptr;
  SetSetting("bShowSymbol", 1);
  const wxString path = WriteUnit("MOV\t\t D0 D1", 0);
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_EQ(editor->GetText(), "MOV\t\t D0 D1");
  EXPECT_EQ(editor->GetAddressingWay(), 0);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(editor->SetAddressingWay(1));
  EXPECT_EQ(editor->GetAddressingWay(), 0);
  ASSERT_TRUE(doc->OnSaveDocument(path));
  EXPECT_EQ(ReadUnit(path).GetAddressWay(), 0);
  SetSetting("bShowSymbol", 0);
}

TEST_F(ILDocument, RestoresOnlyItsOwnMarkersOnLinesThatExist) {
  const wxString path =
      WriteUnit("LD\t\t X0\nMOV D0 Q1\nOUT\t\t Y0", 0, {{0, 0}, {1, 1}, {2, 5}, {40, 0}});
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_EQ(editor->MarkerGet(0), kBookmarkMask);
  EXPECT_EQ(editor->MarkerGet(1), kErrorMask);
  EXPECT_EQ(editor->MarkerGet(2), 0);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(ILDocument, SavingStoresEachMarkOnceWithTheCaretLinesMark) {
  const wxString path = WriteUnit("LD\t\t X0\nOUT\t\t Y0\nMOV D0 Q1", 0, {{0, 0}});
  ASSERT_TRUE(doc->OnOpenDocument(path));
  editor->SetEmptySelection(editor->PositionFromLine(2));  // the caret on the bad line
  ASSERT_TRUE(doc->OnSaveDocument(path));
  ASSERT_TRUE(doc->OnSaveDocument(path));
  const std::vector<tagStoredMarker> expected = {{0, 0}, {2, 1}};
  EXPECT_EQ(Markers(ReadUnit(path)), expected);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(ILDocument, ProtectedUnitShowsANoticeAndKeepsItsSealedText) {
  wxString verifier, error;
  ASSERT_TRUE(CCrypter::MakeVerifier("secret1", &verifier, &error)) << error;
  const wxString path = WriteUnit("LD\t\t X0\nOUT\t\t Y0", 0, {}, verifier);
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_EQ(editor->GetText(),
            "[This program has been encrypted. To view and edit this program, please decrypt the "
            "program first.]");
  EXPECT_TRUE(editor->GetReadOnly());
  EXPECT_FALSE(doc->IsModified());
  // Monitoring ending does not make it editable.
  doc->SetMonitorMode(0);
  EXPECT_TRUE(editor->GetReadOnly());
  ASSERT_TRUE(doc->OnSaveDocument(path));
  EXPECT_EQ(CCrypter::IsCrypted(path), 1);
  std::vector<uint8_t> plain;
  wxString storedVerifier;
  // The decrypted bytes must hold the unit's own two lines; saving the editor's text would have
  // replaced them with the notice.
  ASSERT_NE(CCrypter::DecryptProg(path, plain, PROGRAM_CIPHER_PARAM, 0, storedVerifier), 0);
  CILData data;
  ASSERT_TRUE(data.LoadFromBytes(plain));
  EXPECT_EQ(data.GetText(), "LD\t\t X0\nOUT\t\t Y0");
}

// Monitoring alone locks the editor and online editing lifts the lock; ending it while monitoring
// still runs must lock again.
TEST_F(ILDocument, MonitoringLocksTheEditorUnlessEditingOnline) {
  ASSERT_TRUE(doc->OnOpenDocument(WriteUnit("LD\t\t X0", 0)));
  host.monitoring = true;
  doc->SetMonitorMode(1);
  EXPECT_TRUE(editor->GetReadOnly());
  host.onlineEditing = true;
  doc->SetOnlineEditMode(1);
  EXPECT_FALSE(editor->GetReadOnly());
  host.onlineEditing = false;
  doc->SetOnlineEditMode(0);
  EXPECT_TRUE(editor->GetReadOnly());
  host.monitoring = false;
  doc->SetMonitorMode(0);
  EXPECT_FALSE(editor->GetReadOnly());
}

TEST_F(ILDocument, SavingRenewsTheUnitsCrossReference) {
  const wxString path = WriteUnit("LD\t\t X0\nMOV D0 D0", 0);
  ASSERT_TRUE(doc->OnOpenDocument(path));
  ASSERT_TRUE(doc->OnSaveDocument(path));
  const CCrossRefData* crossRef = app.GetDataManageCenter()->GetCrossRefData();
  std::vector<std::tuple<wxString, int, int>> entries;
  for (int i = 0; i < crossRef->GetSize(); ++i)
    if (crossRef->GetAt(i)->GetFileName() == "unit.IL")
      entries.emplace_back(crossRef->GetAt(i)->GetElemName(), crossRef->GetAt(i)->m_nRow,
                           crossRef->GetAt(i)->m_nCol);
  // Rows and columns count from 0 and a tab is one column: X0 follows two letters, two tabs and a
  // space, so it is at 5. D0 gets an entry for each use, at 4 and 7.
  const std::vector<std::tuple<wxString, int, int>> expected = {
      {"X0", 0, 5}, {"D0", 1, 4}, {"D0", 1, 7}};
  EXPECT_EQ(entries, expected);
  EXPECT_TRUE(std::filesystem::exists(
      std::filesystem::path(app.GetFilePathOfType(FILE_TYPE_CROSSREF).utf8_string())));
}

// File and setting are both in way 1, so opening switches nothing. Speed is listed as D0, but that
// translation must reach neither the editor's text nor the saved file.
TEST_F(ILDocument, CrossReferenceOfASymbolProgramListsAddresses) {
  AddGlobal("Speed", "D0");
  SetSetting("bShowSymbol", 1);
  const wxString path = WriteUnit("MOV\t\t Speed D1", 1);
  ASSERT_TRUE(doc->OnOpenDocument(path));
  ASSERT_TRUE(doc->OnSaveDocument(path));
  const CCrossRefData* crossRef = app.GetDataManageCenter()->GetCrossRefData();
  std::vector<wxString> names;
  for (int i = 0; i < crossRef->GetSize(); ++i)
    if (crossRef->GetAt(i)->GetFileName() == "unit.IL") names.push_back(crossRef->GetAt(i)->GetElemName());
  EXPECT_EQ(names, (std::vector<wxString>{"D0", "D1"}));
  EXPECT_EQ(ReadUnit(path).GetText(), "MOV\t\t Speed D1");
  EXPECT_EQ(editor->GetText(), "MOV\t\t Speed D1");
  SetSetting("bShowSymbol", 0);
}

}  // namespace
