// Watching, writing, forcing and unforcing bits and words.
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/ElemWriteResultEvent.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

// The data type becomes the first character and the name follows, so one element watched under two
// types has two entries. Key(2, "D5") is the character with code 2, then D5.
wxString Key(int type, const char* name) { return wxString(wxUniChar(type)) + name; }

tagSoftAddr Element(const char* name, int type, const char* value = "") {
  tagSoftAddr e;
  e.strElemName = name;
  e.nDataType = type;
  e.strValue = value;
  return e;
}

// The returned reference points into collector.events, so it lasts only until that list is
// cleared. Clear the list before causing a second result, since exactly one event is expected.
class LinkElements : public LinkFixture {
 protected:
  // The one element-write result the link posted.
  const CElemWriteResultEvent& OnlyResult() {
    Drain();
    EXPECT_EQ(collector.events.size(), 1u);
    const auto* e = dynamic_cast<const CElemWriteResultEvent*>(collector.events.back().get());
    EXPECT_NE(e, nullptr);
    return *e;
  }
};

TEST_F(LinkElements, WatchedBitsAndWordsArriveInTheBuffer) {
  // The controller numbers its bits in decimal: Y10 as written in octal is 1 * 8 + 0 = 8, so its
  // value lies under Y8.
  controller.memory["Y8"] = {1};
  controller.memory["D5"] = {1234};
  controller.memory["D10"] = {0xFFFE, 0xFFFF};  // DINT -2, low word first
  controller.memory["M3"] = {0};

  CSoftAddrMap watch;
  watch.SetAt(Key(1, "Y10"), Element("Y10", 1));  // octal number as written
  watch.SetAt(Key(2, "D5"), Element("D5", 2));
  watch.SetAt(Key(16, "D10"), Element("D10", 16));
  watch.SetAt(Key(1, "M3"), Element("M3", 1));
  CMonitElemBuffer buffer;
  buffer.WriteMonitBuf(&watch);
  // As the monitor start does: the buffer takes the order the controller reports.
  uint8_t order = 0xFF;
  ASSERT_EQ(CCommunicater::GetZRDEndianState(&order, 1, 0), 1);
  buffer.SetByteOrder(order);

  // The list of watched elements goes to the controller first; the read then fetches values for
  // that list.
  EXPECT_EQ(CCommunicater::WriteWatchElem(0, 0, &buffer, &collector, 0, 1), 1);
  EXPECT_EQ(CCommunicater::ReadWatchElemValue(&buffer, &collector, 0, 1), 1);
  Drain();
  EXPECT_TRUE(collector.seen.empty());  // no failure message

  CSoftAddrMap values;
  buffer.ReadMonitBuf(&values);
  EXPECT_EQ(values.Lookup(Key(1, "Y10"))->strValue, "ON");
  EXPECT_EQ(values.Lookup(Key(2, "D5"))->strValue, "1234");
  EXPECT_EQ(values.Lookup(Key(16, "D10"))->strValue, "-2");
  EXPECT_EQ(values.Lookup(Key(1, "M3"))->strValue, "OFF");

  // A controller whose words are little-endian reports the other order; the
  // value reads the same.
  controller.endian = 0;
  ASSERT_EQ(CCommunicater::GetZRDEndianState(&order, 1, 0), 1);
  EXPECT_EQ(order, 1);
  // The buffer must know the order before the values are read. Joined the wrong way round, the two
  // words would give 0xFFFEFFFF, which is -65537 and not -2.
  buffer.SetByteOrder(order);
  EXPECT_EQ(CCommunicater::ReadWatchElemValue(&buffer, &collector, 0, 1), 1);
  Drain();
  buffer.ReadMonitBuf(&values);
  EXPECT_EQ(values.Lookup(Key(16, "D10"))->strValue, "-2");

  // Only the value changes; the list sent once above serves this read too.
  controller.memory["D5"] = {7};
  EXPECT_EQ(CCommunicater::ReadWatchElemValue(&buffer, &collector, 0, 1), 1);
  Drain();
  buffer.ReadMonitBuf(&values);
  EXPECT_EQ(values.Lookup(Key(2, "D5"))->strValue, "7");
}

