/*
 * Picks the dialog logic class by the kind stored in the module record and hands the caller sole
 * ownership of the new object.
 */
#include "sysblock/logic/modules/ModuleDialogFactory.h"

#include "sysblock/logic/modules/AnalogDialogLogic.h"
#include "sysblock/logic/modules/FreqVoltDialogLogic.h"
#include "sysblock/logic/modules/TemperatureDialogLogic.h"

std::unique_ptr<CModuleDialogLogic> g_fMakeModuleDialogLogic(const SpecModal& record,
                                                             const tagModuleDialogContext& context) {
  switch (record.m_nKind) {
    case SPEC_MODAL_AD:
    case SPEC_MODAL_DA:
    case SPEC_MODAL_AM: return std::make_unique<CAnalogDialogLogic>(record, context);
    case SPEC_MODAL_TC:
    case SPEC_MODAL_PT: return std::make_unique<CTemperatureDialogLogic>(record, context);
    case SPEC_MODAL_FV: return std::make_unique<CFreqVoltDialogLogic>(record, context);
    case SPEC_MODAL_LC: return std::make_unique<CTempControlDialogLogic>(record, context);
  }
  // A kind with no case above ends here, so a caller has to test the result before using it.
  return nullptr;
}
