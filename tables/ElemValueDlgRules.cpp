/*
 * Decides which elements the value dialog lists, converts and checks their texts, and builds the
 * batch to send. Rows carry addresses as the user writes them; the force table is asked with
 * decimal ones, and the batch is converted to decimal as its last step. An edited value passes
 * through g_fElemValueAfterEdit while the dialog is open and through g_fValidateElemValueRow on
 * OK, which turns binary and hexadecimal texts into decimal ones. The functions keep no state
 * between calls.
 */
#include "tables/ElemValueDlgRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/common/ResString.h"
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/NumberText.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/query/IHardwareQueryer.h"
#include "tables/ElemValueFormat.h"

namespace {
// Indexed by dialog mode, so the order must follow EnumElemValueDlgMode.
constexpr int kModeTitles[] = {62346, 62345, 62347, 62348};

// Takes the address by value, so the caller keeps its own form while the force table gets the
// decimal one.
wxString DecimalAddress(wxString address) {
  g_fChangeAddrBase(address, 8, 10);
  return address;
}

wxString OctalAddress(wxString address) {
  g_fChangeAddrBase(address, 10, 8);
  return address;
}

// Non-ASCII characters are refused before the cast to char, which could turn them into an allowed
// one. An empty text passes.
bool ConsistsOnlyOf(const wxString& text, const char* allowed) {
  for (wxUniChar c : text)
    if (!c.IsAscii() || std::strchr(allowed, static_cast<char>(c)) == nullptr) return false;
  return true;
}

// The limits are long long because DWORD's maximum, 4294967295, does not fit a 32-bit int.
// messageId names the text shown for a value outside them.
struct TypeRange {
  long long minimum, maximum;
  int messageId;
};

// The default case serves DINT, the one other type for which the validator asks a range.
TypeRange RangeOf(int dataType) {
  switch (dataType) {
    case kElemTypeWord:
      return {0, 65535, 62920};
    case kElemTypeInt:
      return {-32768, 32767, 62921};
    case kElemTypeDword:
      return {0, 4294967295LL, 62922};
    default:
      return {-2147483648LL, 2147483647LL, 62923};
  }
}

// The number a binary or hexadecimal text stands for. Patterns of up to 16
// bits are INT's two's complement, wider ones (the dialog shows integers in
// binary with all 32 bits) a 32-bit number. False for more than 32 bits: the
// value would be cut to its low bits.
bool PatternNumber(const wxString& value, int dataType, long long* number) {
  wxString digits;
  size_t perDigit = 0;
  if (value.StartsWith("2#", &digits))
    perDigit = 1;
  else if (value.StartsWith("16#", &digits))
    perDigit = 4;
  else
    return false;
  // Leading zeros must go before bits are counted, or 16#0000FFFF would count as 32 bits instead
  // of 16.
  g_fTrimLeadingZeros(digits);
  const size_t bits = digits.length() * perDigit;
  if (bits > 32) return false;
  const uint32_t n = static_cast<uint32_t>(
      std::strtoull(digits.utf8_str().data(), nullptr, perDigit == 1 ? 2 : 16));
  // For INT, 16#FFFF has 16 bits and gives -1, and so does 16#FFFFFFFF with 32 bits. 16#18000
  // counts as 20 bits and gives 98304, which the range check then refuses instead of seeing a cut
  // value.
  if (dataType == kElemTypeInt)
    *number = bits <= 16 ? static_cast<int16_t>(n) : static_cast<int32_t>(n);
  else if (dataType == kElemTypeDint)
    *number = static_cast<int32_t>(n);
  else
    *number = n;
  return true;
}

// Sets *inRange and returns the text that states the limits, even when the number is in range. A
// range reported by the hardware comes before the type's own.
wxString RangeMessage(const tagElemModel& model, const wxString& address, int dataType,
                      long long number, bool* inRange) {
  TypeRange range = RangeOf(dataType);
  int low = 0, high = 0;
  if (model.hardware && model.hardware->GetElemValueRange(address, &low, &high)) {
    // The hardware range is narrowed to what the type can hold: -100 to 70000 becomes 0 to 65535
    // for WORD. DWORD needs no upper cut and DINT none at all, because the limits arrive as int.
    long long lo = low, hi = high;
    if (dataType == kElemTypeWord) {
      lo = std::max(lo, 0LL);
      hi = std::min(hi, 65535LL);
    } else if (dataType == kElemTypeInt) {
      lo = std::max(lo, -32768LL);
      hi = std::min(hi, 32767LL);
    } else if (dataType == kElemTypeDword) {
      lo = std::max(lo, 0LL);
    }
    *inRange = number >= lo && number <= hi;
    return wxString::Format(CResString(62884), static_cast<int>(lo), static_cast<int>(hi));
  }
  *inRange = number >= range.minimum && number <= range.maximum;
  return CResString(range.messageId);
}
}  // namespace

