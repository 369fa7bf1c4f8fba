/*
 * Collects the model data, queryers and edit permission for the system block sheet and runs it
 * modally. Everything it builds is local and lives until the dialog returns, and the sheet gets
 * the caller's record directly. CAppSheetHost passes the sheet's requests on to the application
 * services.
 */
#include "sysblock/sheet/AppSheetHost.h"

#include <wx/app.h>

#include <memory>

#include "app/common/UserInteraction.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/ISpecModalQueryer.h"
#include "sysblock/sheet/SysBlockSheet.h"

void CAppSheetHost::SetSocketInfo(const tagSocketInfo& endpoint) { m_services.SetSocketInfo(endpoint); }

void CAppSheetHost::SetModifyFlag() {
  if (CDataManageCenter* data = m_services.GetDataManageCenter()) data->SetModifyFlag(true);
}

void g_fRunSysBlockSheet(CAppServices& services, int node, tagSysBlockInfo& record) {
  CDataManageCenter* data = services.GetDataManageCenter();
  if (!data) return;
  IHardwareQueryer* hardware = services.GetHardwareQueryer();
  // The special-module catalogue of the project's series lives while the sheet does.
  ISpecModalQueryer* catalogue = nullptr;
  // Only the name selects a model library, as for the other queryers.
  const wxString modelName = services.GetHardwareFile().AfterLast(wxFILE_SEP_PATH);
  // A result of 0 means failure; the pointer is reset so that neither the releaser nor the model
  // sees a leftover value.
  if (IQueryerCreater().CreateSpecModalQueryer(modelName, catalogue) == 0) catalogue = nullptr;
  // Declared before the model and the sheet, so it is destroyed after them and the catalogue
  // outlasts its users.
  const std::unique_ptr<ISpecModalQueryer, void (*)(ISpecModalQueryer*)> releaseCatalogue(
      catalogue, [](ISpecModalQueryer* queryer) { if (queryer) queryer->Release(); });
  const tagSysBlockModel model{data->GetModCharacter(), hardware ? hardware : data->GetHardwareQueryer(), catalogue};
  const IProjectFrame* frame = services.GetProjectFrame();
  // Without a project frame the sheet is editable; only a busy online connection prevents it.
  const bool editable = !frame || !frame->IsOnlineBusy();
  CAppSheetHost host(services);
  CSysBlockSheet sheet(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, node, model, record, editable, host);
  g_fUserInteraction().RunModal(sheet);
}
