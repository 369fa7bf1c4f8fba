// The global variable table file: the project's CGVTList in a file of ours.
#pragma once
#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/tables/GVTList.h"

class CGVTTable : public CBaseData {
 public:
  CGVTList& GetList() { return m_list; }
  const CGVTList& GetList() const { return m_list; }

 protected:
  const char* GetFileKind() const override { return "GVT "; }
  void SerializeContent(CDataArchive& ar, uint16_t /*version*/) override { m_list.Serialize(ar); }
  void ClearContent() override { m_list.ReleaseAll(); }

 private:
  CGVTList m_list;
};
