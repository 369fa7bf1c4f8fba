// Where the compiler reads and writes inside a project folder (the data
// centre's project path). The folder names are those every project has.
#pragma once
#include <wx/string.h>

inline constexpr const char* kReleaseFolder = "Release";  // image files for a download
inline constexpr const char* kTempFolder = "Temp";
inline constexpr const char* kUploadFolder = "UpLoad";    // image files read from a controller

// The image files a compile writes to the Release folder.
inline constexpr const char* kImageCode = "PLCAPP.UCD";
inline constexpr const char* kImageUnits = "PLCAPP.POU";
inline constexpr const char* kImageGlobals = "PLCAPP.GVT";
inline constexpr const char* kImageSystemBlock = "PLCAPP.SSC";
inline constexpr const char* kImageDataBlock = "PLCAPP.DB";
inline constexpr const char* kImageDataBlockStore = "DatBlock.DB";  // only where the model stores data blocks

// <project>/<sub>/<name>, or <project>/<sub> without a name.
wxString g_fProjectImagePath(const wxString& projectFolder, const char* subFolder,
                             const char* name = nullptr);
// Where a converter leaves the unit it made: <project>/Temp/<id>.converted.
wxString g_fConvertedUnitPath(const wxString& projectFolder, int fileId);
