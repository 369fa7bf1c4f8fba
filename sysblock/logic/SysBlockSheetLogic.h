// The system block sheet's logic: the pages of the opened node, which of
// them the user has shown, and OK. OK checks every shown page in the fixed
// page order and stops at the first refusal; only when all pass are the
// pages written, in the same order, the controller's address handed on and
// the project marked modified. A refused OK or a Cancel leaves the record
// and the project as they were.
#pragma once
#include <memory>
#include <vector>

#include "platform/datamodel/link/LinkRecords.h"
#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockNodes.h"
#include "sysblock/logic/SysBlockPageLogic.h"

// What the sheet hands on at an accepted OK; the application implements it.
class ISysBlockSheetHost {
 public:
  virtual ~ISysBlockSheetHost() = default;
  // The computer's network endpoint for the controller.
  virtual void SetSocketInfo(const tagSocketInfo& endpoint) = 0;
  // Marks the project modified, so the record is saved with it.
  virtual void SetModifyFlag() = 0;
};

struct tagSheetOutcome {
  bool accepted = false;
  int pageIndex = -1;  // the refusing page; -1 when the sheet is read-only
  tagPageRefusal refusal;
};

class CSysBlockSheetLogic {
 public:
  // `editable` is false while monitoring or online editing runs.
  CSysBlockSheetLogic(int node, const tagSysBlockModel& model, tagSysBlockInfo& record, bool editable);

  int PageCount() const { return static_cast<int>(m_pages.size()); }
  EnumSysBlockPage PageKind(int index) const { return m_pages[index].kind; }
  ISysBlockPageLogic& Page(int index) { return *m_pages[index].logic; }
  // The page was shown: the first time it takes its values from the record.
  // Only shown pages take part in OK.
  void ShowPage(int index);
  bool WasShown(int index) const { return m_pages[index].shown; }

  bool IsEditable() const { return m_editable; }
  tagSheetOutcome Confirm(ISysBlockSheetHost& host);

 private:
  struct SheetPage {
    EnumSysBlockPage kind;
    std::unique_ptr<ISysBlockPageLogic> logic;
    bool shown = false;
  };

  tagSysBlockModel m_model;
  tagSysBlockInfo& m_record;
  bool m_editable;
  std::vector<SheetPage> m_pages;
};

std::unique_ptr<ISysBlockPageLogic> g_fMakePageLogic(EnumSysBlockPage kind, const tagSysBlockModel& model);
