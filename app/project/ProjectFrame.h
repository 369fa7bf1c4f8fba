// What the project code asks of the main frame. The workspace implements it;
// tests use a fake that records the calls.
#pragma once
#include <wx/string.h>

class wxDocument;
struct tagSocketInfo;

class IProjectFrame {
 public:
  virtual ~IProjectFrame() = default;
  virtual void RefreshProjectView() = 0;
  virtual void CloseAllDocuments() = 0;
  virtual void ClearProjectPanes() = 0;
  virtual void ResetLink() = 0;
  virtual void RefreshTitle() = 0;
  // The document window of a file id is brought to the front; its document,
  // or null when none is open.
  virtual wxDocument* ActivateChildByFileId(int fileId) = 0;
  // Opens a file of the project in its editor (fileType of the record) or,
  // with an empty path, a new empty document of that type; null on failure.
  virtual wxDocument* OpenDocument(int fileId, int fileType, const wxString& path,
                                   const wxString& title) = 0;
  // Moves the cursor of the active view: line a (text views), row a column b
  // (ladder), or ladder position a/b inside chart element c/d.
  virtual void GoToPositionInActiveView(int a, int b, int c, int d) = 0;
  virtual void CloseDocument(int fileId) = 0;
  // Every open document takes the current path of its file record.
  virtual bool UpdateDocumentPaths() = 0;
  // The open document of a renamed unit takes its new title and path
  // (an empty path keeps the old one).
  virtual void RefreshDocumentName(int fileId, const wxString& newPath) = 0;
  virtual bool SaveAllModified() = 0;
  virtual bool HasModifiedDocuments() const = 0;
  // Monitoring or online editing in progress (the system block is then read-only).
  virtual bool IsOnlineBusy() const = 0;
  // The computer's network endpoint for the controller (the next network link uses it).
  virtual void SetSocketInfo(const tagSocketInfo& endpoint) = 0;
  // The serial link dialog.
  virtual void ShowSerialConfig() = 0;
  // The socket and USB link dialogs.
  virtual void ShowSocketConfig() = 0;
  virtual void ShowUsbConfig() = 0;
};
