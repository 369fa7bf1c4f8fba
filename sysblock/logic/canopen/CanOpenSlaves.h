// Services the CANopen sheet's pages share over the working copy of a
// module record: slave numbering, a slave's description, heartbeat numbers,
// and the D registers of the mapped objects (the module's buffer area).
#pragma once
#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>

#include "platform/datamodel/modules/CommCanOpen.h"
#include "platform/datamodel/modules/EdsCfgData.h"

namespace canopen {

// File name (without folder) to parsed description.
using EdsCatalogue = std::map<wxString, std::unique_ptr<CEdsCfgData>>;

// Inserts the slave at the lowest free number (1..32), keeping the list in
// ascending order; the inserted slave, or nullptr when 32 slaves exist.
tagSLAVEINFO* InsertSlave(CCommCanOpen& module, std::unique_ptr<tagSLAVEINFO> slave);
tagSLAVEINFO* FindSlave(CCommCanOpen& module, int row);
// The description whose product number, device type, file version and
// revision equal the slave's and whose product name matches ignoring case.
const CEdsCfgData* FindSlaveEds(const tagSLAVEINFO& slave, const EdsCatalogue& catalogue);
void NumberHeartbeatSlaves(CCommCanOpen& module);

// Lays the mapped objects into D registers from the area's first D:
// transmit PDOs first, then receive PDOs; 32-bit objects take two registers.
// With `keep` the stored addresses stay. Once a register is not valid for
// the model, later objects keep their stored addresses; false then, and also
// when a direction maps more objects than the module's 256-entry tables hold.
bool AssignDAddresses(CCommCanOpen& module, bool keep, const std::function<bool(int)>& isValidD);
// The symbol grid's row (transmit objects first, from 1) of the first object
// without an address or with a register already used; 0 when all are sound.
int CheckDAddresses(const CCommCanOpen& module);

}  // namespace canopen
