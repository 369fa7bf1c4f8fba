// The CANopen sheet's Network page: the description catalogue (tree,
// properties, Import and Delete), the slave grid with its buttons and the
// master's bus parameters. A thin window over CCanOpenNetworkLogic.
#pragma once
#include <wx/panel.h>

#include "sysblock/logic/canopen/CanOpenNetworkLogic.h"

class CCanOpenSheetLogic;
class wxChoice;
class wxGrid;
class wxGridEvent;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeItemId;

class CCanOpenNetworkPage : public wxPanel {
 public:
  enum { kTreeId = 1436, kImportId = 1129, kDeleteId = 1131, kPropertiesGridId = 1439, kAddSlaveId = 1130,
         kUpId = 1126, kDownId = 1127, kDelSlaveId = 1128, kSlaveGridId = 1435, kBitRateId = 1045,
         kSyncCobIdId = 1056 };
  CCanOpenNetworkPage(wxWindow* parent, CCanOpenSheetLogic& sheet);

  // The sheet's OK: the SYNC period is checked, then period and master node stored.
  PageCheck Check() const;
  void Commit();
  // A refusal of Check: its field takes the focus and the message is shown.
  void ShowRefusal(const tagPageRefusal& refusal);
  // Import's second half, once a file was chosen: its copy joins the catalogue.
  void ImportFile(const wxString& path);

  wxTreeCtrl* Tree() const { return m_tree; }
  wxGrid* SlaveGrid() const { return m_slaves; }
  wxGrid* PropertiesGrid() const { return m_properties; }

 private:
  void FillTree(const wxString& select);
  void FillSlaves();
  void ShowProperties(const wxTreeItemId& item);
  void ClearProperties();
  // The selected tree item's file: a root's own text, a product's parent's.
  wxString SelectedFile(bool* productSelected) const;
  void AddSelectedProduct();
  void ShowChange(const CCanOpenNetworkLogic::Change& change, bool keepTopRow);
  void OnSlaveDoubleClick(wxGridEvent& event);
  void OnImport();
  void OnDeleteDescription();

  CCanOpenNetworkLogic m_logic;
  bool m_canImport;
  wxTreeCtrl* m_tree;
  wxGrid* m_properties;
  wxString m_shownFile;  // whose properties the grid shows
  wxGrid* m_slaves;
  wxChoice* m_bitRate;
  wxTextCtrl* m_syncCobId;
  wxTextCtrl* m_syncPeriod;
  wxChoice* m_masterNode;
};
