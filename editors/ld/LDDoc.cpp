/*
 * Holds one ladder unit with its undo history and connects its model to the view, the monitor and
 * the cross reference. Undo commands change the grid through the model updates at the end, which
 * also keep the connections and the diagram's size current. The model is the document's own until
 * AttachEmbeddedLadder puts a chart's in its place; from then on changes are reported to the
 * owner. Monitoring takes two steps over the visible cells: FillWatchBuffer posts addresses and
 * ReadWatchBuffer brings values back. Without a view, calls meant for it have no effect, except
 * that the document keeps the cursor cell itself.
 */
#include "editors/ld/LDDoc.h"

#include <wx/filename.h>

#include <algorithm>
#include <stdexcept>

#include "app/childframe/LVTPaneHook.h"
#include "app/crossref/UnitCrossRef.h"
#include "app/common/CommonRoutines.h"
#include "app/crossref/LDCheckRecord.h"
#include "app/crossref/LDCrossRef.h"
#include "app/services/AppServices.h"
#include "editors/ld/LDLadderOwner.h"
#include "editors/ld/LDViewLink.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"

namespace {

CDataManageCenter* DataCenter() {
  CAppServices* services = g_fDocumentHost().GetServices();
  return services ? services->GetDataManageCenter() : nullptr;
}

const CGVTList* GlobalVariables() {
  CDataManageCenter* center = DataCenter();
  return center ? center->GetGVTList() : nullptr;
}
}  // namespace

ICompileExecuter* g_fLDLineChecker() {
  CAppServices* services = g_fDocumentHost().GetServices();
  return services ? services->GetILVerifier() : nullptr;
}

// m_pModel is the pointer the methods use. It can be taken from m_ownModel here because m_ownModel
// is declared first and so is built first.
CLDDoc::CLDDoc() : m_ownModel(std::make_unique<CLDData>()), m_pModel(m_ownModel.get()) {}

CLDDoc::~CLDDoc() = default;

// The borrowed model must stay alive as long as this document uses it. Model, kind and owner are
// set before SyncLocalVariables, which does nothing for a standalone unit or without an owner. A
// null model leaves the document as it was.
void CLDDoc::AttachEmbeddedLadder(CLDData* model, EnumLDDocKind kind, ILDLadderOwner* owner) {
  if (!model) return;
  m_ownModel.reset();
  m_pModel = model;
  m_eKind = kind;
  m_pOwner = owner;
  m_pModel->ClearNetworks();
  SyncLocalVariables();
  m_pModel->SetAddressingWay(ShowSymbols() ? 1 : 0, GlobalVariables());
  // Called on the base class by name: the override would pass the flag to the owner and clear the
  // chart's modified state instead.
  wxDocument::Modify(false);
  Remeasure();
}

void CLDDoc::SyncLocalVariables() {
  if (!m_pOwner || !m_pModel || m_eKind == LDDOC_STANDALONE) return;
  // Replaces the contents of the model's list, so the pointer handed out below is the model's own
  // and not the owner's.
  if (CLVTList* ownerList = m_pOwner->GetLVTList()) *m_pModel->GetLVTList() = *ownerList;
  if (CDataManageCenter* center = DataCenter()) center->SetLVTList(m_pModel->GetLVTList());
  // The pane showed the document's own list, which attaching just freed:
  // it shows the chart's copy now, and the chart's variables are edited there.
  if (ILVTPane* pane = GetLVTView()) {
    pane->SetReadOnly(true);
    pane->SetLVTList(m_pModel->GetLVTList());
  }
}

// There are two sources of change: the wxDocument flag, set for example by SetAddressingWay, and
// the history's position. Undoing back to the save point settles only the second.
bool CLDDoc::HasUnsavedChanges() const {
  return wxDocument::IsModified() || !m_history.IsAtSavePoint();
}

void CLDDoc::MarkSaved() {
  wxDocument::Modify(false);
  m_history.MarkSaved();
}

void CLDDoc::Undo() {
  m_history.Undo();
  UpdateModifiedTitle();
  Remeasure();
}

void CLDDoc::Redo() {
  m_history.Redo();
  UpdateModifiedTitle();
  Remeasure();
}

bool CLDDoc::SetLeftMargin(int pixels) {
  pixels = std::max(pixels, CLDElement::kMinLeftMargin);
  // The margin in CLDElement is static and shared by the ladder documents, so it is written even
  // when this document's own value stays the same.
  CLDElement::SetLeftMargin(pixels);
  if (pixels == m_nLeftMargin) return false;
  m_nLeftMargin = pixels;
  return true;
}

const std::vector<int>* CLDDoc::GetNetworks() const {
  return m_pModel ? &m_pModel->GetNetworks() : nullptr;
}

