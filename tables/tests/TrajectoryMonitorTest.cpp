// The trajectory monitor: the path read from the controller's registers,
// its grid rows, and the window in the program's frame while monitoring.
#include <wx/grid.h>

#include <map>

#include "app/testing/ScopedEnglish.h"
#include "controls/pathgraph/PathGraphCtrl.h"
#include "mainframe/FrameMonitorSite.h"
#include "mainframe/tests/ProjectWorkspaceFixture.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/datamodel/tests/FakeHardwareQueryer.h"
#include "tables/trajectory/TrajectoryDoc.h"
#include "tables/trajectory/TrajectoryRegisters.h"
#include "tables/trajectory/TrajectoryView.h"

namespace {
// Register values of a path: segment m starts at (100 m, 10 m) as a line.
std::map<int, int> TrajectoryStraightPath() {
  std::map<int, int> values;
  for (int m = 1; m <= 8; ++m) {
    // Each segment has a block of 30 registers: segment 1 starts at 5000, segment 2 at 5030 and
    // segment 8 at 5210. Offset 0 is the start X, 2 the start Y and 4 the type.
    const int b = 5000 + 30 * (m - 1);
    values[b] = 100 * m;
    values[b + 2] = 10 * m;
    values[b + 4] = 1;
  }
  values[5332] = 333;  // the current position
  values[5334] = 44;
  return values;
}

// Reads a path from a plain map in place of a controller. A register missing from the map reads as
// 0, so tests can leave out the high words of small values.
tagTrajectory ReadTrajectoryPath(const std::map<int, int>& values) {
  return g_fReadTrajectory([&](int reg) {
    const auto it = values.find(reg);
    return it == values.end() ? 0 : it->second;
  });
}

std::vector<wxString> TrajectoryEndPoints(const tagTrajectory& path) {
  std::vector<wxString> ends;
  for (const tagTrajectorySegment& s : path.segments) ends.push_back(wxString::Format("%d,%d", s.endX, s.endY));
  return ends;
}
}  // namespace

TEST(TrajectoryPath, ExecutingSegmentEndsAtTheCurrentPositionAndOthersWhereTheNextBegins) {
  ScopedEnglish english;
  std::map<int, int> values = TrajectoryStraightPath();
  // Register 5330 holds the number of the segment being executed, counted from 1.
  values[5330] = 3;
  const tagTrajectory path = ReadTrajectoryPath(values);
  EXPECT_EQ(path.executed, 3);
  // Segment 3 ends at the current position (333, 44) instead of at segment 4's start. Segment 8
  // has no successor, so it ends where segment 1 begins.
  EXPECT_EQ(TrajectoryEndPoints(path), (std::vector<wxString>{"200,20", "300,30", "333,44", "500,50", "600,60", "700,70",
                                                   "800,80", "100,10"}));
  const auto rows = g_fTrajectoryRows(path);
  EXPECT_EQ(rows[2].texts, (std::array<wxString, kTrajectoryColumns>{"3", "Straight line", "300", "30", "333",
                                                                      "44", "0", "0", "Normal"}));
  // The colour is stored with blue in the high byte, so 0xFF7084 means red 0x84, green 0x70 and
  // blue 0xFF. The value 0 stands for a row without a colour of its own.
  EXPECT_EQ(rows[2].colour, 0xFF7084u);
  for (int i : {0, 1, 3, 7}) EXPECT_EQ(rows[i].colour, 0u) << i;
}

TEST(TrajectoryPath, ErrorSegmentIsRedAndAbnormal) {
  ScopedEnglish english;
  std::map<int, int> values = TrajectoryStraightPath();
  // Register 5300 names the faulty segment. It is also the one executing here, so the error colour
  // has to win over the executing colour.
  values[5300] = 5;
  values[5330] = 5;
  const auto rows = g_fTrajectoryRows(ReadTrajectoryPath(values));
  EXPECT_EQ(rows[4].texts[8], "abnormal");
  EXPECT_EQ(rows[4].colour, 0x0000FFu);
  // The neighbouring segment stays normal: the error belongs to one row and not to the whole path.
  EXPECT_EQ(rows[3].texts[8], "Normal");
}

