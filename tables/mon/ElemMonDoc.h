// An element monitor table (".CMT"): its rows, read and written as plain
// files (no program protection step), and its share of the monitoring
// cycle: the rows on screen are watched, their values shown.
#pragma once
#include "app/docbase/MDIDocBase.h"
#include "platform/datamodel/monitor/ElemMonData.h"

class CElemMonSheet;
class CElemMonTableView;

class CElemMonDoc : public CMDIDocBase {
 public:
  CElemMonData& GetData() { return m_data; }
  CElemMonTableView* GetElemMonView() const;

  bool OnNewDocument() override;
  bool OnOpenDocument(const wxString& path) override;
  // Registers the visible rows while the watch list is dirty. False when
  // nothing went into the buffer; the flag then stays for the next tick.
  bool FillWatchBuffer(CMonitElemBuffer* buffer) override;
  bool ReadWatchBuffer(CMonitElemBuffer* buffer) override;
  void SetAddressingWay(int showSymbol) override;
  bool SetMonitorMode(int mode) override;
  bool SetOnlineEditMode(int mode) override;
  // The table stays editable while monitoring and editing online.
  bool IsEditLocked() override { return false; }
  // Saving is possible exactly while the table has changes, monitoring or not.
  bool CanSave() override { return IsModified(); }
  // An element from an editor's "Add to monitor table": a new last row.
  bool AppendMonitorElement(const wxString& name, int dataType) override;

 protected:
  std::vector<uint8_t> SaveContent() override;

 private:
  CElemMonSheet* GetSheet() const;

  CElemMonData m_data;

  wxDECLARE_DYNAMIC_CLASS(CElemMonDoc);
};
