// The document of a ladder (LD) program unit: a standalone program, or the
// embedded ladder of one chart element (ladder block, step or transition),
// which borrows the element's model and reports to the chart document.
// Every change of the grid is an undoable command in the unit's history.
#pragma once
#include <memory>
#include <vector>

#include "app/docbase/InstructionRules.h"
#include "app/docbase/MDIDocBase.h"
#include "app/undo/UndoCommand.h"
#include "platform/datamodel/ladder/LDData.h"

class CGVTList;
class ICompileExecuter;
class ILDLadderOwner;
class ILDViewLink;
struct tagCheckResult;

class CLDDoc : public CMDIDocBase {
 public:
  static constexpr unsigned int kHistoryCapacity = 1000;

  CLDDoc();
  ~CLDDoc() override;

  CLDData* GetModel() const { return m_pModel; }
  EnumLDDocKind GetDocKind() const { return m_eKind; }
  UNDO::CommandHistory& GetHistory() { return m_history; }

  // The view the document talks to; not owned, null when none.
  void SetLDView(ILDViewLink* view) { m_pView = view; }
  ILDViewLink* GetLDView() const { return m_pView; }

  // Binds the document to a chart element's model (not owned from then on).
  void AttachEmbeddedLadder(CLDData* model, EnumLDDocKind kind, ILDLadderOwner* owner);
  // An embedded ladder takes a copy of its owner's local variables.
  void SyncLocalVariables();
  bool IsEmbeddedLadder() const override { return m_pOwner != nullptr; }
  ILDLadderOwner* GetOwner() const { return m_pOwner; }

  bool HasUnsavedChanges() const;
  void MarkSaved();
  void Undo();
  void Redo();
  bool CanUndo() const { return m_history.CanUndo(); }
  bool CanRedo() const { return m_history.CanRedo(); }

  int GetLeftMargin() const { return m_nLeftMargin; }
  // Values below 20 become 20; true when the stored value changed.
  bool SetLeftMargin(int pixels);

  // First row of every network; null without a model.
  const std::vector<int>* GetNetworks() const;
  // Indices of the first network starting at or after `firstRow` and of the
  // last one starting at or before `lastRow`; -1 when none.
  void FindNetworkRange(int firstRow, int lastRow, int& first, int& last) const;
  void MarkAllForRecheck();
  void ClearAllAddrLists();

  // Document base.
  bool OnNewDocument() override { return true; }
  bool IsModified() const override;
  void Modify(bool modified) override;
  bool OnCloseDocument() override;
  CLVTList* GetLVTList() override;
  // The project's global variable table (element comments), null without one.
  const CGVTList* GetGlobalVariables() const;
  bool RedrawMonitorValues() override;
  bool FillWatchBuffer(CMonitElemBuffer* buffer) override;
  bool ReadWatchBuffer(CMonitElemBuffer* buffer) override;
  void InvalidateElements(int) override;
  void SetAddressingWay(int way) override;
  void SetPassword(const wxString& verifier) override;
  bool GetEncryptFlag() override;
  void OnCommentLinesChanged() override;
  void SetZoomScale(int percent) override;
  bool SetMonitorMode(int mode) override;
  void DropInstruction(const wxString& name, int x, int y) override;
  void InsertInstruction(const wxString& name) override;
  bool CanDropInstruction(const wxString& name, int x, int y) override;
  void PrintPreview() override;
  void Print() override;

  // The cursor cell: the view's, or the document's own without a view.
  void GetCursorCell(int& row, int& column) const;
  void SetCursorCell(int row, int column, bool refresh = false);

  // Model updates made by the undo commands.
  bool AddElement(const SmartPtr<CLDElement>& element);
  bool RemoveElem(int row, int column);
  bool AddVLine(int row, int column, bool networks);
  bool RemoveVLine(int row, int column, bool networks);
  bool AddBlockComment(const SmartPtr<CLDElement>& element);
  void ShiftRowsDown(int row);
  void ShiftRowsUp(int row);

