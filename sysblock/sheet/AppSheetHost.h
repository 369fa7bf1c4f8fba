// The sheet's host over the application: the endpoint goes to the main
// frame, the modified flag to the data centre.
#pragma once
#include "sysblock/logic/SysBlockSheetLogic.h"

class CAppServices;

class CAppSheetHost : public ISysBlockSheetHost {
 public:
  explicit CAppSheetHost(CAppServices& services) : m_services(services) {}
  void SetSocketInfo(const tagSocketInfo& endpoint) override;
  void SetModifyFlag() override;

 private:
  CAppServices& m_services;
};

// Runs the sheet modally on a node of the project's record; the opener the
// application calls.
void g_fRunSysBlockSheet(CAppServices& services, int node, tagSysBlockInfo& record);
