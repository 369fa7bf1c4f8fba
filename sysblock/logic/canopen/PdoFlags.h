// Which PDO settings of a slave differ from its device description, and how
// many PDOs are in use: the sheet keeps them with the slave.
#pragma once
#include "platform/datamodel/modules/CommCanOpen.h"
#include "platform/datamodel/modules/EdsCfgData.h"

namespace canopen {

// Recomputes both directions' change flags, then the active counts. A PDO
// without mapped objects has its communication flags cleared.
void UpdatePdoFlags(tagSLAVEINFO& slave, const CEdsCfgData& eds);
// A PDO is active when its mapping is not the default or it maps objects.
void CountActivePdos(tagSLAVEINFO& slave);

}  // namespace canopen