// Relies on the start rows being in ascending order. With networks at 0, 4 and 9, rows 2 to 8 give
// index 1 for both: row 0 sets only `last`, row 4 sets both, and row 9 ends the loop.
void CLDDoc::FindNetworkRange(int firstRow, int lastRow, int& first, int& last) const {
  first = last = -1;
  const std::vector<int>* networks = GetNetworks();
  if (!networks) return;
  for (std::size_t i = 0; i < networks->size(); ++i) {
    const int start = (*networks)[i];
    if (start > lastRow) break;
    if (start >= firstRow && first < 0) first = static_cast<int>(i);
    last = static_cast<int>(i);
  }
  // A network that merely reaches into the range does not count: with the same networks, rows 5 to
  // 8 leave `first` at -1, so `last` is dropped too.
  if (first < 0) last = -1;
}

// The flag only requests a check; the check itself is made by FillWatchBuffer, for elements in
// view when the watch list is dirty.
void CLDDoc::MarkAllForRecheck() {
  for (const auto& [key, element] : m_pModel->GetElemMap()) element->SetRecheck(true);
}

void CLDDoc::ClearAllAddrLists() {
  for (const auto& [key, element] : m_pModel->GetElemMap()) element->ClearAddrList();
}

// Embedded and encrypted ladders report no changes here, whatever their history says;
// HasUnsavedChanges gives the plain answer.
bool CLDDoc::IsModified() const {
  if (m_pOwner || (m_pModel && m_pModel->GetEncryptFlag())) return false;
  return HasUnsavedChanges();
}

void CLDDoc::Modify(bool modified) {
  // An embedded ladder's changes belong to the chart that holds it.
  if (m_pOwner)
    m_pOwner->SetModifiedFlag(modified);
  else
    wxDocument::Modify(modified);
}

bool CLDDoc::OnCloseDocument() {
  // The owner is told first, before the base class begins to close the document.
  if (m_pOwner) m_pOwner->OnEmbeddedLadderClosed(this);
  return CMDIDocBase::OnCloseDocument();
}

const CGVTList* CLDDoc::GetGlobalVariables() const { return GlobalVariables(); }

CLVTList* CLDDoc::GetLVTList() { return m_pModel ? m_pModel->GetLVTList() : nullptr; }

bool CLDDoc::RedrawMonitorValues() {
  Repaint();
  return true;
}

template <class Fn>
bool CLDDoc::ForVisibleElements(Fn fn) {
  if (!m_pView || !m_pModel) return false;
  const int cellWidth = CLDElement::m_nGridWidth;
  const int cellHeight = CLDElement::m_nGridHeight;
  wxRect rect = m_pView->GetVisibleGridRect();
  if (rect.IsEmpty() || cellWidth <= 0 || cellHeight <= 0) return false;
  // Columns count from the left margin. With a margin of 50 and cells 80 wide, a view starting at
  // pixel 150 begins at 100 / 80 = column 1; a view starting inside the margin begins at column 0.
  int left = std::max(rect.GetLeft(), m_nLeftMargin) - m_nLeftMargin;
  const int right = std::max(rect.GetRight() - m_nLeftMargin, left);
  const int top = std::max(rect.GetTop(), 0);
  const int bottom = std::max(rect.GetBottom(), top);
  const int firstCol = left / cellWidth;
  const int lastCol = std::min(right / cellWidth, CLDData::nMaxCol);
  const int firstRow = top / cellHeight;
  const int lastRow = bottom / cellHeight;
  for (int row = firstRow; row <= lastRow; ++row) {
    int start = firstCol;
    // An element wider than one cell may start left of the view. The row then begins at that
    // element's own column, so it is visited as well.
    if (const SmartPtr<CLDElement> wide = m_pModel->GetCoveringElem(row, firstCol))
      start = wide->GetCol();
    for (int column = start; column <= lastCol; ++column)
      if (const SmartPtr<CLDElement> element = m_pModel->GetElemByCoor(row, column)) fn(*element);
  }
  return true;
}

