// The ladder model's view of a checked instruction line. The model does not
// depend on the compiler, so its callers fill its record from the check
// result.
#pragma once
#include "platform/datamodel/ladder/LDElement.h"

struct tagCheckResult;

tagLDCheckRecord g_fMakeLDCheckRecord(const tagCheckResult& result);
