// The instruction pane: the model's groups for the active editor's language,
// names in their shown form; drags, double-clicks and F1 reach the frame.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <set>

#include "mainframe/HelpKeyword.h"
#include "resources/IconResources.h"
#include "mainframe/instructions/InstructionBar.h"
#include "mainframe/instructions/InstructionTreeContent.h"
#include "mainframe/tests/MainFrameFixture.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"

namespace {

// The group captions and, per group, its members' texts.
std::vector<std::string> Captions(CInstructionTreeCtrl* tree) {
  std::vector<std::string> texts;
  wxTreeItemIdValue cookie;
  const wxTreeItemId root = tree->GetRootItem();
  // An invalid root gives an empty list, so callers can compare an emptied tree with no captions
  // at all.
  if (!root.IsOk()) return texts;
  for (wxTreeItemId g = tree->GetFirstChild(root, cookie); g.IsOk(); g = tree->GetNextChild(root, cookie))
    texts.push_back(tree->GetItemText(g).utf8_string());
  return texts;
}

// Searches depth first and returns the first item whose text matches, so a group is met before its
// own members. An invalid item means that nothing matched, which callers test with IsOk(). Each
// level of the recursion has its own cookie, so looking below an item doesn't disturb the walk
// over its siblings.
wxTreeItemId FindItem(CInstructionTreeCtrl* tree, const wxTreeItemId& parent, const wxString& text) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk(); c = tree->GetNextChild(parent, cookie)) {
    if (tree->GetItemText(c) == text) return c;
    const wxTreeItemId below = FindItem(tree, c, text);
    if (below.IsOk()) return below;
  }
  return wxTreeItemId();
}

// Records the host callbacks in the order they arrive. allowDrop is the answer given to the pane
// when it asks whether it may drop, and a test can change it in the middle of a drag.
struct Calls {
  std::vector<std::string> log;
  bool allowDrop = true;
};

// The callbacks hold a reference to calls, so calls must outlive every host made here. In the
// fixture it is a member, and the host sees later changes of allowDrop at once.
tagInstructionTreeHost RecordingHost(Calls& calls) {
  tagInstructionTreeHost host;
  host.canDrop = [&calls](const wxString& name, int x, int y) {
    calls.log.push_back(wxString::Format("can %s %d,%d", name, x, y).utf8_string());
    return calls.allowDrop;
  };
  host.drop = [&calls](const wxString& name, int x, int y) {
    calls.log.push_back(wxString::Format("drop %s %d,%d", name, x, y).utf8_string());
  };
  host.insert = [&calls](const wxString& name) { calls.log.push_back("insert " + name.utf8_string()); };
  host.focusEditor = [&calls] { calls.log.push_back("focus"); };
  host.showHelp = [&calls](const wxString& k) { calls.log.push_back("help " + k.utf8_string()); };
  return host;
}

class InstructionPane : public ProjectWorkspace {
 protected:
  void SetUp() override {
    ProjectWorkspace::SetUp();
    // Set before the project and the pane are built, because the tests look items up by their
    // English captions.
    english_.emplace();
    NewProject("Pane");
    window_ = new wxFrame(nullptr, wxID_ANY, "pane");
    // The queryer is fetched through a function at the time of use, so the pane doesn't hold on to
    // one pointer from its creation.
    bar_ = new CInstructionBar(window_, wxID_ANY, [this] { return app_.GetInstructionQueryer(); },
                               RecordingHost(calls_));
    window_->Show();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the window first, then the language, then the workspace. The bar is
    // a child of the window and goes with it, so it isn't deleted separately.
    window_->Destroy();
    english_.reset();
    ProjectWorkspace::TearDown();
  }
  CInstructionTreeCtrl* Tree() { return bar_->GetTree(); }
  wxTreeItemId Item(const wxString& text) { return FindItem(Tree(), Tree()->GetRootItem(), text); }

  std::optional<ScopedEnglish> english_;
  wxFrame* window_ = nullptr;
  CInstructionBar* bar_ = nullptr;
  Calls calls_;
};

