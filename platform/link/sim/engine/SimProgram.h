// The decoded program the controller executes: a flat array of fixed-size
// operations whose operands are already offsets into the element memory
// (constants sit behind the registers), so a scan does no decoding.
#pragma once
#include <cstdint>
#include <vector>

enum EnumSimOp : uint8_t {
  OP_NOP,
  // Contacts; a = bit offset. The edge forms keep their last state in edge slot `aux`.
  OP_LD, OP_LDI, OP_AND, OP_ANI, OP_OR, OP_ORI,
  OP_LDP, OP_LDF, OP_ANP, OP_ANF, OP_ORP, OP_ORF,
  // Comparison contacts; a, b = word offsets, aux = EnumSimRelation.
  OP_LD_CMP, OP_AND_CMP, OP_OR_CMP,      // 16-bit signed
  OP_LD_DCMP, OP_AND_DCMP, OP_OR_DCMP,   // 32-bit signed
  OP_LD_RCMP, OP_AND_RCMP, OP_OR_RCMP,   // real
  // Power flow and stacks.
  OP_INV, OP_ANB, OP_ORB, OP_MPS, OP_MRD, OP_MPP,
  OP_EU, OP_ED,  // edge slot `aux`
  // Coils; a = bit offset.
  OP_OUT, OP_SET, OP_RST,
  // Reset of a timer or counter: a = bit offset, b = current value word offset,
  // aux = timer or counter number.
  OP_RST_T, OP_RST_C,
  // Timers and counters: a = bit offset, b = preset word offset, c = current
  // value word offset, aux = timer or counter number.
  OP_TON, OP_TOF, OP_TONR, OP_CTU,
  // Word operations; a, b, c = word offsets (source(s) first, result last).
  OP_MOV, OP_DMOV,
  OP_ADD, OP_SUB, OP_MUL, OP_DIV,
  OP_DADD, OP_DSUB, OP_DMUL, OP_DDIV,
  OP_INC, OP_DEC, OP_NEG, OP_DINC, OP_DDEC, OP_DNEG,  // a = the word
  OP_VABS, OP_DVABS,
  OP_WAND, OP_WOR, OP_WXOR, OP_WINV,
  OP_DWAND, OP_DWOR, OP_DWXOR, OP_DWINV,
  // Flow. a = operation index of the target.
  OP_CJ, OP_CALL, OP_SRET, OP_CSRET,
  OP_FOR,   // a = loop count word, b = index after the matching NEXT
  OP_NEXT,  // a = index of the first operation of the body
  OP_MC, OP_MCR,  // aux = nesting level 0..7
  OP_STL,         // a = step bit offset
  OP_STL_MOVE,    // a = next step bit offset, b = current step bit offset
  OP_RET,         // end of the step ladder
  OP_CFEND, OP_FEND, OP_END,
  // An instruction this controller does not execute: error 62 when reached.
  OP_ILLEGAL,
};

enum EnumSimRelation : uint16_t { REL_EQ, REL_NE, REL_LT, REL_LE, REL_GT, REL_GE };

struct tagSimOp {
  EnumSimOp op = OP_NOP;
  uint8_t reserved = 0;
  uint16_t aux = 0;
  uint32_t a = 0, b = 0, c = 0;
};
static_assert(sizeof(tagSimOp) == 16, "operations stay one 16-byte record");

struct tagSimProgram {
  std::vector<tagSimOp> ops;        // main program first, subprograms behind it
  std::vector<uint16_t> constants;  // placed behind the registers
  uint32_t edgeSlots = 0;
  // Where each instruction came from, for an error report: step number of the
  // operation in the image.
  std::vector<uint32_t> steps;
};
