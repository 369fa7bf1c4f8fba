#include "platform/compiler/OperandCheck.h"

#include <cfloat>

#include "platform/compiler/CompilerMessages.h"
#include "platform/query/IHardwareQueryer.h"

namespace {

constexpr uint32_t kBitTypes = DATATYPE_BOOL;
constexpr uint32_t k16BitTypes = DATATYPE_WORD | DATATYPE_INT;
constexpr uint32_t k32BitIntegerTypes = DATATYPE_DWORD | DATATYPE_DINT;

tagCheckMessage Message(const char* code, std::initializer_list<wxString> params) {
  tagCheckMessage message;
  message.strCode = code;
  for (const wxString& p : params) message.params.Add(p);
  return message;
}

wxString Number(long long n) { return wxString::Format("%lld", n); }

// The data types an element or constant may carry (CASTTYPE data_type);
// 0 when the instruction set does not tell.
uint32_t ElemDataTypes(const tagOperandForm& form, const tagElemDataTypes& types) {
  switch (form.nForm) {
    case FORM_INTEGER:
    case FORM_REAL:
      return types.Of("K");
    case FORM_STRING:
      return types.Of("STR");
    case FORM_DATA_BIT:
      return types.Of("DXY");
    case FORM_GROUP:
      return types.Of(("KN" + form.strReg).utf8_str());
    case FORM_ELEMENT:
      // Timers and counters are bits as contacts and values as registers.
      if (form.strReg == "T") return types.Of("T") | types.Of("TV");
      if (form.strReg == "C") return types.Of("C") | types.Of("CV");
      return types.Of(form.strReg.utf8_str());
    default:
      return 0;
  }
}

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

bool IsWordRegister(const wxString& reg) {
  return reg == "D" || reg == "V" || reg == "SD" || reg == "R";
}

bool CheckConstant(const tagOperandForm& form, const wxString& written, const NewOperand& operand,
                   const tagOperandContext& context, tagCheckMessage* error) {
  const uint32_t types = operand.dwDataType;
  const wxString number = Number(context.nNumber);
  if (form.nForm == FORM_REAL) {
    if (!(types & DATATYPE_REAL)) {
      *error = Message(E_WHOLE_NUMBER, {written, number, context.strMnemonic});
      return false;
    }
    if (form.dValue > FLT_MAX || form.dValue < -FLT_MAX) {
      *error = Message(E_CONSTANT_RANGE, {written, number, context.strMnemonic,
                                          wxString::FromCDouble(-FLT_MAX),
                                          wxString::FromCDouble(FLT_MAX)});
      return false;
    }
    return true;
  }
  if (form.nForm != FORM_INTEGER) return true;
  long long low = -32768, high = 65535;
  if (types & k32BitIntegerTypes) {
    low = -2147483648LL;
    high = 4294967295LL;
  } else if ((types & DATATYPE_REAL) && !(types & k16BitTypes)) {
    low = -16777216LL;  // whole numbers a REAL holds exactly
    high = 16777216LL;
  }
  if (form.nValue < low || form.nValue > high) {
    *error = Message(E_CONSTANT_RANGE,
                     {written, number, context.strMnemonic, Number(low), Number(high)});
    return false;
  }
  return true;
}

bool IsValid(IHardwareQueryer* hardware, const wxString& reg, long long number) {
  return number >= 0 && number <= INT32_MAX && hardware->IsValidElement(reg, static_cast<int>(number));
}

}  // namespace

wxString g_fElemRangeText(IHardwareQueryer* hardware, const wxString& reg) {
  int low = 0, high = 0, radix = 10;
  if (!hardware || !hardware->GetElemRange(reg, &low, &high, &radix)) return wxString();
  const char* format = radix == 8 ? "%s%o-%s%o" : "%s%d-%s%d";
  return wxString::Format(format, reg, low, reg, high);
}

