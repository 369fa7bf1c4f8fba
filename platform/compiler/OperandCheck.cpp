/*
 * Tests an operand already read into a tagOperandForm against one instruction operand and stops at
 * the first rule it breaks, writing that rule's code and parameters to the error. Form and kind
 * come first, then indexing, constant range, the element on the model, and last the data types, so
 * later tests can rely on a known kind. Ranges come from the hardware queryer, and the element
 * tests can also be called alone. Message parameters, the mnemonic included, are read only when
 * the caller passes an error.
 */
#include "platform/compiler/OperandCheck.h"

#include <cfloat>

#include "platform/compiler/CompilerMessages.h"
#include "platform/query/IHardwareQueryer.h"

namespace {

constexpr uint32_t kBitTypes = DATATYPE_BOOL;
constexpr uint32_t k16BitTypes = DATATYPE_WORD | DATATYPE_INT;
constexpr uint32_t k32BitIntegerTypes = DATATYPE_DWORD | DATATYPE_DINT;

wxString Number(long long n) { return wxString::Format("%lld", n); }

// The data types an element or constant may carry; 0 when unknown.
uint32_t ElemDataTypes(const tagOperandForm& form, const tagElemDataTypes& types) {
  return form.nKindBit >= 0 ? types.byKindBit[form.nKindBit] : 0;
}

// Joins the names of the set bits with slashes for the data type message: WORD and INT together
// give "WORD/INT".
wxString DataTypeText(uint32_t types) {
  static const struct {
    uint32_t bit;
    const char* name;
  } kNames[] = {{DATATYPE_BOOL, "BOOL"}, {DATATYPE_WORD, "WORD"}, {DATATYPE_INT, "INT"},
                {DATATYPE_DWORD, "DWORD"}, {DATATYPE_DINT, "DINT"}, {DATATYPE_REAL, "REAL"}};
  wxString text;
  for (const auto& n : kNames) {
    if (!(types & n.bit)) continue;
    if (!text.empty()) text << "/";
    text << n.name;
  }
  return text;
}

// One data type out of the possible ones: the signed integer before the
// unsigned one, the narrower before the wider.
int PreferredDataType(uint32_t types) {
  static const int kOrder[] = {DATATYPE_BOOL, DATATYPE_INT,  DATATYPE_WORD,
                               DATATYPE_DINT, DATATYPE_DWORD, DATATYPE_REAL};
  for (int t : kOrder)
    if (types & static_cast<uint32_t>(t)) return t;
  return DATATYPE_INT;
}

// C, T and Z are left out, so the next-register test in g_fCheckOperand does not apply to them.
bool IsWordRegister(int kindBit) {
  return kindBit == KIND_D || kindBit == KIND_V || kindBit == KIND_SD || kindBit == KIND_R;
}

bool CheckConstant(const tagOperandForm& form, const wxString& written, const NewOperand& operand,
                   const tagOperandContext& context, tagCheckMessage* error) {
  const uint32_t types = operand.dwDataType;
  const auto number = [&context] { return Number(context.nNumber); };
  if (form.nForm == FORM_REAL) {
    if (!(types & DATATYPE_REAL)) {
      if (error) *error = g_fMakeCheckMessage(E_WHOLE_NUMBER, {written, number(), *context.mnemonic});
      return false;
    }
    if (form.dValue > FLT_MAX || form.dValue < -FLT_MAX) {
      if (error) *error = g_fMakeCheckMessage(E_CONSTANT_RANGE, {written, number(), *context.mnemonic,
                                          wxString::FromCDouble(-FLT_MAX),
                                          wxString::FromCDouble(FLT_MAX)});
      return false;
    }
    return true;
  }
  if (form.nForm != FORM_INTEGER) return true;
  // The 16-bit range joins signed and unsigned, so K-1 and HFFFF both pass. A 32-bit integer type
  // widens it the same way: K70000 fails for INT but passes for DINT. The REAL range applies only
  // when no integer type is allowed.
  long long low = -32768, high = 65535;
  if (types & k32BitIntegerTypes) {
    low = -2147483648LL;
    high = 4294967295LL;
  } else if ((types & DATATYPE_REAL) && !(types & k16BitTypes)) {
    low = -16777216LL;  // whole numbers a REAL holds exactly
    high = 16777216LL;
  }
  if (form.nValue < low || form.nValue > high) {
    if (error) *error = g_fMakeCheckMessage(E_CONSTANT_RANGE,
                     {written, number(), *context.mnemonic, Number(low), Number(high)});
    return false;
  }
  return true;
}

bool IsValid(IHardwareQueryer* hardware, const wxString& reg, long long number) {
  // The bounds are tested before the cast, since a number above INT32_MAX would not survive it.
  return number >= 0 && number <= INT32_MAX && hardware->IsValidElement(reg, static_cast<int>(number));
}

}  // namespace

wxString g_fElemRangeText(IHardwareQueryer* hardware, const wxString& reg) {
  int low = 0, high = 0, radix = 10;
  if (!hardware || !hardware->GetElemRange(reg, &low, &high, &radix)) return wxString();
  // The ends are plain ints, so a radix of 8 prints 127 as 177.
  const char* format = radix == 8 ? "%s%o-%s%o" : "%s%d-%s%d";
  return wxString::Format(format, reg, low, reg, high);
}

