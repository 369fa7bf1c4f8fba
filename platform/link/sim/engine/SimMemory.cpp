/*
 * Holds every element in two flat arrays, `bits` and `words`, in which each kind owns one
 * contiguous run. Layout has to come first, since it sets the base and count of each run that
 * BitIndex and WordIndex rely on. Resolve turns address text into a tagSimRef whose offsets are
 * already range-checked, and Read, Write and IsReadOnly then index the arrays with it directly.
 * The program's constants follow the registers in `words`, so the clearing methods stop at
 * m_elementWords.
 */
#include "platform/link/sim/engine/SimMemory.h"

#include <algorithm>
#include <cstring>

#include "platform/query/IHardwareQueryer.h"

namespace {

// The order must match EnumSimBitKind, and the next table EnumSimWordKind, because FindName's
// position is used as the kind itself.
const char* const kBitKindNames[SB_COUNT] = {"X", "Y", "M", "LM", "SM", "S", "T", "C"};
const char* const kWordKindNames[SW_COUNT] = {"D", "SD", "Z", "V", "T", "C"};

constexpr int kBool = 1;

// A result of 0 marks a data type without a width here; Resolve refuses it before looking at the
// address.
int WordsOfType(int dataType) {
  switch (dataType) {
    case 1:
    case 2:
    case 4:
      return 1;
    case 8:
    case 16:
    case 32:
      return 2;
    default:
      return 0;
  }
}

// Splits "SD85" into "SD" and 85; false without a letter prefix and a
// decimal number that fits an int.
bool SplitAddress(const wxString& text, wxString* prefix, long* number) {
  size_t i = 0;
  while (i < text.length() && wxIsalpha(text[i])) ++i;
  // At most six digits pass, so the largest number is 999999 and the additions Resolve makes to it
  // cannot overflow.
  if (i == 0 || i == text.length() || i + 6 < text.length()) return false;
  for (size_t k = i; k < text.length(); ++k)
    if (!wxIsdigit(text[k])) return false;
  *prefix = text.Left(i).Upper();
  return text.Mid(i).ToLong(number);
}

// Compares whole names, so "S" does not match "SM"; -1 when no name fits.
int FindName(const char* const* names, int count, const wxString& prefix) {
  for (int k = 0; k < count; ++k)
    if (prefix == names[k]) return k;
  return -1;
}

}  // namespace

// Works in two stages: bases and counts for all kinds first, then the arrays sized from the
// totals. A false return comes before the arrays are touched, but the bases and counts are already
// the new ones.
bool CSimMemory::Layout(IHardwareQueryer* hardware) {
  int bitTotal = 0;
  for (int k = 0; k < SB_COUNT; ++k) {
    int low = 0, high = -1, radix = 10;
    // A failed query leaves the kind with no elements, whatever it may have written to `high`.
    if (!hardware->GetElemRange(kBitKindNames[k], &low, &high, &radix)) high = -1;
    m_bitBase[k] = bitTotal;
    // Space is counted from element 0 and `low` is not used, so an offset is simply base plus
    // number. A top element of 127 gives 128 places.
    m_bitCount[k] = high >= 0 ? high + 1 : 0;
    bitTotal += m_bitCount[k];
  }
  int wordTotal = 0;
  for (int k = 0; k < SW_COUNT; ++k) {
    int low = 0, high = -1, radix = 10;
    if (!hardware->GetElemRange(kWordKindNames[k], &low, &high, &radix)) high = -1;
    m_wordBase[k] = wordTotal;
    m_wordCount[k] = high >= 0 ? high + 1 : 0;
    wordTotal += m_wordCount[k];
  }
  // The other kinds may be absent; their count of 0 makes BitIndex and WordIndex answer -1 for any
  // number.
  for (int k : {SB_X, SB_Y, SB_M, SB_S, SB_T, SB_C})
    if (m_bitCount[k] == 0) return false;
  if (m_wordCount[SW_D] == 0) return false;

  // Starts all elements at zero and also drops constants appended by an earlier SetConstants.
  bits.assign(bitTotal, 0);
  words.assign(wordTotal, 0);
  m_elementWords = wordTotal;
  m_readOnlyBit.assign(bitTotal, 0);
  m_readOnlyWord.assign(wordTotal, 0);
  for (int n = 0; n < m_bitCount[SB_SM]; ++n)
    m_readOnlyBit[m_bitBase[SB_SM] + n] = hardware->IsReadOnlyElement(wxString::Format("SM%d", n));
  for (int n = 0; n < m_wordCount[SW_SD]; ++n)
    m_readOnlyWord[m_wordBase[SW_SD] + n] = hardware->IsReadOnlyElement(wxString::Format("SD%d", n));

  // Retentive blocks: the series' defaults (the kinds M, S, T, C, D have one).
  m_retentiveBit.assign(bitTotal, 0);
  m_retentiveWord.assign(wordTotal, 0);
  auto markBits = [&](EnumSimBitKind kind, int start, int count) {
    // The block is clipped to the kind's range, so it cannot mark elements of the next kind. Start
    // 500 with count 600 on 1024 elements marks 500 to 1023.
    for (int n = std::max(start, 0); n < std::min(start + count, m_bitCount[kind]); ++n)
      m_retentiveBit[m_bitBase[kind] + n] = 1;
  };
  auto markWords = [&](EnumSimWordKind kind, int start, int count) {
    for (int n = std::max(start, 0); n < std::min(start + count, m_wordCount[kind]); ++n)
      m_retentiveWord[m_wordBase[kind] + n] = 1;
  };
  int start = 0, count = 0;
  if (hardware->GetElemDefaultBlock("M", &start, &count)) markBits(SB_M, start, count);
  if (hardware->GetElemDefaultBlock("S", &start, &count)) markBits(SB_S, start, count);
  // For timers and counters the block covers both the contact bit and the current value, so that
  // the two are kept or cleared together.
  if (hardware->GetElemDefaultBlock("T", &start, &count)) {
    markBits(SB_T, start, count);
    markWords(SW_T, start, count);
  }
  if (hardware->GetElemDefaultBlock("C", &start, &count)) {
    markBits(SB_C, start, count);
    markWords(SW_C, start, count);
  }
  if (hardware->GetElemDefaultBlock("D", &start, &count)) markWords(SW_D, start, count);
  return true;
}