TEST(TrajectoryPath, ExecutedSegmentOutsideOneToEightCountsAsTheFirst) {
  for (int executed : {0, 9, -1, 65535, 100000}) {
    std::map<int, int> values = TrajectoryStraightPath();
    values[5330] = executed;
    const tagTrajectory path = ReadTrajectoryPath(values);
    EXPECT_EQ(path.executed, 1) << executed;
    // With segment 1 taken as executing, its end is the current position, while segment 8 still
    // closes the path at (100, 10).
    EXPECT_EQ(TrajectoryEndPoints(path)[0], "333,44") << executed;
    EXPECT_EQ(TrajectoryEndPoints(path)[7], "100,10") << executed;
  }
}

TEST(TrajectoryPath, RegisterPairsAreSignedThirtyTwoBitValues) {
  struct Case {
    int low, high;
    int32_t value;
  };
  // Just the low 16 bits of each register count: -1 and 65535 are the same word, and the sign
  // comes from the joined value. Low 0 with high 32768 gives 0x80000000, the smallest 32-bit
  // number.
  for (const Case& c : {Case{-1, 0, 65535}, Case{-1, -1, -1}, Case{65535, 65535, -1}, Case{0, 1, 65536},
                        Case{0x5678, 0x1234, 0x12345678}, Case{0, 32768, INT32_MIN}}) {
    std::map<int, int> values;
    values[5000] = c.low;
    values[5001] = c.high;
    EXPECT_EQ(ReadTrajectoryPath(values).segments[0].startX, c.value) << c.low << "," << c.high;
  }
}

TEST(TrajectoryPath, OnlyArcsHaveACentre) {
  ScopedEnglish english;
  std::map<int, int> values = TrajectoryStraightPath();
  // All three segments get centre registers, at offsets 25 and 27, so a centre shown as 0,0
  // results from the type and not from missing data.
  for (int m : {1, 2, 3}) {
    const int b = 5000 + 30 * (m - 1);
    values[b + 4] = m;  // line, clockwise arc, counter-clockwise arc
    values[b + 25] = 7;
    values[b + 27] = 9;
  }
  // Overwrites the type the loop gave segment 3, whose block starts at 5060.
  values[5064] = 4;  // segment 3 of an unknown type
  const tagTrajectory path = ReadTrajectoryPath(values);
  const auto rows = g_fTrajectoryRows(path);
  EXPECT_EQ(rows[0].texts[1] + " " + rows[0].texts[6] + "," + rows[0].texts[7], "Straight line 0,0");
  EXPECT_EQ(rows[1].texts[1] + " " + rows[1].texts[6] + "," + rows[1].texts[7], "Arc 7,9");
  EXPECT_EQ(rows[2].texts[1] + " " + rows[2].texts[6] + "," + rows[2].texts[7], "Unknown graphics 0,0");
}

TEST(TrajectoryPath, ForcedRegisterShowsItsForcedValue) {
  CSoftAddrMap values;
  g_fBuildTrajectoryWatchMap(values);
  // Keys are a character of code 2 followed by the register name, and looking up the bare name
  // would miss the entry.
  values.Lookup(wxString(wxUniChar(2)) + "D5004")->strValue = "1";
  values.Lookup(wxString(wxUniChar(2)) + "D5034")->strValue = "junk";
  CForceTable forced;
  EXPECT_EQ(g_fTrajectoryRegisterValue(values, &forced, 5004), 1);
  // A forced value takes precedence over the "1" read from the controller.
  ASSERT_TRUE(forced.AddForceAddr("D5004", 2, "3"));
  EXPECT_EQ(g_fTrajectoryRegisterValue(values, &forced, 5004), 3);
  // Text that is no number reads as 0, and so does a register outside the watch map. The next call
  // also shows that the force table may be null.
  EXPECT_EQ(g_fTrajectoryRegisterValue(values, &forced, 5034), 0);
  EXPECT_EQ(g_fTrajectoryRegisterValue(values, nullptr, 4000), 0);
}

