// The chart document's ladder windows: one per element with a ladder, kept
// by the element itself (not its key), so moving rows neither loses nor
// doubles a window and a removed element stays alive until its window has
// gone.
#include <wx/docview.h>

#include <algorithm>

#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/childframe/WorkspaceView.h"
#include "editors/ld/LDViewLink.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/SFCViewLink.h"
#include "platform/base/FileTypes.h"

namespace {
constexpr int IDS_EMBED_TITLE = 62594;
constexpr int IDS_EMBED_TRANSITION = 62595;
constexpr const char* kEmbeddedLadderIcon = "embedded-ladder";

// Closing goes through the document manager with force set, so a ladder that declines to close is
// closed all the same. A document without a manager is left alone.
void CloseLadderWindow(CLDDoc* ladder) {
  if (wxDocManager* manager = ladder->GetDocumentManager()) manager->CloseDocument(ladder, true);
}
}  // namespace

// Both step kinds share one ladder kind, so a step keeps it whether or not it is the initial one.
EnumLDDocKind CSFCDoc::GetEmbeddedLadderKind(int elementType) {
  switch (elementType) {
    case SFC_ELEM_INITIAL_STEP:
    case SFC_ELEM_STEP: return LDDOC_SFC_STEP;
    case SFC_ELEM_LADDER_BLOCK: return LDDOC_SFC_BLOCK;
    case SFC_ELEM_TRANSITION: return LDDOC_SFC_TRANSITION;
    default: return LDDOC_STANDALONE;
  }
}

wxString CSFCDoc::GetEmbeddedLadderTitle(const CSFCElemBase& element) {
  switch (element.GetType()) {
    case SFC_ELEM_INITIAL_STEP:
    case SFC_ELEM_STEP:
    case SFC_ELEM_LADDER_BLOCK:
      return wxString::Format(CResString(IDS_EMBED_TITLE), element.GetSoftAddr(true, nullptr));
    case SFC_ELEM_TRANSITION: return CResString(IDS_EMBED_TRANSITION);
    default: return wxString();
  }
}

// The weak reference turns null when the ladder document is destroyed. Dropping the entry then
// releases its element handle, which may be the last one to an element already removed from the
// chart.
void CSFCDoc::PruneEmbeddedLadders() {
  std::erase_if(m_embedded, [](const tagEmbeddedLadder& entry) { return !entry.ladder; });
}

// Being const, this cannot prune, so it skips entries whose window has gone instead of taking the
// vector's size.
int CSFCDoc::GetEmbeddedLadderCount() const {
  return static_cast<int>(
      std::count_if(m_embedded.begin(), m_embedded.end(), [](const auto& e) { return e.ladder.get() != nullptr; }));
}

CLDDoc* CSFCDoc::FindEmbeddedLadder(const SmartPtr<CSFCElemBase>& element) {
  PruneEmbeddedLadders();
  for (const tagEmbeddedLadder& entry : m_embedded)
    if (entry.element == element) return entry.ladder.get();
  return nullptr;
}

CLDDoc* CSFCDoc::OpenEmbeddedLadder(const SmartPtr<CSFCElemBase>& element) {
  if (!element || !element->HasInnerLAD()) return nullptr;
  if (CLDDoc* open = FindEmbeddedLadder(element)) {
    // Only the first view's frame is brought forward; without a view or a frame host the open
    // ladder is still returned, just not activated.
    auto* view = dynamic_cast<CWorkspaceView*>(open->GetFirstView());
    if (view && g_fGetChildFrameHost()) g_fGetChildFrameHost()->ActivateChildFrame(view->GetChildFrame());
    return open;
  }
  wxDocument* doc =
      g_fDocumentHost().OpenUntitledDocument(FILE_TYPE_LD, GetEmbeddedLadderTitle(*element), kEmbeddedLadderIcon);
  auto* ladder = dynamic_cast<CLDDoc*>(doc);
  if (!ladder) {
    // A document of another type cannot show the ladder and is closed again, so that no stray
    // window stays behind.
    if (doc && doc->GetDocumentManager()) doc->GetDocumentManager()->CloseDocument(doc, true);
    return nullptr;
  }
  // The ladder data, its kind and this chart as owner must be attached before the views update, or
  // they would draw an untitled document without the element's ladder.
  ladder->AttachEmbeddedLadder(element->GetLDData(), GetEmbeddedLadderKind(element->GetType()), this);
  ladder->UpdateAllViews();
  m_embedded.push_back({element, ladder});
  return ladder;
}

