// The mapping page's decisions over the sheet's working copy: which slaves
// the grid lists, the objects a slave's description offers for a direction,
// and the changes of a PDO's mapping, each followed by the recomputation of
// counts, D registers, heartbeat numbers and change flags.
#pragma once
#include <wx/string.h>

#include <array>
#include <optional>
#include <vector>

#include "sysblock/logic/canopen/CanOpenSheetLogic.h"

constexpr int kTextMasterReceive = 63333;    // "Send(Master Receive)": transmit PDOs
constexpr int kTextMasterSend = 63334;       // "Receive(Master Send)": receive PDOs
constexpr int kSlaveGridHeader = 63335;      // " #| Slaves"
constexpr int kPdoGridHeader = 63336;        // "#|Name|Index|COB_ID|Trans Type|Inhabit Time|Event Timer"
constexpr int kMappedGridHeader = 63337;     // "#|Name|Index|Size"
constexpr int kMsgPdoOverflow = 63338;       // "PDO memery is overflow!"
constexpr int kMsgPdoObjectExists = 63348;   // "This PDO already exists"

namespace canopen {

// Bits an object of a CiA 301 data type takes in a PDO; 0 when it cannot be mapped.
unsigned MappableBits(unsigned dataType);
// Which PDO settings the device lets the master write: bit 0 the
// transmission type, bit 1 the inhibit time, bit 2 the event timer.
int PdoAccessMask(const CEdsCfgData& eds, unsigned commIndex);

struct tagMappedObjectRef {
  unsigned index = 0;
  unsigned sub = 0;
  std::string section;  // "1001", "6000sub1"
};
// The object an item of the object tree stands for: a root ("1001:Error
// register") or a child ("1" under "6000:Read inputs"). None for text
// that names no object.
std::optional<tagMappedObjectRef> ObjectOfTreeItem(const wxString& rootText, const wxString* childText);

}  // namespace canopen

struct tagObjectTreeRoot {
  wxString label;
  std::vector<wxString> children;  // none: the root itself is the object
};

enum class EnumMapResult { Mapped, NoPdo, Overflow, Duplicate, NotMappable };

class CCanOpenMappingLogic {
 public:
  enum { kTransmit = 0, kReceive = 1 };
  static constexpr int kSlaveRows = kMaxCanOpenSlaves;
  static constexpr int kPdoResetRows = 4;

  explicit CCanOpenMappingLogic(CCanOpenSheetLogic& sheet);

  // Product name of each row's slave (index 0 is row 1); empty without a
  // slave or a description, which affects that row alone.
  std::array<wxString, kSlaveRows> SlaveNames() const;
  // Page activation: the receive direction and slave 1.
  void Activate();
  // A click on a slave row (from 1). A row without a slave, or whose
  // slave has no description, leaves nothing to show.
  void SelectSlave(int row);
  void SetDirection(int direction);
  int Direction() const { return m_direction; }
  int SlaveRow() const { return m_slaveNo; }
  // True while a described slave is current: its PDOs are shown.
  bool ShowsSlave() const { return CurrentSlave() && m_eds; }

  // The objects of the description a PDO of the direction can carry, roots
  // and children in alphabetical order.
  const std::vector<tagObjectTreeRoot>& ObjectTree() const { return m_tree; }
  // Rows of the PDO grid (number, name, index, COB-ID, type, inhibit, event).
  std::vector<std::array<wxString, 7>> PdoRows() const;
  // The PDO row (from 1) whose objects the mapped-objects grid shows.
  void SelectPdo(int row) { m_pdoRow = row; }
  int PdoRow() const { return m_pdoRow; }
  // Rows of the mapped-objects grid (number, name, section, size).
  std::vector<std::array<wxString, 4>> MappedRows() const;

  // Maps the object of a tree item into the current PDO.
  EnumMapResult MapObject(const wxString& rootText, const wxString* childText);
  // Deletes the mapped object at a row (from 1); the later objects move down,
  // the D registers stay with their positions.
  bool DeleteMapped(int mappedRow);
  // The current PDO's mapping as the description declares it.
  bool RestoreDefaultMapping();

  // The PDO dialog's values for a PDO row: type, inhibit time, event timer, access mask.
  struct tagPdoParameters {
    int transType = 0;
    int inhibitTime = 0;
    int eventTimer = 0;
    int accessMask = 0;
  };
  std::optional<tagPdoParameters> PdoParameters(int row) const;
  void SetPdoParameters(int row, int transType, int inhibitTime, int eventTimer);

  // The last change ran the buffer area past the model's D registers.
  bool AreaBeyondLimit() const { return m_beyondLimit; }

 private:
  tagSLAVEINFO* CurrentSlave() const;
  tagPDOINFO* Pdo(int row) const;
  int PdoCount() const;
  void BuildObjectTree();
  void Recompute();
  wxString SectionName(const std::string& section) const;

  CCanOpenSheetLogic& m_sheet;
  int m_slaveNo = 0;
  const CEdsCfgData* m_eds = nullptr;
  int m_direction = kTransmit;
  int m_pdoRow = 0;
  bool m_beyondLimit = false;
  std::vector<tagObjectTreeRoot> m_tree;
  // Labels of objects with sub-indexes, first one built for an index wins
  // for the page's life.
  std::vector<wxString> m_labelCache;
};
