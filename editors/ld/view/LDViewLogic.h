// What the ladder view does with the cursor, the selection, keys, mouse
// clicks and commands, apart from its window: the window turns events into
// these calls (points in document units) and repaints when told to.
#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "editors/ld/view/LDCommandRules.h"
#include "editors/ld/view/LDGridGeometry.h"
#include "editors/ld/view/LDOnlineRules.h"

class CLDDoc;
class CLDElement;

// What an entry is opened for: a line in the entry box, or a block comment
// in its dialog.
enum EnumLDEntryMode {
  LDENTRY_INSERT = 0,          // a new element at the cursor
  LDENTRY_REPLACE = 1,         // the element at the cursor, edited
  LDENTRY_BLOCK_COMMENT = 2,   // a new block comment row
  LDENTRY_EDIT_BLOCK_COMMENT = 3,
};

// What the logic asks of the window around it.
class ILDViewSurface {
 public:
  virtual ~ILDViewSurface() = default;
  // The client area in document units (scrolled, zoomed); empty without one.
  virtual wxRect GetVisibleDocRect() const = 0;
  virtual int GetZoomPercent() const = 0;
  // The selection or cursor changed: repaint, and with `scroll` bring the
  // selection into view.
  virtual void SelectionChanged(bool scroll) = 0;
  // Every opening of an entry for the user's typing goes here.
  virtual void OpenEntry(EnumLDEntryMode mode, const wxString& text, int kind) = 0;
  virtual bool IsEntryOpen() const = 0;
  virtual void CursorMoved() = 0;
};

class CLDViewLogic {
 public:
  CLDViewLogic(CLDDoc& doc, ILDViewSurface& surface) : m_doc(doc), m_surface(surface) {}

  int GetCursorRow() const { return m_nRow; }
  int GetCursorCol() const { return m_nCol; }
  const wxRect& GetSelection() const { return m_selection; }
  bool IsRange() const { return m_bRange; }
  int GetEndRow() const { return m_nEndRow; }
  int GetEndCol() const { return m_nEndCol; }

  // Monitoring flag of the view (0 editing, 1 monitoring).
  void SetMonitoring(int mode);
  int GetMonitoring() const { return m_nMonitoring; }
  // Monitoring without online edit, or a post-compile action pending.
  bool IsEditingLocked() const;
  bool IsEncrypted() const;
  bool CanEditCursorRow() const;
  // Element covering the cursor cell, null when none.
  CLDElement* GetCursorElement() const;

  void SetCursorCell(int row, int column, bool refresh);
  void AdvanceCursor(bool toNextRow);
  void SelectCursorCell();
  void RefreshSelection(bool collapse, bool scroll, bool range);
  // The element rectangle of a cell; moves `column` onto the element's start.
  wxRect GetElementRect(int row, int& column) const;

  // Keys: wx key codes; true when the key was one of the view's.
  bool OnKeyDown(int keyCode, bool shift, bool ctrl);
  bool OnChar(int ch);
  // Mouse, points in document units.
  void OnLeftDown(const wxPoint& point, bool shift);
  // A drag with the left button; true when the selection changed.
  bool OnDrag(const wxPoint& point);
  void OnLeftUp(const wxPoint& point);
  void OnRightDown(const wxPoint& point);
  void OnDoubleClick();

  // Commands: the rule, and the action; false for an id that is not the view's.
  // The clipboard is asked only for Paste, whose rule needs it; the model and
  // the forced elements only for the online commands on the cursor element
  // (and for id 0).
  tagLDCommandState GetCommandState(int commandId = 0) const;
  bool RunCommand(int commandId);

  // Online commands on the cursor element's operands: what they may do
  // (nothing unless monitoring), the value dialog (0 force, 1 write,
  // 2 unforce; not opened without operands), and the element monitor pane
  // or monitoring table `command` (kMonitorMenuFirstCommand ..).
  tagLDOnlineAccess GetOnlineAccess() const;
  bool HasVariableOperand() const { return GetOnlineAccess().hasVariableOperand; }
  void OpenValueDialog(int mode);
  void AddCursorOperandsToElementMonitor();
  void AddCursorOperandsToMonitorTable(int command);

  // The user's line from the entry: checked, then handed to the document
  // (`kind`: the element kind the entry was opened for; the checked line
  // decides). False (entry stays open) when the checker or the document
  // refused it.
  bool AcceptEntry(EnumLDEntryMode mode, int kind, const wxString& text);

  // Instructions from the instruction tree.
  bool InsertInstructionByName(const wxString& name, const wxPoint* docPoint, bool atCursor);
  bool CanDropInstructionAt(const wxString& name, const wxPoint& docPoint);

  void SelectAll();
  bool SelectionHasElements() const;
  // Visible whole columns for Optimize Display.
  int OptimizeColumns() const;

 private:
  tagLDGrid Grid() const;
  int LastRow() const;
  void MoveRight();
  void MoveDown();
  void DeleteSelection();
  void DeleteRows();
  bool InsertDirect(int kind);
  bool InsertVerticalLine();
  void InsertNode();
  // The insertion commands' checks of the cursor cell (they warn themselves).
  bool CanInsertAtCursor(int kind);
  // The element, instruction and CALL dialogs, which place what they build.
  void InsertSimpleElement(int kind, const wxString& mnemonic, int captionId);
  void InsertComplexElement(int kind, int captionId, bool allGroups, const wxString& name);
  void InsertCall();
  void InsertBlockComment();
  void ModifyElementComment();
  void SetCommentLines(int lines);
  bool WarnIfBlockCommentRow();

  CLDDoc& m_doc;
  ILDViewSurface& m_surface;
  int m_nRow = 0;
  int m_nCol = 0;
  int m_nAnchorRow = 0;
  int m_nAnchorCol = 0;
  int m_nEndRow = -1;
  int m_nEndCol = -1;
  wxRect m_selection;
  bool m_bRange = false;
  int m_nMonitoring = 0;
};

// Kind of an instruction mnemonic from the program's instruction set;
// 9999 when there is none.
int g_fLDInstructionKind(const wxString& name);
