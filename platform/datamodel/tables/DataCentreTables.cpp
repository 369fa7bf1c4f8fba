// The data centre's accessors of the project tables (declared with the data
// centre, kept here beside the tables).
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/tables/ProjectTables.h"

namespace {
// The cast gives null both for a centre without tables and for tables of another class. The
// getters below pass that null on, so their callers have to test the result. The pointers they
// return lead into the tables object and are valid no longer than it.
CProjectTables* Tables(const CDataManageCenter& center) {
  return dynamic_cast<CProjectTables*>(center.GetProjectTables());
}
}  // namespace

CGVTTable* CDataManageCenter::GetGVTTable() const {
  CProjectTables* t = Tables(*this);
  return t ? &t->m_gvt : nullptr;
}

CGVTList* CDataManageCenter::GetGVTList() const {
  CProjectTables* t = Tables(*this);
  return t ? &t->m_gvt.GetList() : nullptr;
}

// An empty path means the project's own file, which is written once the tables have been loaded.
// An explicit path skips that condition. After a failed write the table's error text becomes the
// centre's.
bool CDataManageCenter::SaveGVTTable(const wxString& path) {
  CGVTTable* table = GetGVTTable();
  const wxString target = path.empty() ? m_paths.strGVT : path;
  if (!table || target.empty()) return false;
  if (path.empty() && !m_tablesLoaded) return false;  // would replace the unread file
  if (table->SaveFile(target)) return true;
  m_error = table->GetErrorText();
  return false;
}

CCrossRefData* CDataManageCenter::GetCrossRefData() const {
  CProjectTables* t = Tables(*this);
  return t ? &t->m_crossRef : nullptr;
}

CLinkedData* CDataManageCenter::GetLinkedData() const {
  CProjectTables* t = Tables(*this);
  return t ? &t->m_drives : nullptr;
}

CSysBlockData* CDataManageCenter::GetSysBlockData() const {
  CProjectTables* t = Tables(*this);
  return t ? &t->m_sysBlock : nullptr;
}

tagSysBlockInfo* CDataManageCenter::GetSysBlockInfoPtr() const {
  CSysBlockData* data = GetSysBlockData();
  return data ? data->GetSysBlockInfoPtr() : nullptr;
}

// The capability record is passed whatever m_hardware holds, so its defaults are applied even
// without a queryer. Without a system block nothing is marked as modified.
void CDataManageCenter::RenewSysBlock() {
  if (tagSysBlockInfo* info = GetSysBlockInfoPtr()) {
    g_fRenewSysBlock(*info, m_hardware, &m_capability);
    m_modified = true;
  }
}

CPOUTable* CDataManageCenter::GetPOUTable() const {
  CProjectTables* t = Tables(*this);
  return t ? &t->m_pous : nullptr;
}
