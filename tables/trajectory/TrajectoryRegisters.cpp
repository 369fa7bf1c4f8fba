/*
 * Turns the path registers into eight segments and those into grid rows. One function names the
 * registers to watch, and the watch map and the value lookup share the same key form. The path
 * reader takes its numbers through a callback, so it does not depend on where they come from. A
 * register read there must also be in the name list, or the lookup yields 0.
 */
#include "tables/trajectory/TrajectoryRegisters.h"

#include "app/common/ResString.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"

namespace {
constexpr int kFirstBlock = 5000;
constexpr int kBlockStep = 30;
constexpr int kErrorSegment = 5300;
constexpr int kExecutedSegment = 5330;
constexpr int kCurrentX = 5332;  // low word; 5333 high
constexpr int kCurrentY = 5334;  // low word; 5335 high
constexpr int kRegisterType = 2;  // 16-bit data register
constexpr uint32_t kErrorColour = 0x0000FF;
constexpr uint32_t kExecutedColour = 0xFF7084;

constexpr int IDS_ABNORMAL = 63280;
constexpr int IDS_ARC = 63281;
constexpr int IDS_LINE = 63282;
constexpr int IDS_UNKNOWN = 63283;
constexpr int IDS_NORMAL = 63285;

// Segments count from 1: segment 1 starts at 5000 and segment 8 at 5210, so the last block ends
// well before the error register.
int Block(int segment) { return kFirstBlock + kBlockStep * (segment - 1); }

// The data type is put in front as a single character. Building and lookup must both use this form
// to find the same entry.
wxString Key(const wxString& name) { return wxString(wxUniChar(kRegisterType)) + name; }

// Text that is not a whole number counts as 0.
int Number(const wxString& text) {
  long value = 0;
  return text.Strip(wxString::both).ToLong(&value) ? static_cast<int>(value) : 0;
}
}  // namespace

std::vector<wxString> g_fTrajectoryRegisterNames() {
  std::vector<wxString> names;
  for (int segment = 1; segment <= kTrajectorySegments; ++segment) {
    const int b = Block(segment);
    // Nine registers per segment make 72; the error register and the six from 5330 to 5335 bring
    // the total to 79.
    for (int offset : {0, 1, 2, 3, 4, 25, 26, 27, 28}) names.push_back(wxString::Format("D%d", b + offset));
  }
  names.push_back(wxString::Format("D%d", kErrorSegment));
  for (int reg = kExecutedSegment; reg <= kCurrentY + 1; ++reg) names.push_back(wxString::Format("D%d", reg));
  return names;
}

void g_fBuildTrajectoryWatchMap(CSoftAddrMap& map) {
  for (const wxString& name : g_fTrajectoryRegisterNames()) {
    tagSoftAddr entry;
    entry.strElemName = name;
    entry.nDataType = kRegisterType;
    map.SetAt(Key(name), entry);
  }
}

int g_fTrajectoryRegisterValue(const CSoftAddrMap& values, const CForceTable* forced, int reg) {
  const wxString name = wxString::Format("D%d", reg);
  wxString text;
  // A forced value wins over the monitored one, whether the register itself is forced or a wider
  // forced element covers it.
  if (forced) {
    const EnumForceQueryResult result = forced->GetForcedResult(name, kRegisterType, &text);
    if (result == FORCE_EXACT || result == FORCE_COVERED) return Number(text);
  }
  const tagSoftAddr* entry = values.Lookup(Key(name));
  return entry ? Number(entry->strValue) : 0;
}

int32_t g_fCombineRegisters(int high, int low) {
  // Both halves are masked because a register may arrive as a negative number. High 1 and low -1
  // give 0x0001FFFF, which is 131071; without the mask the sign bits of the low word would
  // overwrite the high one.
  const uint32_t bits = (static_cast<uint32_t>(high) & 0xFFFFu) << 16 | (static_cast<uint32_t>(low) & 0xFFFFu);
  return static_cast<int32_t>(bits);
}

tagTrajectory g_fReadTrajectory(const std::function<int(int)>& value) {
  tagTrajectory path;
  path.error = value(kErrorSegment);
  // Any number no segment has counts as the first, so the reading stays
  // within the eight blocks.
  const int executed = value(kExecutedSegment);
  path.executed = executed >= 1 && executed <= kTrajectorySegments ? executed : 1;
  for (int segment = 1; segment <= kTrajectorySegments; ++segment) {
    tagTrajectorySegment& s = path.segments[segment - 1];
    const int b = Block(segment);
    s.startX = g_fCombineRegisters(value(b + 1), value(b + 0));
    s.startY = g_fCombineRegisters(value(b + 3), value(b + 2));
    s.type = value(b + 4);
    if (s.type == 2 || s.type == 3) {
      s.centreX = g_fCombineRegisters(value(b + 26), value(b + 25));
      s.centreY = g_fCombineRegisters(value(b + 28), value(b + 27));
    }
  }
  // A second pass is needed because an end point is the start of the following segment, which must
  // have been read already.
  for (int segment = 1; segment <= kTrajectorySegments; ++segment) {
    tagTrajectorySegment& s = path.segments[segment - 1];
    if (segment == path.executed) {
      // The executed segment ends at the current position, so it grows as the motion goes on.
      s.endX = g_fCombineRegisters(value(kCurrentX + 1), value(kCurrentX));
      s.endY = g_fCombineRegisters(value(kCurrentY + 1), value(kCurrentY));
    } else {
      // The index wraps round: segment 8 takes entry 8 % 8 = 0, the start of segment 1.
      const tagTrajectorySegment& next = path.segments[segment % kTrajectorySegments];
      s.endX = next.startX;
      s.endY = next.startY;
    }
  }
  return path;
}

std::array<tagTrajectoryRow, kTrajectorySegments> g_fTrajectoryRows(const tagTrajectory& path) {
  std::array<tagTrajectoryRow, kTrajectorySegments> rows;
  const CResString line(IDS_LINE), arc(IDS_ARC), unknown(IDS_UNKNOWN), abnormal(IDS_ABNORMAL), normal(IDS_NORMAL);
  for (int i = 1; i <= kTrajectorySegments; ++i) {
    const tagTrajectorySegment& s = path.segments[i - 1];
    tagTrajectoryRow& row = rows[i - 1];
    row.texts[0] = wxString::Format("%d", i);
    row.texts[1] = s.type == 1 ? line : (s.type == 2 || s.type == 3) ? arc : unknown;
    const int32_t numbers[] = {s.startX, s.startY, s.endX, s.endY, s.centreX, s.centreY};
    for (int c = 0; c < 6; ++c) row.texts[c + 2] = wxString::Format("%d", numbers[c]);
    row.texts[8] = i == path.error ? abnormal : normal;
    // The error colour comes first if the executed segment is also the faulty one. 0 leaves the
    // row in the grid's default colour.
    row.colour = i == path.error ? kErrorColour : i == path.executed ? kExecutedColour : 0;
  }
  return rows;
}