TEST_F(LinkElements, ForceReportsRefusedElementsAndTheControllerHoldsTheRest) {
  // Handed over to Force: the test neither deletes the map nor uses it again.
  auto* map = new CSoftAddrMap;
  // The key keeps the name as written, Y10, while the element carries the controller's name, Y8.
  // The table read back below is keyed by Y8.
  map->SetAt(Key(1, "Y10"), Element("Y8", 1, "ON"));
  map->SetAt(Key(2, "D5"), Element("D5", 2, "1234"));
  map->SetAt(Key(2, "SD3"), Element("SD3", 2, "1"));  // read-only
  EXPECT_EQ(CCommunicater::Force(map, &collector, nullptr, 0, 0), 1);
  const CElemWriteResultEvent& result = OnlyResult();
  EXPECT_EQ(result.GetMessage(), WM_ELEM_WRITE_RESULT);
  // One refused element does not fail the command: the result stays 1, and the refused element is
  // listed apart from the three requested.
  EXPECT_EQ(result.GetResult().nResult, 1);
  EXPECT_EQ(result.GetResult().nCommand, 217);
  EXPECT_EQ(result.GetResult().requested.GetCount(), 3);
  ASSERT_EQ(result.GetRefused().GetCount(), 1);
  EXPECT_EQ(result.GetRefused().Lookup(Key(2, "SD3"))->strElemName, "SD3");

  ASSERT_EQ(controller.forced.size(), 2u);
  EXPECT_EQ(controller.memory["Y8"], (std::vector<uint16_t>{1}));
  EXPECT_EQ(controller.memory["D5"], (std::vector<uint16_t>{1234}));

  CSoftAddrMap forced;
  ASSERT_EQ(CCommunicater::ReadFouceElemTable(&forced, 1, 0), 1);
  ASSERT_EQ(forced.GetCount(), 2);
  EXPECT_EQ(forced.Lookup(Key(1, "Y8"))->strValue, "ON");
  EXPECT_EQ(forced.Lookup(Key(2, "D5"))->strValue, "1234");
}

TEST_F(LinkElements, UnforceAndWriteUseTheirOwnCommands) {
  // Put into the controller directly, so that this test does not depend on Force.
  controller.forced.push_back({"M7", 1, {1}});
  auto* unforce = new CSoftAddrMap;
  unforce->SetAt(Key(1, "M7"), Element("M7", 1));
  CCommunicater::Unforce(unforce, &collector, nullptr, 0, 0);
  EXPECT_EQ(OnlyResult().GetResult().nCommand, 218);
  EXPECT_TRUE(controller.forced.empty());

  // OnlyResult() expects a single event, so the unforce result has to go first.
  collector.events.clear();
  auto* write = new CSoftAddrMap;
  write->SetAt(Key(4, "D2"), Element("D2", 4, "-300"));
  write->SetAt(Key(32, "D20"), Element("D20", 32, "1.5"));
  write->SetAt(Key(1, "M1"), Element("M1", 1, "maybe"));  // no BOOL value
  CCommunicater::WriteElemValue(write, &collector, nullptr, 0, 1);
  const CElemWriteResultEvent& result = OnlyResult();
  EXPECT_EQ(result.GetResult().nCommand, 224);
  ASSERT_EQ(result.GetRefused().GetCount(), 1);
  EXPECT_NE(result.GetRefused().Lookup(Key(1, "M1")), nullptr);
  // -300 as a 16-bit word is 65536 - 300 = 65236, or 0xFED4. As a 32-bit float 1.5 is 0x3FC00000,
  // stored low word first as 0x0000, 0x3FC0.
  EXPECT_EQ(controller.memory["D2"], (std::vector<uint16_t>{0xFED4}));
  EXPECT_EQ(controller.memory["D20"], (std::vector<uint16_t>{0x0000, 0x3FC0}));
  EXPECT_TRUE(controller.forced.empty());  // a write is no force
}

// wxWidgets copies an event through Clone() when it queues it with AddPendingEvent, so the maps
// must stay valid in the copy.
TEST_F(LinkElements, AResultCopyOutlivesTheEventItCameFrom) {
  auto* map = new CSoftAddrMap;
  map->SetAt(Key(2, "D1"), Element("D1", 2, "5"));
  CCommunicater::WriteElemValue(map, &collector, nullptr, 0, 0);
  std::unique_ptr<wxEvent> copy(OnlyResult().Clone());
  // Destroys the event the copy was made from before the copy is read.
  collector.events.clear();
  const auto& kept = dynamic_cast<const CElemWriteResultEvent&>(*copy);
  EXPECT_EQ(kept.GetResult().requested.Lookup(Key(2, "D1"))->strValue, "5");
}

}  // namespace
