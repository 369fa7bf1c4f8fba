/*
 * Checks the list of recently opened projects: its order and limit, its storage, the rules for
 * opening an entry and the text of its menu labels. Opening goes through a callback whose result
 * decides whether the entry stays. Each list test works on a scoped settings folder, so the stored
 * entries are its own.
 */
#include <gtest/gtest.h>

#include "app/startup/RecentProjects.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"

// Each change is in the settings file at once: a program that dies before
// its exit keeps the list.
TEST(RecentProjects, NewestFirstNoRepeatsAtMostFourAndWrittenAtEachChange) {
  ScopedSettingsFolder settings;
  CRecentProjectList list;
  // After e the list is e, d, c, b, with a pushed out as the fifth. Adding c again moves it to the
  // front without a second copy: c, e, d, b.
  for (const char* p : {"/p/a.sfr", "/p/b.sfr", "/p/c.sfr", "/p/d.sfr", "/p/e.sfr", "/p/c.sfr"})
    list.Add(p);
  const std::vector<wxString> expected{"/p/c.sfr", "/p/e.sfr", "/p/d.sfr", "/p/b.sfr"};
  EXPECT_EQ(list.Entries(), expected);
  auto stored = [] {
    CRegistry::Reload();  // what a new run reads from the file
    CRecentProjectList reloaded;
    reloaded.Load();
    return reloaded.Entries();
  };
  EXPECT_EQ(stored(), expected);
  // The index counts from zero, so this drops /p/e.sfr.
  list.Remove(1);
  EXPECT_EQ(stored(), (std::vector<wxString>{"/p/c.sfr", "/p/d.sfr", "/p/b.sfr"}));
}

TEST(RecentProjects, OpeningAnEntryFollowsTheBusyAndAlreadyOpenRules) {
  ScopedSettingsFolder settings;
  CRecentProjectList list;
  list.Add("/p/b.sfr");
  list.Add("/p/a.sfr");
  std::vector<wxString> opened;
  // Each callback records the path before giving its result, so opened shows attempts, not
  // successes.
  auto openOk = [&](const wxString& p) { return opened.push_back(p), EnumRecentOpen::Opened; };
  auto openFails = [&](const wxString& p) { return opened.push_back(p), EnumRecentOpen::Failed; };
  auto declined = [&](const wxString& p) { return opened.push_back(p), EnumRecentOpen::Declined; };

  EXPECT_FALSE(list.OpenEntry(0, /*busy=*/true, "", openOk));
  EXPECT_TRUE(opened.empty()) << "ignored while busy";
  EXPECT_FALSE(list.OpenEntry(0, false, "/p/a.sfr", openOk));
  EXPECT_TRUE(opened.empty()) << "the project already open is not reopened";
  // Index 7 lies beyond the two entries and is refused.
  EXPECT_FALSE(list.OpenEntry(7, false, "", openOk));

  EXPECT_TRUE(list.OpenEntry(1, false, "/p/a.sfr", openOk));
  EXPECT_EQ(opened.back(), "/p/b.sfr");
  EXPECT_EQ(list.Entries().size(), 2u);

  EXPECT_FALSE(list.OpenEntry(0, false, "", declined));
  EXPECT_EQ(list.Entries().size(), 2u) << "an open declined before trying keeps its entry";

  // Entry 0 is still /p/a.sfr, as opening /p/b.sfr earlier did not reorder the list; so b remains.
  EXPECT_FALSE(list.OpenEntry(0, false, "", openFails));
  ASSERT_EQ(list.Entries().size(), 1u) << "an entry that cannot be opened disappears";
  EXPECT_EQ(list.Entries()[0], "/p/b.sfr");
}

TEST(RecentProjects, TheMenuShowsEachPathAsItStands) {
  const struct {
    std::size_t index;
    const char* path;
    const char* shown;
  } cases[] = {
      {0, "/p/a.sfr", "1 /p/a.sfr"},
      {3, "/p/R&D/P&ID.sfr", "4 /p/R&D/P&ID.sfr"},
      {1, "/p/a_b/x.sfr", "2 /p/a_b/x.sfr"},
  };
  for (const auto& c : cases) {
    const wxString label = g_fRecentMenuLabel(c.index, wxString::FromUTF8(c.path));
    // Stripping removes a lone & as a mnemonic mark, so the & in "R&D" survives only if the label
    // has it doubled.
    EXPECT_EQ(wxStripMenuCodes(label), wxString::FromUTF8(c.shown)) << c.path;
    EXPECT_TRUE(label.StartsWith(wxString::Format("&%zu ", c.index + 1))) << "the number is the mnemonic";
  }
}