wxString g_fElemValueDlgTitle(int mode) {
  return mode >= 0 && mode <= 3 ? wxString(CResString(kModeTitles[mode])) : wxString();
}

// The dialog compares these names with "BOOL", and g_fDataTypeCode turns them back into codes, so
// the spelling matters beyond display.
wxString g_fElemValueDlgTypeName(int code) {
  switch (code) {
    case kElemTypeBool:
      return "BOOL";
    case kElemTypeWord:
      return "WORD";
    case kElemTypeInt:
      return "INT";
    case kElemTypeDword:
      return "DWORD";
    case kElemTypeDint:
      return "DINT";
    case kElemTypeReal:
      return "REAL";
    default:
      return wxString();
  }
}

// Without elements the result is empty, except in the mode that lists the force table.
std::vector<tagElemValueRow> g_fElemValueDlgRows(int mode, const CSoftAddrMap* elements,
                                                 const CForceTable& forced,
                                                 const tagElemModel& model) {
  std::vector<tagElemValueRow> rows;
  auto add = [&](const wxString& address, int dataType, const wxString& value) {
    tagElemValueRow row;
    row.address = address;
    row.typeName = g_fElemValueDlgTypeName(dataType);
    if (dataType == kElemTypeBool) {
      // Any text other than "ON" counts as off, so an empty value is proposed as "ON" when forcing
      // or writing. Unforcing and reading keep the current state.
      const bool on = value == "ON";
      const bool propose = mode == ELEM_DLG_FORCE || mode == ELEM_DLG_WRITE ? !on : on;
      row.value = propose ? "ON" : "OFF";
      row.format = g_fDisplayFormatText(0);
    } else {
      row.value = value;
      row.format = g_fDisplayFormatText(1);
    }
    rows.push_back(row);
  };
  if (mode == ELEM_DLG_READ_FORCED) {
    // Everything listed is forced already: no writability filter, which
    // would drop forced inputs.
    for (const CForceTable::Entry& e : forced.Entries())
      add(OctalAddress(e.address), e.dataType, e.value);
    return rows;
  }
  if (!elements) return rows;
  for (const auto& [key, entry] : *elements) {
    // The force table is asked with this decimal form, while the hardware checks and the row use
    // the element's own name.
    const wxString decimal = DecimalAddress(entry->strElemName);
    const int type = entry->nDataType;
    if (entry->nExclude) continue;
    if (model.hardware && model.hardware->IsReadOnlyElement(entry->strElemName)) continue;
    if (mode == ELEM_DLG_UNFORCE && !forced.CanUnforce(decimal, type)) continue;
    if (mode == ELEM_DLG_FORCE && !forced.CanForce(decimal, type)) continue;
    // Whatever is forced may be unforced: inputs are forced, never written.
    if (!CanForceOrWrite(model.hardware, entry->strElemName, mode == ELEM_DLG_WRITE ? 0 : 1))
      continue;
    add(entry->strElemName, type, entry->strValue);
  }
  return rows;
}

// The format of a number stays editable even when forced values are only read, since it changes
// just the display.
bool g_fCanEditElemValueCell(int mode, const tagElemValueRow& row, int column) {
  if (column == ELEM_COL_ADDRESS || column == ELEM_COL_TYPE) return false;
  if (column == ELEM_COL_FORMAT && row.typeName == "BOOL") return false;
  if (column == ELEM_COL_VALUE && mode == ELEM_DLG_READ_FORCED) return false;
  return true;
}

