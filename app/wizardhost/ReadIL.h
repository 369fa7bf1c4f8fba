// Reads a positioning subprogram that the positioning wizard generated back
// into the wizard's configuration, so that the wizard can change the path
// and write the same unit again.
#pragma once
#include <wx/string.h>

#include <memory>
#include <vector>

#include "platform/datamodel/wizard/WizardRecords.h"

class CILData;

// Parses the IL lines of a generated positioning program. Never fails:
// lines it does not know are skipped and missing values stay 0. Every
// segment instruction (LIN, CW, CCW) closes one segment, numbered 1, 2, ...
// in the order read.
std::unique_ptr<tagPOSConfigData> g_fParsePOSProgram(const std::vector<wxString>& lines,
                                                     const wxString& name);

class CReadIL {
 public:
  // Reads the unit's file at `path`; false when it cannot be read or holds
  // no lines (then there is no configuration to change).
  bool ReadProgram(const wxString& path, const wxString& name);
  // The configuration read; the caller takes it.
  std::unique_ptr<tagPOSConfigData> TakeConfig() { return std::move(m_pConfig); }

 private:
  wxString m_strName;
  std::unique_ptr<tagPOSConfigData> m_pConfig;
};
