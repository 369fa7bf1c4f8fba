// The check whether the controller runs the program compiled on this PC:
// the checksums of the compiled code file against the one the controller
// reports. Its tools are interfaces, so the check runs without a controller.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "platform/query/IProjectQueryer.h"

// The compiled code file's checksums.
class ICodeChecksums {
 public:
  virtual ~ICodeChecksums() = default;
  // Writes the plain code of the enciphered file `source` to `target`.
  virtual bool DecryptCode(const wxString& source, const wxString& target) = 0;
  // The two 16-bit checksums of a plain code file.
  virtual bool GetChecksums(const wxString& path, uint16_t sums[2]) = 0;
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

// What the frame checks with; a missing tool makes the check unavailable,
// and without the age the program is always compiled first.
struct tagProgramCheckTools {
  ICodeChecksums* code = nullptr;
  IControllerProgramCheck* controller = nullptr;
  ICompiledFilesAge* age = nullptr;
};

enum EnumProgramCheck {
  PROGRAM_CHECK_MATCH,
  PROGRAM_CHECK_NO_CODE_FILE,     // missing, undecipherable or unreadable
  PROGRAM_CHECK_DIFFERENT,
  PROGRAM_CHECK_COMMAND_FAILED,   // the controller did not answer with 1
};

struct tagProgramCheckResult {
  EnumProgramCheck outcome = PROGRAM_CHECK_NO_CODE_FILE;
  long commandResult = 0;  // the controller call's result; 0 when not called
};

// Compares "Release/PLCAPP.UCD" of the project folder with the controller.
// The plain code goes to a fresh "Temp/PLCAPP.UCD" only for the checksums
// and is deleted again; an old copy there is deleted first, so it never
// decides and no plain code stays behind. The controller is asked only when
// the checksums were read.
tagProgramCheckResult g_fCheckProgram(const wxString& projectFolder, ICodeChecksums& code,
                                      IControllerProgramCheck& controller);
