// Communication port page: the protocol of ports 0, 1 and 2 and the blocks
// their settings dialogs edit. It works on copies of the three port records;
// the record is written only by the sheet's Commit. Port 3 has no controls
// and keeps its protocol, yet counts in the rules between bus ports.
#pragma once
#include <array>
#include <utility>

#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"
#include "sysblock/logic/ports/PortMessages.h"

enum EnumPortSettingsButton { PORT_BUTTON_FREE = 0, PORT_BUTTON_MODBUS = 1, PORT_BUTTON_BUS = 2 };

class CCommPortLogic : public ISysBlockPageLogic {
 public:
  static constexpr int kShownPorts = 3;

  explicit CCommPortLogic(const tagSysBlockModel& model) : m_model(model) {}
  void Load(const tagSysBlockInfo& info) override;
  PageCheck Check() const override;
  void Commit(tagSysBlockInfo& info) const override;

  const tagModCharacter& Caps() const { return m_model.caps; }
  // The chosen protocol of a port (EnumPortProtocol); -1 when none is.
  int Selection(int port) const { return m_selection[port]; }
  // A radio of the port was clicked: its code is the port's from now on.
  void Select(int port, int protocol);
  bool RadioEnabled(int port, int protocol) const { return m_radioEnabled[port][protocol]; }
  bool ButtonEnabled(int port, int button) const { return m_buttonEnabled[port][button]; }
  // The working copy's block of a port's protocol (free port, Modbus or bus).
  tagProtocolBlock& Block(int port, EnumPortProtocol protocol);
  const tagProtocolBlock& Block(int port, EnumPortProtocol protocol) const;
  // The mode the free-port and Modbus dialogs get: 0 for port 0, 1 for the others.
  static int DialogMode(int port) { return port == 0 ? 0 : 1; }

 private:
  int32_t& Code(int port) { return const_cast<int32_t&>(std::as_const(*this).Code(port)); }
  const int32_t& Code(int port) const;
  void LoadPort(int port, bool present);
  void EnableButtonsFor(int port, int protocol);

  tagSysBlockModel m_model;
  tagCommPortSetting m_ports01{};
  tagCommPortSetting2 m_port2{};
  tagCommPortSetting3 m_port3{};
  std::array<int, kShownPorts> m_selection{-1, -1, -1};
  std::array<std::array<bool, 4>, kShownPorts> m_radioEnabled{};
  std::array<std::array<bool, 3>, kShownPorts> m_buttonEnabled{};
};