TEST(TrajectoryPath, WatchesSeventyNineRegistersUnderCodeTwoKeys) {
  CSoftAddrMap map;
  g_fBuildTrajectoryWatchMap(map);
  // Nine registers for each of eight segments make 72; the other seven lie beyond the segment
  // blocks.
  EXPECT_EQ(map.GetCount(), 79);
  std::vector<wxString> firstBlock;
  for (const wxString& name : g_fTrajectoryRegisterNames()) {
    const tagSoftAddr* entry = map.Lookup(wxString(wxUniChar(2)) + name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->nDataType, 2);
    if (firstBlock.size() < 9) firstBlock.push_back(name);
  }
  // A block is watched in two runs, offsets 0 to 4 and 25 to 28; the registers between them are
  // not read.
  EXPECT_EQ(firstBlock, (std::vector<wxString>{"D5000", "D5001", "D5002", "D5003", "D5004", "D5025", "D5026",
                                               "D5027", "D5028"}));
  // D5210 and D5238 are the first and last watched registers of segment 8: 5000 + 30 * 7 = 5210,
  // plus 28.
  for (const char* name : {"D5210", "D5238", "D5300", "D5330", "D5331", "D5335"})
    EXPECT_NE(map.Lookup(wxString(wxUniChar(2)) + name), nullptr) << name;
}

// Runs the monitor inside a real frame with an open project. Tests open the document, let it fill
// a watch buffer, store register words in that buffer as a controller would, and have the document
// read them back into its grid and graph.
class TrajectoryMonitorFrame : public ProjectWorkspace {
 protected:
  // The base has to set up the program first, because NewProject works on it.
  void SetUp() override {
    ProjectWorkspace::SetUp();
    NewProject("Path");
  }
  // Returns null when no document opens or it is of another type, so callers check the result
  // before using it.
  CElemGraphicMonDoc* Open() {
    // As the tree's node opens it: no record of its own.
    return dynamic_cast<CElemGraphicMonDoc*>(app_.OpenProjectFile(-1, FILE_TYPE_TRAJECTORY));
  }
  static CElemGraphicMonView* View(CElemGraphicMonDoc* doc) {
    return dynamic_cast<CElemGraphicMonView*>(doc->GetFirstView());
  }
  // The controller's answer: each register as one word.
  static void Answer(CMonitElemBuffer& buffer, const std::map<int, int>& values) {
    for (const wxString& name : g_fTrajectoryRegisterNames()) {
      long reg = 0;
      // Drops the leading "D" to get the register number.
      name.Mid(1).ToLong(&reg);
      const auto it = values.find(static_cast<int>(reg));
      // The cast keeps 16 bits, as a register does. Registers without a value are answered with 0,
      // so every watched name has data.
      buffer.StoreWords(wxString(wxUniChar(2)) + name,
                        {static_cast<uint16_t>(it == values.end() ? 0 : it->second)});
    }
  }
  // Joins a row's cells with "|", so one comparison covers the texts and their columns.
  static wxString GridRow(wxGrid* grid, int row) {
    wxString text;
    for (int c = 0; c < grid->GetNumberCols(); ++c) text += (c ? "|" : "") + grid->GetCellValue(row, c);
    return text;
  }
  ScopedEnglish english_;
};

