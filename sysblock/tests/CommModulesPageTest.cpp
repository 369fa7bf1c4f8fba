// The communication module page over the record's module list, and the
// Profibus and 485 module settings.
#include <gtest/gtest.h>

#include "platform/datamodel/modules/CommCanOpen.h"
#include "sysblock/logic/commmodules/CommModulesLogic.h"
#include "sysblock/logic/commmodules/ModuleDialogsLogic.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

// Starts from a model that offers all three module types and a record renewed with those
// capabilities. Tests that change the capabilities do so before calling Loaded.
struct CommModulesFixture : ::testing::Test {
  SysBlockTestModel t;
  tagSysBlockInfo record;
  CommModulesFixture() {
    t.caps.CommModalSupport = 1;
    t.caps.SupportCanOpenModal = 1;
    t.caps.SupportProfibus = 1;
    t.caps.Support485Modal = 1;
    record = t.Renewed();
  }
  // Gives a new page filled from the record as it stands at the time of the call, so calling it
  // again after a commit shows what was really stored.
  CCommModulesLogic Loaded() {
    CCommModulesLogic page(t.Model());
    page.Load(record);
    return page;
  }
};

TEST_F(CommModulesFixture, ModulesOfOneTypeSharingAnIdAreRefusedNamingTheLaterLineFirst) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> rows;  // type, id per row 1..4 (type 0: empty)
    PageCheck refusal;
  };
  // The refusal's arguments are line numbers, the later one first. Ids must differ only within one
  // type: in the fourth case rows 1 and 3 share id 1 but are CANopen and Profibus, while rows 2
  // and 4 are both CANopen with id 2, giving {4, 2}. The 485 module is refused next to a CANopen
  // module whatever the ids, and that refusal names no lines.
  const Case cases[] = {
      {"two new Profibus modules", {{1, 0}, {1, 0}}, tagPageRefusal{63253, {2, 1}, 1352}},
      {"Profibus and CANopen with one id", {{1, 0}, {3, 0}}, std::nullopt},
      {"Profibus ids differ", {{1, 0}, {1, 1}}, std::nullopt},
      {"CANopen rows 2 and 4", {{3, 1}, {3, 2}, {1, 1}, {3, 2}}, tagPageRefusal{63253, {4, 2}, 1352}},
      {"a single 485 module", {{0, 0}, {2, 0}}, std::nullopt},
      {"485 with a CANopen of another id", {{2, 0}, {0, 0}, {3, 1}}, tagPageRefusal{63359, {}, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCommModulesLogic page = Loaded();
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      page.ChooseType(row, c.rows[i].first);
      // Type 0 leaves the row without a module, so there is no id to set.
      if (page.Module(row)) page.Module(row)->m_nModalId = static_cast<uint16_t>(c.rows[i].second);
    }
    EXPECT_EQ(page.Check(), c.refusal);
  }
}

TEST_F(CommModulesFixture, RowsAreStoredInOrderWithoutGapsAndOnlyByCommit) {
  CCommModulesLogic page = Loaded();
  page.ChooseType(3, COMM_MODAL_CANOPEN);
  // The cast holds because the row was given the CANopen type just before; the type decides the
  // class behind the pointer.
  static_cast<CCommCanOpen*>(page.Module(3))->m_byMasterNode = 9;
  page.ChooseType(4, COMM_MODAL_PROFIBUS);
  page.Module(4)->m_nModalId = 2;
  EXPECT_EQ(record.commModals.GetCount(), 0u);
  // Check comes before Commit, and neither the edits nor the check alone may change the record.
  ASSERT_EQ(page.Check(), std::nullopt);
  page.Commit(record);
  ASSERT_EQ(record.commModals.GetCount(), 2u);
  // Rows count from 1 on the page and from 0 in the record. Rows 3 and 4 become entries 0 and 1,
  // and the empty rows 1 and 2 leave no gap.
  EXPECT_EQ(static_cast<const CCommCanOpen*>(record.commModals.GetAt(0))->m_byMasterNode, 9);
  EXPECT_EQ(record.commModals.GetAt(1)->m_nModalId, 2);

  // On reload the modules move up to rows 1 and 2, so a row number is not preserved across a
  // commit.
  CCommModulesLogic again = Loaded();
  EXPECT_EQ(again.Module(1)->m_nType, COMM_MODAL_CANOPEN);
  EXPECT_EQ(again.Module(2)->m_nType, COMM_MODAL_PROFIBUS);
  EXPECT_EQ(again.Module(3), nullptr);
  // Editing the page's copy leaves the record until the next commit.
  again.Module(2)->m_nModalId = 3;
  EXPECT_EQ(record.commModals.GetAt(1)->m_nModalId, 2);
}

