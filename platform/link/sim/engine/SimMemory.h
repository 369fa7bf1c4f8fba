// The controller's element memory: one byte per bit element and one 16-bit
// word per register, each kind at its own offset of two flat arrays, laid out
// from the series' element ranges. The program runs on these arrays directly.
#pragma once
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <vector>

class IHardwareQueryer;

enum EnumSimBitKind { SB_X, SB_Y, SB_M, SB_LM, SB_SM, SB_S, SB_T, SB_C, SB_COUNT };
enum EnumSimWordKind { SW_D, SW_SD, SW_Z, SW_V, SW_T, SW_C, SW_COUNT };

// One element as an address names it. A group ("K4M10") is `groupBits`
// consecutive bits; a word bit ("D100.5") is bit `bit` of a register.
struct tagSimRef {
  enum Form { REF_BIT, REF_WORD, REF_GROUP, REF_WORD_BIT } form = REF_BIT;
  int kind = 0;       // EnumSimBitKind or EnumSimWordKind
  int index = 0;      // offset in the bit or word array
  int groupBits = 0;  // GROUP: 4 per K digit
  int bit = 0;        // WORD_BIT: 0..15
  int words = 1;      // value words the data type takes (1 or 2)
};

class CSimMemory {
 public:
  // Sizes every kind from the element ranges; false when a kind the
  // controller needs (X, Y, M, S, T, C, D) has no range.
  bool Layout(IHardwareQueryer* hardware);

  // Offset of an element in its array, -1 when the number is out of range.
  int BitIndex(EnumSimBitKind kind, int number) const;
  int WordIndex(EnumSimWordKind kind, int number) const;
  int BitCount(EnumSimBitKind kind) const { return m_bitCount[kind]; }
  int WordCount(EnumSimWordKind kind) const { return m_wordCount[kind]; }

  // Resolves an address with decimal numbers for a data type; false for an
  // address this controller has no element for.
  bool Resolve(const wxString& address, int dataType, tagSimRef* ref) const;
  // Any unit of the element is read-only (SM and SD registers the model marks).
  bool IsReadOnly(const tagSimRef& ref) const;
  void Read(const tagSimRef& ref, std::vector<uint16_t>* words) const;
  void Write(const tagSimRef& ref, const std::vector<uint16_t>& words);

  // The program's constants live behind the registers, so that every operand
  // is an offset into `words`; no address reaches them.
  int SetConstants(const std::vector<uint16_t>& constants);
  int ElementWords() const { return m_elementWords; }

  // Clears every element, or only those outside the retentive blocks.
  void ClearAll();
  void ClearNonRetentive();
  void ClearRetentive();

  std::vector<uint8_t> bits;
  std::vector<uint16_t> words;

 private:
  int m_elementWords = 0;
  std::array<int, SB_COUNT> m_bitBase{}, m_bitCount{};
  std::array<int, SW_COUNT> m_wordBase{}, m_wordCount{};
  std::vector<uint8_t> m_readOnlyBit, m_readOnlyWord;
  std::vector<uint8_t> m_retentiveBit, m_retentiveWord;
};
