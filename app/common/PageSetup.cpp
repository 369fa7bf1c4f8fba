#include "app/common/PageSetup.h"

#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
int MillimetresToPixels(int millimetres, int ppi) {
  return static_cast<int>(std::lround(millimetres * ppi / 25.4));
}
}  // namespace

wxPageSetupDialogData& g_fPageSetupData() {
  static wxPageSetupDialogData data;
  return data;
}

void g_fRunPageSetup(wxWindow* parent) {
  wxPageSetupDialog dialog(parent, &g_fPageSetupData());
  if (dialog.ShowModal() == wxID_OK) g_fPageSetupData() = dialog.GetPageSetupDialogData();
}

tagPageMargins g_fPageMarginsPixels(const wxPoint& topLeft, const wxPoint& bottomRight,
                                    int ppiX, int ppiY) {
  return {MillimetresToPixels(std::max(0, topLeft.x), ppiX),
          MillimetresToPixels(std::max(0, topLeft.y), ppiY),
          MillimetresToPixels(std::max(0, bottomRight.x), ppiX),
          MillimetresToPixels(std::max(0, bottomRight.y), ppiY)};
}

void g_fRunPrintout(const std::function<wxPrintout*()>& make, wxWindow* parent, const wxString& title,
                    bool preview) {
  wxPrintDialogData printData(g_fPageSetupData().GetPrintData());
  if (preview) {
    auto* printPreview = new wxPrintPreview(make(), make(), &printData);
    if (!printPreview->IsOk()) {
      delete printPreview;
      return;
    }
    auto* frame = new wxPreviewFrame(printPreview, wxGetTopLevelParent(parent), title);
    frame->Initialize();
    frame->Show();
    return;
  }
  wxPrinter printer(&printData);
  std::unique_ptr<wxPrintout> printout(make());
  printer.Print(parent, printout.get(), true);
}
