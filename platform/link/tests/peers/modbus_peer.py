"""A standard Modbus peer (pymodbus) for the link tests, on loopback.

  modbus_peer.py server FRAMING
      a plain device, station 1, holding registers 0..9 = 1000, 1011, ...
      and nothing else; prints "ready <port>" once it listens, runs until
      ended.
  modbus_peer.py master FRAMING PORT COMMAND...
      a master on one connection, one output line per command:
      "read ADDR COUNT"    -> "read W,W,..." | "read exception N" | "read none"
      "write ADDR W,W,..." -> "write ok" | "write exception N" | "write none"
      "raw HEX"            -> "raw HEX" (the bytes that came back) | "raw none"

FRAMING: tcp (Modbus TCP), rtu-tcp (RTU frames over TCP), udp (Modbus TCP
frames over UDP), rtu-udp (RTU frames over UDP)."""
import asyncio
import socket
import sys

from pymodbus.client import ModbusTcpClient, ModbusUdpClient
from pymodbus.datastore import (ModbusSequentialDataBlock, ModbusServerContext,
                                ModbusSlaveContext)
from pymodbus.server.async_io import ModbusTcpServer, ModbusUdpServer
from pymodbus.transaction import ModbusRtuFramer, ModbusSocketFramer

FRAMERS = {"tcp": ModbusSocketFramer, "rtu-tcp": ModbusRtuFramer,
           "udp": ModbusSocketFramer, "rtu-udp": ModbusRtuFramer}


async def serve(framing):
    block = ModbusSequentialDataBlock(0, [1000 + 11 * i for i in range(10)])
    context = ModbusServerContext(slaves={1: ModbusSlaveContext(hr=block, zero_mode=True)}, single=False)
    kind = ModbusUdpServer if framing.endswith("udp") else ModbusTcpServer
    server = kind(context, framer=FRAMERS[framing], address=("127.0.0.1", 0), ignore_missing_slaves=True)
    task = asyncio.create_task(server.serve_forever())
    await server.serving
    if kind is ModbusTcpServer:
        port = server.server.sockets[0].getsockname()[1]
    else:
        port = server.protocol.get_extra_info("socket").getsockname()[1]
    print(f"ready {port}", flush=True)
    await task


def outcome(name, response, show):
    if response is None or not hasattr(response, "function_code"):
        return f"{name} none"
    if response.function_code & 0x80:
        return f"{name} exception {response.exception_code}"
    return f"{name} {show(response)}"


def master(framing, port, commands):
    kind = ModbusUdpClient if framing.endswith("udp") else ModbusTcpClient
    client = kind("127.0.0.1", port=port, framer=FRAMERS[framing], timeout=1, retries=0)
    client.connect()
    for command in commands:
        verb, _, rest = command.partition(" ")
        try:
            if verb == "read":
                address, count = (int(x) for x in rest.split())
                r = client.read_holding_registers(address, count, slave=1)
                line = outcome("read", r, lambda r: ",".join(str(v) for v in r.registers))
            elif verb == "write":
                address, words = rest.split()
                r = client.write_registers(int(address), [int(w) for w in words.split(",")], slave=1)
                line = outcome("write", r, lambda r: "ok")
            else:
                client.socket.sendto(bytes.fromhex(rest), ("127.0.0.1", port))
                client.socket.settimeout(1)
                try:
                    line = "raw " + client.socket.recv(512).hex()
                except socket.timeout:
                    line = "raw none"
        except Exception as error:  # pylint: disable=broad-except
            line = f"{verb} none {type(error).__name__}"
        print(line, flush=True)
    client.close()


if __name__ == "__main__":
    if sys.argv[1] == "server":
        asyncio.run(serve(sys.argv[2]))
    else:
        master(sys.argv[2], int(sys.argv[3]), sys.argv[4:])