TEST_F(InstructionPane, ShowsTheGroupsOfTheLanguageWithShownNames) {
  bar_->SetType(TREE_TYPE_LD);
  EXPECT_EQ(bar_->GetType(), TREE_TYPE_LD);
  const auto groups = Captions(Tree());
  ASSERT_FALSE(groups.empty());
  EXPECT_EQ(groups.front(), "Basic Instruction");
  EXPECT_TRUE(Item("LD<>").IsOk());
  EXPECT_TRUE(Item("LD>=").IsOk());
  // Items carry the shown form of a name, as in LD<>; LD12 must not turn up as an item text.
  EXPECT_FALSE(Item("LD12").IsOk());
  EXPECT_TRUE(Tree()->IsInstructionItem(Item("LD<>")));
  EXPECT_FALSE(Tree()->IsInstructionItem(Item("Basic Instruction")));

  bar_->SetType(TREE_TYPE_NONE);
  EXPECT_TRUE(Captions(Tree()).empty());
  bar_->SetType(TREE_TYPE_IL);
  // Comparing the whole vectors means that IL must offer the same groups as LD in the same order,
  // even after the tree was emptied in between.
  EXPECT_EQ(Captions(Tree()), groups);
  bar_->SetType(TREE_TYPE_SFC);
  EXPECT_FALSE(Captions(Tree()).empty());
  EXPECT_NE(Captions(Tree()), groups) << "charts have groups of their own";
  bar_->Clear();
  EXPECT_EQ(bar_->GetType(), TREE_TYPE_NONE);
  EXPECT_TRUE(Captions(Tree()).empty());
}

TEST_F(InstructionPane, EachGroupShowsADrawingOfItsOwn) {
  for (int type : {TREE_TYPE_LD, TREE_TYPE_SFC}) {
    bar_->SetType(type);
    std::set<int> images;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = Tree()->GetRootItem();
    int groups = 0;
    for (wxTreeItemId g = Tree()->GetFirstChild(root, cookie); g.IsOk(); g = Tree()->GetNextChild(root, cookie)) {
      ++groups;
      const int image = Tree()->GetItemImage(g);
      // The plain square sits at kFirstGroupImage itself, so a drawing of its own needs a strictly
      // greater index.
      EXPECT_GT(image, CInstructionTreeCtrl::kFirstGroupImage) << Tree()->GetItemText(g) << " has the plain square";
      images.insert(image);
      // A second cookie is needed here, because the outer loop still uses the first one to find
      // the next group.
      wxTreeItemIdValue inner;
      const wxTreeItemId member = Tree()->GetFirstChild(g, inner);
      if (member.IsOk()) {
        EXPECT_EQ(Tree()->GetItemImage(member), CInstructionTreeCtrl::kInstructionImage);
      }
    }
    EXPECT_GT(groups, 0);
    // The set drops duplicates: three groups with images 5, 6 and 6 would leave two entries and
    // fail the comparison.
    EXPECT_EQ(images.size(), static_cast<std::size_t>(groups)) << "type " << type;
  }
}

TEST(InstructionGroupIcons, EveryGroupOfTheModelsHasItsOwnBuiltInDrawing) {
  const std::vector<const char*>& icons = g_fInstructionGroupIcons();
  std::set<std::string> names;
  for (const char* icon : icons) {
    const char* svg = nullptr;
    std::size_t size = 0;
    EXPECT_TRUE(g_fGetIconResource(icon, &svg, &size)) << icon;
    names.insert(icon);
  }
  // Equal sizes mean that no drawing is listed twice.
  EXPECT_EQ(names.size(), icons.size());
  std::set<std::size_t> used;
  for (int id = 2; id <= 27; ++id) {
    const std::size_t index = g_fInstructionGroupIconIndex(TREE_TYPE_LD, id);
    // Index 0 is the plain drawing and also the answer for an unknown id such as 99 below, so a
    // known group must not get it. LD and IL must agree on the index for each id.
    EXPECT_NE(index, 0u) << id;
    EXPECT_EQ(g_fInstructionGroupIconIndex(TREE_TYPE_IL, id), index) << id;
    used.insert(index);
  }
  used.insert(g_fInstructionGroupIconIndex(TREE_TYPE_SFC, 2));
  // Index 0 is never expected in the set, so its size reaches icons.size() - 1 only when each
  // other drawing is referred to by some group. A drawing added to the list without a group makes
  // this fail.
  EXPECT_EQ(used.size(), icons.size() - 1) << "every drawing but the plain one is used once";
  EXPECT_EQ(g_fInstructionGroupIconIndex(TREE_TYPE_LD, 99), 0u);
}

