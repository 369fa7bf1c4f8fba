// The CANopen sheet's Network page without its window: the description
// catalogue with Import and Delete, the slaves (add, delete, renumber, their
// supervision) and the master's bus parameters, all on the sheet's working
// copy.
#pragma once
#include <wx/string.h>

#include <array>
#include <functional>
#include <vector>

#include "sysblock/logic/PageRefusal.h"
#include "sysblock/logic/canopen/EdsCatalogue.h"
#include "sysblock/logic/canopen/PdoDefaults.h"

constexpr int kMsgDescriptionDeleted = 172;  // "The EDS file to which this configuration belongs has been deleted, ..."
constexpr int kPropertiesHeader = 63327;     // "Properties|Value"
constexpr int kSlavesHeader = 63328;         // "#|Slaves|Supervision"
constexpr int kSyncPeriodEditId = 1057;
constexpr int kMasterNodeChoiceId = 1046;

namespace canopen {

inline constexpr int kBitRateCount = 15;
inline constexpr int kHighestMasterNode = 127;

// The bit-rate list's texts; the second is "750K" where `saveAreaMode` is 2.
std::vector<wxString> BitRateTexts(int saveAreaMode);
// A list position is 15 minus the module's baud code; -1 for a code outside 1..15.
int BitRateIndex(int32_t baudCode);
// The supervision column's text of an error-control mode: "NONE",
// "HEARTBEAT", "GUARDTIME"; empty for another value.
wxString SupervisionText(uint8_t mode);

}  // namespace canopen

class CCanOpenNetworkLogic {
 public:
  // `isValidD` says whether a D register exists on the model; `descriptionFolder`
  // is the project's folder of description copies (Temp).
  CCanOpenNetworkLogic(CCommCanOpen& working, canopen::EdsCatalogue& catalogue, int saveAreaMode,
                       std::function<bool(int)> isValidD, wxString descriptionFolder);

  // Page start: described slaves take the COB-IDs their description now gives.
  void Start();

  // --- Catalogue
  struct CatalogueEntry {
    wxString file;
    wxString product;  // empty: the description names no product
  };
  // By file name, ignoring case.
  std::vector<CatalogueEntry> CatalogueEntries() const;
  struct Property {
    int labelId;
    wxString value;
  };
  // Vendor, description, author and date of a catalogue file.
  std::array<Property, 4> Properties(const wxString& file) const;
  canopen::ImportResult Import(const wxString& path, wxString* error);
  void DeleteDescription(const wxString& file);

  // --- Slaves, by grid row (the slave number, 1..32)
  struct SlaveRow {
    bool used = false;
    wxString product;      // empty for a slave whose description is gone
    wxString supervision;
  };
  std::array<SlaveRow, kMaxCanOpenSlaves> SlaveRows() const;
  struct Change {
    int row = 0;               // the row to make current; 0: none
    bool beyondLimit = false;  // the D registers ran past the model's (63341)
    std::vector<canopen::SkippedMapping> skipped;  // default mappings left out of a new slave
  };
  // A slave of the catalogue file's product at the lowest free number; row 0
  // when the file names no product or 32 slaves exist.
  Change AddSlave(const wxString& file);
  // The current row becomes the slave before the deleted one (1 for the first).
  Change DeleteSlave(int row);
  // To the highest free number below or the lowest free one above; the
  // COB-IDs follow. Row 1 when nothing moved.
  Change MoveUp(int row);
  Change MoveDown(int row);

  // --- Supervision
  enum class SupervisionAccess { Nothing, DescriptionMissing, Open };
  // A double-click on the slave grid's cell (row 1..32, column 0..2); for
  // Open, `mask` has bit 0 when the description gives a heartbeat producer
  // time (1017) and bit 1 when it gives a guard time (100C).
  SupervisionAccess OpenSupervision(int row, int column, int* mask) const;
  tagSLAVEINFO* Slave(int row) { return canopen::FindSlave(m_working, row); }
  CCommCanOpen& Working() { return m_working; }
  // After the error-control dialog's OK: heartbeat consumers are numbered anew.
  void SupervisionChanged();

  // --- Bus parameters
  std::vector<wxString> BitRateTexts() const { return canopen::BitRateTexts(m_saveAreaMode); }
  int BitRateIndex() const { return canopen::BitRateIndex(m_working.m_nBaudCode); }
  void ChooseBitRate(int index);
  wxString SyncCobIdText() const;
  wxString SyncPeriodText() const;
  // The master node list's position ("1".."127"); -1 for node 0.
  int MasterNodeIndex() const;
  // The sheet's OK: the SYNC period must be 0..65535 (62828, its edit takes
  // the focus); then period and master node (position + 1, so none stores 0)
  // are stored.
  PageCheck Check(const wxString& syncPeriod) const;
  void Commit(int masterNodeIndex, const wxString& syncPeriod);

 private:
  bool Relayout();
  Change Move(int row, int step);

  CCommCanOpen& m_working;
  canopen::EdsCatalogue& m_catalogue;
  int m_saveAreaMode;
  std::function<bool(int)> m_isValidD;
  wxString m_descriptionFolder;
};
