/*
 * Prints the register word as signed: 0xFFFF appears as -1.
 */
#include "platform/datamodel/RAMDataBlockLine.h"

wxString g_fFormatRAMDBLine(int registerNumber, uint16_t word) {
  return wxString::Format("D%d\t\t%d\n", registerNumber, static_cast<int>(static_cast<int16_t>(word)));
}
