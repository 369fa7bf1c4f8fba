/*
 * Interprets the decoded program: Load binds a program and sizes the state its operations need,
 * and Scan then walks the operations by index over the memory's bit and word arrays. Power flow is
 * one bit that contacts combine and that outputs, timers and arithmetic act on. Edges, counter
 * inputs and timer fractions live in members because they compare one scan with the next; the
 * stacks, loops and gates are local to Scan and start fresh each time. Operand indexes are used as
 * decoded, so the program and the memory must belong together.
 */
#include "platform/link/sim/engine/SimExecutor.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/link/sim/engine/SimMemory.h"

namespace {

// The scan's time is looked at every so many executed steps: often enough
// that a scan ends within a millisecond of its watchdog time, rarely enough
// to cost nothing.
constexpr uint64_t kStepsBetweenWatchdogChecks = 1024;
// These size fixed arrays in Scan; the 33rd nested call or the 17th nested loop ends the scan with
// kSimErrCallStack.
constexpr int kCallDepth = 32;
constexpr int kForDepth = 16;
constexpr int32_t kCountMax = 32767;

inline int16_t S16(const uint16_t* w, uint32_t i) { return static_cast<int16_t>(w[i]); }
inline int32_t S32(const uint16_t* w, uint32_t i) {
  // Each word is widened unsigned before the shift, so a high word with its top bit set does not
  // shift into a sign bit. Words FFFE, FFFF read as -2.
  return static_cast<int32_t>(static_cast<uint32_t>(w[i]) | (static_cast<uint32_t>(w[i + 1]) << 16));
}
// Keeps the low 16 bits, which is how 16-bit arithmetic wraps: 32768 is stored as 8000 hex and
// reads back as -32768.
inline void Put16(uint16_t* w, uint32_t i, int32_t v) { w[i] = static_cast<uint16_t>(v); }
// Takes 64 bits so that callers can compute without signed 32-bit overflow; only the low 32 bits
// are stored.
inline void Put32(uint16_t* w, uint32_t i, int64_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  w[i] = static_cast<uint16_t>(u);
  w[i + 1] = static_cast<uint16_t>(u >> 16);
}
inline float R32(const uint16_t* w, uint32_t i) {
  const uint32_t u = static_cast<uint32_t>(w[i]) | (static_cast<uint32_t>(w[i + 1]) << 16);
  float f;
  // Copying the bytes reinterprets the bits as a float without breaking the aliasing rules.
  std::memcpy(&f, &u, sizeof f);
  return f;
}

template <typename T>
inline bool Relate(uint16_t rel, T x, T y) {
  // A code outside the five named ones compares as greater or equal. With a NaN operand only
  // REL_NE holds.
  switch (rel) {
    case REL_EQ: return x == y;
    case REL_NE: return x != y;
    case REL_LT: return x < y;
    case REL_LE: return x <= y;
    case REL_GT: return x > y;
    default: return x >= y;
  }
}

}  // namespace

// Timers 0 to 3 count milliseconds, 4 to 19 tens of milliseconds, and from 20 on tenths of a
// second.
uint32_t CSimExecutor::TimeBase(int timer) {
  if (timer < 4) return 1000;
  if (timer < 20) return 10000;
  return 100000;
}

// A timer that was timing in the last scan adds this scan's time in whole
// units of its base; the rest waits for the next scan.
void CSimExecutor::Time(uint16_t* w, const tagSimOp& o, uint32_t elapsed) {
  // On the first scan with the timer active nothing is added, since the elapsed time lies before
  // its start. With base 10000, a residual of 4000 and 17000 elapsed, the total of 21000 adds 2
  // units and keeps 1000.
  if (m_timing[o.aux]) {
    const uint32_t base = TimeBase(o.aux);
    const uint64_t total = static_cast<uint64_t>(m_residual[o.aux]) + elapsed;
    // Holding at 32767 keeps the value from wrapping to negative, which would fail the comparison
    // with the preset.
    const int64_t value = std::min<int64_t>(S16(w, o.c) + static_cast<int64_t>(total / base), kCountMax);
    m_residual[o.aux] = static_cast<uint32_t>(total % base);
    Put16(w, o.c, static_cast<int32_t>(value));
  }
  m_timing[o.aux] = 1;
}

