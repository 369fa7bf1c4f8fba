#include "app/common/PageSetup.h"

#include <wx/printdlg.h>

#include <algorithm>
#include <cmath>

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
