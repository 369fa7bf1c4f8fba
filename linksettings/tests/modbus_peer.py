"""A plain Modbus RTU device for the tests: station 1, holding registers
0..9 = 1000, 1011, 1022, ... It takes RTU frames on a loopback TCP port
(socat joins that port to a pseudo-terminal, whose line settings this
side never sees) and prints "ready <port>" once it listens. Runs until
ended."""
import asyncio

from pymodbus.datastore import (ModbusSequentialDataBlock, ModbusServerContext,
                                ModbusSlaveContext)
from pymodbus.server.async_io import ModbusTcpServer
from pymodbus.transaction import ModbusRtuFramer


async def serve():
    block = ModbusSequentialDataBlock(0, [1000 + 11 * i for i in range(10)])
    context = ModbusServerContext(slaves={1: ModbusSlaveContext(hr=block, zero_mode=True)}, single=False)
    server = ModbusTcpServer(context, framer=ModbusRtuFramer, address=("127.0.0.1", 0),
                             ignore_missing_slaves=True)
    task = asyncio.create_task(server.serve_forever())
    await server.serving
    port = server.server.sockets[0].getsockname()[1]
    print(f"ready {port}", flush=True)
    await task


asyncio.run(serve())
