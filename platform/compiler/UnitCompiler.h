// One program unit from its file to instructions of the compiled code:
// every line checked with the instruction-line checker and the placement
// rules of the unit's role, labels, jumps, FOR/NEXT and MC/MCR checked
// within the unit, CALL targets against the project's subprograms. Every
// fault is a compile page line at its text line or ladder cell.
#pragma once
#include <wx/string.h>

#include <map>
#include <vector>

#include "platform/compiler/ProgramLimits.h"
#include "platform/datamodel/image/CodeImage.h"
#include "platform/query/IProjectQueryer.h"

class CCompileReport;
class CDataManageCenter;
class ICompileExecuter;

// Subprogram names (upper case) to their numbers; the compile of one unit
// alone has none and checks no CALL target.
using SubprogramNumbers = std::map<wxString, uint16_t>;

struct tagCompiledUnit {
  std::vector<tagCodeInstruction> code;  // without the structural words
  std::vector<uint16_t> calls;           // subprogram numbers it calls
  wxString strVerifier;                  // a protected unit's password verifier
  bool bOk = false;
};

class CUnitCompiler {
 public:
  CUnitCompiler(CDataManageCenter& center, ICompileExecuter& verifier, CCompileReport& report,
                const tagProgramLimits& limits, const SubprogramNumbers* subprograms)
      : m_center(center), m_verifier(verifier), m_report(report), m_limits(limits),
        m_subprograms(subprograms) {}

  // `role`: 0 main, 1 subprogram, 2 interrupt program.
  tagCompiledUnit Compile(const tagProjFileEntry& file, int role);

 private:
  CDataManageCenter& m_center;
  ICompileExecuter& m_verifier;
  CCompileReport& m_report;
  const tagProgramLimits& m_limits;
  const SubprogramNumbers* m_subprograms;
};
