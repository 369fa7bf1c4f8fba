/*
 * Builds two lists of instruction lines, one filling the table and one starting the output from
 * it, and hands them to the output map. Programs and lines are plain heap objects that then belong
 * to the output's owner.
 */
#include "wizards/pto/PTOProgram.h"

#include "wizards/common/WizardRules.h"
#include "wizards/pto/PTOTexts.h"

namespace {
void Add(tagChildProgramData& program, const wxString& text) {
  auto* line = new tagBaseData;
  line->m_strText = text;
  program.m_lstLine.push_back(line);
}

void AddMove(tagChildProgramData& program, int textId, long long value, long long reg) {
  Add(program, g_fFillWizardText(g_fPTOText(textId), {g_fWizardNumber(value), g_fWizardNumber(reg)}));
}
}  // namespace

bool g_fGeneratePTOProgram(tagGuideOutputData* out, const tagPTOConfigData* config) {
  if (!out || !config) return false;
  const long long d = config->m_nDStart;
  const long long n = static_cast<long long>(config->m_lstStep.size());

  auto* set = new tagChildProgramData;
  Add(*set, g_fPTOText(19));
  Add(*set, "LD SM0");
  // Each step takes four registers, a double word each for speed and distance. Two steps from
  // D3000 fill D3000 to D3007; the maximum speed follows at D3008, then single words at D3010,
  // D3011 and D3012.
  for (long long k = 0; k < n; ++k) {
    AddMove(*set, 24, config->m_lstStep[k].m_nSpeed, d + 4 * k);
    AddMove(*set, 24, config->m_lstStep[k].m_nDistance, d + 4 * k + 2);
  }
  AddMove(*set, 24, config->m_nMaxSpeed, d + 4 * n);
  AddMove(*set, 23, config->m_nMinSpeed, d + 4 * n + 2);
  AddMove(*set, 23, config->m_nAccTime, d + 4 * n + 3);
  AddMove(*set, 23, config->m_nDecTime, d + 4 * n + 4);

  auto* exe = new tagChildProgramData;
  Add(*exe, g_fFillWizardText(g_fPTOText(22), {config->m_strSetName}));
  Add(*exe, "LD SM0");
  Add(*exe, g_fFillWizardText(g_fPTOText(25),
                              {g_fWizardNumber(d), g_fWizardNumber(n), config->m_strPort}));

  // The names must differ, or the second assignment would replace the first program's pointer.
  out->m_mapChildProgram[config->m_strSetName] = set;
  out->m_mapChildProgram[config->m_strExeName] = exe;
  return true;
}