  // Editing operations. Those taking a composite only add to a given one;
  // without one they run their own through the history.
  bool InsertElement(const tagCheckResult* result, UNDO::MultiCommand* composite, bool quiet,
                     bool unchecked);
  bool ReplaceElement(const tagCheckResult* result);
  bool InsertVLine(UNDO::MultiCommand* composite, bool quiet);
  bool DeleteVLine(int row, int column);
  bool InsertBlockComment(const wxString& text, UNDO::MultiCommand* composite, bool quiet);
  bool InsertRow(int row);
  bool DeleteRow(int row);
  // Rows firstRow..lastRow as one undoable action; false when none was there.
  bool DeleteRows(int firstRow, int lastRow);
  void DeleteRange(int firstRow, int lastRow, int firstCol, int lastCol,
                   UNDO::MultiCommand* composite);
  void FormatDiagram(int columns);

  // Clipboard, in the format named `format` ("LD Clip Format").
  bool CopyToClipboard(int firstRow, int lastRow, int firstCol, int lastCol, const wxString& format);
  bool Paste(int row, int column, const wxString& format);

  // Find and replace, inverting and the modification check of the entry box.
  bool FindText(int row, int column, int& foundRow, int& foundCol, const wxString& text, bool down,
                bool matchCase, bool wholeWord);
  static wxString ReplaceText(const wxString& instruction, const wxString& find, const wxString& replace,
                              bool matchCase, bool wholeWord);
  // 0 nothing to replace, 1 found but not replaced, 2 replaced.
  int ReplaceInElement(int row, int column, const wxString& find, const wxString& replace, bool matchCase,
                       bool wholeWord, bool showMessages, UNDO::MultiCommand* composite);
  int ReplaceAll(const wxString& find, const wxString& replace, bool matchCase, bool wholeWord);
  void InvertContact(int row, int column);
  static int GetElemCategory(int kind);
  bool CanModifyElement(const tagCheckResult* result, int oldKind);

  bool CheckPlacement(int kind, bool checkBelow, int row, int column, bool overwrite,
                      bool showMessages);
  bool IsInsideWideElement(int row, int column) const;
  void ClearCells(int row, int column, int count, UNDO::MultiCommand* composite);
  void RemoveOverlapping(int row, int column, UNDO::MultiCommand* composite);
  bool MakeRoom(const SmartPtr<CLDElement>& element, UNDO::MultiCommand* composite);

 protected:
  void LoadContent(const std::vector<uint8_t>& content) override;
  bool DoSaveDocument(const wxString& path) override;

 private:
  // The commands that delete one row of the grid as it is now; null when
  // the row is outside the diagram.
  UNDO::MultiCommand* RowDeletion(int row);
  // Re-inserts one element read from the clipboard at its shifted cell.
  bool PasteElement(const SmartPtr<CLDElement>& element, UNDO::MultiCommand* composite);
  // Runs an own composite through the history; deletes it when it fails.
  bool RunOwn(UNDO::MultiCommand* composite);
  void ModelGrew(int row);
  void Remeasure();
  void Repaint();
  bool ShowSymbols() const;
  // Calls `fn` with every element of the cells the view shows; false when
  // nothing is visible or the grid is not measured yet.
  template <class Fn>
  bool ForVisibleElements(Fn fn);
  void RenewCrossReference(const wxString& path);

  std::unique_ptr<CLDData> m_ownModel;
  CLDData* m_pModel;
  EnumLDDocKind m_eKind = LDDOC_STANDALONE;
  ILDLadderOwner* m_pOwner = nullptr;
  UNDO::CommandHistory m_history{kHistoryCapacity};
  int m_nLeftMargin = 0;
  ILDViewLink* m_pView = nullptr;
  int m_nCursorRow = 0;
  int m_nCursorCol = 0;
};

// The IL line checker of the program, null without one.
ICompileExecuter* g_fLDLineChecker();
