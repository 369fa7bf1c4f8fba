// The program's own icons: small SVG drawings built into the program.
#pragma once
#include <cstddef>

// The SVG text of the icon `name` (file name without ".svg"), ending in a zero
// byte; false when there is no such icon.
bool g_fGetIconResource(const char* name, const char** svg, std::size_t* size);
