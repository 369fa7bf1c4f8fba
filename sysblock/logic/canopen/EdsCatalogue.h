// The project's copies of device descriptions (its Temp folder) and the
// catalogue parsed from them: seeding from the program's configuration
// folder, loading, import and delete.
#pragma once
#include <wx/string.h>

#include "sysblock/logic/canopen/CanOpenSlaves.h"

namespace canopen {

// The ini file in Temp that says whether seeding has run.
inline constexpr const char* kEdsConfigName = "EDSConfig";

// Creates the Temp folder and, the first time only ("IsNew" not yet
// "TRUE"), copies every *.eds of the configuration folder into it. False
// with a message when the folder or a copy cannot be written.
bool SeedProjectDescriptions(const wxString& configDir, const wxString& tempDir, wxString* error);
// Parses every *.eds of Temp not yet in the catalogue. A damaged file is an
// entry all the same: it lists no product.
void LoadCatalogue(const wxString& tempDir, EdsCatalogue& catalogue);

enum class ImportResult { Added, Reparsed, FromTemp, Damaged, Failed };
// Copies a description into Temp and parses it into the catalogue (an entry
// of that name is parsed again in place). A file in Temp itself, or one that
// cannot be read or parsed, changes nothing; `error` then says why, naming
// the file and, for a damaged one, the line.
ImportResult ImportDescription(const wxString& chosenPath, const wxString& tempDir, EdsCatalogue& catalogue,
                               wxString* error);
// Removes the entry and the project's copy; slaves that used it stay.
void DeleteDescription(const wxString& name, const wxString& tempDir, EdsCatalogue& catalogue);

}  // namespace canopen
