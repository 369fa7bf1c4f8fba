// The nine document templates, one per kind of program unit or table. Each
// carries its resource id and file type; the editors plug their document and
// view classes in through factories (until then a placeholder document and
// view open and close cleanly).
#pragma once
#include <wx/docview.h>

#include <functional>

#include "platform/base/FileTypes.h"


class CVVDocTemplate : public wxDocTemplate {
 public:
  using DocFactory = std::function<wxDocument*()>;
  using ViewFactory = std::function<wxView*()>;

  CVVDocTemplate(wxDocManager* manager, int resourceId, int fileType, const wxString& name,
                 const wxString& filter, const wxString& extension);

  int GetResourceId() const { return m_nResourceId; }
  int GetFileType() const { return m_nFileType; }
  // The editors install their classes here.
  void SetFactories(DocFactory doc, ViewFactory view);

 protected:
  wxDocument* DoCreateDocument() override;
  wxView* DoCreateView() override;

 private:
  int m_nResourceId;
  int m_nFileType;
  DocFactory m_docFactory;
  ViewFactory m_viewFactory;
};

// An empty document and view, for the kinds whose editor is not there yet.
class CPlaceholderDoc : public wxDocument {
 public:
  bool OnNewDocument() override { return true; }
  bool OnOpenDocument(const wxString&) override { return true; }
  bool OnSaveDocument(const wxString&) override { return true; }
  wxDECLARE_DYNAMIC_CLASS(CPlaceholderDoc);
};

class CPlaceholderView : public wxView {
 public:
  void OnDraw(wxDC*) override {}
  wxDECLARE_DYNAMIC_CLASS(CPlaceholderView);
};

// Creates the nine templates in their registration order and adds them to the manager.
void g_fRegisterDocTemplates(wxDocManager* manager);
// The template of a file type (0 IL, 1 LD, 2 SFC, 3 GVT, 4 DB, 6 monitoring
// table, 7 cross reference, 10 element usage, 11 trajectory monitor); null
// for the drive table and every other type.
CVVDocTemplate* g_fGetDocTemplate(wxDocManager* manager, int fileType);
