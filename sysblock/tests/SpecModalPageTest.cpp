// The special module page's logic: slots, models from the catalogue, and
// what reaches the record.
#include <gtest/gtest.h>

#include "app/testing/ScopedEnglish.h"
#include "sysblock/logic/SysBlockSheetLogic.h"
#include "sysblock/logic/modules/SpecModalPageLogic.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"
#include "sysblock/tests/TestModuleCatalogue.h"

namespace {

// Gives each test a controller with seven module slots and a catalogue. The messages are compared
// as English text, so SetUp stops the test if English could not be set.
class SpecModalPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_english.Ok());
    t.caps.SpecModSupport = 1;
    t.caps.MaxModalCount = 7;
  }
  // The model only points at the fixture's catalogue, so pages built from it must not outlive the
  // fixture. A plain t.Model() is the case without a catalogue.
  tagSysBlockModel WithCatalogue() {
    tagSysBlockModel model = t.Model();
    model.specModals = &catalogue;
    return model;
  }

  SysBlockTestModel t;
  TestModuleCatalogue catalogue;

 private:
  ScopedEnglish m_english;
};

TEST_F(SpecModalPage, OffersABlankEntryThenTheCatalogueModels) {
  CSpecModalPageLogic page(WithCatalogue());
  const wxArrayString choices = page.ModelChoices();
  ASSERT_EQ(choices.size(), catalogue.modules.size() + 1);
  EXPECT_EQ(choices[0], " ");
  EXPECT_EQ(choices[1], "T-2AD");
  // Models that fail later are offered as well: the list comes from the type names alone, and a
  // failure shows only once a model is chosen.
  EXPECT_EQ(choices.back(), "T-NOMODES");
  EXPECT_EQ(page.SlotCount(), 7);
  // Without a catalogue even the blank entry is missing.
  EXPECT_TRUE(CSpecModalPageLogic(t.Model()).ModelChoices().empty());
}

TEST_F(SpecModalPage, ACatalogueModelFillsTheSlotFromTheCatalogue) {
  CSpecModalPageLogic page(WithCatalogue());
  page.Load(tagSysBlockInfo{});
  EXPECT_EQ(page.ChooseModel(3, "T-2TC"), std::nullopt);
  ASSERT_NE(page.Module(3), nullptr);
  const SpecModal& module = *page.Module(3);
  EXPECT_EQ(module.m_strModel, "T-2TC");
  EXPECT_EQ(module.m_nKind, SPEC_MODAL_TC);
  EXPECT_EQ(module.m_nStatusWords, 2);
  ASSERT_EQ(module.m_channels.size(), 2u);
  // The catalogue numbers a channel cell 100 * (channel + 1) + item, so item 6 of the second
  // channel has 206. This shows that the cells came from the catalogue and from the right channel.
  EXPECT_EQ(module.m_channels[1].items[CH_X1], (tagBFMItem{206, 0, 0, 0}));
  EXPECT_EQ(page.ModelText(3), "T-2TC");
  // An empty slot reads as an empty text, not as the blank entry's single space.
  EXPECT_EQ(page.ModelText(2), "");
}

TEST_F(SpecModalPage, AModelTheCatalogueCannotSetUpIsRefusedAndLeavesTheSlotEmpty) {
  CSpecModalPageLogic page(WithCatalogue());
  tagSysBlockInfo info;
  info.specModals.SetAt(0, catalogue.Made("T-2AD"));
  page.Load(info);
  // The two models fail at different points: X-9 is not in the catalogue, while T-BAD is listed
  // but its record cannot be set up. The slot's earlier T-2AD is gone after the refusal, not
  // restored.
  for (const char* model : {"X-9", "T-BAD"}) {
    const std::optional<wxString> message = page.ChooseModel(0, model);
    ASSERT_TRUE(message.has_value()) << model;
    EXPECT_EQ(*message, wxString::Format("Fail to initialize [%s] module information.", model));
    EXPECT_EQ(page.Module(0), nullptr) << model;
  }
}

TEST_F(SpecModalPage, TheBlankEntryAndDeleteRemoveTheModule) {
  for (const char* cleared : {" ", ""}) {
    CSpecModalPageLogic page(WithCatalogue());
    tagSysBlockInfo info;
    info.specModals.SetAt(1, catalogue.Made("T-2FV"));
    page.Load(info);
    EXPECT_EQ(page.ChooseModel(1, cleared), std::nullopt);
    EXPECT_EQ(page.Module(1), nullptr);
    // Commit has to remove the module that the record still holds; skipping empty slots would
    // leave it there.
    page.Commit(info);
    EXPECT_EQ(info.specModals.GetCount(), 0u);
  }
}

TEST_F(SpecModalPage, ChoosingTheSameModelAgainDiscardsItsSettings) {
  CSpecModalPageLogic page(WithCatalogue());
  page.Load(tagSysBlockInfo{});
  ASSERT_EQ(page.ChooseModel(0, "T-2AD"), std::nullopt);
  // Edits are made on a copy and handed back through ReplaceModule, as a module's own dialog
  // result would be.
  SpecModal changed = *page.Module(0);
  changed.m_items[MOD_ID_REGISTER].SetValue(100);
  page.ReplaceModule(0, changed);
  EXPECT_EQ(page.Module(0)->m_items[MOD_ID_REGISTER].nValue, 100);
  // Choosing a model sets it up anew even if the name is unchanged, so the 100 is lost.
  ASSERT_EQ(page.ChooseModel(0, "T-2AD"), std::nullopt);
  EXPECT_EQ(*page.Module(0), catalogue.Made("T-2AD"));
}

TEST_F(SpecModalPage, WithoutACatalogueModelEditsAreIgnored) {
  CSpecModalPageLogic page(t.Model());
  tagSysBlockInfo info;
  info.specModals.SetAt(0, catalogue.Made("T-2AD"));
  page.Load(info);
  EXPECT_FALSE(page.CanChooseModels());
  // With a catalogue an empty text removes the module. Here it is ignored without a message, so
  // the module stays.
  EXPECT_EQ(page.ChooseModel(0, ""), std::nullopt);
  EXPECT_EQ(page.ModelText(0), "T-2AD");
}

TEST_F(SpecModalPage, AModuleBeyondTheSlotCountSurvivesOk) {
  tagSysBlockInfo record;
  // Slots run from 0 to 6, so the page has no row for slot 9.
  record.specModals.SetAt(9, catalogue.Made("T-2DA"));
  // Copied first, as the sheet writes into record itself on Confirm.
  const tagSysBlockInfo original = record;
  RecordingHost host;
  CSysBlockSheetLogic sheet(63832, WithCatalogue(), record, true);
  ASSERT_EQ(sheet.PageCount(), 1);
  // A page must be shown before Confirm lets it write.
  sheet.ShowPage(0);
  auto& page = dynamic_cast<CSpecModalPageLogic&>(sheet.Page(0));
  ASSERT_EQ(page.ChooseModel(0, "T-2AD"), std::nullopt);
  ASSERT_TRUE(sheet.Confirm(host).accepted);
  ASSERT_EQ(record.specModals.GetCount(), 2u);
  EXPECT_EQ(*record.specModals.Lookup(9), *original.specModals.Lookup(9));
  EXPECT_EQ(*record.specModals.Lookup(0), catalogue.Made("T-2AD"));
}

}  // namespace
