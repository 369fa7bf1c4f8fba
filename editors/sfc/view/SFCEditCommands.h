// The chart view's editing commands apart from its window: inserting the
// six element kinds and the branch tools, modify, delete, rows, undo and
// redo, and the clipboard. Every change is an undoable step of the
// document; the cursor and selection are the view logic's.
#pragma once
#include "editors/sfc/view/SFCCommandRules.h"
#include "platform/datamodel/sfc/SFCElemMap.h"

class CSFCDoc;
class CSFCViewLogic;
class wxWindow;
struct tagSFCInputContext;

// The clipboard format of chart pieces.
extern const char* const kSFCClipFormat;

class CSFCEditCommands {
 public:
  CSFCEditCommands(CSFCDoc& doc, CSFCViewLogic& logic) : m_doc(doc), m_logic(logic) {}
  // Owner of the dialogs and messages.
  void SetParentWindow(wxWindow* parent) { m_pParent = parent; }

  // Not encrypted, and not monitoring without online editing.
  bool CanEdit() const;
  tagSFCCommandState GetState(bool askClipboard) const;
  // Runs a command of the view when its rule allows it; false for an id the
  // view does not answer.
  bool Execute(int commandId);

  // The insert command of an element kind (0 initial step .. 5 reset).
  void RunInsertCommand(int kind);
  // Puts the element into its cell (replacing what is there), selects it
  // and, with `advance`, moves the cursor one row down.
  void InsertElement(const SmartPtr<CSFCElemBase>& element, bool advance);
  // Puts new elements into the chart and selects their area; transitions
  // get a transition network. False for an empty list.
  bool InsertElementList(CSFCElemList list);
  void InsertBranch(int commandId);
  // Opens the element's dialog and changes it on OK, as one undoable step.
  void ModifyElement(const SmartPtr<CSFCElemBase>& element);
  // Enter and double-click: the one selected element of kinds 0..5.
  void ModifySelected();
  void DeleteSelection();
  void InsertRow();
  // The rows of the selection rectangle, as one undoable step.
  void DeleteRows();

  // The line tools (SFCLineTools.cpp): a line to the right, downwards, and
  // corners to the upper or lower right, from the selected line or the
  // line beside the empty cursor cell.
  void HorizontalLine();
  void VerticalLine();
  void CornerLine(bool upper);

  bool Copy();
  void Cut();
  // The clipboard's chart piece with its upper-left cell on the cursor.
  void Paste();
  void SelectAll();

 private:
  tagSFCInputContext InputContext() const;
  void InsertStep(int kind);
  void InsertJumpOrReset(int kind);
  void Warn(const wxString& text) const;
  void AfterChange();
  void FillLineToolState(tagSFCCommandState& state) const;
  SmartPtr<CSFCElemBase> SelectedOne() const;
  SmartPtr<CSFCElemBase> CursorNeighbour(int rowOffset, int columnOffset) const;
  void ReplaceLine(const SmartPtr<CSFCElemBase>& old, const SmartPtr<CSFCElemBase>& changed);

  CSFCDoc& m_doc;
  CSFCViewLogic& m_logic;
  wxWindow* m_pParent = nullptr;
};
