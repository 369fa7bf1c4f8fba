// The symbol page's decisions over the sheet's working copy: where each
// mapped object lies in the D registers, the area's first register, the
// renumbering, one object's own register, and the objects entered into the
// project's global variable table.
#pragma once
#include <wx/string.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "sysblock/logic/canopen/CanOpenSheetLogic.h"

class CGVTList;

constexpr int kSymbolGridHeader = 63340;        // "#|Type|Slaves|Objects|Sizes|Access"
constexpr int kMsgGlobalsInserted = 63342;      // "The D elements mapped BFM Area has inserted global table successfully!"
constexpr int kMsgResetLosesAddresses = 63346;  // "Note: your operation will cause the loss of the access_adrress ..."
constexpr int kMsgElementAddressError = 62703;  // "Element address %s input error, the operation is cancelled "

namespace canopen {

// A D register as the user types it ("D120", "d120"): the project's
// element-address form, a register the model has. None for anything else,
// text after the number ("D12x", "D1+2") included.
std::optional<int> ParseDRegister(const wxString& text, const std::function<bool(int)>& isValidD);

}  // namespace canopen

class CCanOpenSymbolLogic {
 public:
  static constexpr int kColumns = 6;
  using Row = std::array<wxString, kColumns>;

  explicit CCanOpenSymbolLogic(CCanOpenSheetLogic& sheet);

  // One row per mapped object: the transmit PDOs' objects first, then the
  // receive PDOs'; each slave, direction, product, object, size in bits
  // ("16 ") and D register ("D100", empty without one). The rows are the
  // module tables' positions, as the sheet's OK check counts them.
  std::vector<Row> Rows() const;

  int FirstD() const { return m_sheet.Working().m_wBFMStart; }
  // The objects keep their registers until Reset.
  void SetFirstD(int first) { m_sheet.Working().m_wBFMStart = static_cast<uint16_t>(first); }
  // Numbers every object afresh from the first D; false when the area ran
  // past the model's registers.
  bool Reset() { return m_sheet.AssignDAddresses(false); }
  // The object of a grid row (from 1) takes this register.
  bool SetObjectDAddress(int row, int number);

  // Enters the rows into the global variable list before its items, in row
  // order: the register as address, columns 0 to 4 joined by "_" as
  // comment. An object whose address and comment the list already holds is
  // left out, so pressing twice adds nothing. The number entered.
  int GenerateGlobals(CGVTList& list) const;

 private:
  CCanOpenSheetLogic& m_sheet;
};
