// The undoable changes of a chart's element map. Each keeps its elements
// alive through their handles, so a removed element survives for undo.
// Keys are the elements' own (CSFCElemBase::m_lMaxCols).
#pragma once
#include "app/undo/UndoCommand.h"
#include "platform/datamodel/sfc/SFCElemMap.h"

class CSFCDoc;

namespace SFC_UNDO {

// Puts the listed elements in; undo takes them out.
class AddCommand : public UNDO::Command {
 public:
  AddCommand(const CSFCElemList& list, CSFCDoc* doc) : m_list(list), m_pDoc(doc) {}
  bool Execute() override;
  bool Unexecute() override;

 private:
  CSFCElemList m_list;
  CSFCDoc* m_pDoc;
};

// Takes the listed elements out; undo puts them back.
class ClearCommand : public UNDO::Command {
 public:
  ClearCommand(const CSFCElemList& list, CSFCDoc* doc) : m_list(list), m_pDoc(doc) {}
  bool Execute() override;
  bool Unexecute() override;

 private:
  CSFCElemList m_list;
  CSFCDoc* m_pDoc;
};

// Moves every row from `row` down by one. Fails past the last occupied row.
class AddRowCommand : public UNDO::Command {
 public:
  AddRowCommand(int row, CSFCDoc* doc) : m_nRow(row), m_pDoc(doc) {}
  bool Execute() override;
  bool Unexecute() override;

 private:
  int m_nRow;
  CSFCDoc* m_pDoc;
};

// Removes the elements of `row` and moves the rows below up by one. Fails
// past the last occupied row.
class DelRowCommand : public UNDO::Command {
 public:
  DelRowCommand(int row, CSFCDoc* doc) : m_nRow(row), m_pDoc(doc) {}
  bool Execute() override;
  bool Unexecute() override;

 private:
  CSFCElemList m_kept;
  int m_nRow;
  CSFCDoc* m_pDoc;
};

// Puts a changed copy in place of an element; undo puts the old one back.
class ModifyCommand : public UNDO::Command {
 public:
  ModifyCommand(const SmartPtr<CSFCElemBase>& oldElement, const SmartPtr<CSFCElemBase>& newElement,
                CSFCDoc* doc)
      : m_old(oldElement), m_new(newElement), m_pDoc(doc) {}
  bool Execute() override { return Swap(m_old, m_new); }
  bool Unexecute() override { return Swap(m_new, m_old); }

 private:
  bool Swap(const SmartPtr<CSFCElemBase>& out, const SmartPtr<CSFCElemBase>& in);
  SmartPtr<CSFCElemBase> m_old;
  SmartPtr<CSFCElemBase> m_new;
  CSFCDoc* m_pDoc;
};

}  // namespace SFC_UNDO
