// The document of a sequential function chart (SFC) program unit: the only
// owner of its chart. Every change of the chart's elements is an undoable
// command in the unit's history (1000 deep, with a save point); saving
// renews the unit's cross reference. The view is reached through
// ISFCViewLink.
#pragma once
#include <memory>
#include <unordered_map>

#include "app/docbase/MDIDocBase.h"
#include "app/undo/UndoCommand.h"
#include <wx/weakref.h>

#include <vector>

#include "editors/ld/LDDoc.h"
#include "editors/ld/LDLadderOwner.h"
#include "editors/sfc/SFCViewLink.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/sfc/SFCData.h"

class CSFCDoc : public CMDIDocBase, public ILDLadderOwner {
 public:
  static constexpr unsigned int kHistoryCapacity = 1000;

  CSFCDoc();
  ~CSFCDoc() override;

  // The view the document talks to; not owned, null when none.
  void SetSFCView(ISFCViewLink* view) { m_pView = view; }
  ISFCViewLink* GetSFCView() const { return m_pView; }

  CSFCData* GetSFCData() const { return m_pData.get(); }
  CSFCElemMap* GetSFCMap() const { return m_pData->GetSFCMap(); }
  int GetLastRow() const { return GetSFCMap()->GetLastRow(); }
  int GetLastCol() const { return GetSFCMap()->GetLastCol(); }
  SmartPtr<CSFCElemBase> GetLeftElem(const SmartPtr<CSFCElemBase>& e) const { return m_pData->GetLeftElem(e); }
  SmartPtr<CSFCElemBase> GetUpElem(const SmartPtr<CSFCElemBase>& e) const { return m_pData->GetUpElem(e); }
  SmartPtr<CSFCElemBase> GetDownElem(const SmartPtr<CSFCElemBase>& e) const { return m_pData->GetDownElem(e); }
  UNDO::CommandHistory& GetHistory() { return m_history; }

  // Edit operations, each one undoable step.
  bool DeleteElements(const CSFCElemList& list);
  // Puts the elements into the chart in place of what stands at their cells;
  // elements outside the chart's limits are dropped from the list. Returns
  // the number of elements replaced.
  int AddElements(CSFCElemList& list);
  bool ModifyElement(const SmartPtr<CSFCElemBase>& oldElement, const SmartPtr<CSFCElemBase>& newElement);
  // An empty row at `row` (at most the last occupied row); a full chart
  // warns (62818). False when nothing was done.
  bool InsertRow(int row);
  // The elements of `row` go and the rows below move up.
  bool DeleteRow(int row);
  // Runs and records the command (taking it); a failed one is destroyed.
  virtual bool ExecuteCommand(UNDO::Command* command);
  void Undo();
  void Redo();
  bool CanUndo() const { return m_history.CanUndo(); }
  bool CanRedo() const { return m_history.CanRedo(); }
  // The title's marker, then every view redraws.
  void RefreshViews();

  // The element kind of an SFC instruction of the instruction tree (0
  // initial step .. 5 reset), -1 for an unknown name. The names are asked
  // of the model once; a failed query is asked again next time.
  int GetSFCInstructionKind(const wxString& name);

  // Element texts (SFCDocText.cpp).
  int FindAll(const wxString& text, CKeySet& keys, bool matchCase, bool wholeWord) const;
  // The key of the match to go to from `current`; the number of matches
  // (0: `found` untouched).
  int FindNext(uint32_t& found, uint32_t current, const wxString& text, bool matchCase, bool wholeWord,
               bool down, bool includeCurrent) const;
  // Replaces inside the text of the element under `key` as one undoable
  // modification; true as well when no element stands there, false after
  // a refusal (shown as a warning).
  bool ReplaceText(uint32_t key, const wxString& search, const wxString& replacement, bool matchCase,
                   bool wholeWord);
  // A new step (initial step for numbers up to 19) from a step text, in the
  // current addressing form; not yet in the chart.
  SmartPtr<CSFCElemBase> CreateElementFromText(const wxString& text, const wxString& comment,
                                               const tagSFCCoordinate& cell);
  // An address written as its symbol while symbols are shown, a symbol as
  // its address otherwise; true when the text changed.
  bool ConvertEnteredText(wxString& text) const;

