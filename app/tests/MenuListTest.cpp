/*
 * Checks menu trees read from the resource modules and the wxWidgets menu bars made from them. A
 * tree of CMenuNode is either put together by hand from the small makers below or loaded by menu
 * id from the English library or the built-in Chinese module. Trees are compared by structure and
 * command ids, and labels are looked up separately because they differ by language. Bars are
 * flattened to lines of text, so that a bar updated in place can be held against one built fresh
 * from the same tree.
 */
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
// The kind is left as a new node has it, which is what makes the node a popup; Item and Separator
// set theirs explicitly.
CMenuNode Popup(std::vector<CMenuNode> items) {
  CMenuNode n;
  n.items = std::move(items);
  return n;
}
}  // namespace

// Tree a is a popup with a nested popup (1, separator, 2) and command 3. Each variant starts as a
// copy of a and changes one thing, so a failed expectation points at a single rule.
TEST(MenuStructure, MatchingComparesKindsCommandsAndSubMenusButNotLabels) {
  CMenuNode a = Popup({Popup({Item(1), Separator(), Item(2)}), Item(3)});
  CMenuNode b = a;
  b.items[0].label = "other";
  b.items[0].items[0].label = "renamed";
  b.items[0].items[1].commandId = 99;  // separators match whatever they carry
  EXPECT_TRUE(g_fMenusMatch(a, b));

  // The change sits one level down, 2 becoming 4, so the comparison has to descend into sub-menus
  // to see it.
  CMenuNode differentCommand = a;
  differentCommand.items[0].items[2].commandId = 4;
  EXPECT_FALSE(g_fMenusMatch(a, differentCommand));
  CMenuNode differentCount = a;
  differentCount.items.push_back(Item(5));
  EXPECT_FALSE(g_fMenusMatch(a, differentCount));
  // Command 3 turns into a separator while the number of entries stays at two, so the kind alone
  // tells the trees apart.
  CMenuNode differentKind = a;
  differentKind.items[1] = Separator();
  EXPECT_FALSE(g_fMenusMatch(a, differentKind));
  EXPECT_TRUE(g_fMenusMatch(Popup({}), Popup({})));
}

// The English main menu is the key with which its Chinese counterpart is found, which works
// because matching ignores labels.
TEST(MenuStructure, EachLanguagesMainMenuFindsItsCounterpart) {
  auto english = g_fLoadResourceModuleLibrary(g_fGetModulePath() + CLanguageManager::kLibraryFileName);
  ASSERT_TRUE(english);
  CResMenuList chinese;
  chinese.LoadFromModule(*g_fGetBuiltinResourceModule());
  // An empty list would also give a null match, so the list is checked first to keep the later
  // failure readable.
  ASSERT_GT(chinese.GetCount(), 0u);
  auto englishMain = g_fBuildMenuTree(*english, 128);
  ASSERT_TRUE(englishMain);
  const CMenuNode* found = chinese.FindMatchingMenu(*englishMain);
  ASSERT_NE(found, nullptr);
  // Differing labels show that the match came from the other language and is not the English menu
  // itself.
  EXPECT_NE(found->items[0].label, englishMain->items[0].label);
  // A popup with one made-up command matches no menu of the list, and the answer is then null.
  EXPECT_EQ(chinese.FindMatchingMenu(Popup({Item(12345)})), nullptr);
}

TEST(MenuStructure, MenuBarIsBuiltWithTheCommandsOfTheDefinition) {
  auto tree = g_fBuildMenuTree(*g_fGetBuiltinResourceModule(), 128);
  ASSERT_TRUE(tree);
  // No frame takes this bar, so the test owns it and has to free it.
  std::unique_ptr<wxMenuBar> bar(g_fBuildMenuBar(*tree));
  // The top-level entries of the tree become the menus of the bar, one for one.
  EXPECT_EQ(bar->GetMenuCount(), tree->items.size());
  EXPECT_NE(bar->FindItem(57664), nullptr);  // About
  EXPECT_NE(bar->FindItem(57665), nullptr);  // Exit
  EXPECT_NE(bar->FindItem(57616), nullptr);  // the recent-project entry
}

