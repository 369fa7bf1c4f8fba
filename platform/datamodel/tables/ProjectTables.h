// The project tables the data centre owns: global variables, cross
// reference, system block, drive table, and the POU table of an upload.
// Loading is all or nothing: when one file is missing or damaged, every
// table keeps what it held and the error names the file.
#pragma once
#include <memory>

#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/datamodel/tables/GVTTable.h"
#include "platform/datamodel/tables/LinkedData.h"
#include "platform/datamodel/tables/POUTable.h"

class CProjectTables : public IProjectTables {
 public:
  bool Load(CDataManageCenter& center, const tagProjectTablePaths& paths, wxString* error) override;
  bool Save(CDataManageCenter& center, const tagProjectTablePaths& paths, wxString* error) override;

  CGVTTable m_gvt;
  CCrossRefData m_crossRef;
  CSysBlockData m_sysBlock;
  CLinkedData m_drives;
  CPOUTable m_pous;
};

// The tables a new data centre starts with.
std::unique_ptr<IProjectTables> g_fCreateProjectTables();
