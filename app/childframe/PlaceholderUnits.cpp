/*
 * Builds a white panel with one line of text as the view's window, and points the document
 * templates at it. An editor sets its own factories after this pass, which gives each
 * CVVDocTemplate new ones.
 */
#include "app/childframe/PlaceholderUnits.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"
#include "app/startup/DocTemplates.h"

namespace {
constexpr int IDS_EDITOR_NOT_AVAILABLE = 64200;
}

wxWindow* CPlaceholderUnitView::CreateViewWindow(wxWindow* parent) {
  auto* panel = new wxPanel(parent, wxID_ANY);
  panel->SetBackgroundColour(*wxWHITE);
  auto* text = new wxStaticText(panel, wxID_ANY, CResString(IDS_EDITOR_NOT_AVAILABLE));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(text, 0, wxALL, 12);
  panel->SetSizer(sizer);
  return panel;
}

void g_fInstallPlaceholderUnits(wxDocManager* manager) {
  for (wxObjectList::compatibility_iterator node = manager->GetTemplates().GetFirst(); node;
       node = node->GetNext()) {
    auto* t = dynamic_cast<CVVDocTemplate*>(static_cast<wxDocTemplate*>(node->GetData()));
    if (!t) continue;
    const int kind = t->GetFileType();
    // The kind is captured by value because the factory outlives this loop step.
    t->SetFactories([] { return new CPlaceholderUnitDoc; },
                    [kind] { return new CPlaceholderUnitView(kind); });
  }
}
