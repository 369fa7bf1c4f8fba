/*
 * Runs a wizard library that generates IL programs and turns its output into units of the project.
 * RunInstructionGuide offers the usable wizards, saves the open work and hands the chosen one to
 * ExecuteWizard; ModifyPOSProgram instead reads an existing program back and lets the wizard
 * change it. Both end in BuildResult, which checks the whole output before BuildProgram writes a
 * file and removes the units already added when a later one fails. m_bModify, m_nFileID and m_bPOS
 * carry the mode into these steps. SetOwnerAndPath must come first, since the libraries are opened
 * from m_strPath.
 */
#include "app/wizardhost/BuildInstruction.h"


#include <memory>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/crossref/ILCrossRef.h"
#include "app/crossref/UnitCrossRef.h"
#include "app/project/FileProp.h"
#include "app/project/ProjCenter.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "app/wizardhost/InstructionDlg.h"
#include "app/wizardhost/ReadIL.h"
#include "app/wizardhost/WizardLibrary.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/query/IHardwareQueryer.h"

namespace {

constexpr int kConfirmCreate = 62721;
constexpr int kCannotLoad = 63219;
constexpr int kTooManySubprograms = 63222;
constexpr int kReadFailed = 63287;
constexpr int kBadGeneratedName = 65884;
constexpr int kIncompleteProgram = 65885;
constexpr int kProgramNotWritten = 65886;

const wxString kPOS = "POS";

// The motion instructions a positioning program is made of.
bool ModelHasMotionInstructions(CAppServices& app) {
  if (app.GetInstructionNames().empty()) app.LoadInstructionNames();
  // Each match adds one, so a model that has LIN and CW but not CCW reaches 2 and is refused.
  int found = 0;
  for (const wxString& name : app.GetInstructionNames())
    if (name == "LIN" || name == "CW" || name == "CCW") ++found;
  return found == 3;
}

// Deletes what the reader built, steps first.
struct GuideOutput {
  // The wizard fills this block through a plain pointer; the destructor frees it on each return
  // path, also when the wizard reports failure.
  tagGuideOutputData* out = new tagGuideOutputData;
  ~GuideOutput() { g_fFreeGuideOutput(out); }
};

}  // namespace

// FindWizards walks the names in this order, so the list offered to the user has it too.
const std::vector<wxString>& CBuildInstruction::AllowedWizards() {
  static const std::vector<wxString> names{"POS", "PLS", "PID"};
  return names;
}

// "LD X0\r\nOUT Y0\n" gives "LD X0" and "OUT Y0": the last feed is dropped first, so it adds no
// empty line, and the carriage return is cut from each piece. An empty text gives one empty line.
std::vector<wxString> CBuildInstruction::SplitGeneratedText(const wxString& text) {
  std::vector<wxString> lines;
  wxString rest = text;
  // A line feed ends a line; a text that is a line feed alone is one empty line.
  if (rest.EndsWith("\n")) rest.RemoveLast();
  size_t start = 0;
  for (;;) {
    const size_t feed = rest.find('\n', start);
    wxString line = rest.substr(start, feed == wxString::npos ? wxString::npos : feed - start);
    if (line.EndsWith("\r")) line.RemoveLast();
    lines.push_back(line);
    if (feed == wxString::npos) break;
    start = feed + 1;
  }
  return lines;
}

// Trailing slashes are dropped, but a path that is a single "/" is kept. The owner may be null;
// BuildResult then skips the view refresh.
void CBuildInstruction::SetOwnerAndPath(const wxString& folder, IProjectFrame* owner) {
  m_strPath = folder;
  while (m_strPath.size() > 1 && m_strPath.EndsWith("/")) m_strPath.RemoveLast();
  m_pOwner = owner;
}

int CBuildInstruction::FindWizards() {
  m_lstGuide.clear();
  // The mask stays 0 without a data center, and CheckWizardFile then refuses each wizard, so the
  // list comes out empty.
  uint32_t supported = 0;
  if (CDataManageCenter* center = m_app.GetDataManageCenter())
    center->GetCapability("SupportedGuide", &supported);
  for (const wxString& name : AllowedWizards())
    if (CheckWizardFile(name, supported)) m_lstGuide.push_back(name);
  return 1;
}

bool CBuildInstruction::CheckWizardFile(const wxString& internalName, unsigned supportedMask) {
  CWizardLibrary library;
  if (!library.Open(m_strPath, internalName)) return false;
  // The id is tested as bits against the model's mask: with mask 5, id 4 passes (4 & 5 = 4) and id
  // 2 does not (2 & 5 = 0). A library without this entry counts as unsupported.
  auto guideId = library.Entry<WizardGuideIdFn>(kWizardGuideIdSymbol);
  if (!guideId || (static_cast<unsigned>(guideId()) & supportedMask) == 0) return false;
  // A positioning program needs the model's motion instructions.
  return internalName != kPOS || ModelHasMotionInstructions(m_app);
}

