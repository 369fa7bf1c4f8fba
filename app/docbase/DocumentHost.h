// What a document asks of the program around it: its project file record
// (by id) and the main frame's states. The main frame installs the host;
// without one a document behaves as if it had no record and nothing were
// running, which is what tests of the document base want.
#pragma once
#include <wx/string.h>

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
};

IDocumentHost& g_fDocumentHost();
// Not owned; null restores the empty host.
void g_fSetDocumentHost(IDocumentHost* host);
