// PLCAPP.DB: the data block as register values, one run per line of the
// data block source (area D or R, first register, the 16-bit values).
// Layout: docs/IMAGE_FORMAT.md.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/image/CodeImage.h"

struct tagDataRun {
  uint8_t nArea = AREA_D;  // AREA_D or AREA_R
  uint32_t nFirst = 0;
  std::vector<uint16_t> values;
  bool operator==(const tagDataRun&) const = default;
};

class CDataBlockImage : public CBaseData {
 public:
  std::vector<tagDataRun> m_runs;

  // Registers written, counted once each run.
  uint32_t CountValues() const;

 protected:
  const char* GetFileKind() const override { return "DBV "; }
  void SerializeContent(CDataArchive& ar, uint16_t version) override;
  void ClearContent() override { m_runs.clear(); }
};