TEST_F(InstructionPane, DraggingAGroupDoesNothing) {
  bar_->SetType(TREE_TYPE_LD);
  EXPECT_FALSE(Tree()->StartDrag(Item("Basic Instruction"), wxPoint(5, 5)));
  EXPECT_FALSE(Tree()->IsDragging());
  // Finishing a drag that never started must reach no callback: neither a drop nor a focus request
  // may be logged.
  Tree()->FinishDrag(wxPoint(50, 50));
  EXPECT_TRUE(calls_.log.empty());
}

TEST_F(InstructionPane, ADragAsksAtEveryMoveAndAlwaysHandsTheDropToTheDocument) {
  bar_->SetType(TREE_TYPE_LD);
  ASSERT_TRUE(Tree()->StartDrag(Item("MOV"), wxPoint(5, 5)));
  Tree()->DragTo(wxPoint(300, 200));
  EXPECT_FALSE(Tree()->IsShowingRefusal());
  // The answer changes in mid-drag, so the refusal sign has to follow the latest question and not
  // the first one.
  calls_.allowDrop = false;
  Tree()->DragTo(wxPoint(310, 220));
  EXPECT_TRUE(Tree()->IsShowingRefusal());
  // The drop is handed over although the last answer was a refusal; the log therefore still ends
  // with the drop at 310,220 and the focus request.
  Tree()->FinishDrag(wxPoint(310, 220));
  EXPECT_FALSE(Tree()->IsDragging());
  wxTheApp->ProcessPendingEvents();  // the editor takes the focus once the click is over
  EXPECT_EQ(calls_.log, (std::vector<std::string>{"can MOV 300,200", "can MOV 310,220",
                                                  "drop MOV 310,220", "focus"}));
}

TEST_F(InstructionPane, DoubleClickInsertsAnInstructionAndFocusesTheEditor) {
  bar_->SetType(TREE_TYPE_LD);
  Tree()->ActivateItem(Item("LD<>"));
  const wxTreeItemId group = Item("Basic Instruction");
  // Read before the activation, since the check is that the state flips, whichever state the group
  // starts in.
  const bool expanded = Tree()->IsExpanded(group);
  Tree()->ActivateItem(group);
  EXPECT_NE(Tree()->IsExpanded(group), expanded) << "a group only opens or closes";
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(calls_.log, (std::vector<std::string>{"insert LD<>", "focus"}));
}

TEST_F(InstructionPane, F1AsksForHelpOnTheSelection) {
  bar_->SetType(TREE_TYPE_LD);
  // With nothing selected yet, help is still asked for, with an empty keyword. That is the first
  // entry, "help ", in the expected log.
  Tree()->HelpOnSelection();
  Tree()->SelectItem(Item("Basic Instruction"));
  Tree()->HelpOnSelection();
  Tree()->SelectItem(Item("LD<>"));
  Tree()->HelpOnSelection();
  // The tree passes the item text on unchanged, so LD<> arrives with its signs; reducing it to a
  // keyword is left to g_fHelpKeyword.
  EXPECT_EQ(calls_.log, (std::vector<std::string>{"help ", "help Basic Instruction", "help LD<>"}));
}

