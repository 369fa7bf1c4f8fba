/*
 * Shows the open project as a tree and carries out the commands given on its nodes.
 * BuildFixedNodes lays down the permanent nodes, and RefreshFileNodes then matches the unit and
 * table nodes to the project's file list; it does nothing until the root exists. Each item carries
 * its kind and a file id, and commands use that id to fetch the current record from the services.
 * Menu commands pass the enable rules before they run, while activation opens a node directly.
 * Adding, deleting and renaming write the project file at once, and m_editItem with m_strOldLabel
 * ties the steps of a label edit together.
 */
#include "app/tree/WorkSpaceTreeCtrl.h"

#include <wx/docview.h>
#include <wx/menu.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/encrypt/CryptDlg.h"
#include "app/language/MenuBarBuilder.h"
#include "app/language/ResMenuList.h"
#include "app/project/ProjCenter.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "app/tree/NodeImages.h"
#include "app/unitprops/FilePropDlg.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "resources/ResourceModule.h"

namespace {
constexpr int kSystemBlockPages[] = {63825, 63826, 63827, 63828, 63829,
                                     63830, 63831, 63832, 63833, 63834};
constexpr int IDS_INPUT_POINT = 63829;
constexpr int IDS_NOT_AVAILABLE = 64201;

// The data attached to each item. The control owns it and deletes it with the item, so no pointer
// to it may outlive the node.
class CNodeData : public wxTreeItemData {
 public:
  CNodeData(EnumTreeNode kind, int fileId) : kind(kind), fileId(fileId) {}
  EnumTreeNode kind;
  int fileId;
};

wxString FileNameOf(const wxString& path) { return path.AfterLast(wxFILE_SEP_PATH); }

// Saves the cross reference after a change of its entries.
void SaveCrossReference(CAppServices* services) {
  // Without a data centre or a cross reference file in the project there is nothing to save, and
  // the call ends quietly.
  CCrossRefData* crossRef = services->GetDataManageCenter()
                                ? services->GetDataManageCenter()->GetCrossRefData()
                                : nullptr;
  const wxString path = services->GetFilePathOfType(FILE_TYPE_CROSSREF);
  if (crossRef && !path.empty()) crossRef->SaveFile(path);
}
}  // namespace

CWorkSpaceTreeCtrl::CWorkSpaceTreeCtrl(wxWindow* parent, wxWindowID id)
    : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxTR_EDIT_LABELS) {
  // Image numbers given to AddNode and AppendItem are positions in this vector.
  SetImages(CreateNodeImages());
  Bind(wxEVT_TREE_ITEM_ACTIVATED, &CWorkSpaceTreeCtrl::OnActivated, this);
  Bind(wxEVT_TREE_KEY_DOWN, &CWorkSpaceTreeCtrl::OnKeyDown, this);
  Bind(wxEVT_TREE_ITEM_MENU, &CWorkSpaceTreeCtrl::OnMenu, this);
  Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &CWorkSpaceTreeCtrl::OnBeginLabelEdit, this);
  Bind(wxEVT_TREE_END_LABEL_EDIT, &CWorkSpaceTreeCtrl::OnEndLabelEdit, this);
  // Bound without an id, so OnCommand sees whatever menu command reaches this window; the enable
  // rule answers false for ids it does not know.
  Bind(wxEVT_MENU, &CWorkSpaceTreeCtrl::OnCommand, this);
}

bool CWorkSpaceTreeCtrl::HasCapability(const char* name) const {
  uint32_t value = 0;
  // A capability counts only when it is found and its value is not zero. Missing services or a
  // missing data centre read as "not supported".
  return m_services && m_services->GetDataManageCenter() &&
         m_services->GetDataManageCenter()->GetCapability(name, &value) && value != 0;
}

