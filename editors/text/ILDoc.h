// The document of an instruction list program unit. The text lives in the
// editor while the document is open and in the CILData between load and
// save; bookmarks and error marks are stored in the file. A program opens in
// the addressing way last chosen, a protected one shows a notice instead of
// its text and is never changed, and each save renews the unit's cross
// reference.
#pragma once
#include "editors/text/TextDoc.h"
#include "platform/datamodel/ILData.h"

class CILTextCtrl;

// The IL view, as the document reaches it.
class IILViewLink {
 public:
  virtual ~IILViewLink() = default;
  virtual void PrintPreview() {}
  virtual void Print() {}
  // Screen point to the editor: false when it lies outside.
  virtual bool CanDropAt(const wxPoint& screenPoint) = 0;
};

class CILDoc : public CTextDoc {
 public:
  CILDoc();
  ~CILDoc() override;

  // The view hands over its editor (tests hand over their own).
  void AttachEditor(CILTextCtrl* editor, IILViewLink* view);
  CZRDTextCtrl* GetEditWnd() const override;
  CILTextCtrl* GetEditor() const { return m_editor; }
  CILData& GetILData() { return m_data; }

  bool OnOpenDocument(const wxString& path) override;
  bool OnNewDocument() override { return true; }
  bool DeleteContents() override;
  CLVTList* GetLVTList() override { return m_data.GetLVTList(); }
  void SetAddressingWay(int way) override;
  void DropInstruction(const wxString& name, int x, int y) override;
  void InsertInstruction(const wxString& name) override;
  bool CanDropInstruction(const wxString& name, int x, int y) override;
  void PrintPreview() override;
  void Print() override;

 protected:
  void LoadContent(const std::vector<uint8_t>& content) override;
  bool DoSaveDocument(const wxString& path) override;
  void ExchangeText(bool load, bool encrypted) override;
  bool IsTextModified() const override;

 private:
  void RefreshCrossRef(const wxString& path);

  CILData m_data;
  CILTextCtrl* m_editor = nullptr;
  IILViewLink* m_view = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CILDoc);
};
