/*
 * Holds one page setup for the whole run, seeds it with the printer's margins found at run time,
 * and prints or previews on it. Whichever caller reaches g_fPageSetupData first triggers the
 * margin lookup. g_fRunPrintout passes on the print data alone, not the margins, which a printout
 * turns into pixels through g_fPageMarginsPixels.
 */
#include "app/common/PageSetup.h"

#include <dlfcn.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// An inch is 25.4 mm, so 10 mm at 600 ppi gives 6000 / 25.4 = 236.2, rounded to 236. The product
// is formed in int before the division and has to fit there.
int MillimetresToPixels(int millimetres, int ppi) {
  return static_cast<int>(std::lround(millimetres * ppi / 25.4));
}
}  // namespace

wxPoint g_fDefaultPrinterMarginsMM(wxPoint* bottomRight) {
  // Asked of the desktop's printing library, which the toolkit has loaded:
  // its default page carries the paper's printer margins (the Printing
  // Setup dialog hands out the same). Unknown without it.
  using NewPage = void* (*)();
  using Margin = double (*)(void*, int);
  using Release = void (*)(void*);
  constexpr int kMillimetres = 3;  // GTK_UNIT_MM
  const auto newPage = reinterpret_cast<NewPage>(dlsym(RTLD_DEFAULT, "gtk_page_setup_new"));
  const auto top = reinterpret_cast<Margin>(dlsym(RTLD_DEFAULT, "gtk_page_setup_get_top_margin"));
  const auto left = reinterpret_cast<Margin>(dlsym(RTLD_DEFAULT, "gtk_page_setup_get_left_margin"));
  const auto bottom = reinterpret_cast<Margin>(dlsym(RTLD_DEFAULT, "gtk_page_setup_get_bottom_margin"));
  const auto right = reinterpret_cast<Margin>(dlsym(RTLD_DEFAULT, "gtk_page_setup_get_right_margin"));
  const auto release = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "g_object_unref"));
  // Cleared before the early returns, so the caller reads zero margins when the lookup fails.
  if (bottomRight) *bottomRight = wxPoint();
  // One missing function gives up on all four margins, so a partly filled set never comes back.
  if (!newPage || !top || !left || !bottom || !right || !release) return wxPoint();
  void* page = newPage();
  if (!page) return wxPoint();
  // Whole millimetres, as a page setup keeps them, rounded up: never less.
  const auto mm = [page](Margin edge) { return static_cast<int>(std::ceil(edge(page, kMillimetres))); };
  // All four margins must be read before the release below, because `mm` holds the bare page
  // pointer.
  const wxPoint topLeft(mm(left), mm(top));
  if (bottomRight) *bottomRight = wxPoint(mm(right), mm(bottom));
  release(page);
  return topLeft;
}

wxPageSetupDialogData& g_fPageSetupData() {
  static wxPageSetupDialogData data = [] {
    // Until the user chooses otherwise, printouts keep the printer's margins.
    wxPageSetupDialogData initial;
    wxPoint bottomRight;
    initial.SetMarginTopLeft(g_fDefaultPrinterMarginsMM(&bottomRight));
    initial.SetMarginBottomRight(bottomRight);
    return initial;
  }();
  return data;
}

void g_fRunPageSetup(wxWindow* parent) {
  wxPageSetupDialog dialog(parent, &g_fPageSetupData());
  if (dialog.ShowModal() == wxID_OK) g_fPageSetupData() = dialog.GetPageSetupDialogData();
}

tagPageMargins g_fPageMarginsPixels(const wxPoint& topLeft, const wxPoint& bottomRight,
                                    int ppiX, int ppiY) {
  // A negative margin counts as zero: -5 mm gives 0 pixels, not an offset off the paper.
  return {MillimetresToPixels(std::max(0, topLeft.x), ppiX),
          MillimetresToPixels(std::max(0, topLeft.y), ppiY),
          MillimetresToPixels(std::max(0, bottomRight.x), ppiX),
          MillimetresToPixels(std::max(0, bottomRight.y), ppiY)};
}

void g_fRunPrintout(const std::function<wxPrintout*()>& make, wxWindow* parent, const wxString& title,
                    bool preview) {
  // Built from a copy, so what happens to it during this printout does not alter the shared setup.
  wxPrintDialogData printData(g_fPageSetupData().GetPrintData());
  if (preview) {
    // One printout draws the preview and the other prints from its window. The preview owns both,
    // so deleting it on failure frees them too.
    auto* printPreview = new wxPrintPreview(make(), make(), &printData);
    if (!printPreview->IsOk()) {
      delete printPreview;
      return;
    }
    // The frame takes over the preview and must be initialized before it is shown. This function
    // returns while the window is still open.
    auto* frame = new wxPreviewFrame(printPreview, wxGetTopLevelParent(parent), title);
    frame->Initialize();
    frame->Show();
    return;
  }
  wxPrinter printer(&printData);
  // The printer does not take ownership, unlike the preview, so the printout is freed here after
  // Print returns.
  std::unique_ptr<wxPrintout> printout(make());
  printer.Print(parent, printout.get(), true);
}
