// Interrupt priority page: one row per interrupt of the model's interrupt
// table that the priority array covers; each row high or low.
#pragma once
#include <vector>

#include <wx/string.h>

#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

class CIntPriorityLogic : public ISysBlockPageLogic {
 public:
  struct Row {
    int number;
    wxString description;
    bool high;
  };
  static constexpr int kPriorityColumn = 2;

  explicit CIntPriorityLogic(const tagSysBlockModel& model) : m_model(model) {}

  void Load(const tagSysBlockInfo& info) override;
  // The model's default priorities; the record changes only at OK.
  void SetDefaults() override;
  void Commit(tagSysBlockInfo& info) const override;

  // Only the priority column is edited; number and description are fixed.
  static bool IsEditableColumn(int column) { return column == kPriorityColumn; }

  std::vector<Row> rows;

 private:
  void FillRows(const std::vector<uint8_t>& priorities);

  tagSysBlockModel m_model;
};
