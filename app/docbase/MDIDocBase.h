// The base of every document of the editor: binds a document to one record
// of the project's file list by its id, opens program files through the
// data model's protection step, saves with a write check, keeps the title
// with its modified marker " *", and declares what the main frame and the
// monitoring cycle call on any document without knowing its kind.
#pragma once
#include <wx/docview.h>

#include <cstdint>
#include <vector>

#include "app/docbase/DocumentHost.h"

class CLVTList;
class ILVTPane;
class CMonitElemBuffer;

class CMDIDocBase : public wxDocument {
 public:
  // File > Save, whose update event the document answers.
  static constexpr int kFileSaveCommand = 57603;

  CMDIDocBase();

  // The title is the record's display name, or `title` when it has none.
  // (wxDocument's is not virtual: callers go through this class.)
  void SetTitle(const wxString& title);
  bool OnOpenDocument(const wxString& path) override;
  bool OnSaveModified() override;
  bool OnSaveDocument(const wxString& path) override;
  bool Save() override;

  virtual CLVTList* GetLVTList() { return nullptr; }
  virtual int GetProgType();
  virtual bool RedrawMonitorValues() { return true; }
  virtual bool FillWatchBuffer(CMonitElemBuffer*) { return false; }
  virtual bool ReadWatchBuffer(CMonitElemBuffer*) { return true; }
  virtual void InvalidateElements(int) {}
  virtual void UpdateModifiedTitle();
  virtual void SetAddressingWay(int) {}
  virtual void SetZoomScale(int) { UpdateAllViews(nullptr, nullptr); }
  virtual bool SetMonitorMode(int) { return true; }
  virtual bool SetOnlineEditMode(int) { return true; }
  virtual void DropInstruction(const wxString&, int, int) {}
  virtual void InsertInstruction(const wxString&) {}
  virtual bool CanDropInstruction(const wxString&, int, int) { return false; }
  virtual void PrintPreview() {}
  virtual void Print() {}
  virtual bool IsEditLocked();
  // Nothing to save while unmodified or while a post-compile action is pending.
  virtual bool CanSave();
  virtual void SetPassword(const wxString&) {}
  virtual bool GetEncryptFlag() { return false; }
  virtual void OnCommentLinesChanged() {}
  // The verified instruction is placed (or replaces the edited element);
  // true closes the instruction dialog.
  virtual bool PlaceInstruction() { return true; }
  virtual bool ReplaceInstruction() { return true; }
  // A ladder inside an SFC element (the ladder document answers).
  virtual bool IsEmbeddedLadder() const { return false; }
  // A monitor table takes an element from an editor as a new row.
  virtual bool AppendMonitorElement(const wxString&, int) { return false; }
  // The next close asks nothing and saves nothing: the window is going
  // because its file went or was replaced behind it.
  void DiscardChanges() { m_bDiscardChanges = true; }

  int GetFileID() const { return m_nFileID; }
  void SetFileID(int id);
  // A null path is ignored; never added to the recent list.
  void SetPathName(const wxString& path);
  int GetProgNumber();
  void SetWatchListDirty(bool dirty) { m_bWatchListDirty = dirty; }
  bool IsWatchListDirty() const { return m_bWatchListDirty; }
  bool IsEncrypted() { return GetEncryptFlag(); }
  const wxString& GetBaseTitle() const { return m_strBaseTitle; }
  // Brings the document's child window to the front; false when it has none.
  bool ActivateDocFrame();
  // File > Save (57603) is enabled exactly when CanSave() is true.
  void OnUpdateFileSave(wxUpdateUIEvent& event);
  // The local variable pane above the program's view; null when none.
  ILVTPane* GetLVTView() const;
  // The pane's rows go back into the program's list (before a save or compile).
  void UpdateLVTView();

  // Whether the instruction (name, class, element kind) may stand in this
  // document's program in `context`. On refusal `message` gets the text
  // (shown in a warning box when asked) and the result is false.
  bool CheckInstructionAllowed(const wxString& name, int instructionClass, int elementKind,
                               bool showBox, int context, wxString& message,
                               const wxString& shownText = wxString());

 protected:
  // Reads the plain content of a program file (the document's Serialize);
  // throw to report a damaged file.
  virtual void LoadContent(const std::vector<uint8_t>&) {}
  // The bytes to write; the default keeps an empty file.
  virtual std::vector<uint8_t> SaveContent() { return {}; }
  bool DoSaveDocument(const wxString& path) override;

 private:
  int m_nFileID = -1;
  wxString m_strBaseTitle;
  bool m_bWatchListDirty = true;
  bool m_bDiscardChanges = false;

  wxDECLARE_ABSTRACT_CLASS(CMDIDocBase);
};

// True when the file may be written: it does not exist (it is written
// again), or its mode carries a write bit. Judged by the mode bits alone,
// so a user who could write anyway (root) is refused the same.
bool g_fIsFileWritable(const wxString& path);

// The open document of a project file, null when none is open.
CMDIDocBase* g_fFindOpenDocument(int fileId);

// True when the text is an operand the cross reference lists: a register
// and number, a K-group, or either indexed by Z.
bool g_fIsCrossRefOperand(const wxString& text);