TEST_F(TrajectoryMonitorFrame, ShowsThePathWhileMonitoringAndStopsOnAnErrorSegment) {
  CElemGraphicMonDoc* doc = Open();
  ASSERT_NE(doc, nullptr);
  CElemGraphicMonView* view = View(doc);
  ASSERT_NE(view, nullptr);
  CTrajectoryPanel* panel = view->GetPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(doc->GetTitle(), "Locus monitoring graphics");
  wxGrid* grid = panel->GetGrid();
  // Two header rows come first, so segment m is shown in grid row m + 1.
  EXPECT_EQ(GridRow(grid, 0), "SN|Instruction Type|Beginning|Beginning|End|End|Circle center|Circle center|State");
  EXPECT_EQ(GridRow(grid, 1), "SN|Instruction Type|X axis|Y axis|X axis|Y axis|X axis|Y axis|State");
  int rows = 0, columns = 0;
  grid->GetCellSize(0, 2, &rows, &columns);
  EXPECT_EQ(columns, 2);  // "Beginning" over its X and Y
  grid->GetCellSize(0, 8, &rows, &columns);
  EXPECT_EQ(rows, 2);  // "State" over both header rows
  EXPECT_FALSE(panel->GetGraph()->GetView()->IsStartPointEnabled());

  // Registered once while the watch list is new.
  CMonitElemBuffer buffer;
  // The first call registers the 79 addresses; a second call on an unchanged list returns false
  // and adds nothing.
  EXPECT_TRUE(doc->FillWatchBuffer(&buffer));
  EXPECT_EQ(buffer.GetCount(), 79);
  EXPECT_EQ(buffer.m_nMode, 1);
  EXPECT_FALSE(doc->FillWatchBuffer(&buffer));

  std::map<int, int> values = TrajectoryStraightPath();
  values[5330] = 2;
  // With the high word 0 this is the positive number 65535, and the grid has to show it that way.
  values[5000] = 65535;  // -1 low, 0 high
  Answer(buffer, values);
  EXPECT_TRUE(doc->ReadWatchBuffer(&buffer));
  // The start comes from segment 1's own registers, the end from the start of segment 2.
  EXPECT_EQ(GridRow(grid, 2), "1|Straight line|65535|10|200|20|0|0|Normal");
  EXPECT_EQ(GridRow(grid, 3), "2|Straight line|200|20|333|44|0|0|Normal");
  // The same colour as 0xFF7084 in the row data, written here in red, green, blue order.
  EXPECT_EQ(grid->GetCellTextColour(3, 4), wxColour(0x84, 0x70, 0xFF));
  EXPECT_EQ(grid->GetCellTextColour(2, 4), grid->GetDefaultCellTextColour());
  const tagGraphPath& drawn = panel->GetGraph()->GetView()->GetPath();
  EXPECT_EQ(drawn.count, 8);
  EXPECT_EQ(drawn.current, 2);
  EXPECT_FALSE(drawn.chained);
  ASSERT_NE(drawn.endX, nullptr);
  // The arrays count from 0 while current counts from 1, so index 1 is the executing segment 2,
  // which ends at the current X.
  EXPECT_EQ(drawn.endX[1], 333);
  EXPECT_EQ(drawn.startX[7], 800);
  EXPECT_EQ(drawn.type[0], 1);

  // An error segment: the row turns red, and the frame's cycle stops monitoring.
  values[5300] = 5;
  Answer(buffer, values);
  // False is how the document asks for monitoring to stop, but the row texts and colours are still
  // updated first.
  EXPECT_FALSE(doc->ReadWatchBuffer(&buffer));
  EXPECT_EQ(GridRow(grid, 6), "5|Straight line|500|50|600|60|0|0|abnormal");
  EXPECT_EQ(grid->GetCellTextColour(6, 8), *wxRED);
  // The frame's monitoring site has to find this document and recognise it as the trajectory
  // monitor.
  CFrameMonitorSite site(*frame_);
  IMonitoredDocument* monitored = site.GetMonitoredDocument();
  ASSERT_NE(monitored, nullptr);
  EXPECT_TRUE(monitored->IsTrajectoryMonitor());
}

TEST_F(TrajectoryMonitorFrame, TheTreeOffersTheMonitorOnlyForAModelThatHasIt) {
  // Looks the node up afresh on each call, since rebuilding the tree replaces its items.
  const auto trajectoryNode = [this] { return Tree()->GetFixedNode(NODE_TRAJECTORY); };
  EXPECT_FALSE(trajectoryNode().IsOk());  // none of the shipped series has it
  CDataManageCenter* center = app_.GetDataManageCenter();
  // Kept so that the program's own queryers can be put back after the test has used the fake one.
  IHardwareQueryer* shipped = center->GetHardwareQueryer();
  IInstructionQueryer* instructions = center->GetInstructionQueryer();
  FakeHardwareQueryer graphic;
  graphic.capability.GraphicMonitor = 1;
  center->SetQueryer(&graphic, instructions, nullptr);
  // The tree decides which fixed nodes to show while building them, so a changed capability
  // appears after a rebuild.
  Tree()->BuildFixedNodes();
  const wxTreeItemId node = trajectoryNode();
  ASSERT_TRUE(node.IsOk());
  EXPECT_EQ(Tree()->GetItemText(node), "Locus monitoring graphics");
  // Sends the event a double click on the node would cause, so opening goes through the tree's own
  // handler.
  wxTreeEvent activate(wxEVT_TREE_ITEM_ACTIVATED, Tree(), node);
  Tree()->ProcessWindowEvent(activate);
  auto* doc = dynamic_cast<CElemGraphicMonDoc*>(frame_->GetActiveDocument());
  // The fake is a local object, so the center must not go on pointing to it after this test ends.
  center->SetQueryer(shipped, instructions, nullptr);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetTitle(), "Locus monitoring graphics");
  EXPECT_NE(View(doc)->GetPanel(), nullptr);
}
