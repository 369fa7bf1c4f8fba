// The checks of the PID wizard's pages, apart from their windows.
#pragma once
#include <vector>

#include "wizards/common/WizardRules.h"
#include "wizards/pid/PIDConfig.h"

// Control ids the refusals focus.
enum {
  kPIDParamStartEdit = 17035,
  kPIDTargetAddrEdit = 17026,
  kPIDSampleAddrEdit = 17034,
  kPIDOutAddrEdit = 17023,
  kPIDSetNameEdit = 17043,
  kPIDExeNameEdit = 17044
};

// Page 1: the parameter area S3..S3+19 within lo..hi, and S1, S2 and D within
// lo..hi, outside the area and apart from each other. Stores them on success.
tagWizardRefusal g_fCheckPIDAddresses(uint32_t s3, uint32_t s1, uint32_t s2, uint32_t d,
                                      uint32_t lo, uint32_t hi, tagPIDConfigData& config);
// Page 3: the output variation alarm and the output limits exclude each other.
tagWizardRefusal g_fCheckPIDOutputChoices(bool outputAlarm, bool outputLimit);
// Page 6: both names present, valid unit names, different, and new to the project.
tagWizardRefusal g_fCheckPIDNames(const wxString& setName, const wxString& exeName,
                                  const std::vector<wxString>& unitNames);