TEST_F(CommModulesFixture, ATypeChosenAgainStartsFromDefaultsAndNoneDropsTheModule) {
  CCommModulesLogic page = Loaded();
  page.ChooseType(1, COMM_MODAL_PROFIBUS);
  auto* profibus = static_cast<CCommProfibus*>(page.Module(1));
  profibus->m_nModalId = 3;
  profibus->m_nBFMStart = 100;
  page.ChooseType(1, COMM_MODAL_PROFIBUS);
  // The pointer is fetched again after ChooseType, since the choice starts a module afresh and the
  // earlier pointer must not be relied on.
  profibus = static_cast<CCommProfibus*>(page.Module(1));
  EXPECT_EQ(profibus->m_nModalId, 0);
  EXPECT_EQ(profibus->m_nBFMStart, 7000);
  page.ChooseType(1, 0);
  EXPECT_EQ(page.Module(1), nullptr);
}

TEST_F(CommModulesFixture, TheTypeListFollowsTheModel) {
  // The order is fixed as CANopen, Profibus, 485; a type the model lacks drops out without moving
  // the others around.
  EXPECT_EQ(Loaded().TypeChoices(), (std::vector{COMM_MODAL_CANOPEN, COMM_MODAL_PROFIBUS, COMM_MODAL_485}));
  t.caps.SupportProfibus = 0;
  EXPECT_EQ(Loaded().TypeChoices(), (std::vector{COMM_MODAL_CANOPEN, COMM_MODAL_485}));
  t.caps.SupportCanOpenModal = t.caps.Support485Modal = 0;
  EXPECT_TRUE(Loaded().TypeChoices().empty());
}

TEST(CommModuleDialogs, TheProfibusAreaMustFitTheDRegistersAndTheIdBeZeroToThree) {
  struct Case {
    long id, start;
    PageCheck refusal;
  };
  // The area takes 75 registers, so the last start that fits in 0 to 7999 is 7999 - 75 + 1 = 7925,
  // and 7926 is one too far. The refusal passes on the lowest start, the highest start and the
  // length; for the id it passes the range 0 to 3.
  const Case cases[] = {
      {0, 7925, std::nullopt},
      {3, 0, std::nullopt},
      {0, 7926, tagPageRefusal{63252, {0, 7925, 75}, 1056}},
      {0, -1, tagPageRefusal{63252, {0, 7925, 75}, 1056}},
      {4, 7000, tagPageRefusal{62828, {0, 3}, 1052}},
      {-1, 7000, tagPageRefusal{62828, {0, 3}, 1052}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    CCommProfibus m;
    // Id 1 occurs in no case, so a refused call that still wrote the id would be noticed.
    m.m_nModalId = 1;
    m.m_nBFMStart = 7000;
    EXPECT_EQ(g_fApplyProfibusSettings(m, c.id, c.start, 0, 7999), c.refusal);
    // Both values are written or neither is: a bad start must not leave a new id behind, nor the
    // other way round.
    EXPECT_EQ(m.m_nModalId, c.refusal ? 1 : c.id);
    EXPECT_EQ(m.m_nBFMStart, c.refusal ? 7000 : c.start);
  }
}

TEST(CommModuleDialogs, The485DialogWritesItsWorkingCopyOnlyOnOk) {
  CCommSerial module;
  module.m_nProtocol = 2;
  const CCommSerial before = module;
  {
    // Leaving the scope without Apply stands for Cancel, and the module must then equal its
    // earlier state in full.
    C485ModuleSettings cancelled(module);
    cancelled.Copy().m_modbus.wValues[0] = 1234;
    cancelled.Select(0);
    EXPECT_FALSE(cancelled.ModbusButtonEnabled());
  }
  EXPECT_TRUE(module.Equals(before));

  C485ModuleSettings dialog(module);
  dialog.Copy().m_modbus.wValues[0] = 1234;
  // Choosing 0 and then 2 again keeps the Modbus values edited before, because the selection
  // changes the protocol code and not the settings block.
  dialog.Select(0);
  dialog.Select(2);
  EXPECT_TRUE(dialog.ModbusButtonEnabled());
  EXPECT_FALSE(dialog.FreePortButtonEnabled());
  dialog.Apply();
  EXPECT_EQ(module.m_nProtocol, 2);
  EXPECT_EQ(module.m_modbus.wValues[0], 1234);
}

}  // namespace
