// The instruction set of one series in one language, as read from its
// instruction description: definitions with their operands, the element kinds
// operands may name, the address phases and the instruction groups. Built
// once by g_fParseInstructionSet and never changed afterwards, so queryers of
// several threads may share it.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct tagInstructionOperand {
  wxString strDesc;          // oper_desc (may be empty)
  uint32_t dwDataType = 0;   // data_type mask: 1 BOOL, 2 WORD, 4 INT, 8 DWORD, 16 DINT, 32 REAL
  uint32_t dwIOType = 0;     // io_type
  uint32_t dwInputType = 0;  // input_type: element-kind mask (CASTTYPE `type` bits)
  uint32_t dwInputTypeZ = 0; // input_type_Z: kinds that may carry a Z index
  uint32_t dwType = 0;       // optional `type`
  int nValueMin = 0;         // optional bit-group count limits, 0 when absent
  int nValueMax = 0;
};

struct tagInstructionDef {
  wxString strElemName;  // the element name in the XML ("LD12", "SETSA")
  wxString strName;      // the mnemonic: `mnemonic` when given, else the element name
  uint32_t dwInsType = 0;
  uint32_t dwElemType = 0;
  uint32_t dwScope = 0;
  uint32_t dwCode = 0;
  std::vector<tagInstructionOperand> operands;
};

// One element kind of CASTTYPE ("K", "KNX", "DZ", ...).
struct tagCastType {
  wxString strName;
  uint32_t dwType = 0;  // its bit in input_type
  wxString strPrefix;   // `en`
  uint32_t dwDataType = 0;
  uint32_t dwDataSize = 0;
  uint32_t dwCode = 0;
  uint32_t dwCast = 0;
  uint32_t dwRWAttr = 0;
};

// An address range that needs its own coding (PhaseDiv).
struct tagAddressPhase {
  wxString strKind;  // "M" or "SM"
  int nPhase = 0;
  int nStart = 0;
  int nEnd = 0;
  int nOffset = 0;
};

struct tagInstructionGroupMember {
  wxString strElemName;
  wxString strDesc;  // the member's text (empty in the wizard groups)
};

struct tagInstructionGroup {
  int nId = 0;
  wxString strCaption;
  std::vector<tagInstructionGroupMember> members;
};

class CInstructionSetData {
 public:
  std::vector<tagInstructionDef> definitions;
  std::vector<tagCastType> castTypes;
  std::vector<tagAddressPhase> phases;
  std::vector<tagInstructionGroup> functionGroups;  // FUNCTYPE
  std::vector<tagInstructionGroup> treeGroups;      // INSTRUCTTYPE
  std::vector<tagInstructionGroup> sfcGroups;       // SFCINSTRUCTTYPE

  // The definition with that element name, or null.
  const tagInstructionDef* FindByElemName(const wxString& elemName) const;
  // The first definition (in definition order) of that mnemonic, or null.
  const tagInstructionDef* FindFirstByName(const wxString& name) const;

  // Fills the look-up tables; called once the vectors are complete.
  void BuildIndex();

 private:
  std::unordered_map<std::string, size_t> m_byElemName;
  std::unordered_map<std::string, size_t> m_firstByName;
};
