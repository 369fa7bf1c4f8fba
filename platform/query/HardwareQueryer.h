// The hardware queryer over a parsed hardware description.
#pragma once
#include <memory>

class CHardwareModel;
class IHardwareQueryer;

// A new queryer over `model` (null model gives null). Free it with Release().
IHardwareQueryer* g_fNewHardwareQueryer(std::shared_ptr<const CHardwareModel> model);
