// CRC-16/MODBUS by carry-less multiplication: four 16-byte accumulators
// each move 64 bytes forward a step (multiplied by x^512 modulo the
// polynomial), are folded into one at the end, and the tables finish the
// last 16 bytes and the tail. Where the processor multiplies four 16-byte
// lanes at once (VPCLMULQDQ on 64-byte registers), four such registers
// move 256 bytes a step first; where it multiplies two (VPCLMULQDQ on
// 32-byte registers, without AVX-512), four of those move 128 bytes a step. The bits are reflected throughout, as the
// CRC itself is.
#include "platform/base/Crc16Forms.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {

// x^n modulo P = x^16 + x^15 + x^2 + 1 (0x8005, the unreflected 0xA001).
constexpr uint32_t XPowerModP(unsigned n) {
  uint32_t r = 1;
  for (unsigned i = 0; i < n; ++i) {
    r <<= 1;
    if (r & 0x10000) r ^= 0x18005;
  }
  return r;
}

// A remainder as a reflected 64-bit factor: x^d at bit 63-d.
constexpr uint64_t Reflected(uint32_t remainder) {
  uint64_t v = 0;
  for (int d = 0; d < 16; ++d)
    if (remainder & (1u << d)) v |= uint64_t{1} << (63 - d);
  return v;
}

// Factors that move an accumulator `bits` further from the end. The
// product of two reflected 64-bit halves lands one bit low, so each power
// is one less than the distance it stands for.
struct tagFoldFactors {
  uint64_t low;   // for the accumulator's first 8 bytes (the higher powers)
  uint64_t high;  // for its last 8 bytes
};
constexpr tagFoldFactors FoldBy(unsigned bits) {
  return {Reflected(XPowerModP(bits + 63)), Reflected(XPowerModP(bits - 1))};
}
constexpr tagFoldFactors kBy512 = FoldBy(512), kBy384 = FoldBy(384), kBy256 = FoldBy(256), kBy128 = FoldBy(128);
constexpr tagFoldFactors kBy2048 = FoldBy(2048), kBy1536 = FoldBy(1536), kBy1024 = FoldBy(1024);

__attribute__((target("pclmul,sse2"))) inline __m128i Fold(__m128i x, const tagFoldFactors& k) {
  const __m128i f = _mm_set_epi64x(static_cast<long long>(k.high), static_cast<long long>(k.low));
  return _mm_xor_si128(_mm_clmulepi64_si128(x, f, 0x00), _mm_clmulepi64_si128(x, f, 0x11));
}

__attribute__((target("sse2"))) inline __m128i Load(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Each 16-byte lane of a 64-byte register folded as Fold does one.
__attribute__((target("avx512f,vpclmulqdq"))) inline __m512i FoldLanes(__m512i x, const tagFoldFactors& k) {
  const auto low = static_cast<long long>(k.low), high = static_cast<long long>(k.high);
  const __m512i f = _mm512_set_epi64(high, low, high, low, high, low, high, low);
  return _mm512_xor_si512(_mm512_clmulepi64_epi128(x, f, 0x00), _mm512_clmulepi64_epi128(x, f, 0x11));
}

__attribute__((target("avx512f"))) inline __m512i LoadLanes(const uint8_t* p) { return _mm512_loadu_si512(p); }

// Folds whole 256-byte blocks into one 64-byte register standing for
// them; `data` and `size` move past what was taken. At least 256 bytes.
__attribute__((target("avx512f,vpclmulqdq"))) __m512i FoldBlocksOf256(const uint8_t*& data, std::size_t& size,
                                                                         uint16_t initial) {
  __m512i z0 = _mm512_xor_si512(LoadLanes(data), _mm512_castsi128_si512(_mm_cvtsi32_si128(initial)));
  __m512i z1 = LoadLanes(data + 64), z2 = LoadLanes(data + 128), z3 = LoadLanes(data + 192);
  data += 256;
  size -= 256;
  for (; size >= 256; data += 256, size -= 256) {
    z0 = _mm512_xor_si512(FoldLanes(z0, kBy2048), LoadLanes(data));
    z1 = _mm512_xor_si512(FoldLanes(z1, kBy2048), LoadLanes(data + 64));
    z2 = _mm512_xor_si512(FoldLanes(z2, kBy2048), LoadLanes(data + 128));
    z3 = _mm512_xor_si512(FoldLanes(z3, kBy2048), LoadLanes(data + 192));
  }
  return _mm512_xor_si512(_mm512_xor_si512(FoldLanes(z0, kBy1536), FoldLanes(z1, kBy1024)),
                          _mm512_xor_si512(FoldLanes(z2, kBy512), z3));
}

// Each 16-byte lane of a 32-byte register folded as Fold does one.
__attribute__((target("avx2,vpclmulqdq"))) inline __m256i FoldPairs(__m256i x, const tagFoldFactors& k) {
  const auto low = static_cast<long long>(k.low), high = static_cast<long long>(k.high);
  const __m256i f = _mm256_set_epi64x(high, low, high, low);
  return _mm256_xor_si256(_mm256_clmulepi64_epi128(x, f, 0x00), _mm256_clmulepi64_epi128(x, f, 0x11));
}

__attribute__((target("avx2"))) inline __m256i LoadPairs(const uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("pclmul,sse2"))) uint16_t FinishFolding(__m128i a0, __m128i a1, __m128i a2, __m128i a3,
                                                              const uint8_t* data, std::size_t size) {
  __m128i x = _mm_xor_si128(_mm_xor_si128(Fold(a0, kBy384), Fold(a1, kBy256)), _mm_xor_si128(Fold(a2, kBy128), a3));
  for (; size >= 16; data += 16, size -= 16) x = _mm_xor_si128(Fold(x, kBy128), Load(data));
  // The accumulator stands for the message so far (congruent modulo P).
  alignas(16) uint8_t folded[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(folded), x);
  return g_fCrc16ModbusTables(data, size, g_fCrc16ModbusTables(folded, sizeof folded, 0));
}

}  // namespace