namespace {
// The popup that directly holds command `id`; null when none does.
const CMenuNode* PopupHolding(const CMenuNode& menu, int id) {
  // Searches depth first in menu order and returns the innermost popup, not the top-level menu
  // above it. The result points into the tree passed in, so that tree must outlive it. A sub-menu
  // whose own commandId happens to equal the id does not count as the command.
  for (const CMenuNode& item : menu.items) {
    if (item.commandId == id && !item.IsPopup()) return &menu;
    if (item.IsPopup())
      if (const CMenuNode* found = PopupHolding(item, id)) return found;
  }
  return nullptr;
}
// Looks at direct entries only, without descending. A missing command gives an empty label, which
// then fails the comparison with the expected text.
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
      // Command 33155 serves as the anchor: the popup that holds it is the one the two password
      // commands must share.
      const CMenuNode* card = PopupHolding(*tree, 33155);
      ASSERT_NE(card, nullptr);
      // Node addresses are compared, so the command must be in the very same popup; an
      // equal-looking popup elsewhere in the tree would fail.
      EXPECT_EQ(PopupHolding(*tree, 63316), card);
      EXPECT_EQ(PopupHolding(*tree, 63317), card);
      EXPECT_EQ(LabelOf(*card, 63316), wxString::FromUTF8(l.download));
      EXPECT_EQ(LabelOf(*card, 63317), wxString::FromUTF8(l.upload));
    }
    // Menu 182 is checked for the compare command but not for the card commands above.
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

// The controller popup of each menu bar is held against that of the main menu in the same
// language, first by structure and then by the labels of six commands.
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
      {33100, "&Download Password", "下载密码(&P)..."},
      {33101, "&Upload Password", "上载密码(&W)..."},
      {33102, "&Monitor Password", "监控密码(&N)..."},
  };
  for (const bool chinese : {false, true}) {
    const CResourceModule& module = chinese ? *g_fGetBuiltinResourceModule() : *english;
    auto mainMenu = g_fBuildMenuTree(module, 128);
    ASSERT_TRUE(mainMenu);
    // This pointer leads into mainMenu, which therefore stays in scope for the whole inner loop.
    const CMenuNode* mainPlc = PopupHolding(*mainMenu, 32882);  // Download
    ASSERT_NE(mainPlc, nullptr);
    for (int menuId : {128, 130, 182}) {  // main, ladder, IL
      SCOPED_TRACE(menuId);
      auto tree = g_fBuildMenuTree(module, menuId);
      ASSERT_TRUE(tree);
      const CMenuNode* plc = PopupHolding(*tree, 32882);
      ASSERT_NE(plc, nullptr);
      // Structure and command ids must agree entry by entry, but a wrong label would pass here;
      // hence the label checks that follow.
      EXPECT_TRUE(g_fMenusMatch(*plc, *mainPlc));
      for (const auto& c : commands)
        EXPECT_EQ(LabelOf(*plc, c.id), wxString::FromUTF8(chinese ? c.chinese : c.english)) << c.id;
    }
  }
}

namespace {
// Every entry of a bar as "title/label=id", sub-menus nested, in order (the
// toolkit numbers sub-menu entries itself: they show 0).
void Describe(const wxMenu& menu, const wxString& path, std::vector<std::string>* lines) {
  // Goes depth first, so a sub-menu's own line comes before the lines of its entries. GetItemLabel
  // keeps mnemonics and accelerators, so a change in those shows up as well.
  for (const wxMenuItem* item : menu.GetMenuItems()) {
    const wxString line = path + "/" + item->GetItemLabel();
    lines->push_back(wxString::Format("%s=%d", line, item->IsSeparator() || item->IsSubMenu() ? 0 : item->GetId()).utf8_string());
    if (item->GetSubMenu()) Describe(*item->GetSubMenu(), line, lines);
  }
}
std::vector<std::string> Describe(const wxMenuBar& bar) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < bar.GetMenuCount(); ++i) Describe(*bar.GetMenu(i), bar.GetMenuLabel(i), &lines);
  return lines;
}
// The first entry where two bars differ, empty when they show the same.
std::string FirstDifference(const wxMenuBar& a, const wxMenuBar& b) {
  const std::vector<std::string> left = Describe(a), right = Describe(b);
  // Runs to the longer of the two lists and fills the shorter with "(none)". With three lines
  // against two, the third comparison reports the extra line against "(none)".
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    const std::string l = i < left.size() ? left[i] : "(none)", r = i < right.size() ? right[i] : "(none)";
    if (l != r) return l + " against " + r;
  }
  return std::string();
}
std::vector<wxString> Titles(const wxMenuBar& bar) {
  std::vector<wxString> titles;
  for (std::size_t i = 0; i < bar.GetMenuCount(); ++i) titles.push_back(bar.GetMenuLabel(i));
  return titles;
}
}  // namespace

