/*
 * Turns a project's program units and data blocks into one code image, or only checks a single
 * kind of file. A project run sorts the units by role, compiles them in the order main,
 * subprograms, interrupts, then checks the data blocks and the call nesting, and only then builds
 * and writes images. Errors are gathered in the shared report, and the run stops between stages
 * once it holds one, so a user sees many faults at once but no image is started from refused
 * units.
 */
#include "platform/compiler/ProjectCompiler.h"

#include <wx/filename.h>

#include <set>

#include "platform/compiler/CallNesting.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/CompileReport.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/DataBlockCompiler.h"
#include "platform/compiler/ImageWriter.h"
#include "platform/compiler/UnitCompiler.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/query/IHardwareQueryer.h"

namespace {
constexpr int kTypeIL = 0, kTypeLD = 1, kTypeSFC = 2, kTypeDataBlock = 4;

// Executers are given back through their own Release() instead of delete, so they must be held in
// this pointer type.
struct ReleaseExecuter {
  void operator()(ICompileExecuter* e) const {
    if (e) e->Release();
  }
};
using Executer = std::unique_ptr<ICompileExecuter, ReleaseExecuter>;

wxString Num(long long n) { return wxString::Format("%lld", n); }

bool IsProgram(const tagProjFileEntry& f) {
  return (f.nFileType == kTypeIL || f.nFileType == kTypeLD || f.nFileType == kTypeSFC) &&
         f.nProgType >= 0 && f.nProgType <= 2;
}

// Two separate blocks of 64 numbers each: 63 and 257 are accepted, 64 and 256 are not.
bool IsSubprogramNumber(int n) { return (n >= 0 && n <= 63) || (n >= 257 && n <= 320); }

// The last folder of the project path, so "/work/Pump" gives "Pump"; a path without folders is
// returned as it is.
wxString ProjectName(const CDataManageCenter& center) {
  return wxFileName::DirName(center.GetProjectPath()).GetDirs().empty()
             ? center.GetProjectPath()
             : wxFileName::DirName(center.GetProjectPath()).GetDirs().Last();
}

// One structural word through the checker, for its code and operand.
bool Structural(ICompileExecuter& checker, const wxString& line, tagCodeInstruction* ins) {
  // The checker must accept the line and yield an instruction, and each operand text must be a
  // bare integer: "3" is taken, "K3" is refused. On false, `ins` may already be partly filled.
  tagCheckResult result;
  if (!checker.Verify(line, &result, 0) || !result.HasInstruction()) return false;
  ins->nOpcode = static_cast<uint16_t>(result.dwCode);
  ins->operands.clear();
  for (int i = 0; i < result.GetOperandCount(); ++i) {
    tagCodeOperand op;
    op.nTag = CODE_INTEGER;
    op.nForm = CONST_PLAIN;
    long long value = 0;
    if (!result.strAddrList[i].ToLongLong(&value)) return false;
    op.nValue = value;
    ins->operands.push_back(op);
  }
  return true;
}

class CProjectCompile {
 public:
  CProjectCompile(CDataManageCenter& center, CCompileReport& report, const tagProgramLimits& limits,
                  ICompileExecuter& checker, ICompileExecuter& dataChecker)
      : m_center(center), m_report(report), m_limits(limits), m_checker(checker),
        m_dataChecker(dataChecker) {}

  bool Run(const std::vector<tagProjFileEntry>& files);
  uint32_t Steps() const { return m_steps; }

 private:
  bool PlanUnits(const std::vector<tagProjFileEntry>& files);
  // A structural word into the code; false (reported) when the model lacks it.
  bool Word(const wxString& line, const tagProjFileEntry* unit);
  // A unit with its structural words, and its entry in the unit table.
  bool Append(const tagProjFileEntry& f, const tagCompiledUnit& unit);

