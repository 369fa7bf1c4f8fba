/*
 * Builds both default paths on one folder, read from the environment at each call; an empty
 * variable counts as unset.
 */
#include "platform/link/SimulatorPaths.h"

#include <cstdlib>

wxString g_fUserRuntimeFolder() {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  return folder && *folder ? wxString::FromUTF8(folder) : wxString("/tmp");
}

wxString g_fDefaultSimulatorTerminal() { return g_fUserRuntimeFolder() + "/plcsim-tty"; }

wxString g_fDefaultSimulatorUsbSocket() { return g_fUserRuntimeFolder() + "/plcsim-usb.sock"; }