bool CBuildInstruction::FillInput(tagGuideInputData& input) const {
  if (!m_app.IsProjectOpen()) return false;
  wxArrayString names;
  m_app.GetProjCenter()->GetFileNameList(names);
  for (const wxString& name : names)
    if (!name.empty()) input.m_lstPOUName.push_back(name);
  // Without a hardware queryer the address ranges keep the values the input was created with, and
  // the call still succeeds.
  if (IHardwareQueryer* hardware = m_app.GetHardwareQueryer()) {
    int radix = 10;
    hardware->GetElemRange("D", &input.m_nDAddrMin, &input.m_nDAddrMax, &radix);
    hardware->GetElemRange("M", &input.m_nMAddrMin, &input.m_nMAddrMax, &radix);
  }
  m_app.GetPLCModel(&input.m_strModuleName);
  return true;
}

// Returns 1 on success and also when the user cancels the choice or declines the confirmation; 0
// means that nothing was selected or a step failed.
int CBuildInstruction::RunInstructionGuide() {
  FindWizards();
  CInstructionDlg chooser(wxGetActiveWindow());
  chooser.SetWizardList(&m_lstGuide);
  if (g_fUserInteraction().RunModal(chooser) != wxID_OK) return 1;
  const wxString chosen = chooser.GetSelectedWizard();
  if (chosen.empty()) return 0;

  int subs = 0, ints = 0, maxSubs = 0, maxInts = 0;
  m_app.GetProgramCounts(&subs, &ints, &maxSubs, &maxInts);
  // Refuses before anything is saved or generated. With 63 of 64 subprograms used, POS still fits
  // (64), while a wizard needing 2 does not (65). CheckResult counts again with the real output.
  const int needed = chosen == kPOS ? 1 : 2;
  if (subs + needed > maxSubs) {
    wxString text = CResString(kTooManySubprograms);
    // The false argument replaces only the first "%d", which leaves the second one for the limit.
    text.Replace("%d", wxString::Format("%d", needed), false);
    text.Replace("%d", wxString::Format("%d", maxSubs), false);
    g_fMessageBox(text, MB_ICONWARNING);
    return 0;
  }
  if (g_fMessageBoxYesNo(CResString(kConfirmCreate), MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return 1;
  // A failed save ends the run before the wizard is called, so no unit is added to a project whose
  // open work could not be stored.
  if (!m_app.IsProjectOpen() || !m_app.SaveAll()) return 0;
  m_bModify = false;
  if (!ExecuteWizard(chosen)) return 0;
  m_app.SetProjectModified(true);
  // The new units' files are written: the project file lists them at once,
  // so that closing without saving leaves no unit file the project forgot.
  m_app.SaveProjectFile();
  return 1;
}

int CBuildInstruction::ExecuteWizard(const wxString& name) {
  CWizardLibrary library;
  if (!library.Open(m_strPath, name)) {
    g_fMessageBox(CResString(kCannotLoad), MB_ICONWARNING);
    return 0;
  }
  m_bPOS = name == kPOS;
  tagGuideInputData input;
  if (!FillInput(input)) return 0;
  auto instruction = library.Entry<WizardInstructionFn>(kWizardInstructionSymbol);
  if (!instruction) return 0;
  GuideOutput output;  // freed before the library closes
  if (!instruction(&input, 0, output.out)) return 0;
  return BuildResult(*output.out);
}

int CBuildInstruction::ModifyPOSProgram(const wxString& name, const wxString& path, int fileId) {
  CWizardLibrary library;
  if (!library.Open(m_strPath, kPOS)) {
    g_fMessageBox(CResString(kCannotLoad), MB_ICONWARNING);
    return 0;
  }
  tagGuideInputData input;
  if (!FillInput(input)) return 0;
  auto modify = library.Entry<WizardModifyFn>(kWizardModifySymbol);
  if (!modify) return 0;
  CReadIL reader;
  // The settings are recovered from the program text itself. A program that cannot be read or
  // yields no settings is reported and left untouched.
  std::unique_ptr<tagPOSConfigData> config;
  if (reader.ReadProgram(path, name)) config = reader.TakeConfig();
  if (!config) {
    g_fMessageBox(g_fResStringWith(kReadFailed, name), MB_ICONWARNING);
    return 0;
  }
  GuideOutput output;
  if (!modify(&input, config.get(), output.out)) return 0;
  // The flag makes BuildProgram write to the file of unit fileId instead of creating a record, and
  // turns off the name and count checks. It is reset whether or not the build succeeds, so that it
  // does not carry over to a later run.
  m_bModify = true;
  m_nFileID = fileId;
  m_bPOS = true;
  const int result = BuildResult(*output.out);
  m_bModify = false;
  return result;
}

// Looks at the whole output before anything is built, so a refusal leaves the project as it was.
// Null programs and null lines must be caught here, because BuildResult and BuildProgram
// dereference them without a test.
bool CBuildInstruction::CheckResult(const tagGuideOutputData& out) const {
  std::vector<wxString> seen;
  auto check = [&](const wxString& name, const tagLineList* lines) {
    for (const tagBaseData* line : lines ? *lines : tagLineList{})
      if (!line) return g_fMessageBox(g_fResStringWith(kIncompleteProgram, name), MB_ICONWARNING), false;
    if (!lines) return g_fMessageBox(g_fResStringWith(kIncompleteProgram, name), MB_ICONWARNING), false;
    if (m_bModify) return true;  // the unit keeps its own name
    // A new name must be valid and differ from each listed file and from the other generated
    // names, letter case ignored. The seen list spans both maps, so a subprogram "Axis" and an
    // interrupt program "AXIS" are refused together.
    bool taken = !g_fIsValidSBRName(name);
    for (const tagFileProp& f : m_app.GetProjCenter()->GetFileList())
      if (f.strName.CmpNoCase(name) == 0) taken = true;
    for (const wxString& other : seen)
      if (other.CmpNoCase(name) == 0) taken = true;
    seen.push_back(name);
    if (taken) g_fMessageBox(g_fResStringWith(kBadGeneratedName, name), MB_ICONWARNING);
    return !taken;
  };
  for (const auto& [name, program] : out.m_mapChildProgram)
    if (!check(name, program ? &program->m_lstLine : nullptr)) return false;
  for (const auto& [name, program] : out.m_mapIntermit)
    if (!check(name, program ? &program->m_lstLine : nullptr)) return false;
  // Modifying adds no unit, so the limit matters only for new programs.
  if (!m_bModify) {
    int subs = 0, ints = 0, maxSubs = 0, maxInts = 0;
    m_app.GetProgramCounts(&subs, &ints, &maxSubs, &maxInts);
    const int added = static_cast<int>(out.m_mapChildProgram.size());
    if (subs + added > maxSubs) {
      wxString text = CResString(kTooManySubprograms);
      text.Replace("%d", wxString::Format("%d", added), false);
      text.Replace("%d", wxString::Format("%d", maxSubs), false);
      g_fMessageBox(text, MB_ICONWARNING);
      return false;
    }
  }
  return true;
}

int CBuildInstruction::BuildResult(tagGuideOutputData& out) {
  if (!m_app.IsProjectOpen() || !CheckResult(out)) return 0;
  // Output without programs counts as success with nothing to write.
  if (out.m_mapChildProgram.empty() && out.m_mapIntermit.empty()) return 1;
  // Ids of the units created so far. In modify mode the list stays empty, so a failure does not
  // remove the existing unit.
  std::vector<int> added;
  for (const auto& [name, program] : out.m_mapChildProgram)
    if (!BuildProgram(name, program->m_lstLine, PROG_TYPE_SUB, &added)) return RemoveAdded(added), 0;
  for (const auto& [name, program] : out.m_mapIntermit)
    if (!BuildProgram(name, program->m_lstLine, PROG_TYPE_INT, &added)) return RemoveAdded(added), 0;
  if (m_pOwner) m_pOwner->RefreshProjectView();
  return 1;
}

bool CBuildInstruction::BuildProgram(const wxString& name, const tagLineList& lines, int role,
                                     std::vector<int>* added) {
  CProjCenter* project = m_app.GetProjCenter();
  CILData program;
  // One generated entry may hold several lines of text; each becomes an IL line of its own.
  for (const tagBaseData* line : lines)
    for (const wxString& text : SplitGeneratedText(line->m_strText)) program.AddNewLine(text);

  wxString path;
  if (m_bModify) {
    tagFileProp record;
    if (!project->GetFileProp(m_nFileID, record)) return false;
    path = record.strPath;
  } else {
    // Generated programs are always IL, whatever the project's editor.
    const int id = project->NewFileProp(FILE_TYPE_IL, role, m_bPOS && role == PROG_TYPE_SUB);
    if (!id) return false;
    // Noted before the rename and the save, so that RemoveAdded can take the record back when
    // either fails.
    added->push_back(id);
    path = project->RenameFile(id, name);
  }
  if (path.empty() || !program.SaveFile(path)) {
    // The unit name goes in first; a "%s" still left in the text then takes the error.
    wxString text = g_fResStringWith(kProgramNotWritten, name);
    text.Replace("%s", program.GetErrorText());
    g_fMessageBox(text, MB_ICONWARNING);
    return false;
  }
  wxString error;
  // The cross reference is renewed from the lines in memory that were just saved. A failure here
  // counts as a failed build although the file is written, so BuildResult removes the newly
  // created units.
  const bool renewed = g_fRenewUnitCrossRef(
      &m_app, path,
      [&program](CCrossRefData* data, const wxString& file, ICompileExecuter* verifier,
                 const CGVTList* globals) { g_fAddILToCrossRef(&program, file, data, verifier, globals); },
      &error);
  if (!renewed) {
    wxString text = g_fResStringWith(kProgramNotWritten, name);
    text.Replace("%s", error);
    g_fMessageBox(text, MB_ICONWARNING);
  }
  return renewed;
}

// Takes back the whole run, including units that were already written completely, so no partial
// set of generated programs stays in the project.
void CBuildInstruction::RemoveAdded(const std::vector<int>& added) {
  for (int id : added) m_app.GetProjCenter()->RemoveFile(id);
}
