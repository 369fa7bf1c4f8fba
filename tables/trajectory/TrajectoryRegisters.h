// The positioning path as the controller describes it in data registers:
// eight segments of 30 registers from D5000 (start X and Y, type, arc
// centre), the segment in error (D5300), the segment executing (D5330) and
// the current position (D5332..D5335). Pure functions, so the monitor's
// reading is tested without a controller.
#pragma once
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CForceTable;
class CSoftAddrMap;

constexpr int kTrajectorySegments = 8;
constexpr int kTrajectoryColumns = 9;  // number, type, start X/Y, end X/Y, centre X/Y, state

struct tagTrajectorySegment {
  int32_t startX = 0, startY = 0;
  int32_t endX = 0, endY = 0;
  int32_t centreX = 0, centreY = 0;
  int32_t type = 0;  // 1 line, 2 clockwise arc, 3 counter-clockwise arc
};

struct tagTrajectory {
  std::array<tagTrajectorySegment, kTrajectorySegments> segments;
  int executed = 1;  // 1..8
  int error = 0;     // the segment in error; 0 none
};

// The 79 registers watched, in order ("D5000" ...).
std::vector<wxString> g_fTrajectoryRegisterNames();
// The watch map of those registers: 16-bit registers under code-2 keys.
void g_fBuildTrajectoryWatchMap(CSoftAddrMap& map);

// A register's value as shown: its forced value when forced, else the
// monitored one; 0 when absent or not a number.
int g_fTrajectoryRegisterValue(const CSoftAddrMap& values, const CForceTable* forced, int reg);
// The signed 32-bit value of a register pair.
int32_t g_fCombineRegisters(int high, int low);

// The path from register values (`value` of a register number). The
// executing segment ends at the current position, every other one where
// the next begins (the eighth where the first begins).
tagTrajectory g_fReadTrajectory(const std::function<int(int)>& value);

// One grid row of a segment: its texts and its colour (0x00BBGGRR; 0 the
// grid's own): red for the segment in error, blue for the executing one.
struct tagTrajectoryRow {
  std::array<wxString, kTrajectoryColumns> texts;
  uint32_t colour = 0;
};
std::array<tagTrajectoryRow, kTrajectorySegments> g_fTrajectoryRows(const tagTrajectory& path);
