// What the chart view's online commands may do while the controller is
// monitored: plain rules over the monitor mode, the protection of the chart,
// the selected elements and the forced elements. Only steps take part.
#pragma once
#include "platform/datamodel/sfc/SFCElemMap.h"

class CForceTable;

constexpr int kSFCWrite = 32966;
constexpr int kSFCForce = 32895;
constexpr int kSFCUnforce = 32896;
constexpr int kSFCUnforceAll = 32897;
constexpr int kSFCReadAllForced = 32898;
constexpr int kSFCFirstMonitorTable = 33074;
constexpr int kSFCLastMonitorTable = 33081;
constexpr int kSFCAddToElementMonitor = 33190;

struct tagSFCOnlineContext {
  int monitorMode = 0;  // 0 editing, 1 monitoring
  bool encrypted = false;
  const CSFCElemList* selection = nullptr;
  const CForceTable* forced = nullptr;  // null while nothing is monitored
};

enum EnumSFCOnlineRule { SFC_ONLINE_FRAME = -1, SFC_ONLINE_DISABLE = 0, SFC_ONLINE_ENABLE = 1 };

// Whether the view enables `command`; SFC_ONLINE_FRAME leaves it to the frame.
EnumSFCOnlineRule g_fSFCOnlineRule(int command, const tagSFCOnlineContext& context);
// The selected steps `command` acts on, in selection order: Unforce takes the
// forced ones only, the other commands every step.
CSFCElemList g_fSFCOnlineSteps(int command, const tagSFCOnlineContext& context);
bool g_fSFCHasSelectedStep(const tagSFCOnlineContext& context);
bool g_fSFCIsStepForced(const CSFCElemBase& step, const CForceTable* forced);