bool g_fHasCarrylessMultiply() {
  __builtin_cpu_init();  // a CRC may be wanted by a static initialiser, before the library's own
  return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
}

bool g_fHasPairedCarrylessMultiply() {
  __builtin_cpu_init();
  return g_fHasCarrylessMultiply() && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("vpclmulqdq");
}

bool g_fHasWideCarrylessMultiply() {
  __builtin_cpu_init();
  return g_fHasCarrylessMultiply() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
}

__attribute__((target("avx512f,vpclmulqdq,pclmul,sse2"))) uint16_t g_fCrc16ModbusFoldedWide(const uint8_t* data,
                                                                                           std::size_t size,
                                                                                           uint16_t initial) {
  if (size < kCrc16WideFoldMinimum || !g_fHasWideCarrylessMultiply()) return g_fCrc16ModbusFolded(data, size, initial);
  const __m512i z = FoldBlocksOf256(data, size, initial);
  return FinishFolding(_mm512_extracti32x4_epi32(z, 0), _mm512_extracti32x4_epi32(z, 1),
                       _mm512_extracti32x4_epi32(z, 2), _mm512_extracti32x4_epi32(z, 3), data, size);
}

__attribute__((target("avx2,vpclmulqdq,pclmul,sse2"))) uint16_t g_fCrc16ModbusFoldedPairs(const uint8_t* data,
                                                                                         std::size_t size,
                                                                                         uint16_t initial) {
  if (size < kCrc16PairFoldMinimum || !g_fHasPairedCarrylessMultiply()) return g_fCrc16ModbusFolded(data, size, initial);
  const __m256i first = _mm256_inserti128_si256(_mm256_setzero_si256(), _mm_cvtsi32_si128(initial), 0);
  __m256i y0 = _mm256_xor_si256(LoadPairs(data), first);
  __m256i y1 = LoadPairs(data + 32), y2 = LoadPairs(data + 64), y3 = LoadPairs(data + 96);
  data += 128;
  size -= 128;
  for (; size >= 128; data += 128, size -= 128) {
    y0 = _mm256_xor_si256(FoldPairs(y0, kBy1024), LoadPairs(data));
    y1 = _mm256_xor_si256(FoldPairs(y1, kBy1024), LoadPairs(data + 32));
    y2 = _mm256_xor_si256(FoldPairs(y2, kBy1024), LoadPairs(data + 64));
    y3 = _mm256_xor_si256(FoldPairs(y3, kBy1024), LoadPairs(data + 96));
  }
  // The eight lanes in the message's order; the first four move 64 bytes
  // on onto the last four.
  const __m128i l0 = _mm256_castsi256_si128(y0), l1 = _mm256_extracti128_si256(y0, 1);
  const __m128i l2 = _mm256_castsi256_si128(y1), l3 = _mm256_extracti128_si256(y1, 1);
  const __m128i l4 = _mm256_castsi256_si128(y2), l5 = _mm256_extracti128_si256(y2, 1);
  const __m128i l6 = _mm256_castsi256_si128(y3), l7 = _mm256_extracti128_si256(y3, 1);
  return FinishFolding(_mm_xor_si128(Fold(l0, kBy512), l4), _mm_xor_si128(Fold(l1, kBy512), l5),
                       _mm_xor_si128(Fold(l2, kBy512), l6), _mm_xor_si128(Fold(l3, kBy512), l7), data, size);
}

__attribute__((target("pclmul,sse2"))) uint16_t g_fCrc16ModbusFolded(const uint8_t* data, std::size_t size,
                                                                      uint16_t initial) {
  if (size < kCrc16FoldMinimum || !g_fHasCarrylessMultiply()) return g_fCrc16ModbusTables(data, size, initial);
  // A reflected CRC without final XOR starting from `initial` equals one
  // starting from 0 over the message with `initial` XORed into its first
  // two bytes.
  __m128i a0 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(initial));
  __m128i a1 = Load(data + 16), a2 = Load(data + 32), a3 = Load(data + 48);
  data += 64;
  size -= 64;
  for (; size >= 64; data += 64, size -= 64) {
    a0 = _mm_xor_si128(Fold(a0, kBy512), Load(data));
    a1 = _mm_xor_si128(Fold(a1, kBy512), Load(data + 16));
    a2 = _mm_xor_si128(Fold(a2, kBy512), Load(data + 32));
    a3 = _mm_xor_si128(Fold(a3, kBy512), Load(data + 48));
  }
  return FinishFolding(a0, a1, a2, a3, data, size);
}

#else

bool g_fHasCarrylessMultiply() { return false; }
bool g_fHasPairedCarrylessMultiply() { return false; }
bool g_fHasWideCarrylessMultiply() { return false; }

uint16_t g_fCrc16ModbusFoldedPairs(const uint8_t* data, std::size_t size, uint16_t initial) {
  return g_fCrc16ModbusTables(data, size, initial);
}

uint16_t g_fCrc16ModbusFolded(const uint8_t* data, std::size_t size, uint16_t initial) {
  return g_fCrc16ModbusTables(data, size, initial);
}

uint16_t g_fCrc16ModbusFoldedWide(const uint8_t* data, std::size_t size, uint16_t initial) {
  return g_fCrc16ModbusTables(data, size, initial);
}

#endif
