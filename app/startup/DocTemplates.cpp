/*
 * Registers one document template per table row and finds them again by file type. A template
 * makes its documents and views through factories once these are set, and through the placeholder
 * classes' run-time class information until then. Registration has to come before any lookup, and
 * the lookup before SetFactories can be called on its result.
 */
#include "app/startup/DocTemplates.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPlaceholderDoc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(CPlaceholderView, wxView);

namespace {
const char* const kDocTypeName = "Varnix Vuvovovir.Document";
const char* const kViewTypeName = "Control Document";

struct TemplateInfo {
  int resourceId;
  int fileType;
  const char* name;
  const char* filter;
  const char* extension;
};

// Registration order. The strings are the templates' own (184 names ".crs",
// 185 ".gvt"); no file is found through them, files open by their paths.
const TemplateInfo kTemplates[] = {
    {185, FILE_TYPE_CROSSREF, "Cross", "Control document (*.gvt)", ".gvt"},
    {185, FILE_TYPE_USAGE, "Cross", "Control document (*.gvt)", ".gvt"},
    {183, FILE_TYPE_DB, "DB", "Control document (*.db)", ".db"},
    {184, FILE_TYPE_GVT, "GVT", "Control document (*.crs)", ".crs"},
    {182, FILE_TYPE_IL, "IL", "Control document (*.IL)", ".IL"},
    {130, FILE_TYPE_LD, "LD", "Control document (*.ld)", ".ld"},
    {186, FILE_TYPE_MONITOR, "Mon", "Control document (*.cmt)", ".cmt"},
    {417, FILE_TYPE_TRAJECTORY, "", "", ""},
    {181, FILE_TYPE_SFC, "SFC", "Control document (*.sfc)", ".sfc"},
};
}  // namespace

// The filter gets its wildcard here: "Control document (*.db)" with ".db" becomes "Control
// document (*.db)|*.db", and the extension is passed on as "db". An empty filter stays empty. The
// invisible flag keeps the template out of the file type choices offered to the user.
CVVDocTemplate::CVVDocTemplate(wxDocManager* manager, int resourceId, int fileType,
                               const wxString& name, const wxString& filter,
                               const wxString& extension)
    : wxDocTemplate(manager, name, filter.empty() ? wxString() : filter + "|*" + extension,
                    wxEmptyString, extension.AfterFirst('.'), kDocTypeName, kViewTypeName,
                    wxCLASSINFO(CPlaceholderDoc), wxCLASSINFO(CPlaceholderView),
                    wxTEMPLATE_INVISIBLE),
      m_nResourceId(resourceId),
      m_nFileType(fileType) {}

void CVVDocTemplate::SetFactories(DocFactory doc, ViewFactory view) {
  m_docFactory = std::move(doc);
  m_viewFactory = std::move(view);
}

wxDocument* CVVDocTemplate::DoCreateDocument() {
  // An empty std::function tests false, so the two factories may be set independently of each
  // other.
  return m_docFactory ? m_docFactory() : wxDocTemplate::DoCreateDocument();
}

wxView* CVVDocTemplate::DoCreateView() {
  return m_viewFactory ? m_viewFactory() : wxDocTemplate::DoCreateView();
}

void g_fRegisterDocTemplates(wxDocManager* manager) {
  // The base constructor adds the template to the manager, which then owns it; that is why the
  // pointer is not kept.
  for (const TemplateInfo& t : kTemplates)
    new CVVDocTemplate(manager, t.resourceId, t.fileType, t.name, t.filter, t.extension);
}

CVVDocTemplate* g_fGetDocTemplate(wxDocManager* manager, int fileType) {
  if (fileType == FILE_TYPE_DRIVE) return nullptr;
  for (wxObjectList::compatibility_iterator node = manager->GetTemplates().GetFirst(); node;
       node = node->GetNext()) {
    // The manager's list holds plain wxDocTemplate pointers, so templates of another class are
    // skipped. The file type is compared, since resource id 185 occurs in two rows.
    auto* t = dynamic_cast<CVVDocTemplate*>(static_cast<wxDocTemplate*>(node->GetData()));
    if (t && t->GetFileType() == fileType) return t;
  }
  return nullptr;
}