wxTreeItemId CWorkSpaceTreeCtrl::AddNode(const wxTreeItemId& parent, EnumTreeNode kind, int textId,
                                         int image, int fileId) {
  const wxString text = CResString(textId);
  // An invalid parent makes the item the root, so the root has to be the first node added.
  wxTreeItemId item = parent.IsOk() ? AppendItem(parent, text, image, -1, new CNodeData(kind, fileId))
                                    : AddRoot(text, image, -1, new CNodeData(kind, fileId));
  // The ten system block pages share one kind and would overwrite each other in the map, so they
  // are left out. The other kinds added here occur once and can be found again by kind.
  if (kind != NODE_SYSBLOCK_PAGE) m_fixed[kind] = item;
  return item;
}

void CWorkSpaceTreeCtrl::ClearAll() {
  // Deleting the items makes every stored item id useless, so the map and the item being edited
  // are dropped along with them.
  DeleteAllItems();
  m_fixed.clear();
  m_editItem.Unset();
}

void CWorkSpaceTreeCtrl::BuildFixedNodes() {
  ClearAll();
  const wxTreeItemId root = AddNode(wxTreeItemId(), NODE_ROOT, 62192, 0);
  AddNode(root, NODE_PROGRAM_BLOCK, 62191, 1);
  AddNode(root, NODE_GVT, 62190, 6);
  AddNode(root, NODE_DATABLOCK, 62186, 10);
  const wxTreeItemId sysBlock = AddNode(root, NODE_SYSBLOCK, 62187, 11);
  for (int page : kSystemBlockPages) AddNode(sysBlock, NODE_SYSBLOCK_PAGE, page, 11);
  const wxTreeItemId crossRef = AddNode(root, NODE_CROSSREF_PARENT, 62836, 12);
  AddNode(crossRef, NODE_CROSSREF, 62188, 13);
  AddNode(crossRef, NODE_USAGE, 62837, 13);
  AddNode(root, NODE_MONITOR_PARENT, 62189, 7);
  // The capability is read while building. When it is absent the node is missing from m_fixed, and
  // GetFixedNode later returns an invalid id that callers must test.
  if (HasCapability("GraphicMonitor")) {
    const wxTreeItemId trajectory = AddNode(root, NODE_TRAJECTORY_PARENT, 63286, 9);
    AddNode(trajectory, NODE_TRAJECTORY, 63277, 9);
    Expand(trajectory);
  }
  const wxTreeItemId connection = AddNode(root, NODE_CONNECTION, 63836, 11);
  AddNode(connection, NODE_SERIAL, 63837, 11);
  if (HasCapability("SockeSupport")) {
    AddNode(connection, NODE_USB, 63840, 11);
    AddNode(connection, NODE_SOCKET, 63841, 11);
  }
  AddNode(root, NODE_GUIDE, 63838, 11);
  Expand(root);
  Expand(m_fixed[NODE_MONITOR_PARENT]);
}

wxTreeItemId CWorkSpaceTreeCtrl::GetFixedNode(EnumTreeNode node) const {
  const auto it = m_fixed.find(node);
  // Looks up with find because operator[] would insert an empty entry for a node that was never
  // built.
  return it == m_fixed.end() ? wxTreeItemId() : it->second;
}

EnumTreeNode CWorkSpaceTreeCtrl::GetNodeKind(const wxTreeItemId& item) const {
  // The cast relies on each item having been added with a CNodeData. An invalid item gives
  // NODE_NONE, which the rules read as no selection.
  auto* data = item.IsOk() ? static_cast<CNodeData*>(GetItemData(item)) : nullptr;
  return data ? data->kind : NODE_NONE;
}

int CWorkSpaceTreeCtrl::GetItemFileId(const wxTreeItemId& item) const {
  auto* data = item.IsOk() ? static_cast<CNodeData*>(GetItemData(item)) : nullptr;
  return data ? data->fileId : -1;
}

