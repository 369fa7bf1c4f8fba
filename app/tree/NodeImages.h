// The project tree's 17 node images, by index: 0 project, 1 program block,
// 2 main program, 3 and 4 subprogram, 5 interrupt program, 6 global variables,
// 7 monitoring tables, 8 monitoring table, 9 trajectory, 10 data block,
// 11 settings, 12 cross references, 13 cross reference table, 14 and 15 a
// plain page, 16 protected program.
#pragma once
#include <wx/bmpbndl.h>
#include <wx/vector.h>

wxVector<wxBitmapBundle> CreateNodeImages();
