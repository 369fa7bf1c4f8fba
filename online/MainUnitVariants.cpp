#include "online/MainUnitVariants.h"

namespace {
// Product configuration: I/O size and output kind (R relay, T transistor).
const char* const kVariantSuffixes[12] = {
    "-14MR", "-14MT", "-16MR", "-16MT", "-24MR", "-24MT",
    "-32MR", "-32MT", "-40MR", "-40MT", "-60MR", "-60MT",
};
}  // namespace

wxString g_fMainUnitVariantSuffix(int code) {
  return code >= 1 && code <= 12 ? wxString(kVariantSuffixes[code - 1]) : wxString();
}