wxTreeItemId CWorkSpaceTreeCtrl::FindFileNode(int fileId) const {
  // Only direct children of these three nodes are searched.
  for (EnumTreeNode parent : {NODE_ROOT, NODE_PROGRAM_BLOCK, NODE_MONITOR_PARENT}) {
    const wxTreeItemId p = GetFixedNode(parent);
    if (!p.IsOk()) continue;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = GetFirstChild(p, cookie); c.IsOk(); c = GetNextChild(p, cookie)) {
      const EnumTreeNode kind = GetNodeKind(c);
      // The kind is tested as well as the id, because fixed nodes such as the global variables
      // also carry the id of their record.
      if ((kind == NODE_PROGRAM || kind == NODE_MONITOR_TABLE) && GetItemFileId(c) == fileId)
        return c;
    }
  }
  return wxTreeItemId();
}

// Brings the tree in line with the file list without rebuilding it: existing nodes are updated in
// place, new ones appended, units sorted, and nodes without a record removed last. Nodes that stay
// keep their item ids.
void CWorkSpaceTreeCtrl::RefreshFileNodes() {
  if (!m_services || !m_services->IsProjectOpen() || !GetFixedNode(NODE_ROOT).IsOk()) return;
  const wxString projectName = FileNameOf(m_services->GetProjectFilePath());
  if (!projectName.empty()) SetItemText(GetFixedNode(NODE_ROOT), projectName);
  const std::list<tagFileProp>* files = m_services->GetFileList();
  if (!files) return;
  // Record types that have a permanent node. Such a record adds no item; its id is written into
  // the node's data so that opening the node finds the file.
  const std::pair<int, EnumTreeNode> tables[] = {{FILE_TYPE_GVT, NODE_GVT},
                                                 {FILE_TYPE_DB, NODE_DATABLOCK},
                                                 {FILE_TYPE_SYSBLOCK, NODE_SYSBLOCK},
                                                 {FILE_TYPE_CROSSREF, NODE_CROSSREF},
                                                 {FILE_TYPE_USAGE, NODE_USAGE}};
  for (const tagFileProp& f : *files) {
    const bool program = f.nFileType <= FILE_TYPE_SFC && f.nProgType <= 2;
    if (program || f.nFileType == FILE_TYPE_MONITOR) {
      wxTreeItemId node = FindFileNode(f.nId);
      if (node.IsOk()) {
        // The text is set only when it differs, which spares the control needless redrawing.
        if (GetItemText(node) != f.strName) SetItemText(node, f.strName);
        // An import over a unit may have brought or dropped its protection.
        const int image = g_fProgramImage(f.nProgType, f.bEncrypted);
        // Only program units change their image; a monitoring table keeps image 8.
        if (program && GetItemImage(node) != image) SetItemImage(node, image);
        continue;
      }
      if (program)
        AppendItem(GetFixedNode(NODE_PROGRAM_BLOCK), f.strName,
                   g_fProgramImage(f.nProgType, f.bEncrypted), -1, new CNodeData(NODE_PROGRAM, f.nId));
      else
        AppendItem(GetFixedNode(NODE_MONITOR_PARENT), f.strName, 8, -1,
                   new CNodeData(NODE_MONITOR_TABLE, f.nId));
      continue;
    }
    for (const auto& [type, kind] : tables)
      if (f.nFileType == type && GetFixedNode(kind).IsOk())
        static_cast<CNodeData*>(GetItemData(GetFixedNode(kind)))->fileId = f.nId;
  }
  // Sorting calls OnCompareItems, which reads the records, and so follows the additions.
  // Monitoring tables are not sorted and stay in the order they were appended.
  SortChildren(GetFixedNode(NODE_PROGRAM_BLOCK));
  Expand(GetFixedNode(NODE_PROGRAM_BLOCK));
  Expand(GetFixedNode(NODE_MONITOR_PARENT));
  for (EnumTreeNode parent : {NODE_PROGRAM_BLOCK, NODE_MONITOR_PARENT}) {
    // Nodes to remove are gathered first, since deleting a child during the walk would upset the
    // cookie that GetNextChild depends on.
    std::vector<wxTreeItemId> stale;
    wxTreeItemIdValue cookie;
    const wxTreeItemId p = GetFixedNode(parent);
    for (wxTreeItemId c = GetFirstChild(p, cookie); c.IsOk(); c = GetNextChild(p, cookie)) {
      tagFileProp record;
      if (!m_services->GetFileProp(GetItemFileId(c), record)) stale.push_back(c);
    }
    for (const wxTreeItemId& c : stale) {
      // The id of a deleted item must not remain as the edit target, or a later rename would use
      // it.
      if (c == m_editItem) m_editItem.Unset();
      Delete(c);
    }
  }
  Refresh();
}

