// What export and import share: the program library folder (the setting
// "DefaultExportPath"), the exported file name, the row texts and the
// program object that reads and writes a unit of each type.
#pragma once
#include <wx/string.h>

#include <memory>

class CBaseData;

constexpr const char* kExportFileExt = ".EXP";
// Longest name an imported unit may have (the grid's input limit too).
constexpr int kMaxImportNameLength = 20;
constexpr int kMaxLibraryDescriptionLength = 128;

// The library folder, always with a trailing separator. When the setting is
// empty, "lib" in the user's data folder is created, stored and used: the
// program folder is not writable.
wxString g_fGetLibraryFolder();
// Stores a chosen folder (a trailing separator is added) and returns it.
wxString g_fSetLibraryFolder(const wxString& folder);

// "User subprogram" or "Interrupt subprogram" for a role (1 or 2).
wxString g_fProgramRoleText(int role);

// A name typed for export or import, without blanks at either end: the name
// checked is the name used.
wxString g_fTrimProgramName(const wxString& name);
// An import name (already trimmed) is valid when it is a unit name of at most
// kMaxImportNameLength characters.
bool g_fIsValidImportName(const wxString& name);

// The kind tag of a program type's files ("IL  ", "LD  ", "SFC "); null for
// any other type.
const char* g_fProgramKindTag(int fileType);
// The program object of a type: the IL model for IL, a plain CBaseData
// (which keeps any kind's content) for the others; null for non-program types.
std::unique_ptr<CBaseData> g_fCreateProgramObject(int fileType);
// Loads a program file of a type in the given form; false when it cannot be
// read or holds another kind of program.
bool g_fLoadProgram(CBaseData& data, int fileType, const wxString& path, bool libraryForm);
