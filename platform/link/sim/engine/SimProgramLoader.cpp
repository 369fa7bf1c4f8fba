/*
 * Translates a program image into the flat operation array that the controller runs. After the
 * checks on series and size, a first pass records step numbers, subprogram starts and labels, and
 * a second decodes each instruction into the operation at the same index. CDecoder turns operands
 * into memory offsets and collects constants and edge slots in the program being built. Its two
 * exception types separate an instruction that merely becomes OP_ILLEGAL from one that rejects the
 * whole load. The memory must be laid out beforehand, since offsets and range checks come from it.
 */
#include "platform/link/sim/engine/SimProgramLoader.h"

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/link/sim/engine/SimImageReader.h"
#include "platform/link/sim/engine/SimMemory.h"

namespace {

// Instruction definition codes (the model's instruction set; the same in
// every series).
enum : uint16_t {
  C_LD = 16, C_LDI = 32, C_AND = 48, C_ANI = 64, C_OR = 80, C_ORI = 96,
  C_OUT = 112, C_SET = 128, C_RST = 144,
  // The suffixed forms decode to the same operations as the plain ones, because the operand's area
  // already tells which bit kind is meant.
  C_LDLM = 160, C_LDILM = 192, C_ANDLM = 224, C_ANILM = 256, C_ORLM = 288, C_ORILM = 320,
  C_OUTLM = 352, C_OUTSA = 368, C_SETLM = 400, C_SETSA = 416, C_RSTLM = 448, C_RSTSA = 464,
  C_RSTTA = 480, C_RSTCA = 496,
  C_INV = 2049, C_ANB = 2050, C_ORB = 2051, C_MPS = 2052, C_MRD = 2053, C_MPP = 2054,
  C_NOP = 2055, C_EU = 2056, C_ED = 2057, C_NEXT = 2058, C_CSRET = 2059, C_SRET = 2060,
  C_IRET = 2062, C_CFEND = 2067, C_FEND = 2068, C_END = 2069, C_SBR = 2070, C_INTR = 2071,
  C_RET = 2072,
  C_LDP = 61441, C_LDF = 61443, C_ANP = 61445, C_ANF = 61447, C_ORP = 61449, C_ORF = 61451,
  C_TON = 61460, C_TOF = 61527, C_TONR = 61528, C_CTU = 61529,
  C_LBL = 61534, C_CJ = 61535, C_FOR = 61536, C_CALL = 61537, C_MC = 61538, C_MCR = 61539,
  C_STL = 61541, C_MOV = 61542, C_DMOV = 61544,
  C_ADD = 61555, C_SUB = 61556, C_MUL = 61557, C_DIV = 61558, C_INC = 61560, C_DEC = 61561,
  C_VABS = 61562, C_NEG = 61563, C_DADD = 61564, C_DSUB = 61565, C_DMUL = 61566,
  C_DDIV = 61567, C_DINC = 61569, C_DDEC = 61570, C_DVABS = 61571, C_DNEG = 61572,
  C_WAND = 61600, C_WOR = 61601, C_WXOR = 61602, C_WINV = 61603,
  C_DWAND = 61604, C_DWOR = 61605, C_DWXOR = 61606, C_DWINV = 61607,
};

// Comparison contacts: codes 61453.. (LD, AND, OR) and the D and R forms.
struct tagCompareCode {
  uint16_t code;
  // Carries both the way the contact is connected and the width of the comparison; the decoder
  // derives the operand width from it.
  EnumSimOp op;
  EnumSimRelation rel;
};
// Listed one by one because the codes allow no simple arithmetic: 61460 in the middle of the first
// group is C_TON, and the relations run EQ, GT, LT, NE, LE, GE, unlike EnumSimRelation.
const tagCompareCode kCompares[] = {
    {61453, OP_LD_CMP, REL_EQ},   {61454, OP_LD_CMP, REL_GT},   {61455, OP_LD_CMP, REL_LT},
    {61456, OP_LD_CMP, REL_NE},   {61457, OP_LD_CMP, REL_LE},   {61458, OP_LD_CMP, REL_GE},
    {61459, OP_AND_CMP, REL_EQ},  {61461, OP_AND_CMP, REL_GT},  {61462, OP_AND_CMP, REL_LT},
    {61463, OP_AND_CMP, REL_NE},  {61464, OP_AND_CMP, REL_LE},  {61465, OP_AND_CMP, REL_GE},
    {61466, OP_OR_CMP, REL_EQ},   {61467, OP_OR_CMP, REL_GT},   {61468, OP_OR_CMP, REL_LT},
    {61469, OP_OR_CMP, REL_NE},   {61470, OP_OR_CMP, REL_LE},   {61471, OP_OR_CMP, REL_GE},
    {61472, OP_LD_DCMP, REL_EQ},  {61473, OP_LD_DCMP, REL_GT},  {61474, OP_LD_DCMP, REL_LT},
    {61475, OP_LD_DCMP, REL_NE},  {61476, OP_LD_DCMP, REL_LE},  {61477, OP_LD_DCMP, REL_GE},
    {61478, OP_AND_DCMP, REL_EQ}, {61479, OP_AND_DCMP, REL_GT}, {61480, OP_AND_DCMP, REL_LT},
    {61481, OP_AND_DCMP, REL_NE}, {61482, OP_AND_DCMP, REL_LE}, {61483, OP_AND_DCMP, REL_GE},
    {61484, OP_OR_DCMP, REL_EQ},  {61485, OP_OR_DCMP, REL_GT},  {61486, OP_OR_DCMP, REL_LT},
    {61487, OP_OR_DCMP, REL_NE},  {61488, OP_OR_DCMP, REL_LE},  {61489, OP_OR_DCMP, REL_GE},
    {61490, OP_LD_RCMP, REL_EQ},  {61491, OP_LD_RCMP, REL_GT},  {61492, OP_LD_RCMP, REL_LT},
    {61493, OP_LD_RCMP, REL_NE},  {61494, OP_LD_RCMP, REL_LE},  {61495, OP_LD_RCMP, REL_GE},
    {61496, OP_AND_RCMP, REL_EQ}, {61497, OP_AND_RCMP, REL_GT}, {61498, OP_AND_RCMP, REL_LT},
    {61499, OP_AND_RCMP, REL_NE}, {61500, OP_AND_RCMP, REL_LE}, {61501, OP_AND_RCMP, REL_GE},
    {61502, OP_OR_RCMP, REL_EQ},  {61503, OP_OR_RCMP, REL_GT},  {61504, OP_OR_RCMP, REL_LT},
    {61505, OP_OR_RCMP, REL_NE},  {61506, OP_OR_RCMP, REL_LE},  {61507, OP_OR_RCMP, REL_GE},
};

// Value width of word operands.
enum EnumWidth { W16, W32, WREAL };

// Operand shapes of the word instructions: how many operands, their width,
// and which one is written (constants may not stand there).
struct tagWordCode {
  uint16_t code;
  EnumSimOp op;
  // The last operand is the one written. With a single operand, as in C_INC, it is source and
  // result at once.
  int operands;
  EnumWidth width;
};
const tagWordCode kWordCodes[] = {
    {C_MOV, OP_MOV, 2, W16},     {C_DMOV, OP_DMOV, 2, W32},   {C_ADD, OP_ADD, 3, W16},
    {C_SUB, OP_SUB, 3, W16},     {C_MUL, OP_MUL, 3, W16},     {C_DIV, OP_DIV, 3, W16},
    {C_DADD, OP_DADD, 3, W32},   {C_DSUB, OP_DSUB, 3, W32},   {C_DMUL, OP_DMUL, 3, W32},
    {C_DDIV, OP_DDIV, 3, W32},   {C_INC, OP_INC, 1, W16},     {C_DEC, OP_DEC, 1, W16},
    {C_NEG, OP_NEG, 1, W16},     {C_DINC, OP_DINC, 1, W32},   {C_DDEC, OP_DDEC, 1, W32},
    {C_DNEG, OP_DNEG, 1, W32},   {C_VABS, OP_VABS, 2, W16},   {C_DVABS, OP_DVABS, 2, W32},
    {C_WAND, OP_WAND, 3, W16},   {C_WOR, OP_WOR, 3, W16},     {C_WXOR, OP_WXOR, 3, W16},
    {C_WINV, OP_WINV, 2, W16},   {C_DWAND, OP_DWAND, 3, W32}, {C_DWOR, OP_DWOR, 3, W32},
    {C_DWXOR, OP_DWXOR, 3, W32}, {C_DWINV, OP_DWINV, 2, W32},
};

// Indexed by the area number of an operand; SB_COUNT marks areas without bits. Positions 4, 7 and
// 8 (S, T, C) are the numbers the decoding below compares with directly.
const EnumSimBitKind kBitArea[] = {SB_COUNT, SB_X,  SB_Y,  SB_M,     SB_S,    SB_LM,   SB_SM,
                                   SB_T,     SB_C,  SB_COUNT, SB_COUNT, SB_COUNT, SB_COUNT, SB_COUNT};
// Areas 7 and 8 appear in both tables: the same operand means the contact where a bit is expected
// and the current value where a word is.
const EnumSimWordKind kWordArea[] = {SW_COUNT, SW_COUNT, SW_COUNT, SW_COUNT, SW_COUNT,
                                     SW_COUNT, SW_COUNT, SW_T,     SW_C,     SW_D,
                                     SW_SD,    SW_V,     SW_Z,     SW_COUNT};

// Why an instruction cannot be decoded: a refused file, or an operand form
// this controller does not execute (the instruction then stops the program).
struct Unsupported {};
struct Refused {
  // Finishes the message the loader builds, after the instruction index and step number.
  wxString reason;
};

// Resolves operands against one memory layout and adds to the program as it goes. An instruction
// abandoned halfway may leave a constant behind that nothing uses; later offsets stay right
// because they are taken from the pool's actual size.
class CDecoder {
 public:
  // Constants are numbered from the end of the registers, which is where CSimMemory::SetConstants
  // places them. The offsets therefore hold only for a memory with this same layout.
  CDecoder(const CSimMemory& memory, tagSimProgram* program)
      : m_memory(memory), m_program(program), m_constBase(memory.ElementWords()) {}

