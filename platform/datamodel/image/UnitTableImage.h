// PLCAPP.POU: the program units of the compiled code (number, role, name,
// a protected unit's password verifier) and the drive table the project
// links. What an upload needs to give the units back their names and
// protection. Layout: docs/IMAGE_FORMAT.md.
#pragma once
#include <vector>

#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/tables/LinkedData.h"
#include "platform/datamodel/tables/POUTable.h"

class CUnitTableImage : public CBaseData {
 public:
  std::vector<tagPOUINFO> m_units;  // bProtected follows the verifier
  std::vector<CLinkedItem> m_drives;

 protected:
  const char* GetFileKind() const override { return "POU "; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override {
    m_units.clear();
    m_drives.clear();
  }
};
