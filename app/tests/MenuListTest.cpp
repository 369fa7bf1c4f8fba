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
