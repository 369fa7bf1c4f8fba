/*
 * Drives the frame, an open project and the workspace tree together, and checks that tree nodes,
 * file records, files on disk, documents and windows stay in step. Most tests create a project,
 * select a node and run a tree command, a rename or a menu event. Dialog callbacks and box answers
 * are queued in ui_ beforehand, because they are used up while the command runs. Results are then
 * looked up again by name or id, since record copies and tree items taken earlier may be out of
 * date.
 */
#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include <filesystem>

#include "app/childframe/ChildFrame.h"
#include "app/childframe/PlaceholderUnits.h"
#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/encrypt/CryptCheck.h"
#include "app/encrypt/CryptDlg.h"
#include "app/project/ProjCenter.h"
#include "app/startup/DocTemplates.h"
#include "app/testing/ScopedEnglish.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "app/tree/WorkSpaceTreeCtrl.h"
#include "app/tree/WorkspaceBar.h"
#include "app/unitprops/FilePropDlg.h"
#include "mainframe/MainFrame.h"
#include "ProjectWorkspaceFixture.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/tables/LVTList.h"


TEST_F(ProjectWorkspace, ANewProjectShowsItsUnitsTablesTitleAndMainProgram) {
  NewProject("Mixer");
  EXPECT_EQ(Tree()->GetItemText(Tree()->GetFixedNode(NODE_ROOT)), "Mixer.sfr");
  EXPECT_EQ(Children(NODE_PROGRAM_BLOCK), (std::vector<wxString>{"MAIN", "SBR_1", "INT_1"}));
  // Each of these nodes stands for a file of its own, so it must carry a real file id rather than
  // -1.
  for (EnumTreeNode table : {NODE_GVT, NODE_DATABLOCK, NODE_SYSBLOCK, NODE_CROSSREF})
    EXPECT_NE(Tree()->GetItemFileId(Tree()->GetFixedNode(table)), -1) << table;
  EXPECT_EQ(Children(NODE_SYSBLOCK).size(), 10u);
  EXPECT_FALSE(Tree()->GetFixedNode(NODE_SOCKET).IsOk());  // HX5 has no network link
  EXPECT_EQ(frame_->GetTitle(), "Varnix Vuvovovir - [" + app_.GetProjectFilePath() + "]");
  EXPECT_EQ(frame_->GetStatusPaneText(145), "HX5");
  // The main program opened; opening it again activates the same window.
  ASSERT_NE(frame_->FindChildByFileId(1), nullptr);
  // Of the three calls that follow only the first opens a new window. The other two activate
  // windows that exist already, so the count grows by one and SBR_1 ends up active.
  const size_t pages = frame_->GetChildNotebook()->GetPageCount();
  app_.OpenProjectFile(Record("SBR_1").nId);
  CChildFrame* sbr = frame_->GetActiveChild();
  app_.OpenProjectFile(1);
  app_.OpenProjectFile(Record("SBR_1").nId);
  EXPECT_EQ(frame_->GetChildNotebook()->GetPageCount(), pages + 1);
  EXPECT_EQ(frame_->GetActiveChild(), sbr);
}

// The names are chosen to tell the orders apart: a comparison by character code would put "B"
// before "a". INT_1 stays last because the role counts before the name.
TEST_F(ProjectWorkspace, UnitsSortByRoleThenNameWithoutCase) {
  NewProject("Sorted");
  Tree()->SelectItem(Tree()->GetFixedNode(NODE_PROGRAM_BLOCK));
  Tree()->RunCommand(ID_TREE_ADD_SUBPROGRAM);
  const tagFileProp added = app_.GetFileList()->back();
  tagFileProp renamed = added;
  renamed.strName = "a";
  app_.GetProjCenter()->UpdateFileProp(added.nId, renamed, true);
  tagFileProp sbr = Record("SBR_1");
  sbr.strName = "B";
  app_.GetProjCenter()->UpdateFileProp(sbr.nId, sbr, true);
  // The records were changed directly in the project centre, so the tree is brought up to date
  // explicitly before its order is read.
  frame_->RefreshProjectView();
  EXPECT_EQ(Children(NODE_PROGRAM_BLOCK), (std::vector<wxString>{"MAIN", "a", "B", "INT_1"}));
}

TEST_F(ProjectWorkspace, AddingAndDeletingUnitsChangesDiskProjectAndTree) {
  NewProject("Units");
  // Adding must work with nothing selected in the tree.
  Tree()->UnselectAll();
  Tree()->RunCommand(ID_TREE_ADD_SUBPROGRAM);
  // A new unit is appended, so it is the last record. It is taken as a copy, because the delete
  // below removes the record from the list.
  const tagFileProp added = app_.GetFileList()->back();
  EXPECT_EQ(added.nProgType, 1);
  EXPECT_TRUE(std::filesystem::exists(added.strPath.utf8_string()));
  EXPECT_TRUE(Tree()->FindFileNode(added.nId).IsOk());
  EXPECT_NE(frame_->FindChildByFileId(added.nId), nullptr);  // opened

  Tree()->SelectItem(Tree()->FindFileNode(added.nId));
  // Delete asks each time. Cancel must leave the file alone, and only the OK queued further down
  // removes file, node, window and record.
  ui_.QueueAnswer(IDCANCEL);
  Tree()->RunCommand(ID_TREE_DELETE);
  EXPECT_TRUE(std::filesystem::exists(added.strPath.utf8_string()));
  ui_.QueueAnswer(IDOK);
  Tree()->RunCommand(ID_TREE_DELETE);
  EXPECT_FALSE(std::filesystem::exists(added.strPath.utf8_string()));
  EXPECT_FALSE(Tree()->FindFileNode(added.nId).IsOk());
  EXPECT_EQ(frame_->FindChildByFileId(added.nId), nullptr);
  tagFileProp gone;
  EXPECT_FALSE(app_.GetFileProp(added.nId, gone));

  // The main program is never deleted here, not even by the Delete key.
  Select("MAIN");
  // An unchanged message count shows that the command stops before its question, not that the
  // question was declined.
  const size_t asked = ui_.Messages().size();
  Tree()->RunCommand(ID_TREE_DELETE);
  EXPECT_EQ(ui_.Messages().size(), asked);
  EXPECT_TRUE(Tree()->FindFileNode(1).IsOk());
}