// Posts the addresses of the visible elements, first checking again those that are flagged. It
// returns true only when the buffer was written; with no visible cells or a failed write the list
// stays dirty.
bool CLDDoc::FillWatchBuffer(CMonitElemBuffer* buffer) {
  if (!buffer || !IsWatchListDirty()) return false;
  ICompileExecuter* checker = g_fLDLineChecker();
  CSoftAddrMap map;
  tagCheckResult result;
  const bool visible = ForVisibleElements([&](CLDElement& element) {
    if (element.NeedsRecheck()) {
      const wxString line = element.GetWholeInstruction();
      // An element without instruction text has nothing to check, so its flag is dropped. Without
      // a checker, other elements keep theirs for a later call.
      if (line.empty()) {
        element.SetRecheck(false);
      } else if (checker) {
        // One result object serves all elements, so what the previous check left in it has to go
        // first.
        result.Clear();
        // A failed check keeps the old address list and the flag.
        if (checker->Verify(line, &result, 0) && result.HasInstruction()) {
          element.RecreateAddrList(g_fMakeLDCheckRecord(result));
          element.SetRecheck(false);
        }
      }
    }
    // Runs for unchecked elements too: one whose check failed still posts the addresses it had
    // before.
    element.PutIntoBuffer(&map);
  });
  if (!visible) return false;
  map.OctToDec();
  buffer->m_nMode = 0;
  // Unwritten, the list stays dirty so that the next tick tries again.
  if (!buffer->WriteMonitBuf(&map, 0)) return false;
  SetWatchListDirty(false);
  return true;
}

bool CLDDoc::ReadWatchBuffer(CMonitElemBuffer* buffer) {
  if (!buffer) return false;
  CSoftAddrMap map;
  buffer->ReadMonitBuf(&map);
  CForceTable* forced = g_fDocumentHost().GetForceTable();
  // Elements outside the view are not updated. The result is ignored, so the method returns true
  // even when nothing is visible.
  ForVisibleElements([&](CLDElement& element) { element.GetFromBuffer(&map, forced); });
  return true;
}

void CLDDoc::InvalidateElements(int) {
  for (const auto& [key, element] : m_pModel->GetElemMap()) element->SetRelayout(true);
}

void CLDDoc::SetAddressingWay(int way) {
  // An encrypted unit keeps its addressing, as the test stops before the model is asked. Otherwise
  // the unit counts as modified only when the model reports a change.
  if (!m_pModel->GetEncryptFlag() && m_pModel->SetAddressingWay(way, GlobalVariables())) {
    Modify(true);
    UpdateModifiedTitle();
  }
  Remeasure();
}

void CLDDoc::SetPassword(const wxString& verifier) { m_pModel->SetPassword(verifier); }

bool CLDDoc::GetEncryptFlag() { return m_pModel && m_pModel->GetEncryptFlag() != 0; }

void CLDDoc::OnCommentLinesChanged() {
  InvalidateElements(0);
  Remeasure();
  // The cells changed height: the cursor frame moves to the cursor's cell.
  int row = 0, column = 0;
  GetCursorCell(row, column);
  SetCursorCell(row, column, true);
}

void CLDDoc::SetZoomScale(int percent) {
  if (m_pView) m_pView->SetZoomPercent(percent);
}

bool CLDDoc::SetMonitorMode(int mode) {
  if (m_pView) m_pView->SetMonitoring(mode);
  return true;
}

void CLDDoc::DropInstruction(const wxString& name, int x, int y) {
  if (m_pView) m_pView->DropInstruction(name, x, y);
}

void CLDDoc::InsertInstruction(const wxString& name) {
  if (m_pView) m_pView->InsertInstructionText(name);
}

bool CLDDoc::CanDropInstruction(const wxString& name, int x, int y) {
  return m_pView && m_pView->CanDropInstruction(name, x, y);
}

void CLDDoc::PrintPreview() {
  if (m_pView) m_pView->PrintPreview();
}

void CLDDoc::Print() {
  if (m_pView) m_pView->Print();
}

void CLDDoc::GetCursorCell(int& row, int& column) const {
  if (m_pView) {
    m_pView->GetCursorCell(row, column);
  } else {
    row = m_nCursorRow;
    column = m_nCursorCol;
  }
}

void CLDDoc::SetCursorCell(int row, int column, bool refresh) {
  if (m_pView) {
    m_pView->SetCursorCell(row, column, refresh);
  } else {
    m_nCursorRow = row;
    m_nCursorCol = column;
  }
}

void CLDDoc::LoadContent(const std::vector<uint8_t>& content) {
  // Throws before the history is touched; it is cleared only once the new content is in, since its
  // commands belong to the content that was replaced.
  if (!m_pModel->LoadFromBytes(content)) throw std::runtime_error(m_pModel->GetErrorText().ToStdString());
  m_history.ClearAll();
  m_history.MarkSaved();
  // Outside a conversion, loading leaves the cross reference alone and the next save renews it.
  if (g_fDocumentHost().IsConverting()) RenewCrossReference(GetFilename());
}

