/*
 * Holds working copies of the port records between Load and Commit. Load also derives the
 * selection and the enabled radios and buttons; Select changes the protocol code inside the copy,
 * and Block hands out references into it, so edits made through them reach the record only with
 * Commit. Commit does no checking itself, so Check has to be asked first.
 */
#include "sysblock/logic/ports/CommPortLogic.h"

namespace {
constexpr size_t kMaxBusPorts = 2;

bool IsLayer0(int code) { return code >= 6 && code <= 9; }
bool IsLayer1(int code) { return code >= 10 && code <= 13; }
}  // namespace

const int32_t& CCommPortLogic::Code(int port) const {
  switch (port) {
    case 0: return m_ports01.nProtocol0;
    case 1: return m_ports01.nProtocol1;
    case 2: return m_port2.nProtocol;
    default: return m_port3.nProtocol;
  }
}

tagProtocolBlock& CCommPortLogic::Block(int port, EnumPortProtocol protocol) {
  return const_cast<tagProtocolBlock&>(std::as_const(*this).Block(port, protocol));
}

// The references point into this object's members: they stay valid as long as it lives, but
// another Load overwrites what they show. The port must be 0 to 3, and a protocol other than
// Modbus or bus yields the free-port block.
const tagProtocolBlock& CCommPortLogic::Block(int port, EnumPortProtocol protocol) const {
  struct Blocks {
    const tagProtocolBlock *freePort, *modbus, *bus;
  };
  const Blocks blocks[4] = {{&m_ports01.freePort0, &m_ports01.modbus0, &m_ports01.bus0},
                            {&m_ports01.freePort1, &m_ports01.modbus1, &m_ports01.bus1},
                            {&m_port2.freePort, &m_port2.modbus, &m_port2.bus},
                            {&m_port3.freePort, &m_port3.modbus, &m_port3.bus}};
  const Blocks& b = blocks[port];
  if (protocol == PORT_PROTOCOL_MODBUS) return *b.modbus;
  if (protocol == PORT_PROTOCOL_BUS) return *b.bus;
  return *b.freePort;
}

void CCommPortLogic::EnableButtonsFor(int port, int protocol) {
  // Button n serves protocol n + 1: protocol 2 enables button 1 alone, and protocol 0 disables all
  // three.
  for (int button = 0; button < 3; ++button) m_buttonEnabled[port][button] = protocol == button + 1;
}

void CCommPortLogic::LoadPort(int port, bool present) {
  m_radioEnabled[port].fill(present);
  m_buttonEnabled[port].fill(present);
  // Set before the early returns, so an absent port or an unknown code ends up without a
  // selection.
  m_selection[port] = -1;
  if (!present) return;
  if (!m_model.caps.VostbusSupport) {
    m_radioEnabled[port][PORT_PROTOCOL_BUS] = false;
    m_buttonEnabled[port][PORT_BUTTON_BUS] = false;
  }
  if (port == 0 && !m_model.caps.Com0SupportCPPP) m_radioEnabled[0][PORT_PROTOCOL_NONE] = false;
  const int code = Code(port);
  if (code < PORT_PROTOCOL_NONE || code > PORT_PROTOCOL_BUS) return;  // shown unselected, kept
  m_selection[port] = code;
  // A stored bus port on a model without the bus shows its settings; OK refuses it.
  EnableButtonsFor(port, code);
}

void CCommPortLogic::Load(const tagSysBlockInfo& info) {
  m_ports01 = info.bytes.ports01;
  m_port2 = info.bytes.port2;
  m_port3 = info.bytes.port3;
  LoadPort(0, true);
  LoadPort(1, m_model.caps.CommCount != 1);
  LoadPort(2, m_model.caps.SelfHasCom2 != 0);
}

void CCommPortLogic::Select(int port, int protocol) {
  if (protocol < PORT_PROTOCOL_NONE || protocol > PORT_PROTOCOL_BUS) return;
  m_selection[port] = protocol;
  Code(port) = protocol;
  EnableButtonsFor(port, protocol);
}

PageCheck CCommPortLogic::Check() const {
  // Looks at the selections, not the stored codes, so a bus code on port 3 or on an absent port
  // does not refuse here.
  if (!m_model.caps.VostbusSupport)
    for (int selection : m_selection)
      if (selection == PORT_PROTOCOL_BUS) return tagPageRefusal{kMsgBusUnsupported, {}, 0};
  std::vector<int> refresh;
  // Goes by the stored codes of all four ports, whether or not they are shown.
  for (int port = 0; port < 4; ++port)
    if (Code(port) == PORT_PROTOCOL_BUS)
      refresh.push_back(Block(port, PORT_PROTOCOL_BUS).wValues[3]);  // refresh mode code
  if (refresh.size() > kMaxBusPorts) return tagPageRefusal{kMsgTooManyBusPorts, {}, 0};
  if (refresh.size() == kMaxBusPorts) {
    // The order of the ports does not matter: codes 7 and 12 pass, as do 12 and 7, but 3 and 12
    // are refused. A single bus port may use any code.
    const bool layered = (IsLayer0(refresh[0]) && IsLayer1(refresh[1])) || (IsLayer1(refresh[0]) && IsLayer0(refresh[1]));
    if (!layered) return tagPageRefusal{kMsgBusLayers, {}, 0};
  }
  return std::nullopt;
}

void CCommPortLogic::Commit(tagSysBlockInfo& info) const {
  info.bytes.ports01 = m_ports01;
  info.bytes.port2 = m_port2;
  info.bytes.port3 = m_port3;
}
