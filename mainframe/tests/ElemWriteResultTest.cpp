/*
 * Hand-built link results go through g_fApplyElemWriteResult(), and both effects are checked: the
 * entries of the force table and the output line. One table and one result serve the force,
 * unforce, write and unknown command steps in turn, so each step starts from what the previous one
 * left.
 */
#include <gtest/gtest.h>

#include "app/testing/ScopedEnglish.h"
#include "mainframe/ElemWriteResult.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/link/ElemWriteResultEvent.h"

namespace {
void Add(CSoftAddrMap& map, const char* name, int type, const char* value) {
  tagSoftAddr e;
  e.strElemName = name;
  e.nDataType = type;
  e.strValue = value;
  // The key is the type as one character followed by the name, so the same element under two data
  // types makes two entries.
  map.SetAt(wxString(wxUniChar(type)) + name, e);
}

// The line as the output window shows it.
wxString LineText(const tagCommandResultLine& line) {
  // Emptied first so that index 0 is this line.
  CErrorCenter::Destroy();
  EXPECT_TRUE(CErrorCenter::AddMessage(line.message, line.params));
  tagErrorMessage stored;
  EXPECT_TRUE(CErrorCenter::GetMessageA(0, PAGE_COMMUNICATION, stored));
  CErrorCenter::Destroy();
  return stored.strText;
}

TEST(ElemWriteResult, AForceResultFillsTheTableAndNamesSucceededAndFailedElements) {
  ScopedEnglish english;
  CForceTable table;
  tagCommunicateResult result;
  result.nResult = 1;
  result.nCommand = 217;
  Add(result.requested, "Y8", 1, "ON");  // Y10 as the user writes it
  Add(result.requested, "D9000", 2, "5");
  CSoftAddrMap refused;
  Add(refused, "D9000", 2, "5");
  tagCommandResultLine line;
  ASSERT_TRUE(g_fApplyElemWriteResult(result, refused, table, nullptr, false, &line));
  EXPECT_EQ(LineText(line), "W2001: Force communication command executed correctly, Force success "
                            "element [Y10,D9000],Force failure element[D9000]");
  // D9000 was requested but also refused, so only Y8 enters the table. It is stored as Y8, though
  // the line shows octal Y10.
  ASSERT_EQ(table.Entries().size(), 1u);
  EXPECT_EQ(table.Entries()[0].address, "Y8");

  result.nCommand = 218;  // unforce
  ASSERT_TRUE(g_fApplyElemWriteResult(result, CSoftAddrMap(), table, nullptr, false, &line));
  EXPECT_EQ(LineText(line),
            "W2001: Unforce communication command executed correctly,Unforce element is[Y10,D9000]");
  EXPECT_TRUE(table.Entries().empty());

  result.nResult = 3;  // timed out: the table stays
  result.nCommand = 220;
  ASSERT_TRUE(g_fApplyElemWriteResult(result, refused, table, nullptr, false, &line));
  // D9000 appears twice: the requested names come first, then the refused ones.
  EXPECT_EQ(LineText(line), "W2003: Write communication command overtime, Write element is [Y10,D9000,D9000]");
  result.nCommand = 99;
  // An unrecognised command number yields false, so there is no line to show.
  EXPECT_FALSE(g_fApplyElemWriteResult(result, refused, table, nullptr, false, &line));
}
}  // namespace
