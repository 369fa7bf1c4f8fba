// The document of the project's data block (DatBlock.DB). The text lives in
// the editor while the document is open and in the CDBData between load and
// save; bookmarks and error marks are stored with the block. Unlike program
// units, the block stays locked while the program is edited online.
#pragma once
#include "editors/text/TextDoc.h"
#include "platform/datamodel/DBData.h"

class CDBTextCtrl;

// The data-block view, as the document reaches it.
class IDBViewLink {
 public:
  virtual ~IDBViewLink() = default;
  virtual void PrintPreview() = 0;
  virtual void Print() = 0;
};

class CDBDoc : public CTextDoc {
 public:
  CDBDoc();
  ~CDBDoc() override;

  // The view hands over its editor (tests hand over their own).
  void AttachEditor(CDBTextCtrl* editor, IDBViewLink* view);
  CZRDTextCtrl* GetEditWnd() const override;
  CDBTextCtrl* GetEditor() const { return m_editor; }
  CDBData& GetDBData() { return m_data; }

  bool OnOpenDocument(const wxString& path) override;
  bool OnNewDocument() override { return true; }
  bool DeleteContents() override;
  bool IsEditLocked() override;
  void PrintPreview() override;
  void Print() override;

 protected:
  void LoadContent(const std::vector<uint8_t>& content) override;
  bool DoSaveDocument(const wxString& path) override;
  void ExchangeText(bool load, bool encrypted) override;
  bool IsTextModified() const override;

 private:
  CDBData m_data;
  CDBTextCtrl* m_editor = nullptr;
  IDBViewLink* m_view = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CDBDoc);
};
