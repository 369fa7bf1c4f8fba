// What a document asks of the program around it: its project file record
// (by id), the main frame's states and the objects it shares with every
// editor. The main frame installs the host; without one a document behaves
// as if it had no record and nothing were running, which is what tests of
// the document base want. Editors reach the program only through here.
#pragma once
#include <wx/string.h>

class CAppServices;
class CFindReplaceDlg;
class CForceTable;
class CGDIItems;
class CSoftAddrMap;
class wxDocument;
class wxWindow;

// The fields of a project file record that documents read.
struct tagDocFileInfo {
  int nType = 9;     // EnumFileType
  int nRole = 3;     // 0 main program, 1 subprogram, 2 interrupt program, 3 not a program
  int nNumber = -1;  // program number (interrupt number for interrupt programs)
  wxString strName;
  wxString strPath;
  bool bEncrypted = false;
  // Why the project may not be written to; empty when it may.
  wxString strReadOnly;
};

class IDocumentHost {
 public:
  virtual ~IDocumentHost() = default;
  virtual bool GetFileInfo(int fileId, tagDocFileInfo* info) = 0;
  // The record's name, or the fixed caption of a table; empty when unknown.
  virtual wxString GetFileDisplayName(int fileId) = 0;
  virtual bool IsMonitoring() = 0;
  virtual bool IsOnlineEditing() = 0;
  virtual bool IsActionPending() = 0;
  // A program saved with a wizard number (above 256) takes the lowest free
  // ordinary subprogram number; the project is saved.
  virtual void RenumberWizardProgram(int fileId) = 0;
  virtual wxWindow* GetMainWindow() = 0;

  // The application's services; null when there are none.
  virtual CAppServices* GetServices() const = 0;
  // The editors' insert/overwrite flag: 1 overwrite (the initial state), 0 insert.
  virtual int IsOverwriteMode() const = 0;
  // Flips the flag and returns the new value.
  virtual int ToggleOverwriteMode() = 0;
  // The elements forced in the controller; null while nothing is monitored.
  virtual CForceTable* GetForceTable() = 0;
  // The pens, brushes, fonts and bitmaps the views share; null without a frame.
  virtual CGDIItems* GetGDIItems() = 0;
  // Text of one status bar pane (by its indicator id).
  virtual void SetStatusPaneText(int paneId, const wxString& text) = 0;
  // Every open ladder view drops its cached element layouts (`how` as the
  // document base's InvalidateElements takes it), or lays itself out again.
  virtual void InvalidateLDLayouts(int how) = 0;
  virtual void RelayoutLDViews() = 0;
  // True while a program is being converted between languages: programs
  // then serialise for the converter.
  virtual bool IsConverting() const = 0;
  // The one find, replace and go-to sheet; null without a frame. Its window
  // exists only after ShowFindReplace (page 0 find, 1 replace, 2 go to).
  virtual CFindReplaceDlg* GetFindReplaceDlg() { return nullptr; }
  virtual void ShowFindReplace(int) {}
  // Help on an instruction; the keyword is cleaned of what no instruction
  // name holds. Nothing happens without a main frame.
  virtual void ShowHelpKeyword(const wxString&) {}
  // Adds an element (address or symbol, data type code) to the element
  // monitor pane; nothing happens without a main frame.
  virtual void AddToElementMonitor(const wxString&, int) {}
  // The element value dialog over the controller's forced elements for an
  // editor's elements (mode 0 force, 1 write, 2 unforce), every forced element
  // listed (ReadAllForced), and every element unforced in the controller
  // (UnforceAll). Nothing happens without a main frame or while nothing is
  // monitored.
  virtual void ShowElemValueDialog(int, const CSoftAddrMap*) {}
  virtual void ReadAllForced() {}
  virtual void UnforceAll() {}
  // A new untitled document of the file type in a child window of its own,
  // with the title and the tab icon (an icon resource name); null without
  // a main frame or when the template makes none.
  virtual wxDocument* OpenUntitledDocument(int, const wxString&, const char*) { return nullptr; }
};

IDocumentHost& g_fDocumentHost();
// Not owned; null restores the empty host.
void g_fSetDocumentHost(IDocumentHost* host);