int CWorkSpaceTreeCtrl::OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) {
  tagFileProp ra, rb;
  // Called by the control during SortChildren. Items whose record cannot be read compare as equal.
  if (!m_services || !m_services->GetFileProp(GetItemFileId(a), ra) ||
      !m_services->GetFileProp(GetItemFileId(b), rb))
    return 0;
  return g_fCompareProgramUnits(ra.nProgType, ra.strName, rb.nProgType, rb.strName);
}

tagTreeSelection CWorkSpaceTreeCtrl::DescribeSelection() const {
  tagTreeSelection sel;
  const wxTreeItemId item = GetSelection();
  if (!item.IsOk()) return sel;
  sel.node = GetNodeKind(item);
  tagFileProp record;
  // Without a record the defaults stand: recordExists false, fileType -1 and role 3, which disable
  // the commands that need a file.
  if (m_services && m_services->GetFileProp(GetItemFileId(item), record)) {
    sel.recordExists = true;
    sel.fileType = record.nFileType;
    sel.role = record.nProgType;
  }
  return sel;
}

bool CWorkSpaceTreeCtrl::IsCommandEnabled(int commandId) const {
  return g_fIsTreeCommandEnabled(commandId, DescribeSelection(), GetState());
}

// Does not consult the enable rules. OnCommand asks them beforehand, and DeleteSelected, which the
// Delete key reaches through here, asks them itself.
void CWorkSpaceTreeCtrl::RunCommand(int commandId) {
  if (!m_services || !m_services->IsProjectOpen()) return;
  switch (commandId) {
    case ID_TREE_OPEN: OpenSelected(); break;
    case ID_TREE_ADD_SUBPROGRAM: AddUnit(1); break;
    case ID_TREE_ADD_INTERRUPT: AddUnit(2); break;
    case ID_TREE_ADD_MONITOR_TABLE: AddMonitorTable(); break;
    case ID_TREE_DELETE: DeleteSelected(); break;
    case ID_TREE_PROPERTY: ShowProperties(); break;
    case ID_TREE_CRYPT: EncryptSelected(); break;
    case ID_TREE_RENAME: StartRename(); break;
    case ID_TREE_SAVE_PROJECT: m_services->SaveAll(); break;
    case ID_TREE_SAVE_PROJECT_AS: m_services->SaveProject(true); break;
    case ID_TREE_CLOSE_PROJECT:
      // The project is closed only when SaveModifiedProject agrees; a false answer leaves it open.
      if (m_services->SaveModifiedProject()) m_services->CloseProject(false, true);
      break;
    default: break;
  }
}

