/*
 * Turns a finished configuration into two subprograms: one moves the settings into S1 and the
 * parameter area, the other carries the PID instruction on those registers. The lines are built in
 * order from the text table and handed to the output under the two chosen names. The register
 * offsets must agree with the addresses the wizard pages display.
 */
#include "wizards/pid/PIDProgram.h"

#include "wizards/common/WizardRules.h"
#include "wizards/pid/PIDTexts.h"

namespace {
// The line is allocated here and only its pointer is kept, so it must outlive this call and
// belongs to the program's list.
void Add(tagChildProgramData& program, const wxString& text) {
  auto* line = new tagBaseData;
  line->m_strText = text;
  program.m_lstLine.push_back(line);
}

// "MOV value Dreg" followed directly by its comment, written as it stands.
void AddMove(tagChildProgramData& program, long long value, long long reg, int commentId) {
  Add(program, g_fFillWizardText(g_fPIDText(24), {g_fWizardNumber(value), g_fWizardNumber(reg)}) +
                   g_fPIDText(commentId));
}
}  // namespace

// Bits 0, 1, 2 and 5 hold direction, input alarm, output alarm and output limit. Backward with
// input alarm and output limit gives 1 + 2 + 32 = 35.
int g_fPackPIDModeWord(const tagPIDConfigData& c) {
  return (c.m_nDirection ? 1 : 0) | (c.m_nInputAlarm ? 2 : 0) | (c.m_nOutputAlarm ? 4 : 0) |
         (c.m_nOutputLimit ? 32 : 0);
}

bool g_fGeneratePIDProgram(tagGuideOutputData* out, const tagPIDConfigData* config) {
  if (!out || !config) return false;
  const tagPIDConfigData& c = *config;
  const long long s3 = c.m_nParamStart;

  auto* set = new tagChildProgramData;
  Add(*set, g_fPIDText(27));
  Add(*set, "LD SM0");
  AddMove(*set, c.m_nTargetValue, c.m_nTargetAddr, 28);
  AddMove(*set, c.m_nSampleTime, s3, 29);
  AddMove(*set, g_fPackPIDModeWord(c), s3 + 1, 43);
  AddMove(*set, c.m_nFilter, s3 + 2, 30);
  AddMove(*set, c.m_nPropGain, s3 + 3, 31);
  AddMove(*set, c.m_nIntegral, s3 + 4, 33);
  AddMove(*set, c.m_nDiffGain, s3 + 5, 34);
  AddMove(*set, c.m_nDiffTime, s3 + 6, 35);
  // A switched-off alarm writes 0, whatever value the page left in the configuration.
  AddMove(*set, c.m_nInputAlarm ? c.m_nInputAlarmPlus : 0, s3 + 15, 36);
  AddMove(*set, c.m_nInputAlarm ? c.m_nInputAlarmMinus : 0, s3 + 16, 37);
  // Registers 17 and 18 hold either the alarm values or the limits, so exactly one of the two
  // flags must be set; otherwise both are cleared.
  if (c.m_nOutputAlarm && !c.m_nOutputLimit) {
    AddMove(*set, c.m_nOutputAlarmPlus, s3 + 17, 38);
    AddMove(*set, c.m_nOutputAlarmMinus, s3 + 18, 39);
  } else if (c.m_nOutputLimit && !c.m_nOutputAlarm) {
    AddMove(*set, c.m_nOutputUpper, s3 + 17, 40);
    AddMove(*set, c.m_nOutputLower, s3 + 18, 41);
  } else {
    AddMove(*set, 0, s3 + 17, 42);
    AddMove(*set, 0, s3 + 18, 42);
  }

  auto* exe = new tagChildProgramData;
  Add(*exe, g_fFillWizardText(g_fPIDText(19), {c.m_strSetName}));
  Add(*exe, "LD SM0");
  Add(*exe, g_fFillWizardText(g_fPIDText(25),
                              {g_fWizardNumber(c.m_nTargetAddr), g_fWizardNumber(c.m_nSampleAddr),
                               g_fWizardNumber(s3), g_fWizardNumber(c.m_nOutAddr)}) +
                g_fPIDText(26));

  // The names are the map's keys and must differ, or the second entry would replace the first. The
  // output now holds both pointers.
  out->m_mapChildProgram[c.m_strSetName] = set;
  out->m_mapChildProgram[c.m_strExeName] = exe;
  return true;
}
