/*
 * Turns uploaded image files back into editable project files. CRebuild::Run takes the images one
 * after another, loads each, converts it where needed and saves the result, and it stops at the
 * first failure without removing what is already written. Load reads and deciphers the images, and
 * its `present` flag separates an absent image from a damaged one, so callers look at the flag
 * when Load returns false. The unit table is loaded before the code because Units needs both to
 * write the instruction text.
 */
#include "platform/compiler/UploadRebuild.h"

#include <wx/filename.h>

#include <map>

#include "platform/base/FileBytes.h"
#include "platform/base/FileRoutines.h"
#include "platform/compiler/CompileReport.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/datamodel/DBData.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/image/CodeImage.h"
#include "platform/datamodel/image/DataBlockImage.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/datamodel/image/UnitTableImage.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/datamodel/tables/GVTTable.h"
#include "platform/datamodel/tables/POUTable.h"
#include "platform/query/IInstructionQueryer.h"

namespace {
class CRebuild {
 public:
  CRebuild(CDataManageCenter& center, CCompileReport& report)
      : m_center(center), m_report(report), m_project(center.GetProjectPath()) {}

  bool Run();

 private:
  wxString Uploaded(const char* name) const {
    return g_fProjectImagePath(m_project, kUploadFolder, name);
  }
  wxString Temp(const wxString& name) const {
    // DirName takes the whole path as a folder; otherwise its last part would count as a file name
    // and SetFullName would replace it.
    wxFileName path = wxFileName::DirName(g_fProjectImagePath(m_project, kTempFolder));
    path.SetFullName(name);
    return path.GetFullPath();
  }
  // Loads an uploaded image (enciphered or plain); false when it is absent
  // (`present` false) or damaged (reported).
  bool Load(const char* name, CBaseData& image, bool* present);
  bool Save(CBaseData& data, const wxString& name);
  bool Units(const CUnitTableImage& table, const CCodeImage& code);
  bool DataBlock();