// Opens whatever the selected node stands for. Null means that no document came of it, which is
// also the normal result for nodes that lead to a dialog or wizard.
wxDocument* CWorkSpaceTreeCtrl::OpenSelected() {
  const wxTreeItemId item = GetSelection();
  if (!item.IsOk()) return nullptr;
  const wxString text = GetItemText(item);
  // The pages all have the same kind, so the label tells which page to open.
  for (int page : kSystemBlockPages)
    if (text == CResString(page)) {
      m_services->OpenSystemBlock(page);
      return nullptr;
    }
  const EnumTreeNode kind = GetNodeKind(item);
  if (kind == NODE_SERIAL) {
    m_services->ShowSerialConfig();
    return nullptr;
  }
  if (kind == NODE_SOCKET) {
    m_services->ShowSocketConfig();
    return nullptr;
  }
  if (kind == NODE_USB) {
    m_services->ShowUsbConfig();
    return nullptr;
  }
  if (kind == NODE_GUIDE) {
    m_services->RunInstructionWizard();
    return nullptr;
  }
  // Handled before the record lookup below, because a trajectory may be opened without a record.
  if (kind == NODE_TRAJECTORY)
    return m_services->OpenProjectFile(GetItemFileId(item), FILE_TYPE_TRAJECTORY);
  tagFileProp record;
  if (GetItemFileId(item) == -1 || !m_services->GetFileProp(GetItemFileId(item), record))
    return nullptr;
  // An unprotected subprogram numbered above 256 first offers the other editor: 257 asks, 256 does
  // not. The question stands last in the condition, so it appears only when the rest holds, and
  // answering no opens the unit as usual.
  if (record.nFileType == FILE_TYPE_IL && record.nProgType == 1 && record.nNumber > 256 &&
      !record.bEncrypted &&
      g_fMessageBoxYesNo(CResString(63284), MB_ICONQUESTION) == IDYES) {
    m_services->ModifyPOSProgram(record);
    return nullptr;
  }
  return m_services->OpenProjectFile(record.nId, kOwnFileDocType);
}

// Role 1 adds a subprogram; any other value is counted against the interrupt limit.
void CWorkSpaceTreeCtrl::AddUnit(int role) {
  int subs = 0, ints = 0, maxSubs = 0, maxInts = 0;
  m_services->GetProgramCounts(&subs, &ints, &maxSubs, &maxInts);
  const int count = role == 1 ? subs : ints;
  const int maximum = role == 1 ? maxSubs : maxInts;
  // With a maximum of 4, a count of 3 still lets one more in and a count of 4 is refused.
  if (count >= maximum) {
    wxString text = CResString(role == 1 ? 62570 : 62571);
    text.Replace("%d", wxString::Format("%d", maximum));
    g_fMessageBox(text, MB_ICONWARNING);
    return;
  }
  // Asked before the list changes, so a refusal leaves nothing to undo.
  if (m_services->GetProjCenter()->RefuseWhenProjectFileReadOnly()) return;
  m_services->AddProjectFile(role, FILE_TYPE_NONE, true);
  SaveProjectFileNow();
  RefreshFileNodes();
}

void CWorkSpaceTreeCtrl::AddMonitorTable() {
  // The enable rule always allows this command, so the limit is enforced here: the eighth table is
  // added at a count of 7, and at 8 the message appears.
  if (m_services->CountMonitorTables() >= kMaxMonitorTables) {
    wxString text = CResString(62833);
    text.Replace("%d", wxString::Format("%d", kMaxMonitorTables));
    g_fMessageBox(text, MB_ICONWARNING);
    return;
  }
  if (m_services->GetProjCenter()->RefuseWhenProjectFileReadOnly()) return;
  // Role 3 lies outside the roles 0 to 2 that RefreshFileNodes accepts for program units.
  m_services->AddProjectFile(3, FILE_TYPE_MONITOR, true);
  SaveProjectFileNow();
  RefreshFileNodes();
}

// With no project path there is nowhere to write, and the call does nothing.
void CWorkSpaceTreeCtrl::SaveProjectFileNow() {
  // Adding, deleting and renaming a unit change its file on the disk at
  // once, so the project file follows at once too: closing without saving
  // must neither drop a unit whose file stays nor bring back one whose file
  // is gone.
  if (!m_services->GetProjectFilePath().empty()) m_services->SaveProjectFile();
}