TEST_F(ProjectWorkspace, ADeletedUnitStaysOutOfTheProjectClosedWithoutSaving) {
  // The unit's file is gone at once; a project file that still listed it
  // would reopen on a unit without its file.
  NewProject("Gone");
  // Taken now, because the path is needed again once the project is closed.
  const wxString projectPath = app_.GetProjectFilePath();
  const tagFileProp sbr = Record("SBR_1");
  Select("SBR_1");
  ui_.QueueAnswer(IDOK);
  Tree()->RunCommand(ID_TREE_DELETE);
  ASSERT_FALSE(std::filesystem::exists(sbr.strPath.utf8_string()));

  app_.CloseProject(false, true);  // as after answering No to saving
  ASSERT_TRUE(app_.OpenProjectPath(projectPath));
  std::vector<wxString> names;
  for (const tagFileProp& f : *app_.GetFileList())
    if (f.nProgType == PROG_TYPE_SUB) names.push_back(f.strName);
  // SBR_1 was the only subprogram of the new project, so after reopening no subprogram may be
  // listed.
  EXPECT_TRUE(names.empty());
  EXPECT_FALSE(Tree()->FindFileNode(sbr.nId).IsOk());
}

TEST_F(ProjectWorkspace, AnAddedUnitStaysInTheProjectClosedWithoutSaving) {
  // The unit's file exists at once and may be saved on its own; a project
  // file that did not list it would lose the unit when closed unsaved.
  NewProject("Kept");
  const wxString projectPath = app_.GetProjectFilePath();
  Tree()->UnselectAll();
  Tree()->RunCommand(ID_TREE_ADD_SUBPROGRAM);
  Tree()->RunCommand(ID_TREE_ADD_MONITOR_TABLE);
  const tagFileProp sbr = Record("SBR_2");
  // Record() gives id 0 for a name the project does not know, so these assertions stop the test if
  // adding a unit failed.
  ASSERT_NE(sbr.nId, 0);
  ASSERT_NE(Record("EMT_2").nId, 0);
  CMDIDocBase* doc = frame_->FindDocByFileId(sbr.nId);
  ASSERT_NE(doc, nullptr);
  doc->Modify(true);
  // Saves only the unit's document, not the project. Its bytes are compared after reopening, to
  // show that the unit came back with its contents.
  ASSERT_TRUE(doc->Save());
  const std::string saved = ReadBytes(sbr.strPath.utf8_string());

  app_.CloseProject(false, true);  // as after answering No to saving
  ASSERT_TRUE(app_.OpenProjectPath(projectPath));
  EXPECT_EQ(Record("SBR_2").nId, sbr.nId);
  EXPECT_NE(Record("EMT_2").nId, 0);
  EXPECT_TRUE(Tree()->FindFileNode(sbr.nId).IsOk());
  EXPECT_EQ(ReadBytes(sbr.strPath.utf8_string()), saved);
}

TEST_F(ProjectWorkspace, AUnitWhoseFileCannotBeMadeIsNotAddedAndTheUserIsTold) {
  NewProject("NoFolder");
  const std::filesystem::path pous = work_.path() / "NoFolder" / "POUS";
  // With the POUS folder moved away, the file of the new unit cannot be created.
  std::filesystem::rename(pous, work_.path() / "NoFolder" / "POUS.moved");
  const std::size_t records = app_.GetFileList()->size();
  const std::vector<wxString> units = Children(NODE_PROGRAM_BLOCK);
  const std::size_t messages = ui_.Messages().size();
  Tree()->UnselectAll();
  Tree()->RunCommand(ID_TREE_ADD_SUBPROGRAM);

  EXPECT_EQ(app_.GetFileList()->size(), records);
  EXPECT_EQ(Record("SBR_2").nId, 0);
  EXPECT_EQ(Children(NODE_PROGRAM_BLOCK), units);
  // Records and tree are as before, and exactly one box names the unit that could not be made.
  ASSERT_EQ(ui_.Messages().size(), messages + 1) << "the failure is told, once";
  EXPECT_NE(ui_.Messages().back().text.Find("SBR_2"), wxNOT_FOUND) << ui_.Messages().back().text;
}

