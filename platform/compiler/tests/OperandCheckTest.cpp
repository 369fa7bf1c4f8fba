// The operand rules on operand definitions the instruction sets may hold,
// beyond the ones the shipped sets exercise.
#include <gtest/gtest.h>

#include "platform/compiler/InstructionIndex.h"
#include "platform/compiler/OperandCheck.h"
#include "platform/compiler/tests/VerifierTestSupport.h"

namespace {

// Check runs a text through g_fReadOperandForm and g_fCheckOperand against a hand-made NewOperand,
// so a test needs no shipped instruction that has such an operand.
class OperandRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(project.Loaded());
    index = CInstructionIndex::Build(*project.Center().GetInstructionQueryer());
    ASSERT_TRUE(index);
    // The context holds pointers to the index's type table and to mnemonic, so both must live as
    // long as it does. A failed ASSERT above ends SetUp before index is dereferenced.
    context = {project.Hardware(), &index->ElemDataTypes(), &mnemonic, 1};
  }
  // The code of the refusal, or "" when the operand fits.
  wxString Check(const char* text, const NewOperand& operand, tagOperandLimits limits = {}) {
    tagCheckMessage error;
    int dataType = 0;
    return g_fCheckOperand(g_fReadOperandForm(text), text, operand, limits, context, &error,
                           &dataType)
               ? wxString()
               : error.strCode;
  }

  SeriesProject project{"HX5"};
  std::unique_ptr<CInstructionIndex> index;
  wxString mnemonic = "TEST";
  tagOperandContext context;
};

// The kind's number is the bit position in a mask.
constexpr uint32_t kMaskD = 1u << KIND_D, kMaskZ = 1u << KIND_Z, kMaskKnM = 1u << KIND_KNM;

TEST_F(OperandRules, DataTypeOfTheElementMustSuitTheOperand) {
  // The kind mask admits Z, so Z0 below is refused for its width and not for its kind.
  const NewOperand doubleWord{"", DATATYPE_DWORD | DATATYPE_DINT, 0, kMaskD | kMaskZ, 0};
  EXPECT_EQ(Check("D0", doubleWord), "");
  EXPECT_EQ(Check("Z0", doubleWord), "E1009");  // index registers hold 16 bits
}

TEST_F(OperandRules, IndexingFollowsTheIndexMaskPerKind) {
  // The last field is the index mask. K1M0 is a permitted kind here, yet its indexed form is
  // refused because that mask holds D alone.
  const NewOperand onlyD{"", DATATYPE_INT, 0, kMaskD | kMaskKnM, kMaskD};
  EXPECT_EQ(Check("D0Z1", onlyD), "");
  EXPECT_EQ(Check("K1M0Z1", onlyD), "E1007");
}

TEST_F(OperandRules, BitGroupLimitsComeFromTheOperandOrItsWidth) {
  // With no limits given, the data type sets the largest group count: a group is four bits, so 16
  // bits take K4 and 32 bits take K8.
  const NewOperand word{"", DATATYPE_INT, 0, kMaskKnM, 0};
  const NewOperand doubleWord{"", DATATYPE_DINT, 0, kMaskKnM, 0};
  EXPECT_EQ(Check("K4M0", word), "");
  EXPECT_EQ(Check("K5M0", word), "E1011");
  EXPECT_EQ(Check("K8M0", doubleWord), "");
  // Explicit limits replace the width rule: with 2 to 3 groups, K4 is refused although it fits a
  // 16-bit word.
  EXPECT_EQ(Check("K2M0", word, {2, 3}), "");
  EXPECT_EQ(Check("K1M0", word, {2, 3}), "E1011");
  EXPECT_EQ(Check("K4M0", word, {2, 3}), "E1011");
}

}  // namespace