int CSimMemory::BitIndex(EnumSimBitKind kind, int number) const {
  return number >= 0 && number < m_bitCount[kind] ? m_bitBase[kind] + number : -1;
}

int CSimMemory::WordIndex(EnumSimWordKind kind, int number) const {
  return number >= 0 && number < m_wordCount[kind] ? m_wordBase[kind] + number : -1;
}

// Tries three forms in turn: register bit, bit group, plain element. The result is built in `out`
// and copied at the end, so `ref` is unchanged when the address is refused.
bool CSimMemory::Resolve(const wxString& address, int dataType, tagSimRef* ref) const {
  const int width = WordsOfType(dataType);
  if (width == 0) return false;
  tagSimRef out;
  out.words = width;
  wxString text = address;
  text.Trim(true).Trim(false);

  // Bit of a register: "D100.5".
  const int dot = text.Find('.');
  if (dot != wxNOT_FOUND) {
    wxString prefix;
    long number = 0, bit = 0;
    if (dataType != kBool || !SplitAddress(text.Left(dot), &prefix, &number)) return false;
    const wxString bitText = text.Mid(dot + 1);
    if (bitText.empty() || bitText.length() > 2 || !bitText.IsNumber() || !bitText.ToLong(&bit) ||
        bit > 15)
      return false;
    const int kind = FindName(kWordKindNames, SW_COUNT, prefix);
    // Bits can be addressed in D, SD and V only; FindName's -1 is refused here too.
    if (kind != SW_D && kind != SW_SD && kind != SW_V) return false;
    out.form = tagSimRef::REF_WORD_BIT;
    out.kind = kind;
    out.index = WordIndex(static_cast<EnumSimWordKind>(kind), number);
    out.bit = static_cast<int>(bit);
    if (out.index < 0) return false;
    *ref = out;
    return true;
  }

  // Bit group: "K4M10".
  if (text.length() > 2 && (text[0] == 'K' || text[0] == 'k') && wxIsdigit(text[1])) {
    const int digits = text[1] - '0';
    wxString prefix;
    long number = 0;
    // Each digit stands for four bits, so a 16-bit type takes up to K4 and a 32-bit type up to K8.
    if (dataType == kBool || digits < 1 || digits > 4 * width ||
        !SplitAddress(text.Mid(2), &prefix, &number))
      return false;
    const int kind = FindName(kBitKindNames, SB_COUNT, prefix);
    if (kind != SB_X && kind != SB_Y && kind != SB_M && kind != SB_S && kind != SB_LM &&
        kind != SB_SM)
      return false;
    const int first = BitIndex(static_cast<EnumSimBitKind>(kind), number);
    // Checking both ends is enough because a kind is contiguous; a group may not run on into the
    // next kind. K4M10 covers 16 bits, M10 to M25.
    const int last = BitIndex(static_cast<EnumSimBitKind>(kind), number + digits * 4 - 1);
    if (first < 0 || last < 0) return false;
    out.form = tagSimRef::REF_GROUP;
    out.kind = kind;
    out.index = first;
    out.groupBits = digits * 4;
    *ref = out;
    return true;
  }

  wxString prefix;
  long number = 0;
  if (!SplitAddress(text, &prefix, &number)) return false;
  // "DD10": the double register D10/D11.
  if (prefix == "DD") {
    // The DD spelling needs a 32-bit type; after that "DD10" resolves exactly as "D10" does for
    // such a type.
    if (width != 2) return false;
    prefix = "D";
  }
  if (dataType == kBool) {
    const int kind = FindName(kBitKindNames, SB_COUNT, prefix);
    if (kind < 0) return false;
    out.form = tagSimRef::REF_BIT;
    out.kind = kind;
    out.index = BitIndex(static_cast<EnumSimBitKind>(kind), number);
  } else {
    const int kind = FindName(kWordKindNames, SW_COUNT, prefix);
    if (kind < 0) return false;
    out.form = tagSimRef::REF_WORD;
    out.kind = kind;
    out.index = WordIndex(static_cast<EnumSimWordKind>(kind), number);
    // The high word must belong to the same kind. Without this, a double at the last D register
    // would take the first SD register as its upper half.
    if (width == 2 && WordIndex(static_cast<EnumSimWordKind>(kind), number + 1) < 0) return false;
  }
  if (out.index < 0) return false;
  *ref = out;
  return true;
}

