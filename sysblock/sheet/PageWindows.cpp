// Which window shows which page kind.
#include "sysblock/logic/SysBlockNodes.h"
#include "sysblock/sheet/AdvancedPage.h"
#include "sysblock/sheet/EthernetPage.h"
#include "sysblock/sheet/InputFilterPage.h"
#include "sysblock/sheet/InputPointPage.h"
#include "sysblock/sheet/IntPriorityPage.h"
#include "sysblock/sheet/OutputTablePage.h"
#include "sysblock/sheet/PendingPage.h"
#include "sysblock/sheet/RetentiveRangesPage.h"
#include "sysblock/sheet/TimingPage.h"
#include "sysblock/sheet/commmodules/CommModulesPage.h"
#include "sysblock/sheet/ports/CommPortSettingPage.h"
#include "sysblock/sheet/drives/DrivePage.h"
#include "sysblock/sheet/modules/SpecModalPage.h"

namespace {
// Text for page kinds that have no window of their own.
constexpr int kNotAvailableYet = 64582;
}  // namespace

// Creates the window for a page kind as a child of `parent`, which owns it. The kind and the logic
// must belong together: a mismatch makes the reference cast throw std::bad_cast. Pages such as
// CInputFilterPage keep a reference to the logic, so it has to outlive the window. The filter,
// input point and priority pages leave their values unfilled when built, so ShowValues must
// follow.
CSysBlockPageWindow* g_fMakePageWindow(wxWindow* parent, int pageKind, ISysBlockPageLogic& logic) {
  switch (pageKind) {
    case PAGE_RETENTIVE: return new CRetentiveRangesPage(parent, dynamic_cast<CRetentiveRangesLogic&>(logic));
    case PAGE_OUTPUT_TABLE: return new COutputTablePage(parent, dynamic_cast<COutputTableLogic&>(logic));
    case PAGE_TIMING: return new CTimingPage(parent, dynamic_cast<CTimingLogic&>(logic));
    case PAGE_INPUT_FILTER: return new CInputFilterPage(parent, dynamic_cast<CInputFilterLogic&>(logic));
    case PAGE_INPUT_POINT: return new CInputPointPage(parent, dynamic_cast<CInputPointLogic&>(logic));
    case PAGE_ADVANCED: return new CAdvancedPage(parent, dynamic_cast<CAdvancedLogic&>(logic));
    case PAGE_INT_PRIORITY: return new CIntPriorityPage(parent, dynamic_cast<CIntPriorityLogic&>(logic));
    // This page needs no ShowValues call, as it holds only a button.
    case PAGE_ETHERNET: return new CSocketSettingPage(parent, dynamic_cast<CEthernetLogic&>(logic));
    case PAGE_PORTS: return new CCommPortSettingPage(parent, dynamic_cast<CCommPortLogic&>(logic));
    case PAGE_COMM_MODULES: return new CCommModulesPage(parent, dynamic_cast<CCommModulesLogic&>(logic));
    case PAGE_SPECIAL_MODULES: return new CSpecModalPage(parent, dynamic_cast<CSpecModalPageLogic&>(logic));
    case PAGE_DRIVES: return new CDrivePage(parent, dynamic_cast<CDrivePageLogic&>(logic));
    // Unknown kinds end here and not in an error; the logic is not used.
    default: return new CPendingPage(parent, kNotAvailableYet);
  }
}
