/*
 * Connects an instruction list document with its editor control and the shared text view, and cuts
 * the links again on destruction. The monitoring state selects the context menu, and the
 * monitoring commands send the operands of the caret line to a table through the application
 * services.
 */
#include "editors/text/ILView.h"

#include <wx/menu.h>

#include "app/common/PageSetup.h"
#include "app/services/AppServices.h"
#include "app/services/EditorContextMenu.h"
#include "editors/text/ILTextCtrl.h"
#include "editors/text/TextPrintHeader.h"
#include "editors/text/TextPrintout.h"
#include "editors/text/logic/ILLineFormat.h"

namespace {
constexpr int IDR_IL_CONTEXT = 264;
constexpr int IDR_IL_CONTEXT_MONITORING = 305;
}  // namespace

CILView::CILView() {
  // Both ends of a Bind id range are included, hence the - 1.
  Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AddCaretLineToMonitorTable(e.GetId()); },
       kMonitorMenuFirstCommand, kMonitorMenuFirstCommand + kMonitorMenuEntries - 1);
}

CILView::~CILView() {
  // The document and the control hold plain pointers, so both are told to let go before the view
  // is gone.
  if (CILDoc* doc = GetILDoc()) doc->AttachEditor(nullptr, nullptr);
  if (m_editor) m_editor->SetDocument(nullptr);
}

void CILView::AddCaretLineToMonitorTable(int command) {
  CAppServices* services = g_fDocumentHost().GetServices();
  if (!m_editor || !services) return;
  std::map<wxString, tagLineElement> elements;
  // Covers a line that fails the check (-1) as well as one without element operands (0).
  if (m_editor->CollectLineOperands(m_editor->GetLineText(m_editor->GetCurrentLine()), &elements) <= 0)
    return;
  for (const auto& [name, element] : elements)
    services->AddToMonitorTable(command, element.strName, element.nDataType);
}

CILDoc* CILView::GetILDoc() const { return dynamic_cast<CILDoc*>(GetDocument()); }

wxWindow* CILView::CreateEditor(wxWindow* parent) {
  CILDoc* doc = GetILDoc();
  m_editor = new CILTextCtrl(parent, doc);
  if (doc) doc->AttachEditor(m_editor, this);
  // This is the base view's method: it creates the finder and installs the callbacks, so it needs
  // the finished control.
  AttachEditor(m_editor);
  return m_editor;
}

bool CILView::IsTextProtected() const {
  CILDoc* doc = GetILDoc();
  return doc && doc->IsEncrypted();
}

// A positive answer has side effects: the control takes the focus and the caret moves under the
// pointer, where InsertInstructionAtCaret writes.
bool CILView::CanDropAt(const wxPoint& screenPoint) {
  if (!m_editor) return false;
  const wxPoint client = m_editor->ScreenToClient(screenPoint);
  if (!wxRect(m_editor->GetClientSize()).Contains(client)) return false;
  if (wxWindow::FindFocus() != m_editor) m_editor->SetFocus();
  m_editor->PlaceCaretAt(client);
  return true;
}

bool CILView::HandleLanguageKey(const wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_F1 || event.GetModifiers() != wxMOD_NONE || !m_editor) return false;
  // Help on the instruction of the caret line.
  const wxString keyword = g_fILHelpKeyword(m_editor->GetLineText(m_editor->GetCurrentLine()));
  if (keyword.empty()) return false;
  g_fDocumentHost().ShowHelpKeyword(keyword);
  return true;
}

int CILView::GetContextMenuId() const {
  return g_fDocumentHost().IsMonitoring() ? IDR_IL_CONTEXT_MONITORING : IDR_IL_CONTEXT;
}

wxMenu* CILView::BuildContextMenu() {
  // Outside monitoring the caret line is not verified at all, because the && below stops early.
  const bool monitoring = GetContextMenuId() == IDR_IL_CONTEXT_MONITORING && m_editor;
  return g_fBuildEditorContextMenu(GetContextMenuId(),
                                   monitoring ? g_fDocumentHost().GetServices() : nullptr,
                                   monitoring && m_editor->CaretLineHasOperands());
}

void CILView::PrintText(bool preview) {
  CILDoc* doc = GetILDoc();
  if (!doc || !CanPrint()) return;
  const wxString title = doc->GetTitle();
  // The lambda is a factory: each call reads the lines from the document again and returns a new
  // printout.
  g_fRunPrintout(
      [this, doc, title] { return new CILPrintout(title, g_fILPrintLines(*doc), m_editor, g_fPageSetupData()); },
      m_editor, title, preview);
}
