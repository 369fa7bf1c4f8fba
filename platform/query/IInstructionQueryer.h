// Instruction-set queries over one controller series' instruction description.
// Objects are created by IQueryerCreater and freed with Release(), never deleted.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "platform/query/NewCommand.h"

class IInstructionQueryer {
 public:
  // Every mnemonic (display form) of the series, in definition order, without repeats.
  virtual bool GetInstructionNames(wxArrayString* names) = 0;
  // `operandPath` is "//INSTRUCTION_DESC/INSTRUCTION/" + stored name + "/operand".
  virtual bool GetOperandTypes(const wxString& operandPath, std::vector<uint32_t>* kindMasks,
                               std::vector<uint32_t>* indexMasks) = 0;
  virtual bool GetOperandDescs(const wxString& operandPath, wxArrayString* descs) = 0;
  // Members (stored names) of a group; editor 0 wizard, 1 LD, 2 IL, 3 SFC.
  virtual bool GetGroupMembers(const wxString& xpath, int groupId, wxArrayString* members,
                               int editor) = 0;
  virtual bool GetGroups(const wxString& xpath, std::vector<int>* ids, wxArrayString* captions) = 0;
  virtual bool GetGroupCaption(const wxString& xpath, int groupId, wxString* caption) = 0;
  virtual bool GetAllCommands(std::vector<NewCommand>* commands) = 0;
  // Ladder element kind of a mnemonic; *kind is left unchanged (9999) when unknown.
  virtual bool GetInstructionKind(const wxString& name, int* kind) = 0;
  // Limits of operand `index` of a stored name: nValueMax and nValueMin (0 when
  // absent) and, as flags, the operand's data_type (the wizard reads the bit
  // group count range from it: WORD/INT K1-K4, DWORD/DINT/REAL K5-K8).
  virtual bool GetOperandLimits(const wxString& storedName, int index, int* upper, int* lower,
                                int* flags) = 0;
  virtual bool GetInstructionDesc(const wxString& storedName, wxString* desc) = 0;
  virtual void Release() = 0;
  // data_type of a CASTTYPE kind by its `type` bit value; values above 56 mark 32-bit capable kinds.
  virtual int GetElemDataType(int kind) = 0;
  // data_type of a CASTTYPE kind by its name ("D", "SD", "X"); 0 when unknown.
  virtual int GetElemDataType(const wxString& registerName) = 0;

 protected:
  virtual ~IInstructionQueryer() = default;
};
