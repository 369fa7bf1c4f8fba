// The records that cross between the program and an instruction wizard
// plug-in. Plain structs of toolkit strings and standard containers, no
// virtual functions: the program and the plug-ins are built against one
// toolkit and one C++ library, so what a plug-in allocates the program frees
// (before it unloads the plug-in).
#pragma once
#include <wx/string.h>

#include <list>
#include <map>
#include <vector>

// One generated line: an IL instruction, a "//" comment, several comment
// lines joined by line feeds, or a line feed alone.
struct tagBaseData {
  int m_nReserved1 = 0;
  int m_nReserved2 = 0;
  wxString m_strText;
};

using tagLineList = std::list<tagBaseData*>;

// One generated subprogram or interrupt program: its lines in order.
struct tagChildProgramData {
  tagLineList m_lstLine;
};
struct tagIntermitData {
  tagLineList m_lstLine;
};

// What the program tells a wizard; the wizard only reads it.
struct tagGuideInputData {
  std::vector<wxString> m_lstPOUName;  // every unit name of the project
  int m_nDAddrMin = 0;
  int m_nDAddrMax = 0;
  int m_nMAddrMin = 0;
  int m_nMAddrMax = 0;
  wxString m_strModuleName;  // the controller series
};

// What a wizard hands back. The wizard fills the maps with new line lists
// of new lines; the program frees all of it (g_fFreeGuideOutput).
struct tagGuideOutputData {
  tagLineList m_lstReserved1;
  tagLineList m_lstReserved2;
  tagLineList m_lstReserved3;
  std::map<wxString, tagChildProgramData*> m_mapChildProgram;
  std::map<wxString, tagIntermitData*> m_mapIntermit;
};

// One segment of a positioning path. Coordinates are pulses, absolute while
// the wizard runs; the generated program writes them relative in
// incremental mode.
struct tagPOSStepData {
  int m_nSegNo = 0;
  int m_nType = 0;        // 1 line (LIN), 2 clockwise arc (CW), 3 counter-clockwise (CCW)
  int m_nCenterMode = 0;  // arcs: 0 the centre is given, 1 a pass-through point
  int m_nInitSpeed = 0;   // Hz
  int m_nMaxSpeed = 0;    // Hz, lines
  int m_nAccTime = 0;     // ms, lines
  int m_nStartX = 0;
  int m_nStartY = 0;
  int m_nEndX = 0;
  int m_nEndY = 0;
  int m_nPointX = 0;  // the arc's centre (entered, or computed from the pass-through point)
  int m_nPointY = 0;
  int m_nCenterX = 0;  // the pass-through point as entered
  int m_nCenterY = 0;
};

constexpr int kPOSMaxSegments = 256;

// The positioning wizard's configuration; owns its segments.
struct tagPOSConfigData {
  int m_nDStart = 0;  // segment counter; the first block starts at m_nDStart + 2
  int m_nDAddrMin = 0;
  int m_nDAddrMax = 0;
  int m_nMStart = 0;  // one step flag per segment from here
  int m_nMAddrMin = 0;
  int m_nMAddrMax = 0;
  wxString m_strSubName;
  unsigned short m_wActionMode = 0;  // 0 incremental, 1 absolute
  unsigned short m_wPulseMode = 0;
  int m_nXPulsePort = 0;
  int m_nXDirPort = 0;
  int m_nYPulsePort = 0;
  int m_nYDirPort = 0;
  std::map<int, tagPOSStepData*> m_mapStep;  // segments keyed 1..N

  tagPOSConfigData() = default;
  tagPOSConfigData(const tagPOSConfigData&) = delete;
  tagPOSConfigData& operator=(const tagPOSConfigData&) = delete;
  ~tagPOSConfigData() { ClearSteps(); }
  void ClearSteps() {
    for (auto& entry : m_mapStep) delete entry.second;
    m_mapStep.clear();
  }
};

// Frees every line, list and entry of `out`, then `out` itself.
inline void g_fFreeGuideOutput(tagGuideOutputData* out) {
  if (!out) return;
  auto freeLines = [](tagLineList& lines) {
    for (tagBaseData* line : lines) delete line;
    lines.clear();
  };
  freeLines(out->m_lstReserved1);
  freeLines(out->m_lstReserved2);
  freeLines(out->m_lstReserved3);
  for (auto& entry : out->m_mapChildProgram) {
    if (entry.second) freeLines(entry.second->m_lstLine);
    delete entry.second;
  }
  for (auto& entry : out->m_mapIntermit) {
    if (entry.second) freeLines(entry.second->m_lstLine);
    delete entry.second;
  }
  delete out;
}
