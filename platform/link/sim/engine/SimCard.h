// The storage card: a folder on the computer. Saving writes the controller's
// stored files under their own names plus "PLCAPP.DOWNLOAD", the list of the
// files saved; loading reads that list back. Formatting removes only the
// files a controller writes there, nothing else the folder holds.
#pragma once
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/link/sim/engine/SimRecords.h"

// The stored files; a file may be stored and empty.
using SimFileSet = std::array<std::optional<std::vector<uint8_t>>, SIM_FILE_COUNT>;

// Names of the stored files: "PLCAPP.UCD" ... "DatBlock.DB".
const char* g_fSimFileName(EnumSimFile file);

class CSimCard {
 public:
  void SetFolder(const wxString& folder) { m_folder = folder; }
  bool IsPresent() const;
  // EnumSimCardOutcome.
  int Save(const SimFileSet& files) const;
  // SIM_CARD_DONE with `files` filled from the card (files not listed stay
  // empty); `files` is untouched otherwise.
  int Load(SimFileSet* files) const;
  bool Format() const;

 private:
  wxString m_folder;
};
