// Operands of a table of instructions as the queryer hands them to the entry
// box, the wizard and the compiler: element kinds, Z indexing, data types and
// directions.
#include <gtest/gtest.h>

#include <map>

#include "platform/query/tests/InstructionTestSupport.h"

namespace {

// Element-kind bits of the operand masks.
constexpr uint32_t K = 1, KnX = 2, KnY = 4, KnM = 8, KnS = 16, KnLM = 32, KnSM = 64, D = 128,
                   SD = 256, C = 512, T = 1024, V = 2048, Z = 4096, X = 8192, Y = 16384,
                   M = 32768, S = 65536, LM = 131072, SM = 262144, SUB = 524288, DXY = 2097152;
// Adds up to KnX, KnY, KnM, KnS, KnLM, D, C, T, V, X, Y, M, S and LM; K, KnSM, SD, Z and SM are
// left out. An operand carries the full mask even if it accepts fewer kinds itself, as block does
// with D and V. Operands that take no index have 0 instead.
constexpr uint32_t kZ = 257726;  // the kinds a Z index may follow

// Data types: 1 BOOL, 6 WORD/INT, 24 DWORD/DINT, 32 REAL.
constexpr uint32_t BOOL_ = 1, WORD_ = 6, DWORD_ = 24, REAL_ = 32;
// TIMING is a direction of its own, used for the second operand of TON and TONR.
enum Io : uint32_t { IN = 0, OUT_ = 1, INOUT = 2, TIMING = 3 };

// One expected operand. The order of the fields matters, because the table fills them by position.
struct Op {
  uint32_t kinds, zKinds, dataType, io;
};

// All thirteen lowest kind bits, K to Z, which makes 8191.
const uint32_t kWordIn = K | KnX | KnY | KnM | KnS | KnLM | KnSM | D | SD | C | T | V | Z;
// A destination drops K, KnX and KnSM from the word sources but keeps SD.
const uint32_t kWordOut = KnY | KnM | KnS | KnLM | D | SD | C | T | V | Z;
// The 32-bit forms leave out T and Z, both here and for destinations: 8191 - 1024 - 4096 = 3071.
const uint32_t kDwordIn = K | KnX | KnY | KnM | KnS | KnLM | KnSM | D | SD | C | V;
const uint32_t kDwordOut = KnY | KnM | KnS | KnLM | D | SD | C | V;
const uint32_t kBitIn = X | Y | M | S | LM | SM | C | T;
// Bit outputs drop X, C and T from the inputs; RST adds T and C back for itself.
const uint32_t kBitOut = Y | M | S | LM | SM;

// Shorthands for operands that recur in the table. A letter w, d or r in front stands for the
// WORD_, DWORD_ or REAL_ data type; constant is the one shorthand that takes no Z index.
const Op wIn{kWordIn, kZ, WORD_, IN}, wOut{kWordOut, kZ, WORD_, OUT_},
    wInOut{kWordOut, kZ, WORD_, INOUT}, dIn{kDwordIn, kZ, DWORD_, IN},
    dOut{kDwordOut, kZ, DWORD_, OUT_}, rIn{K | D | V, kZ, REAL_, IN}, rOut{D | V, kZ, REAL_, OUT_},
    count{K | D | V, kZ, WORD_, IN}, bitIn{kBitIn, kZ, BOOL_, IN}, bitOut{kBitOut, kZ, BOOL_, OUT_},
    yOut{Y, kZ, BOOL_, OUT_}, constant{K, 0, WORD_, IN}, block{D | V, kZ, WORD_, IN};

// HX5 unless a series is given.
const std::map<std::string, std::vector<Op>> kTable = {
    {"MOV", {wIn, wOut}},
    {"DMOV", {dIn, dOut}},
    {"ADD", {wIn, wIn, wOut}},
    {"DADD", {dIn, dIn, dOut}},
    {"RADD", {rIn, rIn, rOut}},
    {"INC", {wInOut}},
    {"TON", {{T, kZ, WORD_, OUT_}, {kWordIn, kZ, WORD_, TIMING}}},
    {"TONR", {{T, kZ, WORD_, OUT_}, {kWordIn, kZ, WORD_, TIMING}}},
    {"CTU", {{C, kZ, WORD_, OUT_}, wIn}},
    {"DCNT", {{C, kZ, DWORD_, OUT_}, dIn}},
    {"BMOV", {{kWordIn & ~K, kZ, WORD_, IN}, wOut, count}},
    {"FMOV", {wIn, wOut, count}},
    {"CALL", {{SUB, 0, 2, IN}}},
    {"SET", {bitOut}},
    {"RST", {{kBitOut | T | C, kZ, BOOL_, OUT_}}},
    {"RSTCA", {{C, kZ, WORD_, INOUT}}},
    {"OUT", {bitOut}},
    {"LD", {bitIn}},
    {"STL", {{S, 0, BOOL_, IN}}},
    {"CJ", {constant}},
    {"FOR", {wIn}},
    {"ZRST", {{kBitOut | T | C | D | V | SD, kZ, 7, OUT_}, {kBitOut | T | C | D | V | SD, kZ, 7, OUT_}}},
    {"SFTL", {bitIn, bitOut, count, count}},
    {"PLSY", {dIn, dIn, yOut}},
    {"DHSCS", {dIn, {C, kZ, DWORD_, OUT_}, bitOut}},
    {"MODBUS", {constant, wIn, wIn, wIn, wIn, {D | V, kZ, WORD_, INOUT}}},
    {"PID", {wIn, wIn, block, wOut}},
    {"TRD", {{D | V, kZ, WORD_, OUT_}}},
    {"ASC", {constant, constant, constant, constant, constant, constant, constant, constant, wOut}},
    {"SWAP", {wInOut}},
    {"SHL", {wIn, count, wOut}},
    {"LD12", {wIn, wIn}},
    {"AND0", {wIn, wIn}},
    {"LDD20", {dIn, dIn}},
    {"ORR1", {rIn, rIn}},
    {"FLT", {wIn, rOut}},
    {"INT", {rIn, wOut}},
    {"END", {}},
};

// Each instruction is asked for twice, by its operand path and in the full command list, and both
// answers must give the same kinds and index masks. Data type and direction come from the command
// list alone. END has no operands, so for it just the two empty sizes are checked.
TEST(InstructionOperandTable, KindsIndexingTypesAndDirectionsOfEachOperand) {
  auto queryer = g_fMakeInstructionQueryer("HX5", 1033);
  ASSERT_TRUE(queryer);
  std::vector<NewCommand> commands;
  ASSERT_TRUE(queryer->GetAllCommands(&commands));
  std::map<wxString, const NewCommand*> byElem;
  // The map points into commands, so that vector must not change while the map is in use. If a
  // name occurred twice, the later command would win.
  for (const auto& command : commands) byElem[command.strElemName] = &command;

  for (const auto& [name, ops] : kTable) {
    SCOPED_TRACE(name);
    std::vector<uint32_t> kinds, zKinds;
    ASSERT_TRUE(queryer->GetOperandTypes(g_fOperandPath(name), &kinds, &zKinds));
    ASSERT_EQ(kinds.size(), ops.size());
    // Without this stop, operator[] below would insert a null pointer for a missing name and the
    // next line would follow it.
    ASSERT_TRUE(byElem.count(name));
    const NewCommand& command = *byElem[name];
    ASSERT_EQ(command.operands.size(), ops.size());
    for (size_t i = 0; i < ops.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(kinds[i], ops[i].kinds);
      EXPECT_EQ(zKinds[i], ops[i].zKinds);
      EXPECT_EQ(command.operands[i].dwElemMask, ops[i].kinds);
      EXPECT_EQ(command.operands[i].dwIndexFlag, ops[i].zKinds);
      EXPECT_EQ(command.operands[i].dwDataType, ops[i].dataType);
      EXPECT_EQ(command.operands[i].dwIOType, ops[i].io);
    }
  }
}

TEST(InstructionOperandTable, MovSourceIsWhatTheEntryBoxShows) {
  auto queryer = g_fMakeInstructionQueryer("HX5", 1033);
  ASSERT_TRUE(queryer);
  std::vector<uint32_t> kinds, zKinds;
  ASSERT_TRUE(queryer->GetOperandTypes(g_fOperandPath("MOV"), &kinds, &zKinds));
  // The same number as kWordIn, written out so that a slip in the constants above cannot hide a
  // change.
  EXPECT_EQ(kinds[0], 8191u);  // Constant/KnX/.../T/V/Z
  EXPECT_NE(zKinds[0], 0u);
  wxArrayString descs;
  ASSERT_TRUE(queryer->GetOperandDescs(g_fOperandPath("MOV"), &descs));
  ASSERT_EQ(descs.size(), 2u);
  EXPECT_EQ(descs[0], "Source Data");
}

TEST(InstructionOperandTable, NewerSeriesAddDataRegisterBitsStringsAndNetworkOperands) {
  for (const char* series : {"HX5E", "HX5S"}) {
    SCOPED_TRACE(series);
    auto queryer = g_fMakeInstructionQueryer(series, 2052);
    ASSERT_TRUE(queryer);
    std::vector<uint32_t> kinds, zKinds;
    ASSERT_TRUE(queryer->GetOperandTypes(g_fOperandPath("LD"), &kinds, &zKinds));
    // The newer series extend the HX5 mask by the DXY bit and keep the rest.
    EXPECT_EQ(kinds, std::vector<uint32_t>{kBitIn | DXY});
    ASSERT_TRUE(queryer->GetOperandTypes(g_fOperandPath("OUT"), &kinds, &zKinds));
    EXPECT_EQ(kinds, std::vector<uint32_t>{kBitOut | DXY});
    ASSERT_TRUE(queryer->GetOperandTypes(g_fOperandPath("LDPDXY"), &kinds, &zKinds));
    EXPECT_EQ(kinds, std::vector<uint32_t>{DXY});
    // These operands take DXY and nothing else, and no Z index may follow.
    EXPECT_EQ(zKinds, std::vector<uint32_t>{0});
    ASSERT_TRUE(queryer->GetOperandTypes(g_fOperandPath("STRLEN"), &kinds, &zKinds));
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], 8388608u | D);  // a string or the registers holding one
    // MOV stays as the entry box describes it in every series.
    ASSERT_TRUE(queryer->GetOperandTypes(g_fOperandPath("MOV"), &kinds, &zKinds));
    EXPECT_EQ(kinds[0], 8191u);
  }
  // The network instructions: six operands, then the IP address as four bytes.
  auto queryer = g_fMakeInstructionQueryer("HX5E", 1033);
  ASSERT_TRUE(queryer);
  for (const char* name : {"MODTCP", "FREETCP"}) {
    std::vector<uint32_t> kinds, zKinds;
    ASSERT_TRUE(queryer->GetOperandTypes(g_fOperandPath(name), &kinds, &zKinds));
    // The loop reads entries 6 to 9, the four address bytes, so a shorter list has to end the test
    // here.
    ASSERT_EQ(kinds.size(), 10u) << name;
    for (size_t i = 6; i < 10; ++i) EXPECT_EQ(kinds[i], K) << name << " " << i;
  }
}

}  // namespace
