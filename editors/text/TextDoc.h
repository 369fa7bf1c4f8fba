// The document base of the text programs: it owns one text data object,
// counts editor changes (text and bookmarks) as document changes, follows
// monitoring and online editing with the editor's read-only state, and hands
// the protection verifier to the data. A protected program never reports
// changes.
#pragma once
#include "app/docbase/MDIDocBase.h"

class CTextBaseData;
class CZRDTextCtrl;

class CTextDoc : public CMDIDocBase {
 public:
  bool IsModified() const override;
  bool SetMonitorMode(int mode) override;
  bool SetOnlineEditMode(int mode) override;
  void SetPassword(const wxString& verifier) override;
  bool GetEncryptFlag() override;

  virtual CZRDTextCtrl* GetEditWnd() const { return nullptr; }
  CTextBaseData* GetData() const { return m_data; }

 protected:
  // Moves text and markers between the data and the editor.
  virtual void ExchangeText(bool load, bool encrypted) = 0;
  virtual bool IsTextModified() const = 0;
  // Markers between the data and the editor, with the types the file stores
  // for a bookmark and an error mark. Only those two are restored, and only
  // on lines that exist.
  void RestoreMarkers(CZRDTextCtrl* editor, int bookmarkType, int errorType);
  void StoreMarkers(CZRDTextCtrl* editor, int bookmarkType, int errorType);
  // Read-only while the document is locked, and always for a protected program.
  void ApplyEditLock();
  // The derived constructor hands over its data object (not owned here).
  void SetData(CTextBaseData* data) { m_data = data; }

 private:
  CTextBaseData* m_data = nullptr;
};
