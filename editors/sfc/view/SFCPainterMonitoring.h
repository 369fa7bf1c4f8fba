// The monitoring look of charts: one switch for every open chart, and how a
// step shows its monitored value and forced state under it.
#pragma once
#include "editors/sfc/view/SFCPainter.h"

// Switching the look repaints every open chart; false when it was already so.
bool g_fSetSFCMonitoringLook(bool on);
bool g_fIsSFCMonitoringLook();

// A step in the monitoring look: lit while its value is on, with the mark
// when forced; every other element keeps its editing look.
tagSFCElemState g_fSFCMonitorState(const CSFCElemBase& element);