  CDataManageCenter& m_center;
  CCompileReport& m_report;
  const tagProgramLimits& m_limits;
  ICompileExecuter& m_checker;
  ICompileExecuter& m_dataChecker;
  // Stays 0 until the code has passed the capacity check.
  uint32_t m_steps = 0;
  // This and the lists below point into the vector given to Run, which must stay unchanged while
  // they are in use.
  const tagProjFileEntry* m_main = nullptr;
  std::vector<const tagProjFileEntry*> m_subs, m_ints;
  std::vector<const tagProjFileEntry*> m_unattached;  // interrupt programs without an event
  // Keyed by upper case name, so lookups must use upper case too; the unit compiler gets it by
  // pointer.
  SubprogramNumbers m_subNumbers;
  CCodeImage m_code;
  CUnitTableImage m_units;
};

bool CProjectCompile::PlanUnits(const std::vector<tagProjFileEntry>& files) {
  // Success is measured against this count, so errors already in the report do not make the plan
  // fail.
  const int before = m_report.ErrorCount();
  std::map<int, const tagProjFileEntry*> events, numbers;
  std::map<int, wxString> eventTable;  // the events in use; empty when the model does not tell
  if (IHardwareQueryer* hardware = m_center.GetHardwareQueryer()) hardware->GetIntEventTable(&eventTable);
  for (const tagProjFileEntry& f : files) {
    if (!IsProgram(f)) continue;
    if (f.nProgType == 0) {
      if (m_main)
        m_report.Error(E_CMP_SECOND_MAIN, {f.strName, m_main->strName}, f.strPath);
      else
        m_main = &f;
    } else if (f.nProgType == 1) {
      // The first unit with a number keeps it and a later one is reported against it. Interrupt
      // events have their own map, so subprogram 5 and event 5 do not clash.
      if (!IsSubprogramNumber(f.nNumber))
        m_report.Error(E_CMP_SUBPROGRAM_NUMBER, {f.strName, Num(f.nNumber)}, f.strPath);
      else if (const auto [it, fresh] = numbers.emplace(f.nNumber, &f); !fresh)
        m_report.Error(E_CMP_SAME_NUMBER, {f.strName, it->second->strName, Num(f.nNumber)}, f.strPath);
      // Added even when its number was refused, so the unit is still compiled and its own errors
      // show up in the same run. The failed plan keeps the wrong number out of any image.
      m_subs.push_back(&f);
      m_subNumbers[f.strName.Upper()] = static_cast<uint16_t>(f.nNumber);
    } else {
      // A new project's interrupt program has no event until the user
      // chooses one; nothing would ever start it, so it is only checked.
      if (f.nNumber < 0) {
        m_report.Warning(W_CMP_NO_EVENT, {f.strName}, f.strPath);
        m_unattached.push_back(&f);
        continue;
      }
      if (!eventTable.empty() && !eventTable.count(f.nNumber))
        m_report.Error(E_CMP_UNKNOWN_EVENT, {f.strName, Num(f.nNumber)}, f.strPath);
      else if (const auto [it, fresh] = events.emplace(f.nNumber, &f); !fresh)
        m_report.Error(E_CMP_SAME_EVENT, {f.strName, it->second->strName, Num(f.nNumber)}, f.strPath);
      m_ints.push_back(&f);
    }
  }
  if (!m_main) m_report.Error(E_CMP_NO_MAIN, {ProjectName(m_center)});
  // A count equal to the limit passes; units refused above are counted too.
  if (static_cast<int>(m_subs.size()) > m_limits.nMaxSubPrograms)
    m_report.Error(E_CMP_SUBPROGRAM_COUNT,
                   {ProjectName(m_center), Num(m_subs.size()), Num(m_limits.nMaxSubPrograms)});
  if (static_cast<int>(m_ints.size()) > m_limits.nMaxInterrupts)
    m_report.Error(E_CMP_INTERRUPT_COUNT,
                   {ProjectName(m_center), Num(m_ints.size()), Num(m_limits.nMaxInterrupts)});
  return m_report.ErrorCount() == before;
}

bool CProjectCompile::Word(const wxString& line, const tagProjFileEntry* unit) {
  tagCodeInstruction word;
  if (Structural(m_checker, line, &word)) {
    m_code.m_code.push_back(std::move(word));
    return true;
  }
  // The model's instruction set lacks a word the code needs.
  m_report.Error(E_CMP_NOT_ENCODABLE, {unit ? unit->strName : ProjectName(m_center), line},
                 unit ? unit->strPath : wxString());
  return false;
}

bool CProjectCompile::Append(const tagProjFileEntry& f, const tagCompiledUnit& unit) {
  // The main program gets number 0, whatever its entry says.
  const uint16_t number = static_cast<uint16_t>(f.nProgType == 0 ? 0 : f.nNumber);
  // The start is taken before the header word goes in, so the unit's range covers its header and
  // footer. A main program of 10 instructions plus FEND takes entries 0 to 10; a subprogram of 4
  // then starts at 11 and counts 6 with SBR and SRET. These are instructions, not steps.
  tagCodeUnit entry{static_cast<uint8_t>(f.nProgType), number,
                    static_cast<uint32_t>(m_code.m_code.size()), 0};
  // Both tables are indexed by nProgType, which IsProgram has limited to 0 to 2. The null header
  // is not read, since the main program skips that step.
  static const char* const kHeaders[] = {nullptr, "SBR %u", "INTR %u"};
  static const char* const kFooters[] = {"FEND", "SRET", "IRET"};
  if (f.nProgType != 0 && !Word(wxString::Format(kHeaders[f.nProgType], number), &f)) return false;
  m_code.m_code.insert(m_code.m_code.end(), unit.code.begin(), unit.code.end());
  if (!Word(kFooters[f.nProgType], &f)) return false;
  entry.nCount = static_cast<uint32_t>(m_code.m_code.size()) - entry.nFirst;
  m_code.m_units.push_back(entry);

  tagPOUINFO info;
  info.nNumber = number;
  info.nRole = static_cast<uint16_t>(f.nProgType);
  info.strName = f.strName;
  info.strVerifier = unit.strVerifier;
  info.bProtected = !info.strVerifier.empty();
  m_units.m_units.push_back(info);
  return true;
}

bool CProjectCompile::Run(const std::vector<tagProjFileEntry>& files) {
  // The result is kept and tested later, so a faulty plan does not hide errors inside the units
  // and data blocks.
  const bool planned = PlanUnits(files);
  CUnitCompiler units(m_center, m_checker, m_report, m_limits, &m_subNumbers);
  std::vector<tagCompiledUnit> compiled;
  // `order` and `compiled` run in parallel: entry i of one belongs to entry i of the other, and
  // the nesting check and the image building both rely on it.
  std::vector<const tagProjFileEntry*> order;
  if (m_main) order.push_back(m_main);
  order.insert(order.end(), m_subs.begin(), m_subs.end());
  order.insert(order.end(), m_ints.begin(), m_ints.end());
  for (const tagProjFileEntry* f : order) compiled.push_back(units.Compile(*f, f->nProgType));
  // The compiled result is dropped: these units add messages to the report but take no part in
  // call nesting or the image.
  for (const tagProjFileEntry* f : m_unattached) units.Compile(*f, f->nProgType);

  CDataBlockImage data;
  for (const tagProjFileEntry& f : files)
    if (f.nFileType == kTypeDataBlock)
      g_fCompileDataBlock(f.strPath, f.strName, m_dataChecker, m_limits, m_report, &data);
  // Beyond this point the subprogram numbers are valid and unique, so the map below cannot
  // overwrite one unit with another.
  if (!planned || m_report.ErrorCount() > 0) return false;

  std::vector<tagCallNode> roots;
  std::map<uint16_t, tagCallNode> subprograms;
  for (size_t i = 0; i < order.size(); ++i) {
    tagCallNode node{order[i]->strName, order[i]->strPath, compiled[i].calls};
    // Subprograms are looked up by number; the main program and the interrupts are the roots from
    // which call chains are followed.
    if (order[i]->nProgType == 1)
      subprograms[static_cast<uint16_t>(order[i]->nNumber)] = node;
    else
      roots.push_back(node);
  }
  for (const tagCallFault& fault : g_fCheckCallNesting(roots, subprograms, m_limits.nMaxCallDepth)) {
    if (fault.bRecursion)
      m_report.Error(E_CMP_RECURSION, {fault.strUnit, fault.strChain}, fault.strPath);
    else
      m_report.Error(E_CMP_CALL_DEPTH, {fault.strUnit, Num(m_limits.nMaxCallDepth), fault.strChain},
                     fault.strPath);
  }
  if (m_report.ErrorCount() > 0) return false;

  // A failed word leaves the code half built, which does no harm because nothing is written before
  // the end of this method.
  for (size_t i = 0; i < order.size(); ++i)
    if (!Append(*order[i], compiled[i])) return false;
  // END is added after the last unit and lies in no unit's range.
  if (!Word("END", nullptr)) return false;
  if (IHardwareQueryer* hardware = m_center.GetHardwareQueryer())
    hardware->GetModuleName(&m_code.m_strSeries);

  const uint32_t steps = m_code.CountSteps();
  // Steps are compared here, not instructions; code that fills the capacity exactly still fits.
  if (steps > m_limits.nCodeSteps) {
    m_report.Error(E_CMP_CAPACITY, {ProjectName(m_center), Num(steps), Num(m_limits.nCodeSteps)});
    return false;
  }
  m_steps = steps;
  return g_fWriteImages(files, m_code, m_units, data, m_limits, m_center, m_report);
}
}  // namespace