  uint32_t Bit(const tagSimOperand& o) const {
    // Register bits and bit groups are valid operands that have no single bit offset, so they make
    // the instruction illegal and do not refuse the file.
    if (o.tag == OPERAND_DATA_BIT || o.tag == OPERAND_GROUP) throw Unsupported();
    // The size test has to stand before the table lookup, since the area number comes from the
    // image.
    if (o.tag != OPERAND_ELEMENT || o.area >= std::size(kBitArea) || kBitArea[o.area] == SB_COUNT)
      throw Refused{"a bit operand names no bit element"};
    // Any other value here marks an operand form that is not executed, so the instruction becomes
    // OP_ILLEGAL.
    if (o.index != 0xFF) throw Unsupported();
    const int index = m_memory.BitIndex(kBitArea[o.area], static_cast<int>(o.number));
    if (index < 0) throw Refused{"a bit element lies outside the model's range"};
    return static_cast<uint32_t>(index);
  }

  // Gives the offset of a register or of a constant newly placed in the pool; the operations need
  // not tell the two apart. `writable` keeps results out of the constants.
  uint32_t Word(const tagSimOperand& o, EnumWidth width, bool writable = false) {
    if (o.tag == OPERAND_INTEGER || o.tag == OPERAND_REAL) {
      if (writable) throw Refused{"a constant stands where a result goes"};
      return Constant(o, width);
    }
    if (o.tag == OPERAND_GROUP || o.tag == OPERAND_DATA_BIT) throw Unsupported();
    if (o.tag != OPERAND_ELEMENT || o.area >= std::size(kWordArea) || kWordArea[o.area] == SW_COUNT)
      throw Refused{"a word operand names no register"};
    if (o.index != 0xFF) throw Unsupported();
    const EnumSimWordKind kind = kWordArea[o.area];
    const int number = static_cast<int>(o.number);
    const int index = m_memory.WordIndex(kind, number);
    // A 32-bit or real value also takes the following register, which must be of the same kind.
    // The last D register is thus valid for W16 and refused for W32.
    if (index < 0 || (width != W16 && m_memory.WordIndex(kind, number + 1) < 0))
      throw Refused{"a register lies outside the model's range"};
    return static_cast<uint32_t>(index);
  }

