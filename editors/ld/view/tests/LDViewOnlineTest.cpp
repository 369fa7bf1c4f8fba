// The ladder view's online commands on the element under the cursor: what
// they may do against the controller model and the forced elements, and what
// they hand to the program around the view.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include "editors/ld/view/LDCommandIds.h"
#include "editors/ld/view/tests/LDViewLogicFixture.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"

namespace {

// Records what the view asks of the frame, as "mode:NAME,NAME" and "NAME:type".
class RecordingHost : public FakeDocumentHost {
 public:
  void ShowElemValueDialog(int mode, const CSoftAddrMap* elements) override {
    wxString line = wxString::Format("%d:", mode);
    for (const auto& [key, entry] : *elements) line << entry->strElemName << ",";
    valueDialogs.push_back(line.RemoveLast());
  }
  void ReadAllForced() override { ++readAllForced; }
  void UnforceAll() override { ++unforceAll; }
  void AddToElementMonitor(const wxString& name, int type) override {
    monitored.push_back(wxString::Format("%s:%d", name, type));
  }
  std::vector<wxString> valueDialogs, monitored;
  int readAllForced = 0, unforceAll = 0;
};

struct LDViewOnlineTest : LDViewLogicTest {
  RecordingHost recorder;
  CForceTable forced;
  LDViewOnlineTest() {
    recorder.services = &app;
    recorder.monitoring = true;
    recorder.forceTable = &forced;
    logic().SetMonitoring(1);
  }
  // Places the line in row `row` and puts the cursor on the element it made.
  void PlaceAndPoint(const wxString& line, int row) {
    ASSERT_TRUE(Place(line, row, 0)) << line;
    for (int column = CLDData::nMinCol; column <= CLDData::nMaxCol; ++column) {
      SmartPtr<CLDElement> e = doc.GetModel()->GetElemByCoor(row, column);
      if (e && e->GetType() != CLDElement::ELEM_HLINE) {
        logic().SetCursorCell(row, column, false);
        return;
      }
    }
    FAIL() << "no element for " << line;
  }
};

TEST_F(LDViewOnlineTest, AccessFollowsTheOperandsTheModelAndTheForcedElements) {
  const struct {
    const char* line;
    const char* forcedAddress;  // decimal, as the controller lists it; "" none
    int forcedType;
    bool write, force, unforce, variable;
  } cases[] = {
      // Inputs are forced, never written; X10 is X8 for the controller.
      {"LD X10", "", 0, false, true, false, true},
      {"LD X10", "X8", 1, false, true, true, true},
      {"LD X7", "X8", 1, false, true, false, true},
      {"OUT Y0", "", 0, true, true, false, true},
      {"MOV K5 D0", "", 0, true, true, false, true},
      // A register forced as part of a 32-bit one: unforced, not forced again.
      {"MOV K5 D1", "D0", 16, true, false, true, true},
      // Indexed elements are known only while the program runs.
      {"MOV K5 D0Z1", "", 0, false, false, false, true},
  };
  int row = 0;
  for (const auto& c : cases) {
    forced.ClearAll();
    if (*c.forcedAddress) {
      ASSERT_TRUE(forced.AddForceAddr(c.forcedAddress, c.forcedType, "1"));
    }
    PlaceAndPoint(c.line, row++);
    const tagLDOnlineAccess a = logic().GetOnlineAccess();
    EXPECT_EQ(a.canWrite, c.write) << c.line << " " << c.forcedAddress;
    EXPECT_EQ(a.canForce, c.force) << c.line << " " << c.forcedAddress;
    EXPECT_EQ(a.canUnforce, c.unforce) << c.line << " " << c.forcedAddress;
    EXPECT_EQ(a.hasVariableOperand, c.variable) << c.line << " " << c.forcedAddress;
    // The command rules read the same.
    const tagLDCommandState state = logic().GetCommandState();
    EXPECT_EQ(g_fLDCommandRule(ldcmd::kWrite, state).enabled, c.write) << c.line;
    EXPECT_EQ(g_fLDCommandRule(ldcmd::kForce, state).enabled, c.force) << c.line;
    EXPECT_EQ(g_fLDCommandRule(ldcmd::kUnforce, state).enabled, c.unforce) << c.line;
  }
}

TEST_F(LDViewOnlineTest, NothingIsAllowedWithoutMonitoringModelOrElement) {
  PlaceAndPoint("OUT Y0", 0);
  const int coil = logic().GetCursorCol();
  ASSERT_TRUE(logic().GetOnlineAccess().canWrite);
  // An empty cell carries no operand.
  logic().SetCursorCell(3, 0, false);
  EXPECT_FALSE(logic().GetOnlineAccess().hasVariableOperand);
  // Without the model nothing may be written or forced.
  logic().SetCursorCell(0, coil, false);
  recorder.services = nullptr;
  EXPECT_FALSE(logic().GetOnlineAccess().canWrite);
  EXPECT_FALSE(logic().GetOnlineAccess().canForce);
  EXPECT_TRUE(logic().GetOnlineAccess().hasVariableOperand);
  // Not monitoring: nothing at all.
  recorder.services = &app;
  logic().SetMonitoring(0);
  EXPECT_FALSE(logic().GetOnlineAccess().canWrite);
  EXPECT_FALSE(logic().GetOnlineAccess().hasVariableOperand);
}

TEST_F(LDViewOnlineTest, CommandsHandTheCursorElementsOperandsToTheFrame) {
  PlaceAndPoint("LD X10", 0);
  EXPECT_TRUE(logic().RunCommand(ldcmd::kForce));
  EXPECT_TRUE(logic().RunCommand(ldcmd::kWrite));  // disabled for an input: nothing
  EXPECT_TRUE(logic().RunCommand(ldcmd::kAddToElementMonitor));
  forced.AddForceAddr("X8", 1, "ON");
  EXPECT_TRUE(logic().RunCommand(ldcmd::kUnforce));
  PlaceAndPoint("MOV D1 D0", 1);
  EXPECT_TRUE(logic().RunCommand(ldcmd::kWrite));
  EXPECT_TRUE(logic().RunCommand(ldcmd::kUnforceAll));
  EXPECT_TRUE(logic().RunCommand(ldcmd::kReadAllForced));
  // X and Y as the user writes them; the dialog converts for the controller.
  EXPECT_EQ(recorder.valueDialogs, (std::vector<wxString>{"0:X10", "2:X10", "1:D0,D1"}));
  EXPECT_EQ(recorder.monitored, (std::vector<wxString>{"X10:1"}));
  EXPECT_EQ(recorder.unforceAll, 1);
  EXPECT_EQ(recorder.readAllForced, 1);
  // A cell without operands opens no dialog.
  logic().SetCursorCell(5, 3, false);
  logic().OpenValueDialog(1);
  EXPECT_EQ(recorder.valueDialogs.size(), 3u);
}

TEST_F(LDViewOnlineTest, VariableOperandsGoToTheChosenMonitoringTable) {
  PlaceAndPoint("MOV K5 D0", 0);
  // The menu ties the project's first table to the first command.
  std::unique_ptr<wxMenu> tables(app.BuildMonitorTableMenu());
  EXPECT_TRUE(logic().RunCommand(33074));
  EXPECT_EQ(MonitorTableRows(33074), (std::vector<wxString>{"D0"}));
}

}  // namespace
