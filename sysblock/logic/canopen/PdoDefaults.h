// PDO settings a slave starts from, as its device description declares them:
// COB-IDs, communication defaults and default mappings, the filling of a new
// slave and the refresh of existing ones.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/datamodel/modules/CommCanOpen.h"
#include "platform/datamodel/modules/EdsCfgData.h"

namespace canopen {

// Section names as the description writes them: "1A00", "1A00sub1".
std::string ObjectSection(unsigned index);
std::string SubSection(unsigned index, unsigned sub);

// The COB-ID of the PDO whose mapping object is `mappingIndex` for slave
// `slaveNo`. A COB-ID text follows CiA 306 (decimal, "0x" or leading-0
// octal, "$NODEID" before or after a "+"); an empty or zero text, or a PDO
// marked invalid (bit 31) without "$NODEID", takes the predefined connection
// set. A fixed COB-ID cannot follow the node id: no value.
std::optional<uint32_t> PdoCobId(uint8_t slaveNo, const CEdsCfgData& eds, unsigned mappingIndex);
// The same for comparing a PDO with its default: a text of "0" gives 0.
uint32_t DefaultCobId(uint8_t slaveNo, const CEdsCfgData& eds, unsigned mappingIndex);
// The low 16 bits of sub 2, 3 or 5 of the communication object, 0 when absent.
uint16_t DefaultTransType(const CEdsCfgData& eds, unsigned mappingIndex);
uint16_t DefaultInhibitTime(const CEdsCfgData& eds, unsigned mappingIndex);
uint16_t DefaultEventTimer(const CEdsCfgData& eds, unsigned mappingIndex);

// The objects of the description's default mapping of one PDO (at most 8;
// values of a length other than 8, 16 or 32 bits are left out and named in
// `skipped` as "1600sub3", the length in hexadecimal).
struct SkippedMapping {
  std::string section;
  unsigned bits;
};
std::vector<uint32_t> DefaultMapping(const CEdsCfgData& eds, unsigned mappingIndex,
                                     std::vector<SkippedMapping>* skipped);

// Identity, PDOs and default mappings of a new slave (its number already
// set). Values of an unsupported length are returned for the warning.
std::vector<SkippedMapping> FillSlaveFromEds(tagSLAVEINFO& slave, const CEdsCfgData& eds);
// Renews a described slave's PDO communication settings where the
// description now gives another COB-ID; mappings and addresses stay.
void RefreshSlavePdos(tagSLAVEINFO& slave, const CEdsCfgData& eds);

// True when the PDO's mapping is the description's default: the same count
// and the same object at every position.
bool IsDefaultMapping(const tagSLAVEINFO& slave, const CEdsCfgData& eds, bool receive, int position);

// "1600sub3is not compatible with data structure of10": the warning text.
wxString SkippedMappingText(const SkippedMapping& skipped, const wxString& notCompatible);

}  // namespace canopen
