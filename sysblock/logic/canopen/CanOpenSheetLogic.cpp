/*
 * Holds a private copy of the module record for the pages to edit, and writes it back in Confirm
 * once the register check passes.
 */
#include "sysblock/logic/canopen/CanOpenSheetLogic.h"

#include "platform/query/IHardwareQueryer.h"
#include "sysblock/logic/canopen/PdoFlags.h"

CCanOpenSheetLogic::CCanOpenSheetLogic(CCommCanOpen& module, canopen::EdsCatalogue& catalogue,
                                       const tagSysBlockModel& model, wxString descriptionFolder)
    : m_module(module),
      m_catalogue(catalogue),
      m_model(model),
      m_descriptionFolder(std::move(descriptionFolder)),
      m_working(module) {
  // The flags are refreshed in the copy, so opening the sheet leaves the module record unchanged.
  for (auto& slave : m_working.m_slaves)
    if (const CEdsCfgData* eds = canopen::FindSlaveEds(*slave, m_catalogue)) canopen::UpdatePdoFlags(*slave, *eds);
}

int CCanOpenSheetLogic::Confirm() {
  // The check reads the tables AssignDAddresses filled, so they must be current here.
  if (const int row = canopen::CheckDAddresses(m_working)) return row;
  m_module.Copy(m_working);
  return 0;
}

bool CCanOpenSheetLogic::IsValidD(int d) const {
  if (m_model.hardware) return m_model.hardware->IsValidElement("D", d);
  return d >= 0 && d <= 0xFFFF;
}

bool CCanOpenSheetLogic::AssignDAddresses(bool keep) {
  return canopen::AssignDAddresses(m_working, keep, [this](int d) { return IsValidD(d); });
}
