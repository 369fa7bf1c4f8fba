// The dialog logic of a module's kind; null for a kind without a dialog.
#pragma once
#include <memory>

#include "sysblock/logic/modules/ModuleDialogLogic.h"

std::unique_ptr<CModuleDialogLogic> g_fMakeModuleDialogLogic(const SpecModal& record,
                                                             const tagModuleDialogContext& context);
