#include "sysblock/sheet/AppSheetHost.h"

#include <wx/app.h>

#include "app/common/UserInteraction.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/DataManageCenter.h"
#include "sysblock/sheet/SysBlockSheet.h"

void CAppSheetHost::SetSocketInfo(const tagSocketInfo& endpoint) { m_services.SetSocketInfo(endpoint); }

void CAppSheetHost::SetModifyFlag() {
  if (CDataManageCenter* data = m_services.GetDataManageCenter()) data->SetModifyFlag(true);
}

void g_fRunSysBlockSheet(CAppServices& services, int node, tagSysBlockInfo& record) {
  CDataManageCenter* data = services.GetDataManageCenter();
  if (!data) return;
  IHardwareQueryer* hardware = services.GetHardwareQueryer();
  const tagSysBlockModel model{data->GetModCharacter(), hardware ? hardware : data->GetHardwareQueryer()};
  const IProjectFrame* frame = services.GetProjectFrame();
  const bool editable = !frame || !frame->IsOnlineBusy();
  CAppSheetHost host(services);
  CSysBlockSheet sheet(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, node, model, record, editable, host);
  g_fUserInteraction().RunModal(sheet);
}