void CWorkSpaceTreeCtrl::DeleteSelected() {
  if (GetState().actionPending) return;
  tagFileProp record;
  if (!m_services->GetFileProp(GetItemFileId(GetSelection()), record)) return;
  // The enable rule does not look at the role, so this test is what keeps the main program, role
  // 0, from being deleted.
  const bool deletable = record.nProgType == 1 || record.nProgType == 2 ||
                         record.nFileType == FILE_TYPE_MONITOR;
  if (!deletable || !IsCommandEnabled(ID_TREE_DELETE)) return;
  if (g_fMessageBoxOkCancel(CResString(62202), MB_ICONQUESTION) != IDOK) return;
  if (m_services->GetProjCenter()->RefuseWhenProjectFileReadOnly()) return;
  CCrossRefData* crossRef = m_services->GetDataManageCenter()
                                ? m_services->GetDataManageCenter()->GetCrossRefData()
                                : nullptr;
  if (crossRef) {
    // Entries are removed by bare file name, without the directory. The record is a local copy, so
    // its path stays usable after the file has left the project.
    crossRef->DelFromCrossRefTbl(FileNameOf(record.strPath));
    SaveCrossReference(m_services);
  }
  m_services->RemoveProjectFile(record.nId);  // the file and its window go with it
  SaveProjectFileNow();
  // The removed unit no longer has a record, and that is how the refresh finds its node and
  // deletes it.
  RefreshFileNodes();
}

void CWorkSpaceTreeCtrl::StartRename() { StartRename(GetSelection()); }

void CWorkSpaceTreeCtrl::StartRename(const wxTreeItemId& item) {
  if (!item.IsOk()) return;
  if (GetSelection() != item) SelectItem(item);
  // Both members must be set before EditLabel, because OnBeginLabelEdit compares the item and its
  // text with them and vetoes an edit that does not match.
  m_editItem = item;
  m_strOldLabel = GetItemText(item);
  // The edit control exists only once the edit has begun.
  if (wxTextCtrl* edit = EditLabel(item)) edit->SetMaxLength(kMaxLabelLength);
}

// Applies a new label to the file, the record and the open window. True lets the edit end, also
// when the text is unchanged or the node has no record; false means the name was refused and the
// old one still holds.
bool CWorkSpaceTreeCtrl::FinishRename(const wxString& newText) {
  if (newText == m_strOldLabel) return true;
  tagFileProp record;
  const wxTreeItemId item = m_editItem.IsOk() ? m_editItem : GetSelection();
  if (!m_services || !m_services->GetFileProp(GetItemFileId(item), record)) return true;
  if (m_services->GetProjCenter()->RefuseWhenProjectFileReadOnly()) return false;
  tagFileProp renamed = record;
  renamed.strName = newText;
  // A path is formed only from a valid name. For an empty or invalid one it stays empty, taken is
  // then false, and g_fCheckNewLabel returns 63159 or 63158.
  const wxString newPath = newText.empty() || !g_fIsValidSBRName(newText)
                               ? wxString()
                               : m_services->GetProjCenter()->GetFilePath(renamed);
  // A change of letter case only finds the table's own file.
  const bool taken = !newPath.empty() && newPath != record.strPath && g_fFileExists(newPath);
  const int refusal = g_fCheckNewLabel(newText, taken);
  if (refusal) {
    g_fMessageBox(CResString(refusal), MB_ICONWARNING);
    return false;
  }
  // The file is renamed before the record is touched, so if the system refuses, record and disk
  // still agree. A unit without a path skips this step and only its record changes.
  if (!record.strPath.empty() && !newPath.empty() && record.strPath != newPath &&
      std::rename(record.strPath.fn_str(), newPath.fn_str()) != 0) {
    wxString text = CResString(63161);
    text.Replace("%s", wxString::FromUTF8(std::strerror(errno)));
    g_fMessageBox(text, MB_ICONWARNING);
    return false;
  }
  m_services->GetProjCenter()->UpdateFileProp(record.nId, renamed, true);
  // The path is refreshed after the record has its new name, and the result is passed on so that
  // an open document's name can follow.
  const wxString path = m_services->GetProjCenter()->RefreshFilePathById(record.nId);
  SaveProjectFileNow();
  if (auto* frame = m_services->GetProjectFrame()) {
    frame->RefreshProjectView();
    frame->RefreshDocumentName(record.nId, path);
  }
  m_strOldLabel = newText;
  return true;
}

