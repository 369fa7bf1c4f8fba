/*
 * Builds the data-block editor, links it with its document and prints its text. OnCreate reads the
 * settings as a test before any window is made, and CreateEditor reads them again for the control.
 * The document points to the editor and the view, the editor points to the document, and the
 * destructor cuts these links.
 */
#include "editors/text/DBView.h"

#include "app/common/PageSetup.h"
#include "app/services/EditorContextMenu.h"
#include "editors/text/DBTextCtrl.h"
#include "editors/text/TextPrintHeader.h"
#include "editors/text/TextPrintout.h"
#include "platform/base/XmlSettings.h"

namespace {
constexpr int IDR_DB_CONTEXT = 263;
constexpr int IDX_DB_EDITOR_SETTINGS = 291;
}  // namespace

CDBView::CDBView() : readSetting(g_fGetXMLSetting) {}

CDBView::~CDBView() {
  // The document tests these pointers before use, so once they are null its print and exchange
  // calls do nothing instead of reaching a destroyed view.
  if (CDBDoc* doc = GetDBDoc()) doc->AttachEditor(nullptr, nullptr);
  if (m_editor) m_editor->SetDocument(nullptr);
}

CDBDoc* CDBView::GetDBDoc() const { return dynamic_cast<CDBDoc*>(GetDocument()); }

bool CDBView::ReadSettings(tagDBEditorSettings* settings) const {
  wxString xml;
  // Fails when no reader is set, when the reader fails or when the text does not parse; the order
  // keeps an empty reader from being called.
  return readSetting && readSetting(IDX_DB_EDITOR_SETTINGS, xml) && g_fParseDBEditorSettings(xml, settings);
}

bool CDBView::OnCreate(wxDocument* doc, long flags) {
  // Without its settings the editor would not know its language: no window.
  tagDBEditorSettings settings;
  if (!ReadSettings(&settings)) return false;
  return CTextBaseView::OnCreate(doc, flags);
}

wxWindow* CDBView::CreateEditor(wxWindow* parent) {
  tagDBEditorSettings settings;
  if (!ReadSettings(&settings)) return nullptr;
  CDBDoc* doc = GetDBDoc();
  m_editor = new CDBTextCtrl(parent, doc, settings);
  if (doc) doc->AttachEditor(m_editor, this);
  AttachEditor(m_editor);
  if (doc) m_editor->SetEditReadOnly(doc->IsEditLocked());
  return m_editor;
}

wxMenu* CDBView::BuildContextMenu() { return g_fBuildEditorContextMenu(IDR_DB_CONTEXT, nullptr, false); }

void CDBView::PrintText(bool preview) {
  CDBDoc* doc = GetDBDoc();
  if (!doc || !m_editor) return;
  const wxString title = doc->GetTitle();
  const wxString text = m_editor->GetText();
  // Title and text are captured as copies, so later edits do not reach a printout; `doc` is a bare
  // pointer and must still exist when the factory runs.
  g_fRunPrintout([doc, title, text] { return new CDBPrintout(title, g_fDBPrintHeader(*doc), text, g_fPageSetupData()); },
                 m_editor, title, preview);
}
