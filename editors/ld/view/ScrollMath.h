// The arithmetic of the big scroll view, apart from any window: zoom
// clamping and rounding, default page and line steps, wheel displacement.
#pragma once
#include <wx/gdicmn.h>

constexpr float kMinZoom = 0.2f;
constexpr float kMaxZoom = 10.0f;

// The zoom kept within kMinZoom .. kMaxZoom.
float g_fClampZoom(float zoom);
// zoom × 100 rounded half away from zero: the scale percent drawn with.
int g_fZoomPercent(float zoom);

// Page and line steps: a zero page component becomes total / 10, a zero line
// component page / 10 (integer division).
void g_fDefaultScrollSteps(const wxSize& total, wxSize& page, wxSize& line);

// Rounded a × b / c, as the system's MulDiv (half away from zero).
int g_fMulDiv(int a, int b, int c);

// Pixels the wheel moves for `delta` (120 a notch, positive away from the
// user): three lines a notch; a turn worth one line up moves a page up;
// a downward move is capped at one page.
int g_fWheelDisplacement(int delta, int lineSize, int pageSize);
