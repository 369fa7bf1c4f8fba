/*
 * Converts positioning segments between the absolute coordinates the pages edit and the IL text of
 * the subprogram. g_fPreparePOSConfig runs before the pages and sums relative coordinates up;
 * g_fGeneratePOSProgram runs after them and takes the differences again through PointsToWrite.
 * Both walk the keys upwards from 1 and look one key back for the point where a segment starts.
 */
#include "wizards/pos/POSProgram.h"

#include "wizards/pos/POSTexts.h"

namespace {

wxString Format2(int textId, int a, int b) {
  wxString text = g_fPOSText(textId);
  return wxString::Format(text, a, b);
}

// The new line belongs to the list from here on.
void Append(tagLineList& lines, const wxString& text) {
  auto* line = new tagBaseData;
  line->m_strText = text;
  lines.push_back(line);
}

// Types 2 and 3 are the arcs; any other value counts as a straight line, here as in the generator.
int TypeNameText(int type) { return type == 2 ? 28 : type == 3 ? 29 : 30; }
int InstructionText(int type) { return type == 2 ? 13 : type == 3 ? 14 : 12; }
int InstructionComment(int type) { return type == 2 ? 16 : type == 3 ? 17 : 15; }

// The values a segment writes: relative to the previous end point in
// incremental mode (from the second segment on), as stored otherwise.
struct WrittenPoints {
  int endX, endY, pointX, pointY, centerX, centerY;
};

WrittenPoints PointsToWrite(const tagPOSConfigData& config, int key, const tagPOSStepData& step) {
  WrittenPoints p{step.m_nEndX,   step.m_nEndY,    step.m_nPointX,
                  step.m_nPointY, step.m_nCenterX, step.m_nCenterY};
  auto previous = config.m_mapStep.find(key - 1);
  if (config.m_wActionMode == 0 && key > 1 && previous != config.m_mapStep.end() &&
      previous->second) {
    // With a previous end of (100, 50), an absolute end of (150, 80) is written as (50, 30). Only
    // the copy changes, so the stored step stays absolute.
    const int dx = previous->second->m_nEndX, dy = previous->second->m_nEndY;
    p.endX -= dx;
    p.endY -= dy;
    p.pointX -= dx;
    p.pointY -= dy;
    p.centerX -= dx;
    p.centerY -= dy;
  }
  return p;
}

}  // namespace

int g_fPOSBusyFlag(int pulsePort) { return 98 + pulsePort; }

void g_fGeneratePOSProgram(tagGuideOutputData* out, tagPOSConfigData* config) {
  if (!out || !config) return;
  auto* program = new tagChildProgramData;
  tagLineList& lines = program->m_lstLine;
  Append(lines, g_fPOSText(2));

  const int count = static_cast<int>(config->m_mapStep.size());
  // Each segment's INC line counts up the first D element, so the parameters start two above it:
  // from D2000 the first block begins at D2002.
  int v = config->m_nDStart + 2;
  int m = config->m_nMStart;
  for (int key = 1; key <= count; ++key) {
    auto found = config->m_mapStep.find(key);
    if (found == config->m_mapStep.end() || !found->second) continue;
    const tagPOSStepData& step = *found->second;
    const bool arc = step.m_nType == 2 || step.m_nType == 3;
    const WrittenPoints p = PointsToWrite(*config, key, step);

    Append(lines, wxString::Format(g_fPOSText(10021), key) + g_fPOSText(TypeNameText(step.m_nType)));
    Append(lines, "LD SM0");
    Append(lines, Format2(3, config->m_wPulseMode, v) + g_fPOSText(4));
    // Packs both modes into one value: action mode 1 with a pass-through arc gives 1 + 2 * 1 = 3.
    Append(lines, Format2(3, config->m_wActionMode + 2 * step.m_nCenterMode, v + 1));
    Append(lines, Format2(39, step.m_nInitSpeed, v + 2) + g_fPOSText(5));
    if (arc) {
      Append(lines, Format2(39, 0, v + 4));
      Append(lines, Format2(39, 0, v + 6));
    } else {
      Append(lines, Format2(39, step.m_nMaxSpeed, v + 4) + g_fPOSText(6));
      Append(lines, Format2(39, step.m_nAccTime, v + 6) + g_fPOSText(7));
    }
    Append(lines, Format2(39, p.endX, v + 8) + g_fPOSText(8));
    Append(lines, Format2(39, p.endY, v + 10) + g_fPOSText(9));
    if (arc) {
      const bool through = step.m_nCenterMode == 1;
      // A pass-through arc keeps the entered point in the centre fields and the computed centre in
      // the point fields, so the point to write comes from the centre fields.
      Append(lines, Format2(39, through ? p.centerX : p.pointX, v + 12) + g_fPOSText(10));
      Append(lines, Format2(39, through ? p.centerY : p.pointY, v + 14) + g_fPOSText(11));
    }
    Append(lines, wxString::Format("LD M%d", m));
    Append(lines, wxString::Format(g_fPOSText(InstructionText(step.m_nType)), v,
                                   config->m_nXPulsePort, config->m_nXDirPort,
                                   config->m_nYPulsePort, config->m_nYDirPort) +
                      g_fPOSText(InstructionComment(step.m_nType)));
    Append(lines, wxString::Format("AND SM%d", g_fPOSBusyFlag(config->m_nXPulsePort)));
    Append(lines, wxString::Format("AND SM%d", g_fPOSBusyFlag(config->m_nYPulsePort)));
    Append(lines, "ED");
    Append(lines, wxString::Format("INC D%d", config->m_nDStart));
    Append(lines, wxString::Format("RST M%d", m));
    if (key != count) Append(lines, wxString::Format("SET M%d", m + 1));
    Append(lines, "\n");
    // The block sizes follow from the offsets above: a line's last value goes to v + 10, an arc's
    // to v + 14.
    v += arc ? 16 : 12;
    m += 1;
  }
  // The output owns its programs, so one already stored under this name is freed with its lines
  // before it is replaced.
  auto& slot = out->m_mapChildProgram[config->m_strSubName];
  if (slot) {
    for (tagBaseData* line : slot->m_lstLine) delete line;
    delete slot;
  }
  slot = program;
}

void g_fPreparePOSConfig(const tagGuideInputData& input, tagPOSConfigData& config) {
  config.m_nDAddrMin = input.m_nDAddrMin;
  config.m_nDAddrMax = input.m_nDAddrMax;
  config.m_nMAddrMin = input.m_nMAddrMin;
  config.m_nMAddrMax = input.m_nMAddrMax;
  const int count = static_cast<int>(config.m_mapStep.size());
  for (int key = 1; key <= count; ++key) {
    auto found = config.m_mapStep.find(key);
    if (found == config.m_mapStep.end() || !found->second) continue;
    tagPOSStepData& step = *found->second;
    auto previous = config.m_mapStep.find(key - 1);
    if (key > 1 && previous != config.m_mapStep.end() && previous->second &&
        config.m_wActionMode == 0) {
      // The previous end is already absolute because the keys ascend: relative ends 100 and 50
      // become 100 and 150. A second run on the same configuration would add the offsets again.
      step.m_nEndX += previous->second->m_nEndX;
      step.m_nEndY += previous->second->m_nEndY;
      step.m_nPointX += previous->second->m_nEndX;
      step.m_nPointY += previous->second->m_nEndY;
    }
    if (step.m_nCenterMode == 1) {
      step.m_nCenterX = step.m_nPointX;
      step.m_nCenterY = step.m_nPointY;
    }
  }
}