TEST(InstructionItemName, EndsAtTheParenthesisOfTheInterfaceLanguage) {
  struct Case {
    int language;
    const char* text;
    const char* name;
  };
  // Language 1033 cuts at the ASCII parenthesis and 2052 at the multi-byte one. The other kind
  // stays part of the name: "MOV(Move)" gives "MOV" under 1033 but is kept whole under 2052.
  const Case cases[] = {
      {1033, "MOV(Move)", "MOV"},
      {1033, "MOV\xEF\xBC\x88Move\xEF\xBC\x89", "MOV\xEF\xBC\x88Move\xEF\xBC\x89"},
      {2052, "MOV\xEF\xBC\x88\xE4\xBC\xA0\xE9\x80\x81\xEF\xBC\x89", "MOV"},
      {2052, "MOV(Move)", "MOV(Move)"},
      {2052, "LD<>", "LD<>"},
  };
  // The language is a global setting, so it is put back after the loop. The checks inside use
  // EXPECT, which lets a failing case still reach that line.
  const int old = g_fGetInterfaceLanguage();
  for (const Case& c : cases) {
    g_fSetInterfaceLanguage(c.language);
    EXPECT_EQ(g_fInstructionItemName(wxString::FromUTF8(c.text)).utf8_string(), c.name) << c.text;
  }
  g_fSetInterfaceLanguage(old);
}

TEST(InstructionTreeType, FollowsTheActiveViewKind) {
  // Pairs of view kind and tree type. Kinds 0, 1 and 2 have a tree; the other kinds tried here
  // give none.
  const int expected[][2] = {{0, TREE_TYPE_IL}, {1, TREE_TYPE_LD}, {2, TREE_TYPE_SFC},
                             {3, TREE_TYPE_NONE}, {5, TREE_TYPE_NONE}, {9, TREE_TYPE_NONE}};
  for (const auto& e : expected) EXPECT_EQ(g_fInstructionTreeType(e[0]), e[1]) << e[0];
}

TEST(HelpKeyword, KeepsOnlyWhatAnInstructionNameHolds) {
  // Letters, digits and the underscore stay and the rest is dropped without a substitute: "a b;c"
  // closes up to "abc".
  const char* const cases[][2] = {
      {"LD<>", "LD"},  {"LD>=", "LD"},    {"AND=", "AND"}, {"DMOV", "DMOV"},
      {"a b;c", "abc"}, {"X_1", "X_1"},  {"$(rm -rf)", "rmrf"},
      {"\xE6\x8C\x87\xE4\xBB\xA4MOV", "MOV"},  // letters of other scripts go too
  };
  for (const auto& c : cases) EXPECT_EQ(g_fHelpKeyword(wxString::FromUTF8(c[0])), c[1]) << c[0];
}

TEST_F(MainFrameTest, TheInstructionTreeFollowsTheActiveDocumentAndIsClearedWithTheProject) {
  std::vector<std::pair<std::string, std::string>> opened;
  // Replaces the real opener with a recorder, so the test sees file and keyword without a help
  // viewer being started.
  g_fSetHelpOpener([&](const wxString& file, const wxString& keyword) {
    opened.push_back({file.utf8_string(), keyword.utf8_string()});
  });
  CInstructionBar* bar = frame_->GetInstructionBar();
  ASSERT_NE(bar, nullptr);
  // The first argument of Open is the view kind from the table above: 1 leads to the LD tree, 0 to
  // IL and 3 to none.
  ASSERT_NE(Open(1, 11, "MAIN"), nullptr);
  frame_->SyncInstructionTree();
  EXPECT_EQ(bar->GetType(), TREE_TYPE_LD);
  ASSERT_NE(Open(0, 12, "SBR_1"), nullptr);
  frame_->SyncInstructionTree();
  EXPECT_EQ(bar->GetType(), TREE_TYPE_IL);
  ASSERT_NE(Open(3, 13, "Global"), nullptr);
  frame_->SyncInstructionTree();
  EXPECT_EQ(bar->GetType(), TREE_TYPE_NONE);
  // An LD unit is made active again before the panes are cleared. After the Global document the
  // type was already TREE_TYPE_NONE, and the check below would prove nothing.
  ASSERT_NE(Open(1, 14, "SBR_2"), nullptr);
  frame_->SyncInstructionTree();
  frame_->ClearProjectPanes();
  EXPECT_EQ(bar->GetType(), TREE_TYPE_NONE);

  frame_->ShowHelpKeyword("LD<>");
  // The recorder refers to the local vector opened, so it must not stay installed once this test
  // has returned.
  g_fSetHelpOpener(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].second, "LD");
}

}  // namespace