wxString g_fElemDlgValueToBinary(const wxString& value, int dataType) {
  // DINT reads the whole 32-bit number, which the dialog shows for every
  // integer type.
  if (dataType == kElemTypeWord || dataType == kElemTypeInt || dataType == kElemTypeDword)
    return g_fValueToBinary(value, kElemTypeDint);
  return g_fValueToBinary(value, dataType);
}

// The format is recognized by its display text, so the grid's choice list must be built from the
// same g_fDisplayFormatText strings.
wxString g_fElemValueInFormat(const wxString& value, const wxString& format, int dataType) {
  if (format == g_fDisplayFormatText(0)) return g_fElemDlgValueToBinary(value, dataType);
  if (format == g_fDisplayFormatText(1)) return g_fValueToDecimal(value, dataType);
  if (format == g_fDisplayFormatText(2)) return g_fValueToHex(value, dataType);
  return value;
}

wxString g_fElemValueAfterEdit(const wxString& typed, const wxString& format, int dataType) {
  wxString value = typed;
  value.Trim().Trim(false);
  // Any notation is first read as decimal and then written in the row's format: 16#FFFF typed for
  // an INT in a decimal row becomes -1.
  wxString decimal = g_fValueToDecimal(value, dataType);
  double number = 0;
  // An integer cell with text that is no number keeps it exactly as typed, and the check on OK
  // reports it.
  if (!IsNumberString(decimal, number)) return typed;
  if (dataType == kElemTypeReal && number >= -2147483648.0 && number <= 4294967295.0)
    decimal = TransFloatToString(static_cast<float>(number));
  return g_fElemValueInFormat(decimal, format, dataType);
}

// Checks the notation alone, not size or range. For integers a fraction still passes here and is
// refused later by g_fValidateElemValueRow.
bool g_fCheckValueSyntax(int dataType, const wxString& text) {
  if (dataType == kElemTypeBool) return text == "ON" || text == "OFF";
  wxString digits;
  if (text.StartsWith("2#", &digits)) {
    g_fTrimLeadingZeros(digits);
    return ConsistsOnlyOf(digits, "01");
  }
  if (text.StartsWith("16#", &digits)) {
    digits.MakeUpper();
    g_fTrimLeadingZeros(digits);
    return ConsistsOnlyOf(digits, "0123456789ABCDEF");
  }
  digits = text;
  g_fTrimLeadingZeros(digits);
  double number = 0;
  return IsNumberString(digits, number);
}

// Returns true with *sendValue set; on failure *sendValue is left alone. Blanks around the value
// are ignored.
bool g_fValidateElemValueRow(const tagElemModel& model, int rowNumber, const tagElemValueRow& row,
                             wxString* sendValue, wxString* message) {
  wxString value = row.value;
  value.Trim().Trim(false);
  const int type = g_fDataTypeCode(row.typeName);
  wxString detail;
  if (value.empty()) {
    detail = CResString(62919);
  } else if (type == kElemTypeBool) {
    // The controller takes only these two texts for a bit.
    if (value == "ON" || value == "OFF") {
      *sendValue = value;
      return true;
    }
    detail = CResString(62915);
  } else if (type == kElemTypeReal) {
    double number = 0;
    long long bits = 0;
    if (value.StartsWith("2#") || value.StartsWith("16#")) {
      // The dialog shows REAL values in binary and hexadecimal itself: such
      // a text holds the float's 32 bits and is sent as its decimal number.
      float f = 0.0f;
      if (g_fCheckValueSyntax(type, value) && PatternNumber(value, type, &bits)) {
        const uint32_t word = static_cast<uint32_t>(bits);
        // Copying the bytes keeps the bit pattern, where a cast would convert the number:
        // 16#3F800000 becomes 1.0. Patterns for NaN or infinity fail the next test and end in the
        // error text.
        std::memcpy(&f, &word, sizeof f);
        if (g_fIsValidFloat(f)) {
          *sendValue = TransFloatToString(f);
          return true;
        }
      }
    } else if (IsNumberString(value, number) && g_fIsValidFloat(number) &&
               g_fIsValidFloat(static_cast<float>(number))) {
      *sendValue = value;
      return true;
    }
    detail = CResString(62915);
  } else if (g_fElemValueDlgTypeName(type).empty()) {
    return false;
  } else {
    const bool pattern = value.StartsWith("2#") || value.StartsWith("16#");
    double number = 0;
    long long n = 0;
    bool fits = true;
    if (!g_fCheckValueSyntax(type, value)) {
      detail = CResString(62915);
    } else if (pattern) {
      // When the pattern is too wide, n stays 0 and would pass most ranges, so fits has to be
      // tested together with inRange.
      fits = PatternNumber(value, type, &n);
    } else {
      // Whole numbers only: a fraction or exponent would be sent as something else.
      const wxString decimal = g_fValueToDecimal(value, type);
      // strtoll stops at the first character that is no digit: it would read 1e3 as 1 and 12.5 as
      // 12.
      if (!IsNumberString(decimal, number) || decimal.find_first_of(".eE") != wxString::npos)
        detail = CResString(62915);
      else
        n = std::strtoll(decimal.utf8_str().data(), nullptr, 10);
    }
    // A decimal text too long for long long was cut by strtoll to the nearest limit, which lies
    // outside all the ranges, so it is still refused.
    if (detail.empty()) {
      bool inRange = false;
      const wxString rangeText = RangeMessage(model, row.address, type, n, &inRange);
      if (fits && inRange) {
        *sendValue = wxString::Format("%lld", n);
        return true;
      }
      detail = rangeText;
    }
  }
  *message = wxString::Format(CResString(62918), rowNumber) + detail;
  return false;
}