void CWorkSpaceTreeCtrl::ShowProperties() {
  const wxTreeItemId item = GetSelection();
  if (GetNodeKind(item) == NODE_ROOT) {
    // Changing the controller model arrives with the model-change command.
    g_fMessageBox(CResString(IDS_NOT_AVAILABLE), MB_ICONINFORMATION);
    return;
  }
  tagFileProp record;
  if (!m_services->GetFileProp(GetItemFileId(item), record)) return;
  // The last argument allows changes only while no action, monitoring or online editing is under
  // way. The dialog's result is compared with the record, and an equal one ends the command
  // without writing.
  const tagFileProp changed = g_fRunFileProperties(m_services, record, !GetState().Busy());
  if (changed == record) return;
  // The changes are kept in the project file, written at once.
  if (m_services->GetProjCenter()->RefuseWhenProjectFileReadOnly()) return;
  if (changed.strName != record.strName) {
    const wxString newPath = m_services->GetProjCenter()->GetFilePath(changed);
    if (!record.strPath.empty() && !newPath.empty() && record.strPath != newPath) {
      // Returning here on failure leaves the record and the cross reference with the old name,
      // matching the file that was not moved.
      if (std::rename(record.strPath.fn_str(), newPath.fn_str()) != 0) {
        wxString text = CResString(63157);
        text.Replace("%s", wxString::FromUTF8(std::strerror(errno)));
        g_fMessageBox(text, MB_ICONWARNING);
        return;
      }
      CCrossRefData* crossRef = m_services->GetDataManageCenter()
                                    ? m_services->GetDataManageCenter()->GetCrossRefData()
                                    : nullptr;
      if (crossRef) {
        // Cross reference entries go by file name, so they are moved to the new name once the file
        // itself has it.
        crossRef->ChangeFileName(FileNameOf(record.strPath), FileNameOf(newPath));
        SaveCrossReference(m_services);
      }
    }
  }
  // Starts from the stored record and takes over just the four fields below; other differences in
  // the dialog's result are not stored.
  tagFileProp stored = record;
  stored.strName = changed.strName;
  stored.strAuthor = changed.strAuthor;
  stored.strDescription = changed.strDescription;
  stored.nNumber = changed.nNumber;
  m_services->GetProjCenter()->UpdateFileProp(record.nId, stored, true);
  const wxString path = m_services->GetProjCenter()->RefreshFilePathById(record.nId);
  SaveProjectFileNow();
  if (auto* frame = m_services->GetProjectFrame()) {
    frame->RefreshProjectView();
    frame->RefreshDocumentName(record.nId, path);
  }
}

// One command both protects and unprotects a unit, depending on its present state.
void CWorkSpaceTreeCtrl::EncryptSelected() {
  const wxTreeItemId item = GetSelection();
  tagFileProp record;
  if (!m_services->GetFileProp(GetItemFileId(item), record)) return;
  // Without the capability the command only posts an error message for the current controller
  // model; the record stays as it was.
  if (!HasCapability("CryptSupport")) {
    tagErrorMessage message;
    message.strCode = "E1132";
    message.nSenderMark = 2;
    wxString model;
    m_services->GetPLCModel(&model);
    CErrorCenter::AddMessage(message, model);
    return;
  }
  if (m_services->GetProjCenter()->RefuseWhenReadOnly()) return;
  if (!g_fRunCryptDialog(m_services, record)) return;
  // Flipped only after the dialog has succeeded. A main program's image goes from 2 to 16 here,
  // and back to 2 the next time.
  record.bEncrypted = !record.bEncrypted;
  m_services->GetProjCenter()->UpdateFileProp(record.nId, record, false);
  SetItemImage(item, g_fProgramImage(record.nProgType, record.bEncrypted));
}

