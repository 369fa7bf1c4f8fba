/*
 * Holds the one opener the program uses, starting with a default that only shows a message.
 */
#include "app/update/FirmwareDialogOpener.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"

namespace {
// "The firmware update is not available yet."
constexpr int kFirmwareNotAvailableText = 65949;

void SayNotAvailable(const tagFirmwareLinkText&, wxWindow* owner) {
  g_fMessageBox(CResString(kFirmwareNotAvailableText), MB_ICONINFORMATION, owner);
}

// The local static is built on first use, so an opener can be installed even during static
// initialization.
FirmwareDialogOpener& Opener() {
  static FirmwareDialogOpener opener = SayNotAvailable;
  return opener;
}
}  // namespace

void g_fSetFirmwareDialogOpener(FirmwareDialogOpener opener) {
  // Calling an empty std::function throws, so the default takes its place.
  Opener() = opener ? std::move(opener) : FirmwareDialogOpener(SayNotAvailable);
}

const FirmwareDialogOpener& g_fFirmwareDialogOpener() { return Opener(); }
