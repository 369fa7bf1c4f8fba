#include "sysblock/logic/canopen/CanOpenSheetLogic.h"

int CCanOpenSheetLogic::Confirm() {
  if (const int row = canopen::CheckDAddresses(m_working)) return row;
  m_module.Copy(m_working);
  return 0;
}