// Keeps the pointer, not a copy, so the program must outlive its use here. Null is accepted and
// makes Scan return at once. All earlier edge and timer state is dropped.
void CSimExecutor::Load(const tagSimProgram* program, int timers, int counters) {
  m_program = program;
  m_edges.assign(program ? program->edgeSlots : 0, 0);
  m_counterLast.assign(counters, 0);
  m_timing.assign(timers, 0);
  m_residual.assign(timers, 0);
}

// Clears only this object's state; timer and counter values in the element memory stay.
void CSimExecutor::ResetState() {
  std::fill(m_edges.begin(), m_edges.end(), 0);
  std::fill(m_counterLast.begin(), m_counterLast.end(), 0);
  std::fill(m_timing.begin(), m_timing.end(), 0);
  std::fill(m_residual.begin(), m_residual.end(), 0);
}

tagSimScanResult CSimExecutor::Scan(CSimMemory& memory, uint32_t elapsed, uint32_t watchdog) {
  tagSimScanResult result;
  if (!m_program) return result;
  const tagSimOp* const ops = m_program->ops.data();
  const uint32_t count = static_cast<uint32_t>(m_program->ops.size());
  uint8_t* const bits = memory.bits.data();
  uint16_t* const w = memory.words.data();
  uint8_t* const edges = m_edges.data();

  uint32_t acc = 0;       // power flow
  uint32_t stack = 0;     // block stack of LD/ANB/ORB, one bit a level
  uint32_t branch = 0;    // MPS/MRD/MPP stack
  uint32_t gate = 1;      // master control and step ladder: 0 cuts every contact
  uint32_t mcGate = 1;    // the master control part of the gate
  // Gate to return to for each of the eight master control levels.
  uint8_t mcSaved[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  uint32_t callStack[kCallDepth];
  int callDepth = 0;
  struct Loop {
    uint32_t body;
    int32_t left;
  } loops[kForDepth];
  int loopDepth = 0;
  uint64_t steps = 0;
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::microseconds(watchdog);

  // Translates the operation index to the image step, or reports the index itself if the table has
  // no entry. Element writes made before the failure stay.
  auto fail = [&](uint16_t code, uint32_t at) {
    result.error = code;
    result.errorStep = at < m_program->steps.size() ? m_program->steps[at] : at;
  };

  uint32_t pc = 0;
  while (pc < count) {
    const tagSimOp& o = ops[pc];
    // Every step counts against the watchdog, straight code as much as loops.
    if (++steps % kStepsBetweenWatchdogChecks == 0 && std::chrono::steady_clock::now() > deadline) {
      // The step reported is the one at which the clock was read, not necessarily the one that
      // used up the time.
      fail(kSimErrOvertime, pc);
      goto done;
    }
    switch (o.op) {
      case OP_NOP:
        break;
      case OP_LD:
        // The flow so far is pushed before a new block starts, for ANB or ORB to combine later.
        // The stack holds 32 levels; a deeper push shifts out the oldest.
        stack = (stack << 1) | acc;
        acc = bits[o.a] & gate;
        break;
      case OP_LDI:
        stack = (stack << 1) | acc;
        acc = (bits[o.a] ^ 1) & gate;
        break;
      case OP_AND:
        // Series contacts need no gate, because the flow they narrow has already passed it;
        // parallel ones add flow and must apply it themselves.
        acc &= bits[o.a];
        break;
      case OP_ANI:
        acc &= bits[o.a] ^ 1;
        break;
      case OP_OR:
        acc |= bits[o.a] & gate;
        break;
      case OP_ORI:
        acc |= (bits[o.a] ^ 1) & gate;
        break;
      case OP_LDP:
      case OP_LDF:
      case OP_ANP:
      case OP_ANF:
      case OP_ORP:
      case OP_ORF: {
        const uint32_t now = bits[o.a];
        const uint32_t last = edges[o.aux];
        // The slot is updated even when the gate is closed, so an edge that happens behind a
        // closed gate is used up and does not appear later.
        edges[o.aux] = static_cast<uint8_t>(now);
        const bool rising = o.op == OP_LDP || o.op == OP_ANP || o.op == OP_ORP;
        // The mask by 1 drops the high bits that the complement sets. Last 0 and now 1 give a
        // rising edge, so a contact already on at the first scan after Load counts as one.
        const uint32_t edge = (rising ? (now & ~last) : (last & ~now)) & 1 & gate;
        if (o.op == OP_LDP || o.op == OP_LDF) {
          stack = (stack << 1) | acc;
          acc = edge;
        } else if (o.op == OP_ANP || o.op == OP_ANF) {
          acc &= edge;
        } else {
          acc |= edge;
        }
        break;
      }
      case OP_LD_CMP:
        stack = (stack << 1) | acc;
        acc = Relate(o.aux, S16(w, o.a), S16(w, o.b)) & gate;
        break;
      case OP_AND_CMP:
        acc &= Relate(o.aux, S16(w, o.a), S16(w, o.b));
        break;
      case OP_OR_CMP:
        acc |= Relate(o.aux, S16(w, o.a), S16(w, o.b)) & gate;
        break;
      case OP_LD_DCMP:
        stack = (stack << 1) | acc;
        acc = Relate(o.aux, S32(w, o.a), S32(w, o.b)) & gate;
        break;
      case OP_AND_DCMP:
        acc &= Relate(o.aux, S32(w, o.a), S32(w, o.b));
        break;
      case OP_OR_DCMP:
        acc |= Relate(o.aux, S32(w, o.a), S32(w, o.b)) & gate;
        break;
      case OP_LD_RCMP:
        stack = (stack << 1) | acc;
        acc = Relate(o.aux, R32(w, o.a), R32(w, o.b)) & gate;
        break;
      case OP_AND_RCMP:
        acc &= Relate(o.aux, R32(w, o.a), R32(w, o.b));
        break;
      case OP_OR_RCMP:
        acc |= Relate(o.aux, R32(w, o.a), R32(w, o.b)) & gate;
        break;
      case OP_INV:
        // Without the gate, inverting would turn a cut section on.
        acc = (acc ^ 1) & gate;
        break;
      case OP_ANB:
        // Combines the current block with the saved one: LD a, LD b, OR c, ANB yields a and (b or
        // c).
        acc &= stack & 1;
        stack >>= 1;
        break;
      case OP_ORB:
        acc |= stack & 1;
        stack >>= 1;
        break;
      case OP_MPS:
        branch = (branch << 1) | acc;
        break;
      case OP_MRD:
        acc = branch & 1;
        break;
      case OP_MPP:
        acc = branch & 1;
        branch >>= 1;
        break;
      case OP_EU:
      case OP_ED: {
        const uint32_t last = edges[o.aux];
        // These detect edges of the power flow itself, so the slot holds the previous flow rather
        // than an element's state.
        edges[o.aux] = static_cast<uint8_t>(acc);
        acc = o.op == OP_EU ? (acc & ~last & 1) : (last & ~acc & 1);
        break;
      }
      case OP_OUT:
        // Written on every execution, so lost flow turns the bit off and the last OUT to a bit in
        // a scan wins; SET and RST leave it alone without flow.
        bits[o.a] = static_cast<uint8_t>(acc);
        break;
      case OP_SET:
        if (acc) bits[o.a] = 1;
        break;
      case OP_RST:
        if (acc) bits[o.a] = 0;
        break;
      case OP_RST_T:
        if (acc) {
          bits[o.a] = 0;
          w[o.b] = 0;
          m_timing[o.aux] = 0;
          m_residual[o.aux] = 0;
        }
        break;
      case OP_RST_C:
        // The remembered input is left as it is, so an input that stays on through the reset does
        // not count again.
        if (acc) {
          bits[o.a] = 0;
          w[o.b] = 0;
        }
        break;
      case OP_TON:
      case OP_TONR:
        if (acc) {
          Time(w, o, elapsed);
          // a is the output bit, b the preset and c the value. A preset of zero or less is met at
          // once.
          bits[o.a] = S16(w, o.c) >= S16(w, o.b);
        } else {
          m_timing[o.aux] = 0;
          m_residual[o.aux] = 0;
          // TONR keeps its value and bit when the flow goes, but the fraction of a unit is
          // dropped: on a 100 ms base, 250 ms leaves 2 units.
          if (o.op == OP_TON) {
            w[o.c] = 0;
            bits[o.a] = 0;
          }
        }
        break;
      case OP_TOF:
        if (acc) {
          bits[o.a] = 1;
          w[o.c] = 0;
          m_timing[o.aux] = 0;
          m_residual[o.aux] = 0;
        } else if (bits[o.a]) {
          Time(w, o, elapsed);
          if (S16(w, o.c) >= S16(w, o.b)) {
            bits[o.a] = 0;
            m_timing[o.aux] = 0;
          }
        }
        break;
      case OP_CTU: {
        const uint8_t last = m_counterLast[o.aux];
        m_counterLast[o.aux] = static_cast<uint8_t>(acc);
        // Counts only when the flow goes from 0 to 1, and stops at 32767 instead of wrapping. The
        // bit below is recomputed even without flow, so a changed preset takes effect immediately.
        if (acc && !last && S16(w, o.c) < kCountMax) Put16(w, o.c, S16(w, o.c) + 1);
        bits[o.a] = S16(w, o.c) >= S16(w, o.b);
        break;
      }
      case OP_MOV:
        if (acc) w[o.b] = w[o.a];
        break;
      case OP_DMOV:
        if (acc) {
          // Both words are read first because the ranges may overlap: moving 10 to 11 would
          // otherwise overwrite the high word before it is read.
          const uint16_t lo = w[o.a], hi = w[o.a + 1];
          w[o.b] = lo;
          w[o.b + 1] = hi;
        }
        break;
      case OP_ADD:
        if (acc) Put16(w, o.c, S16(w, o.a) + S16(w, o.b));
        break;
      case OP_SUB:
        if (acc) Put16(w, o.c, S16(w, o.a) - S16(w, o.b));
        break;
      case OP_MUL:
        // The operands are promoted to int, so the product is exact before it is cut: 300 * 300 =
        // 90000 is stored as 24464.
        if (acc) Put16(w, o.c, S16(w, o.a) * S16(w, o.b));
        break;
      case OP_DIV:
        if (acc) {
          // A zero divisor leaves the destination unchanged and the program runs on.
          if (S16(w, o.b) == 0)
            result.warning = kSimErrDivideByZero;
          else
            Put16(w, o.c, S16(w, o.a) / S16(w, o.b));
        }
        break;
      case OP_DADD:
        if (acc) Put32(w, o.c, static_cast<int64_t>(S32(w, o.a)) + S32(w, o.b));
        break;
      case OP_DSUB:
        if (acc) Put32(w, o.c, static_cast<int64_t>(S32(w, o.a)) - S32(w, o.b));
        break;
      case OP_DMUL:
        if (acc) Put32(w, o.c, static_cast<int64_t>(S32(w, o.a)) * S32(w, o.b));
        break;
      case OP_DDIV:
        if (acc) {
          const int32_t divisor = S32(w, o.b);
          if (divisor == 0)
            result.warning = kSimErrDivideByZero;
          else  // 64-bit so that INT32_MIN / -1 wraps instead of trapping
            Put32(w, o.c, static_cast<int64_t>(S32(w, o.a)) / divisor);
        }
        break;
      case OP_INC:
        if (acc) Put16(w, o.a, S16(w, o.a) + 1);
        break;
      case OP_DEC:
        if (acc) Put16(w, o.a, S16(w, o.a) - 1);
        break;
      case OP_NEG:
        // -32768 has no positive counterpart in 16 bits and stays -32768, here and in VABS.
        if (acc) Put16(w, o.a, -S16(w, o.a));
        break;
      case OP_DINC:
        if (acc) Put32(w, o.a, static_cast<int64_t>(S32(w, o.a)) + 1);
        break;
      case OP_DDEC:
        if (acc) Put32(w, o.a, static_cast<int64_t>(S32(w, o.a)) - 1);
        break;
      case OP_DNEG:
        if (acc) Put32(w, o.a, -static_cast<int64_t>(S32(w, o.a)));
        break;
      case OP_VABS:
        if (acc) Put16(w, o.b, S16(w, o.a) < 0 ? -S16(w, o.a) : S16(w, o.a));
        break;
      case OP_DVABS:
        if (acc) {
          const int64_t v = S32(w, o.a);
          Put32(w, o.b, v < 0 ? -v : v);
        }
        break;
      case OP_WAND:
        if (acc) w[o.c] = w[o.a] & w[o.b];
        break;
      case OP_WOR:
        if (acc) w[o.c] = w[o.a] | w[o.b];
        break;
      case OP_WXOR:
        if (acc) w[o.c] = w[o.a] ^ w[o.b];
        break;
      case OP_WINV:
        if (acc) w[o.b] = static_cast<uint16_t>(~w[o.a]);
        break;
      case OP_DWAND:
        if (acc) Put32(w, o.c, static_cast<uint32_t>(S32(w, o.a)) & static_cast<uint32_t>(S32(w, o.b)));
        break;
      case OP_DWOR:
        if (acc) Put32(w, o.c, static_cast<uint32_t>(S32(w, o.a)) | static_cast<uint32_t>(S32(w, o.b)));
        break;
      case OP_DWXOR:
        if (acc) Put32(w, o.c, static_cast<uint32_t>(S32(w, o.a)) ^ static_cast<uint32_t>(S32(w, o.b)));
        break;
      case OP_DWINV:
        if (acc) Put32(w, o.b, ~static_cast<uint32_t>(S32(w, o.a)));
        break;
      case OP_CJ:
        if (acc) {
          // Jumps continue the loop directly, so the increment at its end does not skip the
          // target.
          pc = o.a;
          continue;
        }
        break;
      case OP_CALL:
        if (acc) {
          if (callDepth == kCallDepth) {
            fail(kSimErrCallStack, pc);
            goto done;
          }
          callStack[callDepth++] = pc + 1;
          pc = o.a;
          continue;
        }
        break;
      case OP_CSRET:
        if (!acc) break;
        [[fallthrough]];
      case OP_SRET:
        if (callDepth == 0) goto done;  // a return without a call ends the scan
        pc = callStack[--callDepth];
        continue;
      case OP_FOR: {
        // The count is read once on entry, so changing the register inside the loop has no effect.
        // A skipped loop is never pushed, so b must lie past its NEXT, which would otherwise count
        // down the surrounding loop.
        const int32_t times = S16(w, o.a);
        if (!acc || times <= 0) {
          pc = o.b;
          continue;
        }
        if (loopDepth == kForDepth) {
          fail(kSimErrCallStack, pc);
          goto done;
        }
        loops[loopDepth++] = Loop{pc + 1, times};
        break;
      }
      case OP_NEXT:
        if (loopDepth > 0) {
          Loop& loop = loops[loopDepth - 1];
          // The body has already run once here: a count of 3 goes to 2, 1 and 0, jumping back
          // twice.
          if (--loop.left > 0) {
            pc = loop.body;
            continue;
          }
          --loopDepth;
        }
        break;
      case OP_MC: {
        // Saves the outer gate under its level and narrows it by the flow, so an inner section can
        // never reopen a closed outer one.
        const int level = o.aux & 7;
        mcSaved[level] = static_cast<uint8_t>(mcGate);
        mcGate &= acc;
        gate = mcGate;
        break;
      }
      case OP_MCR: {
        const int level = o.aux & 7;
        mcGate = mcSaved[level];
        // Closing a level also forgets the deeper ones.
        for (int k = level; k < 8; ++k) mcSaved[k] = 1;
        gate = mcGate;
        break;
      }
      case OP_STL:
        // Contacts pass only while the step is active and master control allows it. The flow
        // starts as the gate, so an output may follow directly without a contact.
        gate = mcGate & bits[o.a];
        stack = 0;
        acc = gate;
        break;
      case OP_STL_MOVE:
        if (acc) {
          bits[o.a] = 1;
          // The check keeps a step that moves to itself active. The gate is not touched, so the
          // rest of the current section still runs in this scan.
          if (o.a != o.b) bits[o.b] = 0;
        }
        break;
      case OP_RET:
        gate = mcGate;
        acc = 0;
        break;
      case OP_CFEND:
        if (acc) goto done;
        break;
      case OP_FEND:
      case OP_END:
        goto done;
      case OP_ILLEGAL:
      default:
        fail(kSimErrIllegalInstruction, pc);
        goto done;
    }
    ++pc;
  }
done:
  result.steps = steps;
  return result;
}
