// The undoable changes of a ladder diagram. Each command holds its elements
// by shared handle, so an element it removed stays alive to be put back.
#pragma once
#include <wx/string.h>

#include <vector>

#include "app/undo/UndoCommand.h"
#include "platform/datamodel/ladder/LDElement.h"

class CLDDoc;

using LDElemList = std::vector<SmartPtr<CLDElement>>;

struct tagCoordinate {
  int nRow = 0;
  int nCol = 0;
};

// Adds (add = true) or removes a set of elements; undo does the opposite.
class CLDElemSetCommand : public UNDO::Command {
 public:
  CLDElemSetCommand(CLDDoc* doc, bool add) : m_pDoc(doc), m_bAdd(add) {}
  bool Execute() override;
  bool Unexecute() override;
  void AddElement(const SmartPtr<CLDElement>& element);
  void SetElements(const LDElemList& elements) { m_elements = elements; }
  bool IsEmpty() const { return m_elements.empty(); }

 protected:
  virtual void Apply(bool add) = 0;
  LDElemList m_elements;
  CLDDoc* m_pDoc;

 private:
  bool m_bAdd;
};

// Ordinary elements.
class CLDElemCommand : public CLDElemSetCommand {
 public:
  using CLDElemSetCommand::CLDElemSetCommand;

 private:
  void Apply(bool add) override;
};

// Block comment rows.
class CLDBlockCommand : public CLDElemSetCommand {
 public:
  using CLDElemSetCommand::CLDElemSetCommand;

 private:
  void Apply(bool add) override;
};

// Moves elements, with the vertical connections they carry, by an offset.
class CLDMoveCommand : public UNDO::Command {
 public:
  CLDMoveCommand(CLDDoc* doc, int columnOffset, int rowOffset)
      : m_pDoc(doc), m_nColOffset(columnOffset), m_nRowOffset(rowOffset) {}
  bool Execute() override;
  bool Unexecute() override;
  void SetElements(const LDElemList& elements) { m_elements = elements; }

 private:
  void Move(int direction);
  CLDDoc* m_pDoc;
  LDElemList m_elements;
  int m_nColOffset;
  int m_nRowOffset;
};

// Opens (insert = true) or closes one grid row.
class CLDLineCommand : public UNDO::Command {
 public:
  CLDLineCommand(CLDDoc* doc, bool insert, int row) : m_pDoc(doc), m_bInsert(insert), m_nRow(row) {}
  bool Execute() override;
  bool Unexecute() override;

 private:
  void Apply(bool insert);
  CLDDoc* m_pDoc;
  bool m_bInsert;
  int m_nRow;
};

// Adds or removes vertical connections; with `networks` the model's
// networks are joined or split as well.
class CLDVLineCommand : public UNDO::Command {
 public:
  CLDVLineCommand(CLDDoc* doc, bool add, bool networks) : m_pDoc(doc), m_bAdd(add), m_bNetworks(networks) {}
  bool Execute() override;
  bool Unexecute() override;
  void AddCoordinate(int row, int column) { m_coords.push_back({row, column}); }
  void SetCoordinates(const std::vector<tagCoordinate>& coords) { m_coords = coords; }
  bool IsEmpty() const { return m_coords.empty(); }

 private:
  void Apply(bool add);
  std::vector<tagCoordinate> m_coords;
  CLDDoc* m_pDoc;
  bool m_bAdd;
  bool m_bNetworks;
};

// Changes one element's text.
class CLDModifyCommand : public UNDO::Command {
 public:
  CLDModifyCommand(CLDDoc* doc, const SmartPtr<CLDElement>& element, const wxString& oldText,
                   const wxString& newText)
      : m_pDoc(doc), m_element(element), m_strOld(oldText), m_strNew(newText) {}
  bool Execute() override;
  bool Unexecute() override;

 private:
  void Apply(const wxString& text);
  CLDDoc* m_pDoc;
  SmartPtr<CLDElement> m_element;
  wxString m_strOld;
  wxString m_strNew;
};
