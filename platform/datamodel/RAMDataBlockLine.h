// One data-block line for a data register read from the controller's RAM.
#pragma once
#include <wx/string.h>

#include <cstdint>

// "D<number>\t\t<signed value>\n", the form the data-block editor reads back.
wxString g_fFormatRAMDBLine(int registerNumber, uint16_t word);