// `steps` is written only for a project compile, also when that fails; it is left untouched for
// single files and when the model cannot be read.
bool g_fCompileFiles(const std::vector<tagProjFileEntry>& files, EnumCmpOption option,
                     CDataManageCenter& center, CCompileReport& report, uint32_t* steps) {
  IHardwareQueryer* hardware = center.GetHardwareQueryer();
  tagProgramLimits limits;
  if (!hardware || !center.GetInstructionQueryer() || !g_fReadProgramLimits(*hardware, &limits)) {
    report.Error(E_CMP_NO_MODEL, {ProjectName(center)});
    return false;
  }
  ICompilerCreater creater;
  Executer checker(creater.CreateILVerifier(nullptr, &center));
  // The highest D and R numbers bound what a data block may address, with -1 for a register the
  // model lacks.
  Executer dataChecker(creater.CreateDBVerifier(nullptr, limits.nHighestD, limits.nHighestR));
  if (option == CMP_OPTION_PROJECT) {
    CProjectCompile compile(center, report, limits, *checker, *dataChecker);
    const bool ok = compile.Run(files);
    if (steps) *steps = compile.Steps();
    return ok;
  }
  // One file: checked, nothing written.
  for (const tagProjFileEntry& f : files) {
    if (option == CMP_OPTION_DATABLOCK && f.nFileType == kTypeDataBlock) {
      // A scratch image that is thrown away, as only the messages matter here.
      CDataBlockImage data;
      g_fCompileDataBlock(f.strPath, f.strName, *dataChecker, limits, report, &data);
    } else if (option == CMP_OPTION_PROGRAM && IsProgram(f)) {
      // A program checked alone gets no table of subprogram numbers, since the other units have
      // not been planned.
      CUnitCompiler(center, *checker, report, limits, nullptr).Compile(f, f.nProgType);
    }
  }
  // Errors reported before the call count as well; if no file fits the option, a report without
  // errors gives true.
  return report.ErrorCount() == 0;
}
