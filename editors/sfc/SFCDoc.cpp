/*
 * Carries the document side of the SFC chart editor, between the host, the chart model, the undo
 * history and the view. Element and row edits are built as commands and go through ExecuteCommand,
 * which runs them on the history and then refreshes title and view. Opening swaps in a whole new
 * model, while instruction, zoom and print calls are handed to the view, if there is one. Whether
 * the document counts as modified is worked out from several sources, so opening and saving must
 * keep them in step. Element size and the global variable list are statics of CSFCElemBase, shared
 * by all open charts.
 */
#include "editors/sfc/SFCDoc.h"

#include <wx/filename.h>

#include "app/crossref/UnitCrossRef.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/crossref/SFCCrossRef.h"
#include "app/services/AppServices.h"
#include "editors/sfc/SFCUndoCommands.h"
#include "editors/sfc/SFCViewLink.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/query/IInstructionQueryer.h"

namespace {
constexpr int IDS_ROWS_FULL = 62818;  // "It has reached the max. allowable number of the rows, ..."
constexpr const char* kSFCInstructionPath = "//INSTRUCTION_DESC/SFCINSTRUCTTYPE/instruct";

CDataManageCenter* DataCenter() {
  CAppServices* services = g_fDocumentHost().GetServices();
  return services ? services->GetDataManageCenter() : nullptr;
}

const CGVTList* GlobalVariables() {
  CDataManageCenter* center = DataCenter();
  return center ? center->GetGVTList() : nullptr;
}

// Without a settings store the result stays -1, which the element size setters take as a request
// for their default.
long SettingLong(const char* key) {
  long value = -1;
  if (CResourceCenter::m_pSimpleDatas) CResourceCenter::m_pSimpleDatas->Read(key, &value);
  return value;
}
}  // namespace

CSFCDoc::CSFCDoc() : m_pData(std::make_unique<CSFCData>()) {
  ++s_nLiveDocuments;
  InitElementStatics();
}

CSFCDoc::~CSFCDoc() {
  // A ladder window must not outlive the chart that owns its network.
  m_bClosingLadders = true;
  // Runs in the destructor body, before the members are destroyed, so m_pData still exists while
  // the ladders close.
  CloseEmbeddedLadders();
  // The global list belongs to the open project; without a chart document
  // nothing may keep pointing at it once the project closes.
  if (--s_nLiveDocuments == 0) CSFCElemBase::SetGVTList(nullptr);
}

void CSFCDoc::InitElementStatics() {
  // The model takes a missing, zero or negative size as its default.
  CSFCElemBase::SetWidth(SettingLong("SFCOneGridWidth"));
  CSFCElemBase::SetHeight(SettingLong("SFCOneGridHeight"));
  CSFCElemBase::SetGVTList(GlobalVariables());
}

// ---- Edits ----

bool CSFCDoc::ExecuteCommand(UNDO::Command* command) {
  // Takes over the command: a refused one is deleted here, an accepted one stays with the history.
  // Callers must not use the pointer afterwards.
  if (!m_history.Do(command)) {
    delete command;
    return false;
  }
  RefreshViews();
  return true;
}

bool CSFCDoc::DeleteElements(const CSFCElemList& list) {
  return ExecuteCommand(new SFC_UNDO::ClearCommand(list, this));
}

// Changes the caller's list by dropping elements outside the grid, and returns how many existing
// elements lay under the rest, not how many were added.
int CSFCDoc::AddElements(CSFCElemList& list) {
  // Dropped first: the key of a cell past the last column is that of a cell
  // in the next row, whose element would otherwise count as covered and go.
  list.remove_if([](const SmartPtr<CSFCElemBase>& element) {
    return !CSFCElemMap::CanBeUsed(element->GetRow(), element->GetCol());
  });
  CSFCElemList covered;
  for (const auto& element : list)
    if (SmartPtr<CSFCElemBase> old = GetSFCMap()->Find(element->GetItemKey(CSFCElemBase::m_lMaxCols)))
      covered.push_back(old);
  // Clearing and adding form one command, so a single undo brings the covered elements back. The
  // clearing comes first to free the cells for the new elements.
  auto* step = new UNDO::MultiCommand;
  step->Add(new SFC_UNDO::ClearCommand(covered, this));
  step->Add(new SFC_UNDO::AddCommand(list, this));
  ExecuteCommand(step);
  return static_cast<int>(covered.size());
}

bool CSFCDoc::ModifyElement(const SmartPtr<CSFCElemBase>& oldElement, const SmartPtr<CSFCElemBase>& newElement) {
  if (!oldElement || !newElement) return false;
  return ExecuteCommand(new SFC_UNDO::ModifyCommand(oldElement, newElement, this));
}

