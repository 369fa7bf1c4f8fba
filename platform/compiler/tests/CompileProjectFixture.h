// Test support: a project folder with program units, tables and a data
// centre holding a series' queryers, compiled through the library's
// compiler the way the frame does it; the compile page and the finished
// message are read back.
#pragma once
#include <wx/event.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/compiler/tests/LadderSketch.h"
#include "platform/compiler/tests/VerifierTestSupport.h"
#include "platform/datamodel/DBData.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/tables/GVTTable.h"
#include "platform/datamodel/tables/ProjectTables.h"
#include "platform/datamodel/sfc/SFCData.h"

struct tagFinished {
  int wParam;
  long lParam;
};

class CompileProject {
 public:
  explicit CompileProject(const std::string& series = "HX5E") : m_series(series) {
    CResourceCenter::LoadFromReg();
    m_series.Center().SetProjectPath(Path(m_folder.path()));
    m_series.Center().SetProjectTables(g_fCreateProjectTables());
    CErrorCenter::ClearMessage(PAGE_COMPILE);
    m_handler.Bind(EVT_WINDOW_MESSAGE, [this](CWindowMessageEvent& e) {
      m_finished.push_back({e.GetWParam(), e.GetLParam()});
    }, WM_COMPILE_FINISHED);
  }
  ~CompileProject() { CErrorCenter::ClearMessage(PAGE_COMPILE); }

  static wxString Path(const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); }
  const TempFolder& Folder() const { return m_folder; }
  CDataManageCenter& Center() { return m_series.Center(); }
  ICompileExecuter& Verifier() { return m_series.Verifier(); }
  std::vector<tagProjFileEntry>& Files() { return m_files; }

  // An IL unit in POUS; `role` 0 main, 1 subprogram, 2 interrupt; a
  // verifier protects it.
  // `locals`: the unit's own variables, name and address.
  tagProjFileEntry& AddIL(const std::string& name, int role, int number,
                          const std::vector<std::string>& lines, const wxString& verifier = {},
                          const std::vector<std::pair<std::string, std::string>>& locals = {}) {
    CILData il;
    for (const std::string& line : lines) il.AddNewLine(wxString::FromUTF8(line));
    for (const auto& [local, address] : locals) {
      il.GetLVTList()->AddElemToEnd(1);
      CLVTItem* item = il.GetLVTList()->GetAt(il.GetLVTList()->GetSize() - 1);
      item->SetValueName(local);
      item->SetAddress(address);
      item->SetDataTypeStr("BOOL");
    }
    if (!verifier.empty()) il.SetPassword(verifier);
    return Add(0, role, number, name, "POUS/" + name + ".il", il);
  }
  // An LD unit drawn as sketch rows (LadderSketch.h).
  tagProjFileEntry& AddLD(const std::string& name, int role, int number,
                          const std::vector<std::string>& rows) {
    CLDData ladder = sketch::Ladder(rows);
    return Add(1, role, number, name, "POUS/" + name + ".ld", ladder);
  }
  // A chart unit (ChartSketch.h).
  tagProjFileEntry& AddSFC(const std::string& name, int role, int number, CSFCData& chart) {
    return Add(2, role, number, name, "POUS/" + name + ".sfc", chart);
  }
  tagProjFileEntry& AddDataBlock(const std::string& text) {
    CDBData db;
    db.SetText(wxString::FromUTF8(text));
    return Add(4, 3, -1, "Datablock", "DATA/DatBlock.DB", db);
  }
  // A global variable, in the centre's table and in the project's file.
  void AddGlobal(const wxString& name, const wxString& address, const wxString& comment) {
    CGVTTable* table = Center().GetGVTTable();
    table->GetList().InsertAt(table->GetList().GetSize(),
                              std::make_unique<CGVTItem>(name, address, comment), false);
    if (!m_hasGlobals) Add(3, 3, -1, "Global variable table", "POUS/GlobalVarTbl.GVT", *table);
    else table->SaveFile(m_files[m_globalsIndex].strPath);
    m_hasGlobals = true;
  }
  // A file record without a file behind it.
  tagProjFileEntry& AddRecord(int type, int role, int number, const std::string& name,
                              const std::string& relative) {
    tagProjFileEntry f;
    f.nId = static_cast<int>(m_files.size()) + 1;
    f.nFileType = type;
    f.nProgType = role;
    f.nNumber = number;
    f.strName = wxString::FromUTF8(name);
    f.strPath = Path(m_folder / relative);
    m_files.push_back(f);
    return m_files.back();
  }

  // Runs the compiler with the option and waits for its finished message.
  std::optional<tagFinished> Compile(EnumCmpOption option) {
    m_finished.clear();
    ICompileExecuter* job = ICompilerCreater().CreateCompiler(
        option == CMP_OPTION_REGENERATE ? std::vector<tagProjFileEntry>{} : m_files, &m_handler,
        option, &Center());
    if (!job) return std::nullopt;
    job->Execute();
    m_handler.ProcessPendingEvents();
    if (m_finished.size() != 1) return std::nullopt;
    return m_finished[0];
  }

  // The compile page, every line.
  static std::vector<tagErrorMessage> Lines() {
    std::vector<tagErrorMessage> lines;
    for (int i = 0; i < CErrorCenter::GetMessageCount(PAGE_COMPILE); ++i) {
      tagErrorMessage m;
      CErrorCenter::GetMessageA(i, PAGE_COMPILE, m);
      lines.push_back(m);
    }
    return lines;
  }
  // The lines that carry a code.
  static std::vector<tagErrorMessage> Errors() {
    std::vector<tagErrorMessage> errors;
    for (const tagErrorMessage& m : Lines())
      if (!m.strCode.empty()) errors.push_back(m);
    return errors;
  }

  wxString Release(const char* name) const {
    return g_fProjectImagePath(Path(m_folder.path()), kReleaseFolder, name);
  }

 private:
  tagProjFileEntry& Add(int type, int role, int number, const std::string& name,
                        const std::string& relative, CBaseData& data) {
    std::filesystem::create_directories((m_folder / relative).parent_path());
    tagProjFileEntry& f = AddRecord(type, role, number, name, relative);
    EXPECT_TRUE(data.SaveFile(f.strPath)) << data.GetErrorText();
    if (type == 3) m_globalsIndex = m_files.size() - 1;
    return f;
  }

  ScopedSettingsFolder m_settings;
  TempFolder m_folder;
  SeriesProject m_series;
  std::vector<tagProjFileEntry> m_files;
  wxEvtHandler m_handler;
  std::vector<tagFinished> m_finished;
  bool m_hasGlobals = false;
  size_t m_globalsIndex = 0;
};
