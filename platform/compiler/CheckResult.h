// What a line checker reports about one line: the instruction it found, its
// operands in address and in symbol form with their kinds and data types,
// the comment, and on refusal the coded messages with the position of the
// first error. Editors rewrite a line in its normal form from this record.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Operand kinds. Constants name no element and stay out of monitoring.
enum EnumOperandKind {
  OPERAND_ELEMENT = 0,
  OPERAND_CONSTANT = 1,
  OPERAND_SUBPROGRAM = 2,  // the subprogram name of a call
};

// Data type codes of operands (the element records' EnumZRDDataType codes).
enum EnumOperandDataType {
  DATATYPE_BOOL = 1,
  DATATYPE_WORD = 2,
  DATATYPE_INT = 4,
  DATATYPE_DWORD = 8,
  DATATYPE_DINT = 16,
  DATATYPE_REAL = 32,
};

constexpr uint16_t kNoLadderElement = 9999;

// One refusal. The catalogue text of the code (error centre) takes the
// parameters in order; the first is always the text the message is about.
struct tagCheckMessage {
  wxString strCode;
  wxArrayString params;
  int nPosition = -1;  // character index in the line, -1 when none

  wxString GetFirstParam() const { return params.empty() ? wxString() : params[0]; }
  // The second parameter as a number; -1 when absent or not a number.
  int GetSecondParam() const;
};

// A message with its code, its parameters and, where known, its position.
inline tagCheckMessage g_fMakeCheckMessage(const char* code, std::initializer_list<wxString> params,
                                           int position = -1) {
  tagCheckMessage message;
  message.strCode = code;
  for (const wxString& p : params) message.params.Add(p);
  message.nPosition = position;
  return message;
}

struct tagCheckResult {
  wxString strInsName;     // mnemonic as shown ("LD>="); empty without instruction
  wxString strStoredName;  // the matched definition's element name ("LD20", "OUTSA")
  int nInsClass = 0;       // context class: where the instruction may stand
  int nInsType = 0;        // instruction class of the instruction set
  uint16_t nElemKind = kNoLadderElement;  // ladder element kind
  uint32_t dwCode = 0;     // compiler code of the definition

  wxArrayString strAddrList;    // operands as element addresses (constants as written)
  wxArrayString strSymbolList;  // the same operands, symbol names where there are some
  std::vector<int> nOperandKinds;  // EnumOperandKind per operand
  std::vector<int> nDataTypes;     // EnumOperandDataType per operand
  std::vector<int> nOperandPositions;  // character index of each operand in the line
  wxString strComment;             // the comment with its "//", or empty

  std::vector<tagCheckMessage> messages;
  int nFirstErrorPos = -1;

  // Back to the empty record; the lists keep their storage for the next line.
  void Clear();
  // Records a refusal (the first one sets the error position); returns 0,
  // the checkers' result for a refused line.
  int Refuse(tagCheckMessage message) {
    if (messages.empty()) nFirstErrorPos = message.nPosition;
    messages.push_back(std::move(message));
    return 0;
  }
  int GetOperandCount() const { return static_cast<int>(strAddrList.size()); }
  bool HasInstruction() const { return !strInsName.empty(); }

  // First message code and parameter, empty when there is none.
  wxString GetFirstCode() const { return messages.empty() ? wxString() : messages[0].strCode; }
  wxString GetFirstParam() const {
    return messages.empty() ? wxString() : messages[0].GetFirstParam();
  }
  // The text of message `index` in the interface language, parameters filled.
  wxString GetMessageText(size_t index) const;
};