bool CSFCDoc::InsertRow(int row) {
  const int lastRow = GetLastRow();
  if (row > lastRow) return false;
  // Rows count from zero: with a limit of 100, a last row of 99 means the chart is full.
  if (lastRow + 1 == CSFCElemBase::GetMaxRows()) {
    g_fMessageBox(CResString(IDS_ROWS_FULL), MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    return false;
  }
  return ExecuteCommand(new SFC_UNDO::AddRowCommand(row, this));
}

bool CSFCDoc::DeleteRow(int row) { return ExecuteCommand(new SFC_UNDO::DelRowCommand(row, this)); }

void CSFCDoc::Undo() {
  m_history.Undo();
  RefreshViews();
}

void CSFCDoc::Redo() {
  m_history.Redo();
  RefreshViews();
}

void CSFCDoc::RefreshViews() {
  UpdateModifiedTitle();
  if (m_pView) m_pView->Refresh();
}

// ---- Instruction kinds ----

int CSFCDoc::GetSFCInstructionKind(const wxString& name) {
  // Filled on first use. A failed query leaves the map empty, so the next call asks again.
  if (m_instructionKinds.empty()) {
    CAppServices* services = g_fDocumentHost().GetServices();
    IInstructionQueryer* queryer = services ? services->GetInstructionQueryer() : nullptr;
    std::vector<int> groups;
    wxArrayString captions, names;
    if (queryer && queryer->GetGroups(kSFCInstructionPath, &groups, &captions) && !groups.empty() &&
        queryer->GetGroupMembers(kSFCInstructionPath, groups.front(), &names, 0)) {
      // The group lists the six kinds in order: initial step .. reset.
      for (size_t i = 0; i < names.size(); ++i) m_instructionKinds.emplace(names[i], static_cast<int>(i));
    }
  }
  // The kind is the name's zero-based position in the first group, so the third name gives 2; an
  // unknown name gives -1.
  const auto it = m_instructionKinds.find(name);
  return it == m_instructionKinds.end() ? -1 : it->second;
}

// ---- Document base ----

bool CSFCDoc::IsModified() const {
  // An encrypted chart reports no changes, whatever the history, the ladders or the base flag say.
  if (m_pData->GetEncryptFlag()) return false;
  return !m_history.IsAtSavePoint() || HasUnsavedEmbeddedLadder() || wxDocument::IsModified();
}

void CSFCDoc::Modify(bool modified) {
  wxDocument::Modify(modified);
  RefreshViews();
  MarkEmbeddedForUpdate();
}

bool CSFCDoc::OnOpenDocument(const wxString& path) {
  // Read into a chart of its own: a damaged file leaves the document as it was.
  auto chart = std::make_unique<CSFCData>();
  if (!chart->OpenFile(path)) {
    g_fMessageBox(chart->GetErrorText(), MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    return false;
  }
  m_pData = std::move(chart);
  // The recorded commands were made for elements of the chart just replaced, so they must not be
  // undone on the new one.
  m_history.ClearAll();
  m_history.MarkSaved();
  // Calls the base version directly, which clears the flag without marking embedded ladders for
  // update.
  wxDocument::Modify(false);
  if (g_fDocumentHost().IsConverting()) RenewCrossReference(path);
  int showSymbol = 0;
  if (CResourceCenter::m_pSimpleDatas) CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
  // Must follow the clearing of the modified flag, because a real change of addressing sets it
  // again. Both sides are compared as booleans, so a setting of 2 counts as on.
  if ((showSymbol != 0) != m_pData->IsShowSymbol()) SetAddressingWay(showSymbol);
  RefreshViews();
  return true;
}

bool CSFCDoc::DoSaveDocument(const wxString& path) {
  // Through the model, so that a protected chart is written sealed.
  if (!m_pData->SaveFile(path)) {
    g_fMessageBox(m_pData->GetErrorText(), MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    return false;
  }
  // Reached only after a successful write; a failed save leaves the save point alone and the chart
  // still counts as modified.
  m_history.MarkSaved();
  MarkEmbeddedLaddersSaved();
  RenewCrossReference(path);
  RefreshViews();
  return true;
}

void CSFCDoc::RenewCrossReference(const wxString& path) {
  g_fRenewUnitCrossRef(g_fDocumentHost().GetServices(), path,
                       [this](CCrossRefData* data, const wxString& file, ICompileExecuter* verifier,
                              const CGVTList* globals) {
                         // Works on the chart in memory, so m_pData must already be the one that
                         // belongs to the path.
                         g_fAddSFCToCrossRef(m_pData.get(), file, data, verifier, globals);
                       });
}

void CSFCDoc::InvalidateElements(int) {
  for (const auto& [key, element] : *GetSFCMap()) element->SetUpdateFlag(true);
}

void CSFCDoc::SetAddressingWay(int way) {
  if (IsEncrypted()) return;
  if (m_pData->SetAddressingWay(way, GlobalVariables())) Modify(true);
  InvalidateElements(0);
  // Modify refreshes only when the addressing changed, and before the elements were flagged, so
  // the view is refreshed again here.
  if (m_pView) m_pView->Refresh();
}

void CSFCDoc::SetZoomScale(int) {
  if (m_pView) m_pView->ApplyZoomSetting();
}

// An unknown name reaches the view as kind -1.
void CSFCDoc::InsertInstruction(const wxString& name) {
  if (IsEditLocked() || !m_pView) return;
  m_pView->InsertElementOfKind(GetSFCInstructionKind(name));
}

void CSFCDoc::DropInstruction(const wxString& name, int x, int y) {
  if (IsEditLocked() || !m_pView) return;
  m_pView->DropElementAt(x, y, GetSFCInstructionKind(name));
}

// Judges the position and the document's state; the name is not looked at.
bool CSFCDoc::CanDropInstruction(const wxString&, int x, int y) {
  if (IsEditLocked() || IsEncrypted() || !m_pView) return false;
  return m_pView->CanDropAt(x, y);
}

void CSFCDoc::PrintPreview() {
  if (m_pView) m_pView->PrintPreview();
}

void CSFCDoc::Print() {
  if (m_pView) m_pView->Print();
}
