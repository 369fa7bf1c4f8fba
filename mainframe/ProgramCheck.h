// The check whether the controller runs the program compiled on this PC:
// the checksums of the compiled code file against the one the controller
// reports. Its tools are interfaces, so the check runs without a controller.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "platform/query/IProjectQueryer.h"

// The compiled code file's two 16-bit checksums, read from the enciphered
// file itself: the plain code never lands on disk.
class ICodeChecksums {
 public:
  virtual ~ICodeChecksums() = default;
  virtual bool GetChecksums(const wxString& compiledCode, uint16_t sums[2]) = 0;
};

// The controller's side: the link library's result (1 success) and the
// checksum of the program the controller holds.
class IControllerProgramCheck {
 public:
  virtual ~IControllerProgramCheck() = default;
  virtual long ProgramValidate(uint16_t* checksum) = 0;
};

// Whether a source of the project is newer than its compiled image files.
class ICompiledFilesAge {
 public:
  virtual ~ICompiledFilesAge() = default;
  virtual bool IsAnyFileTired(const std::vector<tagProjFileEntry>& files,
                              const wxString& projectFile, bool dataBlocksStored) = 0;
};

// What the frame checks with (not owned). Without the controller the check
// goes no further than the code; without the age the program is always
// compiled first.
struct tagProgramCheckTools {
  ICodeChecksums* code = nullptr;
  IControllerProgramCheck* controller = nullptr;
  ICompiledFilesAge* age = nullptr;
};

// The data model's readers of the image files and the controller link.
tagProgramCheckTools g_fProgramCheckTools();

enum EnumProgramCheck {
  PROGRAM_CHECK_MATCH,
  PROGRAM_CHECK_NO_CODE_FILE,     // missing or not a sound code image
  PROGRAM_CHECK_NO_CONTROLLER,    // the code was read, nothing to ask
  PROGRAM_CHECK_DIFFERENT,
  PROGRAM_CHECK_COMMAND_FAILED,   // the controller did not answer with 1
};

struct tagProgramCheckResult {
  EnumProgramCheck outcome = PROGRAM_CHECK_NO_CODE_FILE;
  long commandResult = 0;  // the controller call's result; 0 when not called
};

// Compares "Release/PLCAPP.UCD" of the project folder with the controller's
// program. The controller is asked only when the code's checksums were read;
// nothing in the Temp folder takes part.
tagProgramCheckResult g_fCheckProgram(const wxString& projectFolder, ICodeChecksums& code,
                                      IControllerProgramCheck* controller);
