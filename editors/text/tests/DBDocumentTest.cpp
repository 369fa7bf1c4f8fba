/*
 * Tests how a data block document saves, opens and locks, together with its editor control and
 * view. The file at the fixture's path links the steps: one side writes it through the document or
 * a bare CDBData, the other reads it back. The locking test changes the host's flags first and
 * then tells the document, since the editor's state is checked after that call.
 */
#include <gtest/gtest.h>

#include "editors/text/tests/DBEditorFixture.h"

namespace {

using DBDocument = DBEditorFixture;

TEST_F(DBDocument, SaveAndReopenKeepBookmarksAndErrorMarks) {
  Load("D0      1\nD1 x\nD2      3\n");
  editor->AddLineMarker(2, kBookmarkMarker);
  MoveTo(1);
  MoveTo(3);
  ASSERT_TRUE(Marked(1));
  ASSERT_TRUE(doc->OnSaveDocument(path));
  // Stored with the block's own marker types.
  CDBData stored;
  // Reads the file without an editor, which shows the rows and marker types as they were stored.
  ASSERT_TRUE(stored.OpenFile(path));
  EXPECT_EQ(stored.GetText(), "D0      1\nD1 x\nD2      3\n");
  std::vector<std::pair<int, int>> markers;
  for (int i = 0; i < stored.MarkerCount(); ++i) {
    int row = 0, type = 0;
    stored.GetMarker(i, &row, &type);
    markers.emplace_back(row, type);
  }
  EXPECT_EQ(markers, (std::vector<std::pair<int, int>>{{1, MARKER_ERROR}, {2, MARKER_BOOKMARK}}));

  // A new document and control, so the marks checked below can come only from the file.
  MakeDocument();
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_EQ(editor->GetText(), "D0      1\nD1 x\nD2      3\n");
  EXPECT_TRUE(Marked(1));
  EXPECT_TRUE(editor->MarkerGet(2) & kBookmarkMask);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(DBDocument, OnlyTheStoredMarkerTypesOnExistingRowsAreRestored) {
  CDBData data;
  data.SetText("D0      1\nD1      2");
  data.AddMarker(0, MARKER_BOOKMARK);
  data.AddMarker(1, 0x20004);  // the line colour is never stored; not a marker to take
  data.AddMarker(1, 2);
  // The text has rows 0 and 1, so row 7 does not exist and its marker must be dropped.
  data.AddMarker(7, MARKER_ERROR);
  ASSERT_TRUE(data.SaveFile(path)) << data.GetErrorText();
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_EQ(editor->MarkerGet(0), kBookmarkMask);
  EXPECT_EQ(editor->MarkerGet(1), 0);
  // -1 means that no line from 2 on carries a marker of the mask.
  EXPECT_EQ(editor->MarkerNext(2, 0xFF), -1);
}

TEST_F(DBDocument, LockedWhileMonitoringAndWhileEditingOnline) {
  CDBData data;
  data.SetText("D0      1");
  ASSERT_TRUE(data.SaveFile(path));
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_FALSE(editor->GetReadOnly());
  host.monitoring = true;
  doc->SetMonitorMode(1);
  EXPECT_TRUE(editor->GetReadOnly());
  // Online editing is switched on while monitoring still runs, and the block has to stay
  // read-only.
  host.onlineEditing = true;
  doc->SetOnlineEditMode(1);
  EXPECT_TRUE(editor->GetReadOnly());
  EXPECT_EQ(editor->GetCaretWidth(), 0);
  host.onlineEditing = false;
  host.monitoring = false;
  doc->SetMonitorMode(0);
  EXPECT_FALSE(editor->GetReadOnly());
  EXPECT_EQ(editor->GetCaretWidth(), 2);
}

TEST_F(DBDocument, ViewDoesNotOpenWithoutItsSettings) {
  CDBView view;
  // Stands in for settings that cannot be read: OnCreate fails and no editor is made.
  view.readSetting = [](int, wxString&) { return false; };
  EXPECT_FALSE(view.OnCreate(doc.get(), 0));
  EXPECT_EQ(view.CreateEditor(window), nullptr);
  view.readSetting = g_fGetXMLSetting;
  view.SetDocument(doc.get());
  wxWindow* shown = view.CreateEditor(window);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(doc->GetEditWnd(), shown);
  // The view is a local and is destroyed before the fixture's document. The document gets the
  // fixture's editor back and the view drops the document, so neither keeps a pointer to the
  // other.
  doc->AttachEditor(editor, nullptr);
  view.SetDocument(nullptr);
}

}  // namespace
