#include "mainframe/ToolbarArt.h"

#include <wx/artprov.h>
#include <wx/dcmemory.h>

#include "app/language/ResMenuList.h"
#include "resources/ResourceModule.h"

namespace {
const wxSize kToolSize(16, 16);

wxArtID StockArt(int commandId) {
  switch (commandId) {
    case 32858: return wxART_NEW;
    case 32859: return wxART_FILE_OPEN;
    case 57603: return wxART_FILE_SAVE;
    case 32861: return wxART_FILE_SAVE_AS;
    case 57635: return wxART_CUT;
    case 57634: return wxART_COPY;
    case 57637: return wxART_PASTE;
    case 57643: return wxART_UNDO;
    case 57644: return wxART_REDO;
    case 57632: return wxART_DELETE;
    case 57636: return wxART_FIND;
    case 33097: return wxART_FIND_AND_REPLACE;
    case 57607: return wxART_PRINT;
    case 57609: return wxART_NORMAL_FILE;
    case 33037: return wxART_LIST_VIEW;
    case 32803: return wxART_FOLDER;
    case 32804: return wxART_REPORT_VIEW;
    default: return wxArtID();
  }
}

wxColour GroupColour(int commandId) {
  if (commandId >= 32840 && commandId <= 32899) return wxColour(40, 110, 180);   // controller
  if (commandId >= 32916 && commandId <= 32937) return wxColour(30, 130, 60);    // ladder
  if (commandId >= 32945 && commandId <= 32960) return wxColour(150, 80, 160);   // chart
  if (commandId >= 32990 && commandId <= 32999) return wxColour(200, 120, 20);   // compile
  return wxColour(90, 90, 90);
}

// Two significant letters of the label, e.g. "Co" for "&Compile".
wxString Badge(const wxString& label) {
  wxString letters;
  if (label.IsNumber()) return letters;  // no menu text: a plain badge
  for (wxUniChar c : label) {
    if (wxIsalnum(c)) letters += c;
    if (letters.length() == 2) break;
  }
  return letters;
}
}  // namespace

wxBitmap g_fToolbarBitmap(int commandId, const wxString& label) {
  const wxArtID art = StockArt(commandId);
  if (!art.empty()) {
    wxBitmap stock = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, kToolSize);
    if (stock.IsOk()) return stock;
  }
  wxBitmap bitmap(kToolSize);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetBrush(wxBrush(GroupColour(commandId)));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRoundedRectangle(0, 0, kToolSize.x, kToolSize.y, 3);
  dc.SetTextForeground(*wxWHITE);
  dc.SetFont(wxFontInfo(6).Bold());
  const wxString text = Badge(label);
  const wxSize extent = dc.GetTextExtent(text);
  dc.DrawText(text, (kToolSize.x - extent.x) / 2, (kToolSize.y - extent.y) / 2);
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

std::map<int, wxString> g_fCommandLabels(const CResourceModule& module) {
  std::map<int, wxString> labels;
  std::function<void(const CMenuNode&)> walk = [&](const CMenuNode& node) {
    for (const CMenuNode& item : node.items) {
      if (item.IsPopup()) {
        walk(item);
      } else if (!item.IsSeparator() && item.commandId != 0 && !labels.count(item.commandId)) {
        wxString text = item.label.BeforeFirst('\t');
        text.Replace("&", "");
        labels[item.commandId] = text;
      }
    }
  };
  for (int menuId : module.MenuIds())
    if (auto tree = g_fBuildMenuTree(module, menuId)) walk(*tree);
  return labels;
}
