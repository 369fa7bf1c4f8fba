/*
 * Checks how selected monitor rows are tested and sent as one write, force or unforce batch. A
 * test fills the rows, marks some elements as already forced, and calls the check or the send
 * function. It then compares the messages shown with the batches a recording sender has kept. A
 * batch carries usable and refused elements side by side; when no element is usable, a message
 * takes its place. Messages and batches add up within a test, so later expectations include the
 * earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "tables/WriteForceBatch.h"
#include "tables/tests/ElemModelFixture.h"

namespace {
// Holds plain texts because the maps handed to Send are gone once it returns.
struct SentBatch {
  EnumElemCommand command;
  std::vector<std::string> elements;  // "name=value", as the link receives them
  std::vector<std::string> refused;
};

class BatchRecordingSender : public IElemCommandSender {
 public:
  std::vector<SentBatch> sent;
  // The call owns both maps and frees them on return, so their contents are copied into texts
  // first.
  void Send(EnumElemCommand command, std::unique_ptr<CSoftAddrMap> elements,
            std::unique_ptr<CSoftAddrMap> refused) override {
    sent.push_back({command, Texts(*elements), Texts(*refused)});
  }
  static std::vector<std::string> Texts(const CSoftAddrMap& map) {
    std::vector<std::string> texts;
    // The texts come in the map's order, not in that of the rows. That is why the write test
    // expects Y8 before D0 although D0 is the first row.
    for (const auto& [key, e] : map) texts.push_back((e->strElemName + "=" + e->strValue).utf8_string());
    return texts;
  }
};

class WriteForceBatch : public ElemModelFixture {
 protected:
  WriteForceBatch() {
    // The context points at the fixture's own force table, so addresses a test adds later are seen
    // by the next check.
    context_.model = model_;
    context_.forced = &forced_;
  }
  struct Row {
    const char* name;
    int type;
    const char* value;
    int flags = 0;
  };
  // Old rows are released first, so the new ones are numbered from 1 again. The calls below name
  // their first and last row, both included.
  void SetRows(std::initializer_list<Row> rows) {
    rows_.ReleaseAll();
    for (const Row& r : rows) {
      CElemMonItem* item = rows_.AddElem(r.name, r.type);
      item->SetNewValue(r.value);
      item->m_nCheckResult = r.flags;
    }
  }
  void ForceBits(const char* reg, int count) {
    for (int i = 0; i < count; ++i) forced_.AddForceAddr(wxString::Format("%s%d", reg, i), 1, "ON");
  }

  CForceTable forced_;
  CElemMonArray rows_;
  tagElemBatchContext context_;
  BatchRecordingSender sender_;
};

TEST_F(WriteForceBatch, ForcingPastTheBitLimitIsRefusedWithTheCountStillFree) {
  // 126 forced bits and three new ones make 129, one over the limit of 128, so the message offers
  // the two that are left.
  ForceBits("M", 126);
  SetRows({{"M200", 1, "ON"}, {"M201", 1, "ON"}, {"M202", 1, "ON"}});
  EXPECT_FALSE(g_fCheckWriteForce(context_, rows_, 1, 3, true));
  EXPECT_EQ(Shown(), std::vector<wxString>{"The max. number of the bit element for force is 128 (2 "
                                           "elements can still be forced), the operation is cancelled."});
  // Writing is not limited, and two more bits still fit.
  EXPECT_TRUE(g_fCheckWriteForce(context_, rows_, 1, 3, false));
  EXPECT_TRUE(g_fCheckWriteForce(context_, rows_, 1, 2, true));
  EXPECT_EQ(ui_.Messages().size(), 1u);
}

TEST_F(WriteForceBatch, ForcingPastTheRegisterLimitCountsThirtyTwoBitValuesTwice) {
  // Fifteen of sixteen registers are taken. The type 16 value needs two and is refused, while the
  // type 2 value on the same address needs one and fits.
  for (int i = 0; i < 15; ++i) forced_.AddForceAddr(wxString::Format("D%d", i), 2, "1");
  SetRows({{"D100", 16, "5"}});
  EXPECT_FALSE(g_fCheckWriteForce(context_, rows_, 1, 1, true));
  EXPECT_EQ(Shown(), std::vector<wxString>{"The max. number of the data registers for force is 16 (1 "
                                           "registers can still be forced), the operation is cancelled."});
  SetRows({{"D100", 2, "5"}});
  EXPECT_TRUE(g_fCheckWriteForce(context_, rows_, 1, 1, true));
}

TEST_F(WriteForceBatch, ASingleRowIsRefusedWithTheReasonItCannotBeSent) {
  // X0 and SM0 show that the two operations have separate rules: an input can be forced but not
  // written, and SM0 cannot be forced. An empty value is refused even without a flag on the row.
  const struct {
    Row row;
    bool force;
    const char* message;  // "" when accepted
  } cases[] = {
      {{"D0", 2, "70000", kElemMonBadValue}, false,
       "New value 70000 input error, the operation is cancelled "},
      {{"Q9", 2, "1", kElemMonBadElement}, false,
       "Element address Q9 input error, the operation is cancelled "},
      {{"X0", 1, "ON"}, false, "The element X0 cannot be written, the operation is cancelled "},
      {{"SM0", 1, "ON"}, true, "The element SM0 cannot be forced, the operation is cancelled "},
      {{"D0", 2, ""}, false, "New value  input error, the operation is cancelled "},
      {{"X0", 1, "ON"}, true, ""},
      {{"D0", 2, "16#FF"}, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row.name);
    // Messages of earlier cases are still in the list, so only those added after this count are
    // compared.
    const size_t before = ui_.Messages().size();
    SetRows({c.row});
    EXPECT_EQ(g_fCheckWriteForce(context_, rows_, 1, 1, c.force), *c.message == '\0');
    std::vector<wxString> expected;
    if (*c.message) expected.push_back(c.message);
    const std::vector<wxString> shown = Shown();
    EXPECT_EQ(std::vector<wxString>(shown.begin() + before, shown.end()), expected);
  }
}

TEST_F(WriteForceBatch, AWriteSendsUsableRowsAsDecimalValuesAndListsTheRest) {
  SetRows({{"D0", 2, "16#FF"}, {"X0", 1, "ON"}, {"Y10", 1, "ON"}, {"D1", 4, "2#1", kElemMonBadValue},
           {"D2", 2, ""}});
  // Y10 is octal and goes out as Y8, and 16#FF goes out as 255. Refused rows keep the value as it
  // was typed, such as 2#1.
  g_fSendWriteForce(context_, rows_, 1, 5, false, sender_);
  ASSERT_EQ(sender_.sent.size(), 1u);
  EXPECT_EQ(sender_.sent[0].command, EnumElemCommand::Write);
  EXPECT_EQ(sender_.sent[0].elements, (std::vector<std::string>{"Y8=ON", "D0=255"}));
  EXPECT_EQ(sender_.sent[0].refused, (std::vector<std::string>{"X0=ON", "D2=", "D1=2#1"}));
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(WriteForceBatch, AForceBatchRefusesElementsOverlappingForcedOnesOrEachOther) {
  // M0 is forced already, yet forcing exactly that element again is allowed and changes its value.
  // K1M0 covers M0 to M3 and only overlaps it, so it is refused. K1M8 covers M8 to M11 and
  // collides with M10, which an earlier row of the same batch has taken.
  forced_.AddForceAddr("M0", 1, "ON");
  SetRows({{"M0", 1, "OFF"}, {"K1M0", 2, "3"}, {"M10", 1, "ON"}, {"K1M8", 2, "1"}});
  g_fSendWriteForce(context_, rows_, 1, 4, true, sender_);
  ASSERT_EQ(sender_.sent.size(), 1u);
  EXPECT_EQ(sender_.sent[0].command, EnumElemCommand::Force);
  EXPECT_EQ(sender_.sent[0].elements, (std::vector<std::string>{"M0=OFF", "M10=ON"}));
  EXPECT_EQ(sender_.sent[0].refused, (std::vector<std::string>{"K1M0=3", "K1M8=1"}));
}

TEST_F(WriteForceBatch, EmptyOrOversizedBatchesAreNotSent) {
  // Neither row can be written, so a message appears and no empty batch is sent.
  SetRows({{"D0", 2, ""}, {"X0", 1, "ON"}});
  g_fSendWriteForce(context_, rows_, 1, 2, false, sender_);
  SetRows({{"SM0", 1, "ON"}});
  g_fSendWriteForce(context_, rows_, 1, 1, true, sender_);
  rows_.ReleaseAll();
  for (int i = 0; i < 256; ++i) rows_.AddElem(wxString::Format("D%d", i), 2)->SetNewValue("1");
  g_fSendWriteForce(context_, rows_, 1, 256, false, sender_);
  EXPECT_EQ(Shown(), (std::vector<wxString>{
                         "cannot write, please check ", "cannot force, please check ",
                         "Upon batch force or write, at most 255 elements can be operated"}));
  EXPECT_TRUE(sender_.sent.empty());

  // Leaving out the first row brings the batch to 255 elements, which is exactly the limit.
  g_fSendWriteForce(context_, rows_, 2, 256, false, sender_);
  ASSERT_EQ(sender_.sent.size(), 1u);
  EXPECT_EQ(sender_.sent[0].elements.size(), 255u);
}

TEST_F(WriteForceBatch, UnforceSendsOnlyForcedElements) {
  forced_.AddForceAddr("M5", 1, "ON");
  forced_.AddForceAddr("Y8", 1, "ON");  // the table counts decimal numbers: Y10
  // Empty values do no harm here, since unforcing needs only the address.
  SetRows({{"M5", 1, ""}, {"Y10", 1, ""}, {"M6", 1, ""}});
  g_fSendUnforce(context_, rows_, 1, 3, sender_);
  ASSERT_EQ(sender_.sent.size(), 1u);
  EXPECT_EQ(sender_.sent[0].command, EnumElemCommand::Unforce);
  EXPECT_EQ(sender_.sent[0].elements, (std::vector<std::string>{"M5=", "Y8="}));
  EXPECT_EQ(sender_.sent[0].refused, (std::vector<std::string>{"M6="}));

  // Row 3 alone is M6, which is not forced, so nothing is left to send and the count of batches
  // stays at one.
  g_fSendUnforce(context_, rows_, 3, 3, sender_);
  EXPECT_EQ(Shown(), std::vector<wxString>{"Cannot Unforce, please check "});
  EXPECT_EQ(sender_.sent.size(), 1u);
}
}  // namespace
