#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/ProgramPaths.h"
#include "resources/ResourceModule.h"

namespace {
wxString LanguagesLibrary() { return g_fGetModulePath() + "languages.so"; }
}

TEST(ResourceModules, BuiltinModuleIsChineseAndLanguagesLibraryIsEnglish) {
  CResourceModule* zh = g_fGetBuiltinResourceModule();
  ASSERT_EQ(zh->Translations().size(), 1u);
  EXPECT_EQ(zh->Translations()[0].languageId, 2052);
  wxString text;
  ASSERT_TRUE(zh->FindString(63817, &text));
  EXPECT_EQ(text, wxString::FromUTF8("找不到工程文件!"));

  auto en = g_fLoadResourceModuleLibrary(LanguagesLibrary());
  ASSERT_TRUE(en);
  EXPECT_EQ(en->Translations()[0].languageId, 1033);
  ASSERT_TRUE(en->FindString(63817, &text));
  EXPECT_EQ(text, "Project file not found!");
  EXPECT_FALSE(en->FindString(-5, &text));
}

TEST(ResourceModules, BothLanguagesHoldTheSameStringIdsAndMenuStructure) {
  auto en = g_fLoadResourceModuleLibrary(LanguagesLibrary());
  ASSERT_TRUE(en);
  CResourceModule* zh = g_fGetBuiltinResourceModule();
  EXPECT_EQ(en->MenuIds(), zh->MenuIds());
  for (int menuId : zh->MenuIds()) {
    const auto a = en->MenuEntries(menuId);
    const auto b = zh->MenuEntries(menuId);
    ASSERT_EQ(a.size(), b.size()) << menuId;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].depth, b[i].depth);
      EXPECT_EQ(a[i].kind, b[i].kind);
      EXPECT_EQ(a[i].commandId, b[i].commandId);
    }
  }
}

// A repeated id would show one of its texts at random, whichever the table
// lookup keeps.
TEST(ResourceModules, NoStringIdIsDefinedTwice) {
  auto en = g_fLoadResourceModuleLibrary(LanguagesLibrary());
  ASSERT_TRUE(en);
  for (const CResourceModule* module : {static_cast<const CResourceModule*>(en.get()),
                                        static_cast<const CResourceModule*>(g_fGetBuiltinResourceModule())}) {
    std::vector<int> ids = module->StringIds();
    std::sort(ids.begin(), ids.end());
    std::vector<int> repeated;
    for (std::size_t i = 1; i < ids.size(); ++i)
      if (ids[i] == ids[i - 1] && (repeated.empty() || repeated.back() != ids[i])) repeated.push_back(ids[i]);
    EXPECT_EQ(repeated, std::vector<int>{}) << module->Translations()[0].languageId;
  }
}

TEST(ResourceModules, CurrentModuleDecidesWhichTextIsLoaded) {
  auto en = g_fLoadResourceModuleLibrary(LanguagesLibrary());
  ASSERT_TRUE(en);
  g_fSetCurrentResourceModule(en.get());
  EXPECT_EQ(g_fLoadResString(63817), "Project file not found!");
  EXPECT_EQ(g_fLoadResString(999999), "");
  g_fSetCurrentResourceModule(nullptr);
  EXPECT_EQ(g_fLoadResString(63817), wxString::FromUTF8("找不到工程文件!"));
}

TEST(ResourceModules, MissingLibraryGivesNoModuleAndSplashPictureIsBuiltIn) {
  EXPECT_FALSE(g_fLoadResourceModuleLibrary(g_fGetModulePath() + "no-such-languages.so"));
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  ASSERT_TRUE(g_fGetBitmapResource(246, &data, &size));
  EXPECT_GT(size, 100u);
  EXPECT_EQ(data[1], 'P');
  EXPECT_FALSE(g_fGetBitmapResource(1, &data, &size));
}

// One word for upload in the Chinese texts, so menus, boxes and lines agree.
TEST(ResourceModules, ChineseCallsUploadOneWayThroughout) {
  CResourceModule* zh = g_fGetBuiltinResourceModule();
  const wxString other = wxString::FromUTF8("上传");
  std::vector<int> strings;
  for (int id : zh->StringIds()) {
    wxString text;
    if (zh->FindString(id, &text) && text.Contains(other)) strings.push_back(id);
  }
  EXPECT_EQ(strings, std::vector<int>{});
  std::vector<int> menuItems;
  for (int menuId : zh->MenuIds())
    for (const auto& entry : zh->MenuEntries(menuId))
      if (entry.label && wxString::FromUTF8(entry.label).Contains(other)) menuItems.push_back(entry.commandId);
  EXPECT_EQ(menuItems, std::vector<int>{});
}
