// What the system block pages know of the project's controller model: its
// capability words and its hardware queryer (may be null). Pages branch only
// on these, never on a model name.
#pragma once
#include "platform/datamodel/sysblock/SysBlockInfo.h"
#include "platform/query/tagModCharacter.h"

class IHardwareQueryer;
class ISpecModalQueryer;

struct tagSysBlockModel {
  tagModCharacter caps{};
  IHardwareQueryer* hardware = nullptr;
  // The series' special-module catalogue (may be null); the opener owns it.
  ISpecModalQueryer* specModals = nullptr;
};

// One element kind of the model's element table.
struct tagElemLimits {
  int StartAddr = 0;
  int EndAddr = 0;
  int DefaultStartAddr = 0;
  int DefaultCount = 0;
};

// `kind` is an element prefix ("M", "S", "T", "C", "D"); zeros without a
// queryer or for a kind the model lacks.
tagElemLimits g_fElemLimits(const tagSysBlockModel& model, const char* kind);

// The defaults of the "Default value" buttons: a scratch record renewed for
// the model, so there is one source of defaults.
tagSysBlockInfo g_fSysBlockDefaults(const tagSysBlockModel& model);
