#include <gtest/gtest.h>
#include <wx/menu.h>

#include "app/language/LanguageManager.h"
#include "app/language/MenuBarBuilder.h"
#include "app/language/ResMenuList.h"
#include "platform/base/ProgramPaths.h"
#include "resources/ResourceModule.h"

namespace {
CMenuNode Item(int id) {
  CMenuNode n;
  n.kind = VV_MENU_ITEM;
  n.commandId = id;
  return n;
}
CMenuNode Separator() {
  CMenuNode n;
  n.kind = VV_MENU_SEPARATOR;
  return n;
}
CMenuNode Popup(std::vector<CMenuNode> items) {
  CMenuNode n;
  n.items = std::move(items);
  return n;
}
}  // namespace

TEST(MenuStructure, MatchingComparesKindsCommandsAndSubMenusButNotLabels) {
  CMenuNode a = Popup({Popup({Item(1), Separator(), Item(2)}), Item(3)});
  CMenuNode b = a;
  b.items[0].label = "other";
  b.items[0].items[0].label = "renamed";
  b.items[0].items[1].commandId = 99;  // separators match whatever they carry
  EXPECT_TRUE(g_fMenusMatch(a, b));

  CMenuNode differentCommand = a;
  differentCommand.items[0].items[2].commandId = 4;
  EXPECT_FALSE(g_fMenusMatch(a, differentCommand));
  CMenuNode differentCount = a;
  differentCount.items.push_back(Item(5));
  EXPECT_FALSE(g_fMenusMatch(a, differentCount));
  CMenuNode differentKind = a;
  differentKind.items[1] = Separator();
  EXPECT_FALSE(g_fMenusMatch(a, differentKind));
  EXPECT_TRUE(g_fMenusMatch(Popup({}), Popup({})));
}

TEST(MenuStructure, EachLanguagesMainMenuFindsItsCounterpart) {
  auto english = g_fLoadResourceModuleLibrary(g_fGetModulePath() + CLanguageManager::kLibraryFileName);
  ASSERT_TRUE(english);
  CResMenuList chinese;
  chinese.LoadFromModule(*g_fGetBuiltinResourceModule());
  ASSERT_GT(chinese.GetCount(), 0u);
  auto englishMain = g_fBuildMenuTree(*english, 128);
  ASSERT_TRUE(englishMain);
  const CMenuNode* found = chinese.FindMatchingMenu(*englishMain);
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found->items[0].label, englishMain->items[0].label);
  EXPECT_EQ(chinese.FindMatchingMenu(Popup({Item(12345)})), nullptr);
}

TEST(MenuStructure, MenuBarIsBuiltWithTheCommandsOfTheDefinition) {
  auto tree = g_fBuildMenuTree(*g_fGetBuiltinResourceModule(), 128);
  ASSERT_TRUE(tree);
  std::unique_ptr<wxMenuBar> bar(g_fBuildMenuBar(*tree));
  EXPECT_EQ(bar->GetMenuCount(), tree->items.size());
  EXPECT_NE(bar->FindItem(57664), nullptr);  // About
  EXPECT_NE(bar->FindItem(57665), nullptr);  // Exit
  EXPECT_NE(bar->FindItem(57616), nullptr);  // the recent-project entry
}

namespace {
// The popup that directly holds command `id`; null when none does.
const CMenuNode* PopupHolding(const CMenuNode& menu, int id) {
  for (const CMenuNode& item : menu.items) {
    if (item.commandId == id && !item.IsPopup()) return &menu;
    if (item.IsPopup())
      if (const CMenuNode* found = PopupHolding(item, id)) return found;
  }
  return nullptr;
}
wxString LabelOf(const CMenuNode& popup, int id) {
  for (const CMenuNode& item : popup.items)
    if (item.commandId == id) return item.label;
  return wxString();
}
}  // namespace

TEST(MenuStructure, ControllerMenusOfferTheCardPasswordsBesideTheCardCommandsAndProgramCompare) {
  auto english = g_fLoadResourceModuleLibrary(g_fGetModulePath() + CLanguageManager::kLibraryFileName);
  ASSERT_TRUE(english);
  const struct {
    const CResourceModule* module;
    const char* download;
    const char* upload;
    const char* compare;
  } languages[] = {
      {english.get(), "Download TF Card Password", "Upload TF Card Password", "&Program Compare"},
      {g_fGetBuiltinResourceModule(), "TF卡下载密码", "TF卡上载密码", "程序比较(&P)"},
  };
  for (const auto& l : languages) {
    for (int menuId : {128, 130}) {
      SCOPED_TRACE(menuId);
      auto tree = g_fBuildMenuTree(*l.module, menuId);
      ASSERT_TRUE(tree);
      const CMenuNode* card = PopupHolding(*tree, 33155);
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(PopupHolding(*tree, 63316), card);
      EXPECT_EQ(PopupHolding(*tree, 63317), card);
      EXPECT_EQ(LabelOf(*card, 63316), wxString::FromUTF8(l.download));
      EXPECT_EQ(LabelOf(*card, 63317), wxString::FromUTF8(l.upload));
    }
    for (int menuId : {128, 130, 182}) {
      SCOPED_TRACE(menuId);
      auto tree = g_fBuildMenuTree(*l.module, menuId);
      ASSERT_TRUE(tree);
      const CMenuNode* plc = PopupHolding(*tree, 32882);  // Download
      ASSERT_NE(plc, nullptr);
      EXPECT_EQ(LabelOf(*plc, 32883), wxString::FromUTF8(l.compare));
    }
  }
}

TEST(MenuStructure, EditorMenuBarsOfferEveryControllerCommandOfTheMainMenu) {
  auto english = g_fLoadResourceModuleLibrary(g_fGetModulePath() + CLanguageManager::kLibraryFileName);
  ASSERT_TRUE(english);
  const struct {
    int id;
    const char* english;
    const char* chinese;
  } commands[] = {
      {32889, "PLC &Info...", "PLC信息(&I)..."},
      {32890, "PLC &Time...", "PLC时钟(&T)..."},
      {33024, "&Generate Datablock From RAM...", "从RAM生成数据块(&G)..."},
      {33100, "Download &Password...", "下载密码(&P)..."},
      {33101, "Upload Pass&word...", "上传密码(&W)..."},
      {33102, "Mo&nitor Password...", "监控密码(&N)..."},
  };
  for (const bool chinese : {false, true}) {
    const CResourceModule& module = chinese ? *g_fGetBuiltinResourceModule() : *english;
    auto mainMenu = g_fBuildMenuTree(module, 128);
    ASSERT_TRUE(mainMenu);
    const CMenuNode* mainPlc = PopupHolding(*mainMenu, 32882);  // Download
    ASSERT_NE(mainPlc, nullptr);
    for (int menuId : {128, 130, 182}) {  // main, ladder, IL
      SCOPED_TRACE(menuId);
      auto tree = g_fBuildMenuTree(module, menuId);
      ASSERT_TRUE(tree);
      const CMenuNode* plc = PopupHolding(*tree, 32882);
      ASSERT_NE(plc, nullptr);
      EXPECT_TRUE(g_fMenusMatch(*plc, *mainPlc));
      for (const auto& c : commands)
        EXPECT_EQ(LabelOf(*plc, c.id), wxString::FromUTF8(chinese ? c.chinese : c.english)) << c.id;
    }
  }
}
