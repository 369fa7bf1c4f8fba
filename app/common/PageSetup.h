// The page setup every printout of the program uses for the rest of the run,
// as the printer defaults are: paper, orientation and the margins the setup
// gives (the toolkit's printer device starts at the paper's corner, so the
// printouts keep to these margins themselves).
#pragma once
#include <wx/cmndata.h>

#include <functional>

class wxPrintout;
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

// Prints a document (the print dialog first) or opens its preview window
// on the paper and orientation of the page setup; `make` gives a new
// printout each time it is called (a preview takes two).
void g_fRunPrintout(const std::function<wxPrintout*()>& make, wxWindow* parent, const wxString& title,
                    bool preview);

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