  CDataManageCenter& m_center;
  CCompileReport& m_report;
  wxString m_project;
};

bool CRebuild::Load(const char* name, CBaseData& image, bool* present) {
  const wxString path = Uploaded(name);
  *present = g_fFileExists(path);
  if (!*present) return false;
  std::vector<uint8_t> bytes;
  wxString error;
  bool read = g_fReadFileBytes(path, &bytes, &error);
  // The bytes are read first only to recognise an enciphered image; DecryptToMemory then goes back
  // to the file and fills `bytes` with the plain content.
  if (read && CUCodeCrypt::IsEnciphered(bytes)) {
    CUCodeCrypt crypt;
    read = crypt.DecryptToMemory(path, &bytes);
    if (!read) error = crypt.GetErrorText();
  }
  if (read && image.LoadFromBytes(bytes)) return true;
  // If `read` is still true, the bytes arrived but the image refused them, so the image's own
  // error text is the one to show.
  m_report.Error(E_CMP_UNREADABLE, {wxString(name), read ? image.GetErrorText() : error}, path);
  return false;
}

bool CRebuild::Save(CBaseData& data, const wxString& name) {
  if (data.SaveFile(Temp(name))) return true;
  m_report.Error(E_CMP_WRITE_FAILED, {name, data.GetErrorText()});
  return false;
}

// One text line per run: the area name with the first number, then the values as signed words. A
// run starting at 100 with the values 5 and 65535 ends in "100 5 -1".
wxString RunText(const tagDataRun& run) {
  wxString line = wxString(g_fCodeAreaName(run.nArea)) << run.nFirst;
  for (uint16_t v : run.values) line << ' ' << static_cast<int16_t>(v);
  return line;
}

bool CRebuild::DataBlock() {
  bool present = false;
  CDBData source;  // the uploaded source wins: it keeps the comments
  if (Load(kImageDataBlockStore, source, &present)) return Save(source, kImageDataBlockStore);
  // A damaged source is a failure; the values image is tried only when the source is absent.
  if (present) return false;
  CDataBlockImage values;
  // With neither image uploaded there is nothing to write, and that counts as success.
  if (!Load(kImageDataBlock, values, &present)) return !present;
  CDBData rebuilt;
  wxString text;
  for (const tagDataRun& run : values.m_runs) text << (text.empty() ? "" : "\n") << RunText(run);
  rebuilt.SetText(text);
  return Save(rebuilt, kImageDataBlockStore);
}

bool CRebuild::Units(const CUnitTableImage& table, const CCodeImage& code) {
  IInstructionQueryer* instructions = m_center.GetInstructionQueryer();
  std::vector<NewCommand> commands;
  if (!instructions || !instructions->GetAllCommands(&commands)) {
    m_report.Error(E_CMP_NO_MODEL, {wxFileName::DirName(m_project).GetFullPath()});
    return false;
  }
  std::map<uint32_t, wxString> mnemonics;
  for (const NewCommand& c : commands) mnemonics.emplace(c.dwCode, c.strName);
  // Collected before any unit is written, so that a CALL can name a subprogram that comes later in
  // the table.
  std::map<uint32_t, wxString> subprogramNames;
  for (const tagPOUINFO& unit : table.m_units)
    if (unit.nRole == 1) subprogramNames[unit.nNumber] = unit.strName;

  // The names become file names in Temp. All are checked before the first file is written and
  // before the unit table is emptied, so a bad name leaves both as they were.
  for (const tagPOUINFO& unit : table.m_units) {
    if (!g_fIsSafeFileName(unit.strName)) {
      m_report.Error(E_CMP_BAD_UNIT_NAME, {unit.strName});
      return false;
    }
  }
  CPOUTable* pous = m_center.GetPOUTable();
  if (pous) pous->ReleasePOUTbl();
  for (const tagPOUINFO& unit : table.m_units) {
    const tagCodeUnit* place = nullptr;
    for (const tagCodeUnit& u : code.m_units)
      if (u.nRole == unit.nRole && u.nNumber == unit.nNumber) place = &u;
    // A unit without an entry in the code image gets neither a file nor a row in the unit table.
    if (!place) continue;
    CILData il;
    // The structural words around the unit are the compiler's, not the unit's.
    const bool header = unit.nRole != 0;
    const uint32_t first = place->nFirst + (header ? 1 : 0);
    // The last word is left out for every role, the first one for all but the main program. A
    // subprogram with nFirst 10 and nCount 5 gives the instructions 11 to 13.
    const uint32_t end = place->nFirst + place->nCount - 1;
    for (uint32_t i = first; i < end && i < code.m_code.size(); ++i) {
      const tagCodeInstruction& ins = code.m_code[i];
      const auto name = mnemonics.find(ins.nOpcode);
      // An opcode the model does not list is written as its number, so the line keeps its place.
      wxString line = name != mnemonics.end() ? name->second : wxString::Format("%u", ins.nOpcode);
      for (const tagCodeOperand& op : ins.operands) {
        const auto sub = subprogramNames.find(op.nNumber);
        line << ' '
             << (op.nTag == CODE_SUBPROGRAM && sub != subprogramNames.end() ? sub->second
                                                                            : g_fCodeOperandText(op));
      }
      il.AddNewLine(line);
    }
    if (unit.bProtected) il.SetPassword(unit.strVerifier);  // sealed in Temp too
    if (!Save(il, unit.strName + ".il")) return false;
    if (pous) pous->AddPOU(unit);
  }
  return true;
}

bool CRebuild::Run() {
  const wxString temp = g_fProjectImagePath(m_project, kTempFolder);
  // wxPATH_MKDIR_FULL also creates missing parent folders.
  if (!wxFileName::DirExists(temp)) wxFileName::Mkdir(temp, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  bool present = false;
  CGVTTable globals;
  if (Load(kImageGlobals, globals, &present)) {
    if (!Save(globals, "GlobalVarTbl.GVT")) return false;
  } else if (present) {
    return false;
  }
  CSysBlockData system;
  if (Load(kImageSystemBlock, system, &present)) {
    if (!Save(system, "SysCfgInfo.SSC")) return false;
  } else if (present) {
    return false;
  }
  if (!DataBlock()) return false;

  CUnitTableImage table;
  // Without a unit table the rebuild ends here, successfully if the image was just absent.
  if (!Load(kImageUnits, table, &present)) return !present;
  CLinkedData drives;
  for (const CLinkedItem& item : table.m_drives) drives.Add(item);
  if (!Save(drives, "AnyDrvTbl.adt")) return false;
  CCodeImage code;
  if (!Load(kImageCode, code, &present)) return !present;
  return Units(table, code);
}
}  // namespace

bool g_fRebuildFromUpload(CDataManageCenter& center, CCompileReport& report) {
  return CRebuild(center, report).Run();
}