// All or nothing: the first failing row ends the loop, and the batch returns without elements,
// even if earlier rows were fine.
tagElemValueBatch g_fElemValueDlgBatch(int mode, const std::vector<tagElemValueRow>& rows,
                                       const CForceTable& forced, const tagElemModel& model) {
  tagElemValueBatch batch;
  if (mode == ELEM_DLG_READ_FORCED) return batch;
  auto elements = std::make_unique<CSoftAddrMap>();
  // The counts start from what is forced already and grow with each chosen row, so the limit holds
  // for the whole batch. With 3 bits free, two rows that add 2 each fail at the second.
  int bits = forced.GetForcedBitCount(), registers = forced.GetForcedDataCount();
  // Taken before the loop, so the message names the places free before this batch.
  const int freeBits = std::max(0, kMaxForcedBits - bits);
  const int freeRegisters = std::max(0, kMaxForcedRegisters - registers);
  for (size_t i = 0; i < rows.size(); ++i) {
    const tagElemValueRow& row = rows[i];
    if (!row.chosen) continue;
    // Unchosen rows are counted too, so the number matches the row in the grid.
    const int rowNumber = static_cast<int>(i) + 1;
    const int type = g_fDataTypeCode(row.typeName);
    tagSoftAddr entry;
    entry.strElemName = row.address;
    entry.nDataType = type;
    entry.nForceMark = mode == ELEM_DLG_FORCE ? 1 : 0;
    if (mode == ELEM_DLG_FORCE) {
      const int added = forced.GetIncreaseCount(DecimalAddress(row.address), type);
      // The type test must come first: it keeps the addition on its right from running for
      // registers.
      if (type == kElemTypeBool && (bits += added) > kMaxForcedBits) {
        batch.failedRow = rowNumber;
        batch.message = wxString::Format(CResString(62706), kMaxForcedBits, freeBits);
        return batch;
      }
      if (type != kElemTypeBool && (registers += added) > kMaxForcedRegisters) {
        batch.failedRow = rowNumber;
        batch.message = wxString::Format(CResString(62707), kMaxForcedRegisters, freeRegisters);
        return batch;
      }
    }
    // Unforcing needs no value, so its rows are not checked.
    if (mode != ELEM_DLG_UNFORCE &&
        !g_fValidateElemValueRow(model, rowNumber, row, &entry.strValue, &batch.message)) {
      batch.failedRow = rowNumber;
      return batch;
    }
    // The type code leads the key, so one address listed as WORD and as INT gets two keys.
    elements->SetAt(wxString(wxUniChar(type)) + row.address, entry);
  }
  if (elements->IsEmpty()) return batch;
  // Converted once, after the loop, because the checks above work with the addresses as the user
  // writes them.
  elements->OctToDec();
  batch.elements = std::move(elements);
  return batch;
}
