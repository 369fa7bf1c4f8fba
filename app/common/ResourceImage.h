// A bitmap resource (PNG built into the program) as an image.
#pragma once
#include <wx/image.h>

// An invalid image when the resource is missing or cannot be read.
wxImage g_fLoadResourceImage(int bitmapId);