// The bar goes from main to ladder, back to main, and then from main to main with keeping refused.
// Each call names as its old tree the one the bar was showing at that moment.
TEST(MenuStructure, ChangingTheBarKeepsTheMenusThatStayTheSameAndBuildsTheOthers) {
  auto english = g_fLoadResourceModuleLibrary(g_fGetModulePath() + CLanguageManager::kLibraryFileName);
  ASSERT_TRUE(english);
  auto main = g_fBuildMenuTree(*english, 128);
  auto ladder = g_fBuildMenuTree(*english, 130);
  ASSERT_TRUE(main && ladder);
  const std::vector<wxString> mainTitles{"&File", "&Edit", "&View", "&PLC", "&Tool", "&Window", "&Help"};
  const std::vector<wxString> ladderTitles{"&File", "&Edit", "&View",   "&Ladder",
                                           "&PLC",  "&Tool", "&Window", "&Help"};
  std::vector<std::unique_ptr<wxMenu>> retired;
  // Menus taken off the bar are handed over and kept alive here. Were they freed at once, a new
  // menu could get the same address and the pointer comparisons below would mean nothing.
  const auto retire = [&](wxMenu* menu) { retired.emplace_back(menu); };
  const auto keepAny = [](const CMenuNode&) { return true; };

  std::unique_ptr<wxMenuBar> bar(g_fBuildMenuBar(*main));
  ASSERT_EQ(Titles(*bar), mainTitles);
  // Addresses are remembered because identity, not equal content, shows whether a menu was kept.
  wxMenu* const plc = bar->GetMenu(3);
  wxMenu* const edit = bar->GetMenu(1);

  g_fUpdateMenuBar(*bar, *main, *ladder, keepAny, retire);
  EXPECT_EQ(Titles(*bar), ladderTitles);
  EXPECT_EQ(bar->GetMenu(4), plc);       // the same in both: kept
  EXPECT_NE(bar->GetMenu(1), edit);      // the ladder's edit menu has more
  // Of the seven main menus, PLC, Tool, Window and Help stay, which leaves three to retire. The
  // new bar has eight: those four and four newly built ones.
  EXPECT_EQ(retired.size(), 3u);         // file, edit and view of the main menu
  EXPECT_NE(bar->FindItem(32931), nullptr);  // a ladder contact command
  const std::unique_ptr<wxMenuBar> freshLadder(g_fBuildMenuBar(*ladder));
  // Kept and new menus together must read exactly like a bar built from the ladder tree alone.
  EXPECT_EQ(FirstDifference(*bar, *freshLadder), "");

  g_fUpdateMenuBar(*bar, *ladder, *main, keepAny, retire);
  EXPECT_EQ(Titles(*bar), mainTitles);
  // PLC moves back from position 4 to 3 and is still the first object, having survived both
  // changes.
  EXPECT_EQ(bar->GetMenu(3), plc);
  EXPECT_EQ(bar->FindItem(32931), nullptr);
  const std::unique_ptr<wxMenuBar> freshMain(g_fBuildMenuBar(*main));
  EXPECT_EQ(FirstDifference(*bar, *freshMain), "");

  // A menu the caller will not have kept is built anew even when it is the same.
  retired.clear();
  // The predicate refuses every menu, so identical trees do not spare any of them and all seven
  // are retired.
  g_fUpdateMenuBar(*bar, *main, *main, [](const CMenuNode&) { return false; }, retire);
  EXPECT_EQ(retired.size(), mainTitles.size());
  EXPECT_NE(bar->GetMenu(3), plc);
  EXPECT_EQ(FirstDifference(*bar, *freshMain), "");
}
