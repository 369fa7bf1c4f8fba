// Communication module page: up to four modules (CANopen masters, Profibus
// modules, one 485 module) in grid rows 1-4, each edited as the page's own
// copy. The record's list is rebuilt from the rows, in row order, only when
// the sheet commits.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/datamodel/modules/CommModals.h"
#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

// String ids of the page.
constexpr int kCanOpenModuleName = 63344;    // "CANopen Module"
constexpr int kProfibusModuleName = 63244;   // "Profibus Module"
constexpr int k485ModuleName = 63358;        // "485 Communication Modal"
constexpr int kModuleGridHeader = 63242;     // "Module Type|Module Property"
constexpr int kModuleSetText = 63169;        // "Set->"
constexpr int kMsgOnly485Module = 63359;     // one 485 module, and alone
constexpr int kMsgModuleIdRepeated = 63253;  // "... between the line %d and the line %d ..."
constexpr int kModuleGridId = 1352;

class CCommModulesLogic : public ISysBlockPageLogic {
 public:
  static constexpr int kRows = 4;

  explicit CCommModulesLogic(const tagSysBlockModel& model) : m_model(model) {}
  void Load(const tagSysBlockInfo& info) override;
  // A 485 module with any other (63359), or two modules of one type sharing
  // an id (63253 with the later line first; the grid takes the focus).
  PageCheck Check() const override;
  void Commit(tagSysBlockInfo& info) const override;

  // The types column 0 offers after its blank entry, as the model supports them.
  std::vector<EnumCommModalType> TypeChoices() const;
  // A type chosen in row 1..4 (0: none) starts from a new module, even when
  // the row held one of that type.
  void ChooseType(int row, int type);
  CCommModalBase* Module(int row) { return m_rows[row - 1].get(); }
  const CCommModalBase* Module(int row) const { return m_rows[row - 1].get(); }

  static int TypeNameId(EnumCommModalType type);
  const tagSysBlockModel& Model() const { return m_model; }

 private:
  tagSysBlockModel m_model;
  std::array<std::unique_ptr<CCommModalBase>, kRows> m_rows;
};
