// The settings of a Profibus module and of the 485 module, apart from
// their dialogs.
#pragma once
#include <optional>

#include "platform/datamodel/modules/CommModals.h"
#include "sysblock/logic/PageRefusal.h"

constexpr int kMsgBFMAreaBetween = 63252;  // "Please input an integer between %d and %d\n(... %d D elements)"
constexpr int kProfibusIdEditId = 1052;
constexpr int kProfibusBFMEditId = 1056;
constexpr int kProfibusHighestId = 3;

// Refuses a module id outside 0-3 (62828) or a buffer area that does not
// fit the model's D registers (63252 with the lowest start, the highest
// start and the area's length); else writes both into the module.
PageCheck g_fApplyProfibusSettings(CCommProfibus& module, long moduleId, long bfmStart, int lowestD, int highestD);

// The 485 module dialog edits a working copy; only OK writes it back.
class C485ModuleSettings {
 public:
  explicit C485ModuleSettings(CCommSerial& module) : m_module(module), m_copy(module) {}
  CCommSerial& Copy() { return m_copy; }
  // The chosen protocol (0 none, 1 free port, 2 Modbus); -1 when none is.
  int Selection() const { return m_copy.m_nProtocol >= 0 && m_copy.m_nProtocol <= 2 ? m_copy.m_nProtocol : -1; }
  void Select(int protocol) { m_copy.m_nProtocol = protocol; }
  bool FreePortButtonEnabled() const { return Selection() == 1; }
  bool ModbusButtonEnabled() const { return Selection() == 2; }
  void Apply() { m_module = m_copy; }

 private:
  CCommSerial& m_module;
  CCommSerial m_copy;
};