// A group or double register counts as read-only as soon as one of its parts is. Expects a
// reference from Resolve, as do Read and Write.
bool CSimMemory::IsReadOnly(const tagSimRef& ref) const {
  switch (ref.form) {
    case tagSimRef::REF_BIT:
      return m_readOnlyBit[ref.index] != 0;
    case tagSimRef::REF_GROUP:
      return std::any_of(m_readOnlyBit.begin() + ref.index,
                         m_readOnlyBit.begin() + ref.index + ref.groupBits,
                         [](uint8_t v) { return v != 0; });
    case tagSimRef::REF_WORD:
      return m_readOnlyWord[ref.index] != 0 || (ref.words == 2 && m_readOnlyWord[ref.index + 1]);
    case tagSimRef::REF_WORD_BIT:
      return m_readOnlyWord[ref.index] != 0;
  }
  return true;
}

void CSimMemory::Read(const tagSimRef& ref, std::vector<uint16_t>* out) const {
  // Zeroing first matters for groups: bits beyond groupBits read as 0, and the loop below only has
  // to set ones.
  out->assign(ref.words, 0);
  switch (ref.form) {
    case tagSimRef::REF_BIT:
      (*out)[0] = bits[ref.index] ? 1 : 0;
      break;
    case tagSimRef::REF_WORD_BIT:
      (*out)[0] = (words[ref.index] >> ref.bit) & 1;
      break;
    case tagSimRef::REF_WORD:
      for (int k = 0; k < ref.words; ++k) (*out)[k] = words[ref.index + k];
      break;
    case tagSimRef::REF_GROUP:
      // The first element is the lowest bit. In a K8 group, element 20 becomes bit 4 of the second
      // word.
      for (int k = 0; k < ref.groupBits; ++k)
        if (bits[ref.index + k]) (*out)[k / 16] |= static_cast<uint16_t>(1u << (k % 16));
      break;
  }
}

// Does not look at the read-only marks; a caller that must respect them asks IsReadOnly first.
// Words missing from `in` count as 0.
void CSimMemory::Write(const tagSimRef& ref, const std::vector<uint16_t>& in) {
  auto word = [&](int k) -> uint16_t { return k < static_cast<int>(in.size()) ? in[k] : 0; };
  switch (ref.form) {
    case tagSimRef::REF_BIT:
      bits[ref.index] = word(0) ? 1 : 0;
      break;
    case tagSimRef::REF_WORD_BIT:
      if (word(0))
        words[ref.index] |= static_cast<uint16_t>(1u << ref.bit);
      else
        words[ref.index] &= static_cast<uint16_t>(~(1u << ref.bit));
      break;
    case tagSimRef::REF_WORD:
      for (int k = 0; k < ref.words; ++k) words[ref.index + k] = word(k);
      break;
    case tagSimRef::REF_GROUP:
      for (int k = 0; k < ref.groupBits; ++k) bits[ref.index + k] = (word(k / 16) >> (k % 16)) & 1;
      break;
  }
}

// Cutting back to the registers first makes a new set replace the old one. The returned offset is
// that of the first constant, the same base the program loader uses. Growing `words` may move it,
// so pointers into it do not survive this call.
int CSimMemory::SetConstants(const std::vector<uint16_t>& constants) {
  words.resize(m_elementWords);
  words.insert(words.end(), constants.begin(), constants.end());
  return m_elementWords;
}

void CSimMemory::ClearAll() {
  std::fill(bits.begin(), bits.end(), 0);
  std::fill(words.begin(), words.begin() + m_elementWords, 0);
}

// The retentive marks cover elements only, so the word loop ends at m_elementWords; running to
// words.size() would read past the marks and wipe constants.
void CSimMemory::ClearNonRetentive() {
  for (size_t k = 0; k < bits.size(); ++k)
    if (!m_retentiveBit[k]) bits[k] = 0;
  for (int k = 0; k < m_elementWords; ++k)
    if (!m_retentiveWord[k]) words[k] = 0;
}

// The counterpart of ClearNonRetentive: run together, the two clear the same elements as ClearAll.
void CSimMemory::ClearRetentive() {
  for (size_t k = 0; k < bits.size(); ++k)
    if (m_retentiveBit[k]) bits[k] = 0;
  for (int k = 0; k < m_elementWords; ++k)
    if (m_retentiveWord[k]) words[k] = 0;
}