bool g_fCheckElementOnModel(const tagOperandForm& form, const wxString& written,
                            IHardwareQueryer* hardware, tagCheckMessage* error) {
  const wxString& reg = form.strReg;
  const wxString range = g_fElemRangeText(hardware, reg);
  if (range.empty()) {
    *error = Message(E_NO_SUCH_ELEMENT, {written, reg});
    return false;
  }
  if (form.nNumber < 0) {
    *error = (reg == "X" || reg == "Y") ? Message(E_OCTAL_NUMBER, {written})
                                        : Message(E_OUT_OF_RANGE, {written, range});
    return false;
  }
  if (!IsValid(hardware, reg, form.nNumber)) {
    *error = Message(E_OUT_OF_RANGE, {written, range});
    return false;
  }
  if (form.nForm == FORM_GROUP &&
      !IsValid(hardware, reg, static_cast<long long>(form.nNumber) + 4LL * form.nGroup - 1)) {
    *error = Message(E_OUT_OF_RANGE, {written, range});
    return false;
  }
  if (form.nIndex >= 0 && !IsValid(hardware, "Z", form.nIndex)) {
    *error = Message(E_OUT_OF_RANGE, {written, g_fElemRangeText(hardware, "Z")});
    return false;
  }
  return true;
}

bool g_fCheckOperand(const tagOperandForm& form, const wxString& written, const NewOperand& operand,
                     const tagOperandLimits& limits, const tagOperandContext& context,
                     tagCheckMessage* error, int* dataType) {
  const wxString number = Number(context.nNumber);
  if (form.nForm == FORM_BROKEN) {
    *error = Message(form.nKindBit == KIND_CONSTANT ? E_BAD_NUMBER : E_BAD_OPERAND, {written});
    return false;
  }
  if (form.nKindBit == KIND_NONE || !(operand.dwElemMask & g_fKindMask(form.nKindBit))) {
    *error = Message(E_OPERAND_KIND, {written, number, context.strMnemonic,
                                      g_fKindMaskText(operand.dwElemMask)});
    return false;
  }
  if (form.nIndex >= 0 && !(operand.dwIndexFlag & g_fKindMask(form.nKindBit))) {
    *error = Message(E_NO_INDEX, {written, number, context.strMnemonic});
    return false;
  }
  if (form.IsConstant() && !CheckConstant(form, written, operand, context, error)) return false;
  if (form.IsElement()) {
    if (!context.hardware) {
      *error = Message(E_NO_INSTRUCTION_SET, {written});
      return false;
    }
    if (form.nForm == FORM_GROUP) {
      const bool wide = (operand.dwDataType & (k32BitIntegerTypes | DATATYPE_REAL)) != 0;
      int low = 1, high = wide ? 8 : 4;
      if (limits.nGroupMin > 0) low = limits.nGroupMin;
      if (limits.nGroupMax > 0) high = limits.nGroupMax;
      if (form.nGroup < low || form.nGroup > high) {
        *error = Message(E_GROUP_COUNT,
                         {written, Number(low), Number(high), number, context.strMnemonic});
        return false;
      }
    }
    if (!g_fCheckElementOnModel(form, written, context.hardware, error)) return false;
  }
  const uint32_t elemTypes = context.dataTypes ? ElemDataTypes(form, *context.dataTypes) : 0;
  const uint32_t common = elemTypes ? (elemTypes & operand.dwDataType) : operand.dwDataType;
  if (elemTypes && !common && operand.dwDataType) {
    *error = Message(E_DATA_TYPE, {written, DataTypeText(elemTypes), number, context.strMnemonic,
                                   DataTypeText(operand.dwDataType)});
    return false;
  }
  // A value wider than 16 bits in a word register takes the next one too.
  const bool only32 = !(operand.dwDataType & (kBitTypes | k16BitTypes)) &&
                      (operand.dwDataType & (k32BitIntegerTypes | DATATYPE_REAL));
  if (only32 && form.nForm == FORM_ELEMENT && IsWordRegister(form.strReg) &&
      !IsValid(context.hardware, form.strReg, static_cast<long long>(form.nNumber) + 1)) {
    *error = Message(E_DOUBLE_PAST_END,
                     {written, form.strReg + Number(static_cast<long long>(form.nNumber) + 1)});
    return false;
  }
  if (dataType) *dataType = PreferredDataType(common ? common : operand.dwDataType);
  return true;
}