void CWorkSpaceTreeCtrl::OnActivated(wxTreeEvent& event) {
  // The control still expands or collapses a node with children.
  event.Skip();
  if (!event.GetItem().IsOk() || !m_services || !m_services->IsProjectOpen()) return;
  SelectItem(event.GetItem());
  // Open runs without its enable rule, which asks for a file record: the
  // fixed nodes reach their actions too.
  auto* opened = dynamic_cast<CMDIDocBase*>(OpenSelected());
  if (!opened) return;
  // Once the control is done with the click, the document's window takes
  // the focus (unless it was closed meanwhile).
  CallAfter([fileId = opened->GetFileID()] {
    // The deferred call carries the file id and looks the document up again, since a kept pointer
    // could dangle if the document closed in between.
    CMDIDocBase* doc = g_fFindOpenDocument(fileId);
    wxView* view = doc ? doc->GetFirstView() : nullptr;
    if (view && view->GetFrame()) view->GetFrame()->SetFocus();
  });
}

void CWorkSpaceTreeCtrl::OnKeyDown(wxTreeEvent& event) {
  if (event.GetKeyCode() == WXK_DELETE) RunCommand(ID_TREE_DELETE);
  // The event is passed on so that the control's own key handling still runs.
  event.Skip();
}

void CWorkSpaceTreeCtrl::OnMenu(wxTreeEvent& event) {
  if (!m_services || !m_services->IsProjectOpen()) return;
  // The clicked node becomes the selection first, because both the menu choice and the enable
  // rules work from the selection.
  if (event.GetItem().IsOk()) SelectItem(event.GetItem());
  const wxTreeItemId item = GetSelection();
  // Of the system block pages only the input point page has a menu, and its label is what sets it
  // apart.
  const int menuId = g_fTreeContextMenu(GetNodeKind(item),
                                        item.IsOk() && GetItemText(item) == CResString(IDS_INPUT_POINT));
  if (!menuId) return;
  auto tree = g_fBuildMenuTree(*g_fGetCurrentResourceModule(), menuId);
  if (!tree || tree->items.empty()) return;
  std::unique_ptr<wxMenu> menu(g_fBuildMenu(tree->items.front()));
  // Ids unknown to the enable rule come out disabled.
  for (wxMenuItem* entry : menu->GetMenuItems())
    if (!entry->IsSeparator()) entry->Enable(IsCommandEnabled(entry->GetId()));
  // PopupMenu returns only after the menu has closed, so the menu may be freed at the end of this
  // method.
  PopupMenu(menu.get());
}

void CWorkSpaceTreeCtrl::OnCommand(wxCommandEvent& event) {
  // The rule is asked again here, since a command can arrive by another way than the menu whose
  // entries were just enabled.
  if (IsCommandEnabled(event.GetId()))
    RunCommand(event.GetId());
}

// Outside a rename m_editItem is unset, so an edit begun by clicking a label matches nothing and
// is vetoed.
void CWorkSpaceTreeCtrl::OnBeginLabelEdit(wxTreeEvent& event) {
  // Only the rename command starts an edit.
  if (event.GetItem() != m_editItem || GetItemText(event.GetItem()) != m_strOldLabel) {
    event.Veto();
    return;
  }
}

void CWorkSpaceTreeCtrl::OnEndLabelEdit(wxTreeEvent& event) {
  const wxTreeItemId item = event.GetItem();
  // A cancelled edit changes nothing; clearing both members makes later edits need the rename
  // command again.
  if (event.IsEditCancelled()) {
    m_strOldLabel.clear();
    m_editItem.Unset();
    return;
  }
  m_editItem = item;
  if (!FinishRename(event.GetLabel())) {
    // The veto puts the old label back. The new edit is deferred because the control is still
    // ending this one, and StartRename then sets the edit members afresh.
    event.Veto();
    CallAfter([this, item] { StartRename(item); });
    return;
  }
  m_strOldLabel.clear();
  m_editItem.Unset();
}