  // The ladder windows of elements (SFCDocEmbedded.cpp). A window is kept
  // by its element, whose handle it holds while open, so rows moving the
  // element keep it found and a removed element outlives its window.
  // Opens the element's ladder in a window of its own, or activates the one
  // open; null for an element without a ladder or without a ladder template.
  CLDDoc* OpenEmbeddedLadder(const SmartPtr<CSFCElemBase>& element);
  // The same for the element under `key`; a ladder cell (both not negative)
  // gets the ladder's cursor.
  CLDDoc* OpenEmbeddedLadderAt(uint32_t key, int ladderRow = -1, int ladderColumn = -1);
  CLDDoc* FindEmbeddedLadder(const SmartPtr<CSFCElemBase>& element);
  // "Embed-<address>" for steps and ladder blocks, the transition's title,
  // empty otherwise.
  static wxString GetEmbeddedLadderTitle(const CSFCElemBase& element);
  static EnumLDDocKind GetEmbeddedLadderKind(int elementType);
  bool CloseEmbeddedLadder(const SmartPtr<CSFCElemBase>& element);
  void CloseEmbeddedLaddersOf(const CSFCElemList& list);
  void CloseEmbeddedLadders();
  bool HasUnsavedEmbeddedLadder() const;
  void MarkEmbeddedLaddersSaved();
  void MarkEmbeddedForUpdate();
  int GetEmbeddedLadderCount() const;

  // Monitoring (SFCDocMonitoring.cpp): only the steps the view shows are
  // watched, each under MakeWatchKey of its address as data type 1 (BOOL).
  static wxString MakeWatchKey(const wxString& address);
  // The step's record for the monitor, the force table and the value dialog.
  static tagSoftAddr GetStepRecord(const CSFCElemBase& step);
  CSFCElemMap* GetVisibleElemMap() const { return m_pView ? m_pView->GetVisibleElemMap() : nullptr; }
  bool SetMonitorMode(int mode) override;
  bool FillWatchBuffer(CMonitElemBuffer* buffer) override;
  bool ReadWatchBuffer(CMonitElemBuffer* buffer) override;
  bool RedrawMonitorValues() override;

  // Cell size from the settings, and the project's globals, for all charts.
  static void InitElementStatics();

  // Document base.
  bool OnNewDocument() override { return true; }
  bool OnOpenDocument(const wxString& path) override;
  bool IsModified() const override;
  void Modify(bool modified) override;
  CLVTList* GetLVTList() override { return m_pData->GetLVTList(); }
  void InvalidateElements(int) override;
  void SetAddressingWay(int way) override;
  void SetZoomScale(int percent) override;
  void DropInstruction(const wxString& name, int x, int y) override;
  void InsertInstruction(const wxString& name) override;
  bool CanDropInstruction(const wxString& name, int x, int y) override;
  void PrintPreview() override;
  void Print() override;
  void SetPassword(const wxString& verifier) override { m_pData->SetPassword(verifier); }
  bool GetEncryptFlag() override { return m_pData->GetEncryptFlag() != 0; }

  // Owner of the embedded ladders.
  // A ladder marks the chart changed but never saved: only the chart's own
  // save clears it (a closing ladder document clears its flag as it goes).
  void SetModifiedFlag(bool modified) override {
    if (modified) Modify(true);
  }
  void OnEmbeddedLadderClosed(CLDDoc* ladder) override;
  void LocateOwnerElement(CLDDoc* ladder) override;

 protected:
  bool DoSaveDocument(const wxString& path) override;

 private:
  void RenewCrossReference(const wxString& path);

  static inline int s_nLiveDocuments = 0;

  struct tagEmbeddedLadder {
    SmartPtr<CSFCElemBase> element;
    wxWeakRef<CLDDoc> ladder;
  };
  // Drops the entries whose window has gone.
  void PruneEmbeddedLadders();
  std::vector<tagEmbeddedLadder> m_embedded;
  bool m_bClosingLadders = false;

  UNDO::CommandHistory m_history{kHistoryCapacity};
  std::unordered_map<wxString, int> m_instructionKinds;
  // The steps whose monitored look the last read changed.
  std::vector<tagSFCCoordinate> m_changedSteps;
  std::unique_ptr<CSFCData> m_pData;
  ISFCViewLink* m_pView = nullptr;
};