  // Timer or counter number of an element operand of area T (7) or C (8).
  int Numbered(const tagSimOperand& o, uint8_t area, EnumSimBitKind kind) const {
    // The area is checked as well as the tag, so a counter cannot stand where a timer belongs.
    if (o.tag != OPERAND_ELEMENT || o.area != area) throw Refused{"a timer or counter is expected"};
    if (o.index != 0xFF) throw Unsupported();
    if (m_memory.BitIndex(kind, static_cast<int>(o.number)) < 0)
      throw Refused{"a timer or counter lies outside the model's range"};
    return static_cast<int>(o.number);
  }

  // Checks the kind of operand only; the range is the caller's to test, as the nesting level does.
  int64_t Integer(const tagSimOperand& o) const {
    if (o.tag != OPERAND_INTEGER) throw Refused{"an integer constant is expected"};
    return o.value;
  }

  uint16_t NewEdgeSlot() {
    // The slot number has to fit the 16-bit `aux` field. Slots run from 0 to 65534, and the next
    // request is refused.
    if (m_program->edgeSlots == 0xFFFF) throw Refused{"too many edge contacts"};
    return static_cast<uint16_t>(m_program->edgeSlots++);
  }

 private:
  // Appends the value and returns the offset of its first word. Equal constants are not shared;
  // each use gets its own place.
  uint32_t Constant(const tagSimOperand& o, EnumWidth width) {
    auto& pool = m_program->constants;
    const uint32_t at = m_constBase + static_cast<uint32_t>(pool.size());
    if (width == W16) {
      // Accepts the signed and the unsigned range alike, so -1 and 65535 are both stored as
      // 0xFFFF. The 32-bit test below follows the same idea.
      if (o.tag != OPERAND_INTEGER || o.value < -32768 || o.value > 65535)
        throw Refused{"a constant does not fit 16 bits"};
      pool.push_back(static_cast<uint16_t>(o.value));
      return at;
    }
    uint32_t bits = 0;
    if (width == W32) {
      if (o.tag != OPERAND_INTEGER || o.value < INT32_MIN || o.value > UINT32_MAX)
        throw Refused{"a constant does not fit 32 bits"};
      bits = static_cast<uint32_t>(o.value);
    } else {
      // An integer is allowed where a real is expected and is converted by value: 3 becomes 3.0.
      // The opposite, a real for an integer width, is refused above.
      const float value = o.tag == OPERAND_REAL ? o.real : static_cast<float>(o.value);
      std::memcpy(&bits, &value, sizeof bits);
    }
    // Low word first, the order CSimMemory uses for groups of two words. 1.0 has the bit pattern
    // 0x3F800000 and is stored as 0x0000, 0x3F80.
    pool.push_back(static_cast<uint16_t>(bits));
    pool.push_back(static_cast<uint16_t>(bits >> 16));
    return at;
  }