bool g_fCheckElementOnModel(const tagOperandForm& form, const wxString& written,
                            IHardwareQueryer* hardware, tagCheckMessage* error) {
  const wxString& reg = form.strReg;
  int low = 0, high = 0, radix = 10;
  // The queryer is used without a null test, so callers have to pass one; g_fCheckOperand reports
  // E_NO_INSTRUCTION_SET before it gets here.
  if (!hardware->GetElemRange(reg, &low, &high, &radix)) {
    if (error) *error = g_fMakeCheckMessage(E_NO_SUCH_ELEMENT, {written, reg});
    return false;
  }
  // Has to come before the range test, which would report a negative X or Y number as out of range
  // instead.
  if (form.nNumber < 0 && (form.nKindBit == KIND_X || form.nKindBit == KIND_Y ||
                           form.nKindBit == KIND_KNX || form.nKindBit == KIND_KNY)) {
    if (error) *error = g_fMakeCheckMessage(E_OCTAL_NUMBER, {written});
    return false;
  }
  // Each group covers four bits, so K2M10 ends at 10 + 4 * 2 - 1 = 17, and both ends have to lie
  // in the range. The 64-bit sum cannot overflow.
  const long long last =
      form.nForm == FORM_GROUP ? static_cast<long long>(form.nNumber) + 4LL * form.nGroup - 1
                               : form.nNumber;
  if (form.nNumber < low || last > high) {
    if (error) *error = g_fMakeCheckMessage(E_OUT_OF_RANGE, {written, g_fElemRangeText(hardware, reg)});
    return false;
  }
  if (form.nIndex >= 0 && !IsValid(hardware, L"Z", form.nIndex)) {
    if (error) *error = g_fMakeCheckMessage(E_OUT_OF_RANGE, {written, g_fElemRangeText(hardware, "Z")});
    return false;
  }
  return true;
}

bool g_fCheckOperand(const tagOperandForm& form, const wxString& written, const NewOperand& operand,
                     const tagOperandLimits& limits, const tagOperandContext& context,
                     tagCheckMessage* error, int* dataType) {
  const auto number = [&context] { return Number(context.nNumber); };
  if (form.nForm == FORM_INVALID) {
    if (error) *error = g_fMakeCheckMessage(E_BAD_OPERAND, {written});
    return false;
  }
  if (form.nForm == FORM_BROKEN) {
    if (error) *error = g_fMakeCheckMessage(form.nKindBit == KIND_CONSTANT ? E_BAD_NUMBER : E_BAD_OPERAND, {written});
    return false;
  }
  // A plain name is refused here too, since its form carries KIND_NONE.
  if (form.nKindBit == KIND_NONE || !(operand.dwElemMask & g_fKindMask(form.nKindBit))) {
    if (error) *error = g_fMakeCheckMessage(E_OPERAND_KIND, {written, number(), *context.mnemonic,
                                      g_fKindMaskText(operand.dwElemMask)});
    return false;
  }
  if (form.nIndex >= 0 && !(operand.dwIndexFlag & g_fKindMask(form.nKindBit))) {
    if (error) *error = g_fMakeCheckMessage(E_NO_INDEX, {written, number(), *context.mnemonic});
    return false;
  }
  if (form.IsConstant() && !CheckConstant(form, written, operand, context, error)) return false;
  if (form.IsElement()) {
    if (!context.hardware) {
      if (error) *error = g_fMakeCheckMessage(E_NO_INSTRUCTION_SET, {written});
      return false;
    }
    if (form.nForm == FORM_GROUP) {
      // Four groups fill 16 bits and eight fill 32, so by default K8M0 fits a DINT operand but not
      // an INT one. A positive limit of the instruction replaces its end of this range; the other
      // end keeps its default.
      const bool wide = (operand.dwDataType & (k32BitIntegerTypes | DATATYPE_REAL)) != 0;
      int low = 1, high = wide ? 8 : 4;
      if (limits.nGroupMin > 0) low = limits.nGroupMin;
      if (limits.nGroupMax > 0) high = limits.nGroupMax;
      if (form.nGroup < low || form.nGroup > high) {
        if (error) *error = g_fMakeCheckMessage(E_GROUP_COUNT,
                         {written, Number(low), Number(high), number(), *context.mnemonic});
        return false;
      }
    }
    if (!g_fCheckElementOnModel(form, written, context.hardware, error)) return false;
  }
  // Zero means no table was given or the element's types are unknown; the type test is then
  // skipped and the operand's own types decide.
  const uint32_t elemTypes = context.dataTypes ? ElemDataTypes(form, *context.dataTypes) : 0;
  const uint32_t common = elemTypes ? (elemTypes & operand.dwDataType) : operand.dwDataType;
  if (elemTypes && !common && operand.dwDataType) {
    if (error) *error = g_fMakeCheckMessage(E_DATA_TYPE, {written, DataTypeText(elemTypes), number(), *context.mnemonic,
                                   DataTypeText(operand.dwDataType)});
    return false;
  }
  // A value wider than 16 bits in a word register takes the next one too.
  const bool only32 = !(operand.dwDataType & (kBitTypes | k16BitTypes)) &&
                      (operand.dwDataType & (k32BitIntegerTypes | DATATYPE_REAL));
  // An operand that also takes a 16-bit or BOOL value is exempt, because one register may be
  // enough for it. With D ending at 7999, a DINT operand refuses D7999 since D8000 does not exist.
  if (only32 && form.nForm == FORM_ELEMENT && IsWordRegister(form.nKindBit) &&
      !IsValid(context.hardware, form.strReg, static_cast<long long>(form.nNumber) + 1)) {
    if (error) *error = g_fMakeCheckMessage(E_DOUBLE_PAST_END,
                     {written, form.strReg + Number(static_cast<long long>(form.nNumber) + 1)});
    return false;
  }
  // Types shared by element and operand win: WORD/INT against WORD/DWORD gives WORD.
  if (dataType) *dataType = PreferredDataType(common ? common : operand.dwDataType);
  return true;
}
