// The data centre of an open project: project folder, hardware file, the
// model queryers and the capability record read from them, the modified
// flag and the local variable table of the active program window.
//
// The project tables (global variables, cross reference, system block, drive
// table) plug in through IProjectTables: LoadAll and SaveAll hand them the
// table file paths. Without tables both succeed and do nothing. Tables that
// were not loaded from their files are never written over them.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <memory>

#include "platform/query/tagModCharacter.h"

class CDataManageCenter;
class CCrossRefData;
class CGVTList;
class CGVTTable;
class CLinkedData;
class CLVTList;
class CPOUTable;
class CSysBlockData;
struct tagSysBlockInfo;
class IHardwareQueryer;
class IInstructionQueryer;
class ICommLinkedQueryer;

// Paths of the project's table files; empty when the project has none.
struct tagProjectTablePaths {
  wxString strGVT;
  wxString strCrossRef;
  wxString strSysBlock;
  wxString strDrive;
};

class IProjectTables {
 public:
  virtual ~IProjectTables() = default;
  virtual bool Load(CDataManageCenter& center, const tagProjectTablePaths& paths, wxString* error) = 0;
  virtual bool Save(CDataManageCenter& center, const tagProjectTablePaths& paths, wxString* error) = 0;
};

class CDataManageCenter {
 public:
  CDataManageCenter();
  ~CDataManageCenter();
  CDataManageCenter(const CDataManageCenter&) = delete;
  CDataManageCenter& operator=(const CDataManageCenter&) = delete;

  void SetProjectPath(const wxString& folder);
  const wxString& GetProjectPath() const { return m_projectPath; }
  void SetHardwareFile(const wxString& path) { m_hardwareFile = path; }
  const wxString& GetHardwareFile() const { return m_hardwareFile; }

  // The queryers stay the caller's. The capability record is read from the
  // hardware queryer (all zero without one) and the address rules use it
  // from now on. The link queryer is never created and always null.
  void SetQueryer(IHardwareQueryer* hardware, IInstructionQueryer* instructions,
                  ICommLinkedQueryer* link);
  IHardwareQueryer* GetHardwareQueryer() const { return m_hardware; }
  IInstructionQueryer* GetInstructionQueryer() const { return m_instructions; }

  // The model's "ModCharacter" values in their stored order.
  const tagModCharacter& GetModCharacter() const { return m_capability; }
  // A capability by its stored name ("CryptSupport"); false for an unknown name.
  bool GetCapability(const wxString& name, uint32_t* value) const;

  void SetModifyFlag(bool modified) { m_modified = modified; }
  bool IsModified() const { return m_modified; }

  // The local variable table of the active program window (not owned).
  void SetLVTList(CLVTList* list) { m_currentLVT = list; }
  CLVTList* GetLVTList() const { return m_currentLVT; }

  void SetProjectTables(std::unique_ptr<IProjectTables> tables);
  IProjectTables* GetProjectTables() const { return m_tables.get(); }
  // Loads the tables from these files and binds the paths for SaveAll. When
  // a file cannot be read the tables count as not loaded until they are
  // loaded or adopted again.
  bool LoadAll(const wxString& gvt, const wxString& crossRef, const wxString& sysBlock,
               const wxString& drive);
  // The tables in memory become the project's, to be saved to these files
  // (a new project, whose files are written from them).
  void AdoptTables(const tagProjectTablePaths& paths);
  // The project moved (save as): the same tables, saved to these files now.
  void RebindTablePaths(const tagProjectTablePaths& paths) { m_paths = paths; }
  bool AreTablesLoaded() const { return m_tablesLoaded; }
  // Writes every table to its bound file. Tables that were not loaded write
  // nothing: that succeeds while they are unchanged and fails once changed.
  // A failure leaves the data centre modified.
  bool SaveAll();
  const tagProjectTablePaths& GetTablePaths() const { return m_paths; }

  // The project tables (tables/DataCentreTables.cpp); null without them.
  CGVTTable* GetGVTTable() const;
  CGVTList* GetGVTList() const;
  // Writes the global variable table (to the loaded path when `path` is empty).
  bool SaveGVTTable(const wxString& path = wxString());
  CCrossRefData* GetCrossRefData() const;
  CLinkedData* GetLinkedData() const;
  CSysBlockData* GetSysBlockData() const;
  tagSysBlockInfo* GetSysBlockInfoPtr() const;
  // Resets the system block to the defaults of the current model.
  void RenewSysBlock();
  CPOUTable* GetPOUTable() const;
  // Message of the last failed LoadAll or SaveAll.
  const wxString& GetErrorText() const { return m_error; }

 private:
  wxString m_projectPath;
  wxString m_hardwareFile;
  IHardwareQueryer* m_hardware = nullptr;
  IInstructionQueryer* m_instructions = nullptr;
  tagModCharacter m_capability{};
  bool m_modified = false;
  CLVTList* m_currentLVT = nullptr;
  std::unique_ptr<IProjectTables> m_tables;
  tagProjectTablePaths m_paths;
  bool m_tablesLoaded = false;
  wxString m_loadError;  // why the tables are not loaded
  wxString m_error;
};
