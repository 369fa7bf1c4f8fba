// The checks of the pulse-train wizard's pages, apart from their windows.
#pragma once
#include <vector>

#include "platform/datamodel/wizard/WizardRecords.h"
#include "wizards/common/WizardRules.h"
#include "wizards/pto/PTOConfig.h"

// Control ids the refusals focus.
enum {
  kPTOMaxSpeedEdit = 17035,
  kPTODStartEdit = 9003,
  kPTOSetNameEdit = 17043,
  kPTOExeNameEdit = 17044
};

// The pulse outputs of a series: Y0 to Y3 on HX5S (any letter case), else Y0 and Y1.
std::vector<wxString> g_fPTOPorts(const wxString& series);
// The first D register a port's table starts at by default.
int g_fPTODefaultDStart(const wxString& port);
// Page 1: the minimum speed must lie below the maximum.
tagWizardRefusal g_fCheckPTOSpeeds(uint32_t minSpeed, uint32_t maxSpeed);
// "D" and digits only (blanks around it ignored); false for anything else.
bool g_fParsePTODElement(const wxString& text, long long* number);
// Page 2: the table start must parse and leave room for `tableSize` registers.
tagWizardRefusal g_fCheckPTODStart(const wxString& text, int tableSize,
                                   const tagGuideInputData& input, int* dStart);
// Page 3: both names present, valid unit names, different, and new to the project.
tagWizardRefusal g_fCheckPTONames(const wxString& setName, const wxString& exeName,
                                  const std::vector<wxString>& unitNames);