CLDDoc* CSFCDoc::OpenEmbeddedLadderAt(uint32_t key, int ladderRow, int ladderColumn) {
  SmartPtr<CSFCElemBase> element;
  if (!GetSFCMap()->Lookup(key, element)) return nullptr;
  CLDDoc* ladder = OpenEmbeddedLadder(element);
  // With the default -1 for row or column the ladder's cursor stays where it is.
  if (ladder && ladderRow >= 0 && ladderColumn >= 0 && ladder->GetLDView())
    ladder->GetLDView()->SetCursorCell(ladderRow, ladderColumn, true);
  return ladder;
}

bool CSFCDoc::CloseEmbeddedLadder(const SmartPtr<CSFCElemBase>& element) {
  CLDDoc* ladder = FindEmbeddedLadder(element);
  if (!ladder) return false;
  CloseLadderWindow(ladder);
  return true;
}

void CSFCDoc::CloseEmbeddedLaddersOf(const CSFCElemList& list) {
  // Elements without a ladder can have no entry, so they are spared the search.
  for (const SmartPtr<CSFCElemBase>& element : list)
    if (element->HasInnerLAD()) CloseEmbeddedLadder(element);
}

void CSFCDoc::CloseEmbeddedLadders() {
  PruneEmbeddedLadders();
  // Closing a window can call back into this document, where any lookup prunes m_embedded. Walking
  // a copy keeps the loop valid, and the copied weak references still turn null for windows that
  // go in the meantime.
  const std::vector<tagEmbeddedLadder> open = m_embedded;
  for (const tagEmbeddedLadder& entry : open)
    if (entry.ladder) CloseLadderWindow(entry.ladder.get());
  m_embedded.clear();
}

bool CSFCDoc::HasUnsavedEmbeddedLadder() const {
  return std::any_of(m_embedded.begin(), m_embedded.end(),
                     [](const tagEmbeddedLadder& e) { return e.ladder && e.ladder->HasUnsavedChanges(); });
}

void CSFCDoc::MarkEmbeddedLaddersSaved() {
  for (const tagEmbeddedLadder& entry : m_embedded)
    if (entry.ladder) entry.ladder->MarkSaved();
}

void CSFCDoc::MarkEmbeddedForUpdate() {
  // Only elements whose ladder window is open are flagged; the rest of the chart is untouched.
  for (const tagEmbeddedLadder& entry : m_embedded)
    if (entry.ladder) entry.element->SetUpdateFlag(true);
}

// The entry is not removed here: the ladder document still exists during this call, and the next
// prune drops it once the weak reference is null. Unsaved ladder edits pass to the chart first, as
// the closing document takes its own flag with it.
void CSFCDoc::OnEmbeddedLadderClosed(CLDDoc* ladder) {
  if (m_bClosingLadders) return;
  if (ladder->HasUnsavedChanges()) Modify(true);
  RefreshViews();
}

void CSFCDoc::LocateOwnerElement(CLDDoc* ladder) {
  // The handle found under the element's current key must be the very element of the entry. If a
  // modified copy has taken its cell, the view does not move.
  PruneEmbeddedLadders();
  const auto it = std::find_if(m_embedded.begin(), m_embedded.end(),
                               [ladder](const tagEmbeddedLadder& e) { return e.ladder.get() == ladder; });
  // An element no longer in the chart has nowhere to go.
  if (it == m_embedded.end() || GetSFCMap()->Find(it->element->GetItemKey(CSFCElemBase::m_lMaxCols)) != it->element)
    return;
  if (m_pView) m_pView->ShowCell(it->element->GetRow(), it->element->GetCol());
}