bool CLDDoc::DoSaveDocument(const wxString& path) {
  // Through the model, so that a protected unit is written protected.
  if (!m_pModel->SaveFile(path)) {
    g_fMessageBox(m_pModel->GetErrorText(), MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    return false;
  }
  // Reached only after the file was written, so a failed save leaves the save point where it was.
  m_history.MarkSaved();
  RenewCrossReference(path);
  // The network numbers show only without unsaved changes: draw them now.
  Repaint();
  return true;
}

void CLDDoc::RenewCrossReference(const wxString& path) {
  g_fRenewUnitCrossRef(g_fDocumentHost().GetServices(), path,
                       [this](CCrossRefData* data, const wxString& file, ICompileExecuter* verifier,
                              const CGVTList* globals) {
                         g_fAddLDToCrossRef(m_pModel, file, data, std::nullopt, verifier, globals);
                       });
}

bool CLDDoc::ShowSymbols() const { return m_pModel && m_pModel->GetAddressWay() == 1; }

void CLDDoc::Remeasure() {
  if (m_pView) m_pView->Remeasure();
}

void CLDDoc::Repaint() {
  if (m_pView) m_pView->Repaint();
}

void CLDDoc::ModelGrew(int row) {
  if (m_pModel->IncreaseMaxElemRow(row)) Remeasure();
}

// The caller gives the composite away: it is deleted here when the history refuses it and must not
// be used afterwards in either case.
bool CLDDoc::RunOwn(UNDO::MultiCommand* composite) {
  if (!m_history.Do(composite)) {
    delete composite;
    return false;
  }
  UpdateModifiedTitle();
  return true;
}

// ---- Model updates of the undo commands ----

bool CLDDoc::AddElement(const SmartPtr<CLDElement>& element) {
  if (!element || element->GetType() == CLDElement::ELEM_VLINE) return false;
  // Asked before the element goes in: a vertical connection already in the cell is carried over as
  // the new element's down link instead of being lost.
  if (m_pModel->HasConnection(element->GetRow(), element->GetCol())) element->SetDownLink(true);
  if (!m_pModel->AddElem(element)) return false;
  ModelGrew(element->GetRow());
  m_pModel->UpdateConns(element);
  if (element->HasDownLink()) m_pModel->CombineConns(element->GetRow(), element->GetCol());
  return true;
}

bool CLDDoc::RemoveElem(int row, int column) { return m_pModel->RemoveElem(row, column); }

// An empty cell gets a line element, an element without a down link gets the flag, and a cell
// already connected is left alone. The result is true in all three cases; `networks` decides
// whether the groups are joined as well.
bool CLDDoc::AddVLine(int row, int column, bool networks) {
  SmartPtr<CLDElement> element = m_pModel->GetElemByCoor(row, column);
  if (!element) {
    auto line = std::make_shared<CLDVLine>();
    line->SetCoor(row, column);
    if (!m_pModel->AddElem(line)) return true;
    ModelGrew(row);
  } else if (element->GetType() != CLDElement::ELEM_VLINE && !element->HasDownLink()) {
    element->SetDownLink(true);
    element->SetRelayout(true);
    // The model cannot see a flag set in place; its network list follows
    // every connection, whether or not the groups are to be joined.
    if (!networks) m_pModel->UpdateConns(element);
  } else {
    return true;
  }
  if (networks) m_pModel->CombineConns(row, column);
  return true;
}

bool CLDDoc::RemoveVLine(int row, int column, bool networks) {
  SmartPtr<CLDElement> element = m_pModel->GetElemByCoor(row, column);
  if (!element || !m_pModel->HasConnection(row, column)) return false;
  // Has to run while the connection is still in the model, the reverse of AddVLine, which joins
  // the groups after the line is in.
  if (networks) m_pModel->BranchConns(row, column);
  if (element->GetType() == CLDElement::ELEM_VLINE) {
    m_pModel->RemoveElem(row, column);
  } else {
    // The element itself stays in the cell and loses only its vertical link. The change is made in
    // place, so the model is told through UpdateConns.
    element->ClearV();
    element->SetRelayout(true);
    m_pModel->UpdateConns(element);
  }
  return true;
}

bool CLDDoc::AddBlockComment(const SmartPtr<CLDElement>& element) {
  if (!element || !m_pModel->AddElem(element)) return false;
  ModelGrew(element->GetRow());
  return true;
}

void CLDDoc::ShiftRowsDown(int row) {
  // The largest row is read after the shift, so the size follows the moved elements.
  if (m_pModel->ShiftRows(row, 1)) ModelGrew(m_pModel->GetMaxElemRow());
}

// Begins one row further down: for row 5, row 6 moves onto row 5, and what row 5 held is not
// shifted.
void CLDDoc::ShiftRowsUp(int row) { m_pModel->ShiftRows(row + 1, -1); }