TEST_F(ProjectWorkspace, WithAReadOnlyProjectFileNoUnitIsAddedRenamedOrDeleted) {
  // Each of these reaches the disk at once; a project file that cannot
  // record it would reopen on units without their files.
  NewProject("Fixed");
  const std::filesystem::path folder = work_.path() / "Fixed";
  // Replaces all permissions of the project file by read access. The folders stay writable, so it
  // is the project file and not the unit files that stands in the way.
  std::filesystem::permissions(folder / "Fixed.sfr", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read |
                                                         std::filesystem::perms::others_read);
  const std::string before = ReadBytes(folder / "Fixed.sfr");
  const std::size_t records = app_.GetFileList()->size();
  // Builds the expected refusal from the resource text with the project path put in. All four
  // attempts below must end with this same text.
  wxString refusal = CResString(63109);
  refusal.Replace("%s", app_.GetProjectFilePath());

  // A refused accept ends the dialog as Cancel, so the command returns in either case.
  ui_.QueueDialog([](wxDialog& d) {
    auto& dialog = dynamic_cast<CFilePropDlg&>(d);
    dialog.SetUnitName("Pump");
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  Select("SBR_1");
  Tree()->RunCommand(ID_TREE_PROPERTY);
  ASSERT_FALSE(ui_.Messages().empty());
  EXPECT_EQ(ui_.Messages().back().text, refusal);

  Select("SBR_1");
  Tree()->StartRename();
  EXPECT_FALSE(Tree()->FinishRename("Valve"));
  ASSERT_FALSE(ui_.Messages().empty());
  EXPECT_EQ(ui_.Messages().back().text, refusal);
  // The refused rename leaves the label editor open. Passing true discards the edit, so the delete
  // that follows does not run into it.
  Tree()->EndEditLabel(Tree()->GetSelection(), true);

  // The delete is confirmed with OK, so that the read-only project file, and not the answer, is
  // what stops it.
  ui_.QueueAnswer(IDOK);
  Select("SBR_1");
  Tree()->RunCommand(ID_TREE_DELETE);
  ASSERT_FALSE(ui_.Messages().empty());
  EXPECT_EQ(ui_.Messages().back().text, refusal);

  Tree()->UnselectAll();
  Tree()->RunCommand(ID_TREE_ADD_SUBPROGRAM);
  ASSERT_FALSE(ui_.Messages().empty());
  EXPECT_EQ(ui_.Messages().back().text, refusal);

  EXPECT_TRUE(ui_.AllAnswersUsed());
  EXPECT_EQ(app_.GetFileList()->size(), records);
  EXPECT_NE(Record("SBR_1").nId, 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "POUS" / "SBR_1.LD"));
  EXPECT_FALSE(std::filesystem::exists(folder / "POUS" / "Pump.LD"));
  EXPECT_FALSE(std::filesystem::exists(folder / "POUS" / "Valve.LD"));
  EXPECT_FALSE(std::filesystem::exists(folder / "POUS" / "SBR_2.LD"));
  // Nothing was written to the project file, and the checks above show that no unit file was
  // renamed, removed or added.
  EXPECT_EQ(ReadBytes(folder / "Fixed.sfr"), before);
}

TEST_F(ProjectWorkspace, TheNinthMonitoringTableIsRefused) {
  NewProject("Tables");
  while (app_.CountMonitorTables() < 8) Tree()->RunCommand(ID_TREE_ADD_MONITOR_TABLE);
  EXPECT_EQ(Children(NODE_MONITOR_PARENT).size(), 8u);
  // The eight tables from the loop are the limit: this call must leave the count alone and only
  // show the message, with 8 filled in as the number.
  Tree()->RunCommand(ID_TREE_ADD_MONITOR_TABLE);
  EXPECT_EQ(app_.CountMonitorTables(), 8);
  wxString expected = CResString(62833);
  expected.Replace("%d", "8");
  ASSERT_FALSE(ui_.Messages().empty());
  EXPECT_EQ(ui_.Messages().back().text, expected);
}

TEST_F(ProjectWorkspace, RenamingAUnitRenamesItsFileAndRecordAndRefusesBadNames) {
  NewProject("Rename");
  const tagFileProp before = Record("SBR_1");
  Select("SBR_1");
  // One StartRename serves all the attempts below. The refused ones can be followed by another
  // FinishRename, as when the user corrects the name in the same editor.
  Tree()->StartRename();
  EXPECT_TRUE(Tree()->FinishRename("SBR_1"));  // its own name: nothing happens
  EXPECT_EQ(ui_.Messages().size(), 0u);

  // A slash and a leading digit give the same message, while an empty name has a message of its
  // own. The record must not change in either case.
  EXPECT_FALSE(Tree()->FinishRename("bad/name"));
  EXPECT_EQ(ui_.Messages().back().text, CResString(63158));
  EXPECT_FALSE(Tree()->FinishRename("1abc"));
  EXPECT_EQ(ui_.Messages().back().text, CResString(63158));
  EXPECT_EQ(Record("SBR_1").strName, "SBR_1");
  EXPECT_FALSE(Tree()->FinishRename(""));
  EXPECT_EQ(ui_.Messages().back().text, CResString(63159));

  EXPECT_TRUE(Tree()->FinishRename("Pump"));
  const tagFileProp after = Record("Pump");
  // A rename keeps the id and changes the path: the old file is gone and the new one exists.
  EXPECT_EQ(after.nId, before.nId);
  EXPECT_FALSE(std::filesystem::exists(before.strPath.utf8_string()));
  EXPECT_TRUE(std::filesystem::exists(after.strPath.utf8_string()));
  EXPECT_EQ(Tree()->GetItemText(Tree()->FindFileNode(after.nId)), "Pump");
}

TEST_F(ProjectWorkspace, ARenameThatOnlyChangesLetterCaseIsNoClash) {
  NewProject("Case");
  const tagFileProp table = Record("EMT_1");
  Select("EMT_1");
  Tree()->StartRename();
  // Names are compared without case, so "Emt_1" equals the table's own present name. The check for
  // duplicates must leave out the unit being renamed, or this would be refused.
  EXPECT_TRUE(Tree()->FinishRename("Emt_1"));
  EXPECT_TRUE(ui_.Messages().empty()) << (ui_.Messages().empty() ? "" : ui_.Messages()[0].text);
  EXPECT_EQ(Record("Emt_1").nId, table.nId);
  EXPECT_TRUE(std::filesystem::exists(Record("Emt_1").strPath.utf8_string()));
  EXPECT_EQ(Tree()->GetItemText(Tree()->FindFileNode(table.nId)), "Emt_1");
}

TEST_F(ProjectWorkspace, ARenameEndedByAClickOnAnotherItemRenamesTheEditedOne) {
  NewProject("Tables");
  Tree()->RunCommand(ID_TREE_ADD_MONITOR_TABLE);
  const tagFileProp first = Record("EMT_1");
  const tagFileProp second = Record("EMT_2");
  ASSERT_NE(second.nId, 0);
  Select("EMT_1");
  Tree()->StartRename();
  // The click that ends the edit has already selected the other table.
  Select("EMT_2");
  // The event carries the item that was edited, which is no longer the selected one. The handler
  // must go by this item; using the selection would rename EMT_2.
  wxTreeEvent end(wxEVT_TREE_END_LABEL_EDIT, Tree(), Tree()->FindFileNode(first.nId));
  end.SetLabel("Watch1");
  Tree()->ProcessWindowEvent(end);
  EXPECT_TRUE(end.IsAllowed());

  EXPECT_EQ(Record("Watch1").nId, first.nId);
  // The second table must be unchanged in its record, its file and its node.
  EXPECT_EQ(Record("EMT_2").nId, second.nId) << "the selected table keeps its name";
  const std::filesystem::path data = work_.path() / "Tables" / "DATA";
  EXPECT_TRUE(std::filesystem::exists(data / "Watch1.CMT"));
  EXPECT_TRUE(std::filesystem::exists(data / "EMT_2.CMT"));
  EXPECT_FALSE(std::filesystem::exists(data / "EMT_1.CMT"));
  EXPECT_EQ(Children(NODE_MONITOR_PARENT), (std::vector<wxString>{"Watch1", "EMT_2"}));
}

TEST_F(ProjectWorkspace, ThePropertiesDialogNeverRenamesAUnitOverAFileTheProjectDoesNotList) {
  NewProject("Orphan");
  const std::filesystem::path pous = work_.path() / "Orphan" / "POUS";
  // A file on disk without a record in the project. A check against the records alone would not
  // notice it, and the rename would replace it.
  std::ofstream(pous / "Pump.LD") << "a unit left out of the project";
  const tagFileProp sbr = Record("SBR_1");
  ui_.QueueDialog([](wxDialog& d) {
    auto& dialog = dynamic_cast<CFilePropDlg&>(d);
    // Written in lower case, unlike the file "Pump.LD". The name must be refused all the same,
    // even where the file system tells the two apart.
    dialog.SetUnitName("pump");
    EXPECT_FALSE(dialog.TryAccept());
    // The same dialog goes on after the refusal and takes a free name, so the refusal has changed
    // nothing for the unit.
    dialog.SetUnitName("Valve");
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  Select("SBR_1");
  Tree()->RunCommand(ID_TREE_PROPERTY);
  EXPECT_TRUE(ui_.AllAnswersUsed());
  ASSERT_FALSE(ui_.Messages().empty());
  EXPECT_EQ(ui_.Messages().back().text, CResString(62936));
  EXPECT_EQ(ReadBytes(pous / "Pump.LD"), "a unit left out of the project");
  EXPECT_EQ(Record("Valve").nId, sbr.nId);
  EXPECT_TRUE(std::filesystem::exists(pous / "Valve.LD"));
}

TEST_F(ProjectWorkspace, EncryptingThroughTheTreeAsksForThePasswordTwice) {
  NewProject("Secret");
  const tagFileProp sbr = Record("SBR_1");
  CCrossRefData* crossRef = app_.GetDataManageCenter()->GetCrossRefData();
  ASSERT_NE(crossRef, nullptr);
  // A cross-reference entry for this unit, named by its bare file name without the folder.
  // Encrypting must find it that way and set its flag, and decrypting must clear it again.
  auto entry = std::make_unique<CCrossRefInfo>();
  entry->SetElemName("M0");
  entry->SetFileName(sbr.strPath.AfterLast(wxFILE_SEP_PATH));
  crossRef->Add(std::move(entry));

  ui_.QueueDialog([](wxDialog& d) {
    auto& dialog = dynamic_cast<CCryptDlg&>(d);
    EXPECT_TRUE(dialog.IsConfirmationShown());
    dialog.SetPassword("pump-1");
    // The two entries differ, so the dialog stays open and puts the focus in the confirmation.
    // Correcting that field alone is then enough to accept.
    dialog.SetConfirmation("pump-2");
    EXPECT_FALSE(dialog.TryAccept());
    EXPECT_EQ(dialog.GetFocusField(), CRYPT_FIELD_CONFIRM);
    dialog.SetConfirmation("pump-1");
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  Select("SBR_1");
  Tree()->RunCommand(ID_TREE_CRYPT);
  EXPECT_TRUE(ui_.AllAnswersUsed());
  EXPECT_EQ(ui_.Messages()[0].text, CResString(62907));
  EXPECT_EQ(ui_.Messages().back().text, CResString(62910));
  // The state is kept in several places that must agree: the file itself, the record, the tree
  // image and the cross-reference entry. For a subprogram the image is 16 when encrypted and 3
  // when not.
  EXPECT_NE(CCrypter::IsCrypted(sbr.strPath), 0);
  EXPECT_TRUE(Record("SBR_1").bEncrypted);
  EXPECT_EQ(Tree()->GetItemImage(Tree()->FindFileNode(sbr.nId)), 16);
  EXPECT_TRUE(crossRef->GetAt(0)->m_bEncrypted);

  // Decrypting asks once; a wrong password keeps the dialog open.
  ui_.QueueDialog([](wxDialog& d) {
    auto& dialog = dynamic_cast<CCryptDlg&>(d);
    EXPECT_FALSE(dialog.IsConfirmationShown());
    dialog.SetPassword("wrong");
    EXPECT_FALSE(dialog.TryAccept());
    EXPECT_EQ(dialog.GetFocusField(), CRYPT_FIELD_PASSWORD);
    dialog.SetPassword("pump-1");
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  // The unit is still selected, and the same command decrypts it now because it is encrypted.
  Tree()->RunCommand(ID_TREE_CRYPT);
  EXPECT_EQ(CCrypter::IsCrypted(sbr.strPath), 0);
  EXPECT_FALSE(Record("SBR_1").bEncrypted);
  EXPECT_EQ(Tree()->GetItemImage(Tree()->FindFileNode(sbr.nId)), 3);
  EXPECT_FALSE(crossRef->GetAt(0)->m_bEncrypted);
}

// What the user types first goes into the password field, in both modes.
TEST_F(ProjectWorkspace, TheCryptDialogOpensWithTheKeyboardInThePasswordField) {
  NewProject("Typing");
  // The frame is shown because the keyboard focus can only be checked with real, visible windows.
  frame_->Show();
  for (int encrypt : {1, 0}) {
    // Made and shown directly instead of through ui_, so that the dialog really opens and its
    // focus can be read.
    CCryptDlg dialog(&app_, Record("SBR_1").strPath, FILE_TYPE_LD, encrypt, frame_);
    wxTextCtrl* password = nullptr;
    // Takes the first text control among the children, which are listed in the order they were
    // made, as the password field.
    for (wxWindow* child : dialog.GetChildren())
      if (!password) password = dynamic_cast<wxTextCtrl*>(child);
    ASSERT_NE(password, nullptr);
    dialog.Show();
    // Lets events posted while the dialog was being shown run before the focus is read.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(wxWindow::FindFocus(), password) << (encrypt ? "encrypt" : "decrypt");
    dialog.Hide();
  }
}

TEST_F(ProjectWorkspace, ARefreshShowsWhetherAUnitIsEncryptedAsItsRecordNowSays) {
  // An import over a unit replaces its file and, with it, its protection.
  NewProject("Lock");
  tagFileProp sbr = Record("SBR_1");
  const wxTreeItemId node = Tree()->FindFileNode(sbr.nId);
  EXPECT_EQ(Tree()->GetItemImage(node), 3);

  // Only the record is changed here; the file stays as it is. The image after the refresh
  // therefore comes from the record.
  sbr.bEncrypted = true;
  app_.GetProjCenter()->UpdateFileProp(sbr.nId, sbr, true);
  frame_->RefreshProjectView();
  // The node is looked up again by id, because a refresh may rebuild the tree and leave the
  // earlier item invalid.
  EXPECT_EQ(Tree()->GetItemImage(Tree()->FindFileNode(sbr.nId)), 16);

  sbr.bEncrypted = false;
  app_.GetProjCenter()->UpdateFileProp(sbr.nId, sbr, true);
  frame_->RefreshProjectView();
  EXPECT_EQ(Tree()->GetItemImage(Tree()->FindFileNode(sbr.nId)), 3);
}

TEST_F(ProjectWorkspace, ThePropertiesDialogEditsNameDescriptionAndInterruptEvent) {
  NewProject("Props");
  const tagFileProp interrupt = Record("INT_1");
  ui_.QueueDialog([](wxDialog& d) {
    auto& dialog = dynamic_cast<CFilePropDlg&>(d);
    EXPECT_TRUE(dialog.IsEventShown());
    // Three names in one dialog: blanks alone count as empty (62934), "sbr_1" clashes with SBR_1
    // regardless of case (62936), and "  Alarm " is accepted with the spaces around it removed.
    dialog.SetUnitName("   ");
    EXPECT_FALSE(dialog.TryAccept());
    dialog.SetUnitName("sbr_1");  // another unit's name in another case
    EXPECT_FALSE(dialog.TryAccept());
    dialog.SetUnitName("  Alarm ");
    dialog.SetDescription("Stops the mixer");
    dialog.SetInterruptNumber(3);
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  Tree()->SelectItem(Tree()->FindFileNode(interrupt.nId));
  Tree()->RunCommand(ID_TREE_PROPERTY);
  ASSERT_GE(ui_.Messages().size(), 2u);
  EXPECT_EQ(ui_.Messages()[0].text, CResString(62934));
  EXPECT_EQ(ui_.Messages()[1].text, CResString(62936));
  const tagFileProp after = Record("Alarm");
  // The id is the same as before, so this is the old record with a new name, description and event
  // number, not a new unit.
  EXPECT_EQ(after.nId, interrupt.nId);
  EXPECT_EQ(after.strDescription, "Stops the mixer");
  EXPECT_EQ(after.nNumber, 3);
  EXPECT_TRUE(std::filesystem::exists(after.strPath.utf8_string()));
  EXPECT_EQ(Tree()->GetItemText(Tree()->FindFileNode(after.nId)), "Alarm");

  // Its own name in another case is accepted; not editable: OK is disabled.
  ui_.QueueDialog([](wxDialog& d) {
    auto& dialog = dynamic_cast<CFilePropDlg&>(d);
    // Only the case differs from the unit's own name "Alarm", so the check for duplicates must not
    // count the unit against itself.
    dialog.SetUnitName("ALARM");
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  Tree()->RunCommand(ID_TREE_PROPERTY);
  EXPECT_FALSE(Record("ALARM").strPath.empty());
  // Monitoring makes the unit read-only for the dialog: it still opens but offers no OK.
  frame_->SetMonitoring(true);
  ui_.QueueDialog([](wxDialog& d) {
    EXPECT_FALSE(dynamic_cast<CFilePropDlg&>(d).IsOkEnabled());
    return wxID_CANCEL;
  });
  Tree()->RunCommand(ID_TREE_PROPERTY);
  EXPECT_TRUE(ui_.AllAnswersUsed());
}

// The event field holds the longest event text of the model without cutting it.
TEST_F(ProjectWorkspace, ThePropertiesDialogShowsEveryInterruptEventWhole) {
  ScopedEnglish english;
  NewProject("Events");
  int checked = 0;
  ui_.QueueDialog([&checked](wxDialog& d) {
    auto& dialog = dynamic_cast<CFilePropDlg&>(d);
    wxTextCtrl* field = dialog.GetEventField();
    // Tries the numbers 0 to 63. Those without an event on this model give a text without "=" and
    // are skipped.
    for (int number = 0; number < 64; ++number) {
      dialog.SetInterruptNumber(number);
      const wxString text = dialog.GetEventText();
      if (!text.Contains("=")) continue;  // no such event on this model
      // The width of the text alone would not do: GetSizeFromTextSize adds what the control needs
      // around it, such as its borders, before the comparison.
      EXPECT_GE(field->GetSize().x, field->GetSizeFromTextSize(field->GetTextExtent(text).x).x)
          << text;
      ++checked;
    }
    return wxID_CANCEL;
  });
  Tree()->SelectItem(Tree()->FindFileNode(Record("INT_1").nId));
  Tree()->RunCommand(ID_TREE_PROPERTY);
  // Without this the test would also pass if each number had been skipped.
  EXPECT_GT(checked, 0);
}

TEST_F(ProjectWorkspace, CloseProjectEmptiesTreeWindowsAndTitle) {
  NewProject("Closing");
  // Makes sure that windows are open, since an empty notebook after the close would otherwise
  // prove nothing.
  ASSERT_GT(frame_->GetChildNotebook()->GetPageCount(), 0u);
  wxCommandEvent close(wxEVT_MENU, 32860);
  frame_->ProcessWindowEvent(close);
  EXPECT_FALSE(app_.IsProjectOpen());
  EXPECT_EQ(frame_->GetChildNotebook()->GetPageCount(), 0u);
  EXPECT_FALSE(Tree()->GetFixedNode(NODE_ROOT).IsOk());
  // The tree must be entirely empty, without even a root item, and title and status pane must lose
  // what they showed of the project.
  EXPECT_EQ(Tree()->GetCount(), 0u);
  EXPECT_EQ(frame_->GetTitle(), "Varnix Vuvovovir");
  EXPECT_EQ(frame_->GetStatusPaneText(145), "");
}

TEST_F(ProjectWorkspace, ClosingAChangedProjectAsksOnceAndLeavesNoWindowBehind) {
  ScopedEnglish english;
  NewProject("Asked");
  const tagFileProp sbr = Record("SBR_1");
  app_.OpenProjectFile(sbr.nId);
  CMDIDocBase* doc = frame_->FindDocByFileId(sbr.nId);
  ASSERT_NE(doc, nullptr);
  doc->Modify(true);
  // The time of the last write shows afterwards that No really left the unit's file unwritten.
  const auto before = std::filesystem::last_write_time(sbr.strPath.utf8_string());

  // No to the project's question; a question per window after it could be
  // cancelled and leave a window of a closed project.
  ui_.QueueAnswer(IDNO);
  // This second answer is meant to stay unused. If closing asked once more for a window, it would
  // get Cancel, and the window would be left over and fail the checks below.
  ui_.QueueAnswer(IDCANCEL);
  wxCommandEvent close(wxEVT_MENU, 32860);
  frame_->ProcessWindowEvent(close);
  EXPECT_FALSE(app_.IsProjectOpen());
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text, "Project \"Asked.sfr\" has been changed, save?");
  EXPECT_EQ(frame_->GetChildNotebook()->GetPageCount(), 0u);
  // The document manager is checked besides the notebook, as a document could outlast its window.
  EXPECT_TRUE(manager_->GetDocumentsVector().empty());
  EXPECT_EQ(std::filesystem::last_write_time(sbr.strPath.utf8_string()), before);
}

TEST_F(ProjectWorkspace, RenamingAnOpenUnitMovesItsDocumentToTheNewNameAndFile) {
  NewProject("Names");
  const std::filesystem::path pous = work_.path() / "Names" / "POUS";
  // The unit is followed by its id, because its name changes twice in this test.
  const int id = Record("SBR_1").nId;
  app_.OpenProjectFile(id);
  // The same pointer is used after both renames: the open document is given a new title and file
  // name, and is not closed and opened again.
  CMDIDocBase* doc = frame_->FindDocByFileId(id);
  ASSERT_NE(doc, nullptr);

  Select("SBR_1");
  Tree()->StartRename();
  ASSERT_TRUE(Tree()->FinishRename("Pump"));
  EXPECT_EQ(doc->GetTitle(), "Pump");
  EXPECT_EQ(doc->GetFilename(), Wx(pous / "Pump.LD"));

  ui_.QueueDialog([](wxDialog& d) {
    auto& dialog = dynamic_cast<CFilePropDlg&>(d);
    dialog.SetUnitName("Valve");
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  // The renamed unit is still selected, so the dialog works on it. This covers the second way to
  // rename, besides the label edit.
  Tree()->RunCommand(ID_TREE_PROPERTY);
  EXPECT_EQ(doc->GetTitle(), "Valve");
  EXPECT_EQ(doc->GetFilename(), Wx(pous / "Valve.LD"));

  // A later save writes the unit's file, never one under an old name.
  doc->Modify(true);
  // The document is marked as changed first, so that Save has something to write. A file name left
  // from before either rename would bring SBR_1.LD or Pump.LD back.
  ASSERT_TRUE(doc->Save());
  EXPECT_TRUE(std::filesystem::exists(pous / "Valve.LD"));
  EXPECT_FALSE(std::filesystem::exists(pous / "SBR_1.LD"));
  EXPECT_FALSE(std::filesystem::exists(pous / "Pump.LD"));
}

namespace {
// What the control sends for a double click or Enter on an item; true when
// the handlers took the event (the control then does not toggle the item).
bool Activate(wxTreeCtrl* tree, const wxTreeItemId& item) {
  // ProcessWindowEvent returns false when no handler took the event, and also when a handler acted
  // but skipped it. The tests rely on the second case: the action runs and the result is still
  // false.
  wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
  return tree->ProcessWindowEvent(event);
}
}  // namespace

TEST_F(ProjectWorkspace, DoubleClickOnFixedNodesReachesTheirActions) {
  NewProject("Fixed");
  const wxString sheetLater = wxString::FromUTF8("系统块设置尚不可用。");
  struct Case {
    wxTreeItemId item;
    wxString message;
  };
  std::vector<Case> cases;
  wxTreeItemIdValue cookie;
  const wxTreeItemId sysBlock = Tree()->GetFixedNode(NODE_SYSBLOCK);
  // The children are collected first and activated afterwards, so that the walk with its cookie is
  // finished before an action runs and their number can be checked.
  for (wxTreeItemId c = Tree()->GetFirstChild(sysBlock, cookie); c.IsOk();
       c = Tree()->GetNextChild(sysBlock, cookie))
    cases.push_back({c, sheetLater});
  ASSERT_EQ(cases.size(), 10u);
  for (const Case& c : cases) {
    const std::size_t before = ui_.Messages().size();
    // False although a box appears: the node's action is carried out and the event is still passed
    // on to the control.
    EXPECT_FALSE(Activate(Tree(), c.item));
    ASSERT_EQ(ui_.Messages().size(), before + 1) << Tree()->GetItemText(c.item);
    EXPECT_EQ(ui_.Messages().back().text, c.message) << Tree()->GetItemText(c.item);
  }
  // The instruction guide node opens the wizard chooser, by a double click
  // and by Enter on the selected node.
  const wxString chooser = wxString::FromUTF8("指令向导");
  EXPECT_FALSE(Activate(Tree(), Tree()->GetFixedNode(NODE_GUIDE)));
  ASSERT_FALSE(ui_.DialogTitles().empty());
  EXPECT_EQ(ui_.DialogTitles().back(), chooser);
  Tree()->SelectItem(Tree()->GetFixedNode(NODE_GUIDE));
  wxKeyEvent enter(wxEVT_CHAR);
  enter.m_keyCode = WXK_RETURN;
  enter.SetEventObject(Tree());
  // The title expected is the same as that of the dialog before, so the count has to show that
  // Enter opened another one.
  const std::size_t before = ui_.DialogTitles().size();
  Tree()->ProcessWindowEvent(enter);
  ASSERT_EQ(ui_.DialogTitles().size(), before + 1);
  EXPECT_EQ(ui_.DialogTitles().back(), chooser);
  // The serial port node opens the serial link dialog, as the PLC menu does.
  EXPECT_FALSE(Activate(Tree(), Tree()->GetFixedNode(NODE_SERIAL)));
  ASSERT_FALSE(ui_.DialogTitles().empty());
  EXPECT_EQ(ui_.DialogTitles().back(), wxString::FromUTF8("通讯配置"));
  // Sends the menu command too, to show that the menu and the tree node lead to the same dialog.
  wxCommandEvent menu(wxEVT_MENU, 33169);
  frame_->ProcessWindowEvent(menu);
  EXPECT_EQ(ui_.DialogTitles().back(), wxString::FromUTF8("通讯配置"));
}

TEST_F(ProjectWorkspace, NetworkAndUsbNodesOpenTheirLinkDialogs) {
  // The plain HX5 project of the first test has no network node, so this test needs HX5E for
  // NODE_SOCKET to exist.
  QueueNewProjectDialog(ui_, Wx(work_.path()), "Net", "HX5E");  // a model with a network port
  ASSERT_TRUE(app_.NewProject(0, "", 0));
  const struct {
    EnumTreeNode node;
    const char* title;
  } links[] = {{NODE_SOCKET, "网口配置"}, {NODE_USB, "设置"}};
  for (const auto& l : links) {
    const wxTreeItemId node = Tree()->GetFixedNode(l.node);
    ASSERT_TRUE(node.IsOk()) << l.title;
    const std::size_t messages = ui_.Messages().size();
    EXPECT_FALSE(Activate(Tree(), node));
    EXPECT_EQ(ui_.DialogTitles().back(), wxString::FromUTF8(l.title));
    // An unchanged message count means that the node opened its dialog without a message box on
    // the way.
    EXPECT_EQ(ui_.Messages().size(), messages) << l.title;
  }
}

TEST_F(ProjectWorkspace, DoubleClickOpensAUnitGivesItTheFocusAndLeavesGroupsToTheControl) {
  NewProject("Click");
  frame_->Show();
  const int sbr = Record("SBR_1").nId;
  // The unit must not be open yet, so that the window found below was made by the double click.
  ASSERT_EQ(frame_->FindChildByFileId(sbr), nullptr);
  // Puts the focus in the tree first. Otherwise the unit's window might have it already and the
  // check below would say nothing.
  Tree()->SetFocus();
  // Not taken: the control goes on to expand or collapse a group.
  EXPECT_FALSE(Activate(Tree(), Tree()->FindFileNode(sbr)));
  CChildFrame* child = frame_->FindChildByFileId(sbr);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(frame_->GetActiveChild(), child);
  wxTheApp->ProcessPendingEvents();
  wxWindow* focus = wxWindow::FindFocus();
  // The focus may be in a window inside the child frame, such as its view, so descendants count as
  // well.
  EXPECT_TRUE(focus == child || child->IsDescendant(focus));

  const std::size_t messages = ui_.Messages().size();
  // Group nodes give false as well, which lets the control expand or collapse them, and they must
  // not bring up a box.
  EXPECT_FALSE(Activate(Tree(), Tree()->GetFixedNode(NODE_PROGRAM_BLOCK)));
  EXPECT_FALSE(Activate(Tree(), Tree()->GetFixedNode(NODE_CONNECTION)));
  EXPECT_EQ(ui_.Messages().size(), messages) << "a group node has no action of its own";
}

TEST_F(ProjectWorkspace, ARenameAcceptsAtMost128Characters) {
  NewProject("Long");
  Select("SBR_1");
  Tree()->StartRename();
  wxTextCtrl* edit = Tree()->GetEditControl();
  ASSERT_NE(edit, nullptr);
  // 128 characters have to be kept whole. With 129 the test accepts either a text that was cut or
  // one that was refused, as long as no more than 128 remain.
  edit->ChangeValue(wxString('n', 128));
  EXPECT_EQ(edit->GetValue(), wxString('n', 128));
  edit->ChangeValue(wxString('n', 129));
  EXPECT_LE(edit->GetValue().length(), 128u);
  // Discards the edit, so that the long name is not applied to the unit.
  Tree()->EndEditLabel(Tree()->GetSelection(), true);
}

namespace {
// A program document with a local variable table of its own.
class TableHoldingDoc : public CMDIDocBase {
 public:
  // Reports success without doing anything, so a document can be made without the setup of a real
  // editor.
  bool OnNewDocument() override { return true; }
  // The table is a member of the document and disappears with it, so no pointer to it may be kept
  // after the document is closed.
  CLVTList* GetLVTList() override { return &m_locals; }

 private:
  CLVTList m_locals;
};

// The application's data centre source, for one test.
struct ScopedDataCentreSource {
  // The source is global and refers to the application by reference. The destructor clears it, so
  // that no later test calls into an application that is gone.
  explicit ScopedDataCentreSource(CAppServices& app) {
    g_fSetDataCentreSource([&app] { return app.GetDataManageCenter(); });
  }
  ~ScopedDataCentreSource() { g_fSetDataCentreSource(nullptr); }
};
}  // namespace

TEST_F(ProjectWorkspace, TheCurrentLocalTableFollowsTheActiveProgramWindow) {
  // Replaces the document and view factories for file type 1 before the project is made. Documents
  // are created when a unit is opened, and NewProject already opens the main program.
  for (wxObjectList::compatibility_iterator node = manager_->GetTemplates().GetFirst(); node;
       node = node->GetNext()) {
    auto* t = dynamic_cast<CVVDocTemplate*>(static_cast<wxDocTemplate*>(node->GetData()));
    if (t && t->GetFileType() == 1)
      t->SetFactories([] { return new TableHoldingDoc; }, [] { return new CPlaceholderUnitView(1); });
  }
  // Has to be in place before NewProject for the same reason: opening the main program already
  // sets the current table.
  ScopedDataCentreSource source(app_);
  NewProject("Locals");
  // Assumes that the document is open; FindDocByFileId gives null for a closed one, and that would
  // be dereferenced here.
  auto tableOf = [this](int fileId) { return frame_->FindDocByFileId(fileId)->GetLVTList(); };
  CDataManageCenter* centre = app_.GetDataManageCenter();
  const int sbr = Record("SBR_1").nId;
  // Looks for the file of type 3, whose window has no local table. -1 stays if there is none.
  int gvt = -1;
  for (const tagFileProp& f : *app_.GetFileList())
    if (f.nFileType == 3) gvt = f.nId;

  ASSERT_NE(frame_->FindDocByFileId(1), nullptr);
  EXPECT_EQ(centre->GetLVTList(), tableOf(1)) << "the main program's window was created";
  app_.OpenProjectFile(sbr);
  ASSERT_NE(tableOf(sbr), nullptr);
  EXPECT_EQ(centre->GetLVTList(), tableOf(sbr));
  app_.OpenProjectFile(gvt);
  ASSERT_NE(frame_->FindChildByFileId(gvt), nullptr);
  // The current table changes only when a window with a table of its own becomes active, so the
  // one of SBR_1 stays.
  EXPECT_EQ(centre->GetLVTList(), tableOf(sbr)) << "a table window leaves it";

  wxAuiNotebook* notebook = frame_->GetChildNotebook();
  // SetSelection sends the page change events, as a click on the tab does. ChangeSelection would
  // switch the page without them.
  notebook->SetSelection(notebook->GetPageIndex(frame_->FindChildByFileId(1)));
  EXPECT_EQ(centre->GetLVTList(), tableOf(1)) << "activating the main program's window";
  notebook->SetSelection(notebook->GetPageIndex(frame_->FindChildByFileId(gvt)));
  EXPECT_EQ(centre->GetLVTList(), tableOf(1)) << "activating the table's window leaves it";

  frame_->CloseDocument(1);
  // The table belonged to the document just closed, and the pointer to it had stayed current while
  // the other window was active. It must be reset to null, or the data centre would point to a
  // deleted table.
  EXPECT_EQ(centre->GetLVTList(), nullptr) << "no table of a closed document stays current";
}

TEST_F(ProjectWorkspace, ADocumentBringsItsOwnWindowToTheFront) {
  NewProject("Front");
  const int sbr = Record("SBR_1").nId;
  app_.OpenProjectFile(sbr);
  // SBR_1 is in front first, so the main program's window has to be brought forward by its
  // document and is not there by chance.
  ASSERT_EQ(frame_->GetActiveChild(), frame_->FindChildByFileId(sbr));
  EXPECT_TRUE(frame_->FindDocByFileId(1)->ActivateDocFrame());
  EXPECT_EQ(frame_->GetActiveChild(), frame_->FindChildByFileId(1));
  wxAuiNotebook* notebook = frame_->GetChildNotebook();
  // The frame's idea of the active child and the page the notebook shows are kept separately, so
  // both are checked.
  EXPECT_EQ(notebook->GetPage(notebook->GetSelection()), frame_->FindChildByFileId(1));

  // A document made on its own has no view and so no window; the call must return false and not
  // fail on the missing frame.
  CPlaceholderUnitDoc windowless;
  EXPECT_FALSE(windowless.ActivateDocFrame());
}
