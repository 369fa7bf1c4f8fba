#include "sysblock/logic/canopen/CanOpenSheetLogic.h"

#include "sysblock/logic/canopen/PdoFlags.h"

CCanOpenSheetLogic::CCanOpenSheetLogic(CCommCanOpen& module, const canopen::EdsCatalogue& catalogue)
    : m_module(module), m_catalogue(catalogue), m_working(module) {
  for (auto& slave : m_working.m_slaves)
    if (const CEdsCfgData* eds = canopen::FindSlaveEds(*slave, m_catalogue)) canopen::UpdatePdoFlags(*slave, *eds);
}

int CCanOpenSheetLogic::Confirm() {
  if (const int row = canopen::CheckDAddresses(m_working)) return row;
  m_module.Copy(m_working);
  return 0;
}

bool CCanOpenSheetLogic::AssignDAddresses(bool keep) {
  return canopen::AssignDAddresses(m_working, keep, [this](int d) { return IsValidD(d); });
}
