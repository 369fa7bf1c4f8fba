// The page setup every printout of the program uses for the rest of the run,
// as the printer defaults are: paper, orientation and the margins the setup
// gives (the toolkit's printer device starts at the paper's corner, so the
// printouts keep to these margins themselves).
#pragma once
#include <wx/cmndata.h>

class wxWindow;

// Starts with the printer's margins for the default paper.
wxPageSetupDialogData& g_fPageSetupData();

// The default paper's printer margins in whole millimetres (top-left, and
// bottom-right through the pointer), as the desktop's printing gives them;
// zero where it says nothing.
wxPoint g_fDefaultPrinterMarginsMM(wxPoint* bottomRight);

// "Printing Setup...": the toolkit's page setup dialog on those data; they
// change only on OK.
void g_fRunPageSetup(wxWindow* parent);

// Margins in printer pixels.
struct tagPageMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Margins given in millimetres, as a page setup holds them, at the given
// printer resolution.
tagPageMargins g_fPageMarginsPixels(const wxPoint& topLeftMM, const wxPoint& bottomRightMM,
                                    int ppiX, int ppiY);