  const CSimMemory& m_memory;
  tagSimProgram* m_program;
  uint32_t m_constBase;
};

// Has to run before operands are indexed, since their number comes from the image.
void ExpectOperands(const tagSimInstruction& ins, size_t count) {
  if (ins.operands.size() != count) throw Refused{wxString::Format("instruction %u has %zu operands", ins.opcode, ins.operands.size())};
}

}  // namespace

// On failure `program` is left as it was and, if `error` is not null, the reason is stored there.
// Everything is built in a local program and moved out at the very end.
bool g_fLoadSimProgram(const std::vector<uint8_t>& image, const CSimMemory& memory,
                       const tagSimModelLimits& limits, tagSimProgram* program, wxString* error) {
  tagSimImage decoded;
  wxString reason;
  if (!g_fReadSimImage(image, &decoded, &reason)) {
    if (error) *error = reason;
    return false;
  }
  if (decoded.series != limits.series) {
    if (error) *error = wxString::Format("the program is for %s, the controller is %s", decoded.series, limits.series);
    return false;
  }
  if (decoded.steps > limits.stepCapacity) {
    if (error) *error = wxString::Format("the program takes %u steps, the controller holds %u", decoded.steps, limits.stepCapacity);
    return false;
  }

  tagSimProgram out;
  CDecoder dec(memory, &out);
  const auto& code = decoded.code;
  const uint32_t count = static_cast<uint32_t>(code.size());
  // One operation per instruction, including labels and other markers, keeps both arrays on the
  // same index. Jump and call targets are therefore instruction indices and need no translation.
  out.ops.resize(count);
  out.steps.resize(count);

  // Where every subprogram starts, and which unit each instruction is in
  // (labels belong to their unit).
  std::unordered_map<uint32_t, uint32_t> subprograms;
  // Instructions outside every unit keep UINT32_MAX and so share one label scope of their own.
  std::vector<uint32_t> unitOf(count, UINT32_MAX);
  for (uint32_t u = 0; u < decoded.units.size(); ++u) {
    const tagSimImageUnit& unit = decoded.units[u];
    for (uint32_t k = unit.first; k < unit.first + unit.count; ++k) unitOf[k] = u;
  }
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> labels;
  uint32_t step = 0;
  // Labels and subprograms are gathered before any decoding because a jump or call may point
  // forward.
  for (uint32_t k = 0; k < count; ++k) {
    out.steps[k] = step;
    // An instruction takes one step plus one per operand. After one with a single operand at step
    // 0, the next begins at step 2.
    step += 1 + static_cast<uint32_t>(code[k].operands.size());
    if (code[k].opcode == C_SBR && code[k].operands.size() == 1 &&
        code[k].operands[0].tag == OPERAND_INTEGER)
      subprograms[static_cast<uint32_t>(code[k].operands[0].value)] = k + 1;
    // The emplace comes last in the condition, so it runs only for a well-formed label; it fails
    // when the pair of unit and number is already there. The same number in two units is no clash.
    if (code[k].opcode == C_LBL && code[k].operands.size() == 1 &&
        code[k].operands[0].tag == OPERAND_LABEL &&
        !labels.emplace(std::make_pair(unitOf[k], code[k].operands[0].number), k).second) {
      if (error) *error = wxString::Format("label %u stands twice in one unit", code[k].operands[0].number);
      return false;
    }
  }

  // Indices of the FOR instructions still waiting for their NEXT, innermost at the back.
  std::vector<uint32_t> openLoops;
  // Set by C_STL and emptied by C_RET; its presence changes how a coil on an S element is decoded.
  std::optional<uint32_t> step_;  // current step bit while inside a step ladder
  for (uint32_t k = 0; k < count; ++k) {
    const tagSimInstruction& ins = code[k];
    tagSimOp& op = out.ops[k];
    try {
      // Writes `op` before the operand is known to be good; that is harmless because the handlers
      // below either reset the operation or drop the whole program.
      auto bitOp = [&](EnumSimOp kind) {
        ExpectOperands(ins, 1);
        op.op = kind;
        op.a = dec.Bit(ins.operands[0]);
      };
      // The slot is taken after the operand has resolved, so a contact that turns out illegal uses
      // none up.
      auto edgeOp = [&](EnumSimOp kind) {
        bitOp(kind);
        op.aux = dec.NewEdgeSlot();
      };
      switch (ins.opcode) {
        case C_LD: case C_LDLM: bitOp(OP_LD); break;
        case C_LDI: case C_LDILM: bitOp(OP_LDI); break;
        case C_AND: case C_ANDLM: bitOp(OP_AND); break;
        case C_ANI: case C_ANILM: bitOp(OP_ANI); break;
        case C_OR: case C_ORLM: bitOp(OP_OR); break;
        case C_ORI: case C_ORILM: bitOp(OP_ORI); break;
        case C_LDP: edgeOp(OP_LDP); break;
        case C_LDF: edgeOp(OP_LDF); break;
        case C_ANP: edgeOp(OP_ANP); break;
        case C_ANF: edgeOp(OP_ANF); break;
        case C_ORP: edgeOp(OP_ORP); break;
        case C_ORF: edgeOp(OP_ORF); break;
        case C_OUT: case C_OUTLM: bitOp(OP_OUT); break;
        case C_SET: case C_SETLM: bitOp(OP_SET); break;
        case C_OUTSA:
        case C_SETSA:
          bitOp(ins.opcode == C_OUTSA ? OP_OUT : OP_SET);
          // Inside a step, a coil of another step is the transfer to it.
          if (step_ && ins.operands[0].area == 4) {
            // `a` keeps the target step that bitOp stored; `b` adds the step being left, which the
            // plain coil does not know. Outside a ladder the coil stays an ordinary OUT or SET.
            op.op = OP_STL_MOVE;
            op.b = *step_;
          }
          break;
        case C_RST: case C_RSTLM: case C_RSTSA: case C_RSTTA: case C_RSTCA: {
          ExpectOperands(ins, 1);
          const tagSimOperand& o = ins.operands[0];
          // The operand's area decides here, not the opcode. A timer or counter needs its current
          // value's offset and its number as well as its contact bit, so it gets a reset operation
          // of its own.
          if (o.tag == OPERAND_ELEMENT && (o.area == 7 || o.area == 8)) {
            const bool timer = o.area == 7;
            const int n = dec.Numbered(o, o.area, timer ? SB_T : SB_C);
            op.op = timer ? OP_RST_T : OP_RST_C;
            op.a = static_cast<uint32_t>(memory.BitIndex(timer ? SB_T : SB_C, n));
            op.b = static_cast<uint32_t>(memory.WordIndex(timer ? SW_T : SW_C, n));
            op.aux = static_cast<uint16_t>(n);
          } else {
            bitOp(OP_RST);
          }
          break;
        }
        case C_INV: op.op = OP_INV; break;
        case C_ANB: op.op = OP_ANB; break;
        case C_ORB: op.op = OP_ORB; break;
        case C_MPS: op.op = OP_MPS; break;
        case C_MRD: op.op = OP_MRD; break;
        case C_MPP: op.op = OP_MPP; break;
        case C_NOP: op.op = OP_NOP; break;
        case C_EU: op.op = OP_EU; op.aux = dec.NewEdgeSlot(); break;
        case C_ED: op.op = OP_ED; op.aux = dec.NewEdgeSlot(); break;
        case C_TON: case C_TOF: case C_TONR: case C_CTU: {
          ExpectOperands(ins, 2);
          const bool timer = ins.opcode != C_CTU;
          const int n = dec.Numbered(ins.operands[0], timer ? 7 : 8, timer ? SB_T : SB_C);
          op.op = ins.opcode == C_TON ? OP_TON : ins.opcode == C_TOF ? OP_TOF : ins.opcode == C_TONR ? OP_TONR : OP_CTU;
          op.a = static_cast<uint32_t>(memory.BitIndex(timer ? SB_T : SB_C, n));
          // The preset may be a register or a constant; either way the operation holds just a word
          // offset.
          op.b = dec.Word(ins.operands[1], W16);
          op.c = static_cast<uint32_t>(memory.WordIndex(timer ? SW_T : SW_C, n));
          op.aux = static_cast<uint16_t>(n);
          break;
        }
        // These only mark places the first pass has recorded. They stay as OP_NOP because removing
        // them would shift every later index.
        case C_LBL: case C_SBR: case C_INTR:
          op.op = OP_NOP;
          break;
        case C_CJ: {
          ExpectOperands(ins, 1);
          const tagSimOperand& o = ins.operands[0];
          if (o.tag != OPERAND_LABEL) throw Refused{"a jump names no label"};
          // Searched under the jump's own unit, so a label of another unit is reported as missing.
          const auto found = labels.find({unitOf[k], o.number});
          if (found == labels.end()) throw Refused{wxString::Format("label %u is missing", o.number)};
          op.op = OP_CJ;
          // The target is the label instruction itself, which does nothing and falls through to
          // the one behind it.
          op.a = found->second;
          break;
        }
        case C_CALL: {
          // Thrown as Unsupported, so a program with such a call still loads and stops only if the
          // call is reached.
          if (ins.operands.size() != 1) throw Unsupported();  // arguments are not passed here
          const tagSimOperand& o = ins.operands[0];
          if (o.tag != OPERAND_SUBPROGRAM) throw Refused{"a call names no subprogram"};
          const auto found = subprograms.find(o.number);
          if (found == subprograms.end()) throw Refused{wxString::Format("subprogram %u is missing", o.number)};
          op.op = OP_CALL;
          // The index recorded in the first pass is the one after C_SBR, the first instruction of
          // the body.
          op.a = found->second;
          break;
        }
        case C_SRET: case C_IRET: op.op = OP_SRET; break;
        case C_CSRET: op.op = OP_CSRET; break;
        case C_FOR:
          ExpectOperands(ins, 1);
          op.op = OP_FOR;
          op.a = dec.Word(ins.operands[0], W16);
          openLoops.push_back(k);
          break;
        case C_NEXT:
          if (openLoops.empty()) throw Refused{"NEXT without FOR"};
          op.op = OP_NEXT;
          // Links the pair in both directions. With FOR at 10 and NEXT at 20, NEXT gets 11, the
          // start of the body, and FOR gets 21, the way out. Taking the back entry pairs NEXT with
          // the innermost open loop.
          op.a = openLoops.back() + 1;
          out.ops[openLoops.back()].b = k + 1;
          openLoops.pop_back();
          break;
        case C_MC: case C_MCR: {
          ExpectOperands(ins, 1);
          // The level must be a constant in the program, as it is fixed into `aux` at load time.
          const int64_t level = dec.Integer(ins.operands[0]);
          if (level < 0 || level > 7) throw Refused{"a nesting level lies outside 0 to 7"};
          op.op = ins.opcode == C_MC ? OP_MC : OP_MCR;
          op.aux = static_cast<uint16_t>(level);
          break;
        }
        case C_STL:
          ExpectOperands(ins, 1);
          // Tested before Bit is called, because Bit would accept any bit kind.
          if (ins.operands[0].tag != OPERAND_ELEMENT || ins.operands[0].area != 4) throw Refused{"a step is not an S element"};
          op.op = OP_STL;
          op.a = dec.Bit(ins.operands[0]);
          // The next C_STL simply replaces the current step, so steps of one ladder can follow
          // each other without a C_RET between them.
          step_ = op.a;
          break;
        case C_RET: op.op = OP_RET; step_.reset(); break;
        case C_CFEND: op.op = OP_CFEND; break;
        case C_FEND: op.op = OP_FEND; break;
        case C_END: op.op = OP_END; break;
        // Comparison and word instructions are found by table. A code in neither table leaves `op`
        // at OP_NOP, which the check at the end turns into an illegal instruction.
        default: {
          for (const tagCompareCode& c : kCompares) {
            if (c.code != ins.opcode) continue;
            ExpectOperands(ins, 2);
            // The width comes from the operation, so that a double or real comparison also has its
            // second register checked.
            const EnumWidth width = (c.op == OP_LD_CMP || c.op == OP_AND_CMP || c.op == OP_OR_CMP) ? W16
                                    : (c.op == OP_LD_DCMP || c.op == OP_AND_DCMP || c.op == OP_OR_DCMP) ? W32
                                    : WREAL;
            op.op = c.op;
            op.aux = c.rel;
            op.a = dec.Word(ins.operands[0], width);
            op.b = dec.Word(ins.operands[1], width);
          }
          for (const tagWordCode& c : kWordCodes) {
            if (c.code != ins.opcode) continue;
            ExpectOperands(ins, static_cast<size_t>(c.operands));
            op.op = c.op;
            // Operands fill a, b, c in order, and the last is resolved as writable. C_ADD with D0,
            // 5, D2 gives the offset of D0, that of a pooled constant 5, and that of D2; a
            // constant as third operand would be refused.
            uint32_t* slots[3] = {&op.a, &op.b, &op.c};
            for (int n = 0; n < c.operands; ++n)
              *slots[n] = dec.Word(ins.operands[n], c.width, n == c.operands - 1);
          }
          if (op.op == OP_NOP) throw Unsupported();
        }
      }
    } catch (const Unsupported&) {
      // Clears offsets already filled in, so the illegal operation carries nothing from the
      // abandoned decoding.
      op = tagSimOp();
      op.op = OP_ILLEGAL;
    } catch (const Refused& refused) {
      // The first refused instruction ends the load. Its step number, from the first pass, locates
      // it in the image.
      if (error) *error = wxString::Format("instruction %u (step %u): %s", k, out.steps[k], refused.reason);
      return false;
    }
  }
  // A FOR still open here has no exit index: its `b` is still 0, which would send the program back
  // to its first operation.
  if (!openLoops.empty()) {
    if (error) *error = "FOR without NEXT";
    return false;
  }
  *program = std::move(out);
  return true;
}
