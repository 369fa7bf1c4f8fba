#!/usr/bin/env python3
"""Writes the hardware descriptions of the three series in both languages:

    models/data/<series>/HARDWARE_CONFIG.<lang>.xml
    models/data/<series>/MODULE_IDENTIFIER.txt

The tables below hold every value once, with the series' differences side by
side. Run by hand after editing this file and commit its output:

    python3 models/data/tools/gen_hardware.py
"""
import os
from xml.sax.saxutils import escape

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
SERIES = ['HX5', 'HX5E', 'HX5S']

def rng(ranges):
    out = []
    for part in ranges.split(','):
        part = part.strip()
        if '-' in part:
            a, b = part.split('-'); out += list(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out

CAP = {
 'HX5':  [16384, 5120, 9216, 4000, 4096, 4096, 0],
 'HX5E': [64000, 16384, 24576, 12000, 4096, 65536, 0],
 'HX5S': [24000, 6144, 17408, 8000, 4096, 25600, 0],
}
CAPN = ['UcdCapability','SbkCapability','DbkCapability','DbkWordCount','PouCapability','GvtCapability','DbsCapability']
CAPC = ['编译后程序文件容量（步）','系统块容量（字节）','数据块容量（字节）','数据块字元件个数','程序单元信息表容量（字节）','全局变量表容量（字节）','数据块源文件容量（字节）']

# kind: (start, end as written, radix, default block or None)
def elems(s):
    e = {}
    big = s != 'HX5'
    e['X'] = (0, '127' if not big else '255', 8, None)
    e['Y'] = e['X']
    e['M'] = (0, '2047' if not big else '10239', 10, (1280, 200) if not big else (7800, 2440))
    e['LM'] = (0, '63', 10, None)
    e['SM'] = (0, '255' if not big else '511', 10, None)
    e['S'] = (0, '1023', 10, (256, 100) if not big else (256, 768))
    e['T'] = {'HX5': (0, '255', 10, (0, 0)), 'HX5E': (0, '511', 10, (236, 20)), 'HX5S': (0, '255', 10, (236, 20))}[s]
    e['C'] = {'HX5': (0, '255', 10, (236, 20)), 'HX5E': (0, '511', 10, (236, 20)), 'HX5S': (0, '255', 10, (236, 20))}[s]
    e['D'] = {'HX5': (0, '7999', 10, (5120, 140)), 'HX5E': (0, '11999', 10, (5120, 2880)), 'HX5S': (0, '7999', 10, (5120, 2880))}[s]
    e['DD'] = {'HX5': (0, '7998', 10, None), 'HX5E': (0, '11998', 10, None), 'HX5S': (0, '7998', 10, None)}[s]
    e['Z'] = (0, '15', 10, None)
    e['V'] = (0, '63', 10, None)
    e['SD'] = (0, '255' if not big else '511', 10, None)
    return e
KINDS = ['X','Y','M','LM','SM','S','T','C','D','DD','Z','V','SD']
KINDC = {'X':'输入继电器','Y':'输出继电器','M':'辅助继电器','LM':'局部辅助继电器','SM':'特殊辅助继电器','S':'状态继电器','T':'定时器','C':'计数器','D':'数据寄存器','DD':'双字数据寄存器','Z':'变址寄存器','V':'局部变量寄存器','SD':'特殊数据寄存器'}

PROG = {
 'HX5':  [64, 16, 6, 8, 128, 1000, 255, 100, 16, 128],
 'HX5E': [64, 16, 8, 8, 128, 1000, 255, 100, 11, 128],
 'HX5S': [64, 16, 6, 8, 128, 1000, 255, 100, 11, 128],
}
PROGN = ['MaxSubProg','MaxSubProgPar','MaxCallDepth','MaxForDepth','MaxProgLbl','MaxEnEu','MaxHcnt','MaxFGen','MaxERom','MaxModbusIns']

RO = {
 'HX5': ('0-15, 17-29, 38-39, 57-62, 69-79, 82-83, 88, 98-99, 101-110, 114-120, 124-134, 137-171, 176-177, 179, 183-184, 187-199',
         '0-15, 17-29, 31-49, 56-65, 69-79, 88-109, 115-119, 125-172, 174, 176-177, 179, 185-193, 195-199'),
 'HX5E': ('0-15, 17-29, 38-39, 71, 82-83, 88-89, 98-101, 108-109, 114-119, 124-125, 134, 139-171, 176-177, 179, 184, 187-199',
          '0-15, 17-49, 56-57, 62-65, 69-71, 94-109, 115-119, 125-129, 134, 139, 145-149, 153-159, 166-167, 170-172, 174, 177-179, 185-188, 191-192, 195-199, 206, 216, 224-229, 236, 246'),
}
def ro(s):
    if s == 'HX5S':
        sm = [n for n in rng(RO['HX5E'][0]) if n != 108]
        sd = sorted(set(rng(RO['HX5E'][1])) | {189, 190})
        return sm, sd
    return rng(RO[s][0]), rng(RO[s][1])

def specrange(s):
    r = [('SD66',1,32767),('SD67',1,32767),('SD68',1,32767),('SD85',10,100000 if s=='HX5' else 200000),('SD87',50,5000),
         ('SD113',1,32767),('SD114',1,32767),('SD123',0,32767),('SD124',0,32767),('SD172',-10000,10000),('SD173',1,1000),
         ('SD174',-10000,10000),('SD175',1,1000)]
    return r

def ints(s, zh):
    t = []
    for i in range(8): t.append((i, 1, 0, f'X{i}输入上升沿中断' if zh else f'X{i} input rising edge interrupt'))
    for i in (8, 9): t.append((i, 0, 255, '保留' if zh else 'reserved'))
    for i in range(8): t.append((10+i, 1, 0, f'X{i}输入下降沿中断' if zh else f'X{i} input trailing edge interrupt'))
    p = 'PLS' if s == 'HX5' else 'PTO'
    for i in range(2): t.append((18+i, 1, 1, f'{p}(Y{i})输出完成中断' if zh else f'{p} (Y{i}) Output complete interrpution'))
    for i in range(6): t.append((20+i, 1, 0, f'高速计数器中断{i}' if zh else f'high speed counter interrupt {i}'))
    for i in range(3): t.append((26+i, 1, 0, f'定时中断{i}' if zh else f'timing interrupt {i}'))
    t.append((29, 1, 1, '电源掉电中断' if zh else 'Power Source Failure Interruption'))
    n = 30
    for c in ('COM0', 'COM1'):
        for en, cn in (('Character Send', '字符发送'), ('Character Receive', '字符接收'), ('Frame Send', '帧发送'), ('Frame Receive', '帧接收')):
            t.append((n, 1, 1, f'{c}{cn}中断' if zh else f'{c} {en} Interruption')); n += 1
    if s == 'HX5':
        for i in (38, 39): t.append((i, 0, 255, '保留' if zh else 'reserved'))
    else:
        for i in range(2): t.append((38+i, 1, 1, f'PTO(Y{2+i})输出完成中断' if zh else f'PTO (Y{2+i}) Output complete interrpution'))
    return t

SYS = 'system error'; EXE = 'execution error'
ERR = [
 (0,'normal','system normal, no error','系统正常，无错误'),
 (10,SYS,'SRAM Error','SRAM错误'),(11,SYS,'FLASH Error','FLASH错误'),(12,SYS,'Communication Port Error','通信口错误'),
 (13,SYS,'Real-time Clock Error','实时时钟错误'),(14,SYS,'I2C Error','I2C错误'),
 (20,SYS,'serious I/O error (cannot addressing zero)','I/O严重错误（无法寻址零）'),(21,SYS,'extend I/O serious error','扩展I/O严重错误'),
 (22,SYS,'Special Module Severe Error','特殊模块严重错误'),(23,SYS,'real time clock error refreshing','实时时钟刷新错误'),
 (24,SYS,'EEPROM Read and Write Operation Error','EEPROM读写操作错误'),(25,SYS,'Local Analog Value Error','本体模拟量错误'),
 (26,SYS,'Special module configuration error','特殊模块配置错误'),
 (27,SYS,'Communication module error','通信模块错误'),(28,SYS,'Power loss error','掉电错误'),
 (29,SYS,'Memory card read/write error','存储卡读写错误'),(30,SYS,'Ethernet communication error','以太网通信错误'),
 (31,SYS,'CAN communication error','CAN通信错误'),
 (40,SYS,'user program file error','用户程序文件错误'),(41,SYS,'system configuration file error','系统配置文件错误'),
 (42,SYS,'data block file error','数据块文件错误'),(43,SYS,'battery backup data loss error','电池后备数据丢失错误'),
 (44,SYS,'forced list loss error','强制表丢失错误'),(45,SYS,'user info file loss error','用户信息文件丢失错误'),
 (46,SYS,'system stack overflow error','系统堆栈溢出错误'),
 (60,EXE,'user program compilation error','用户程序编译错误'),(61,EXE,'user program operation overtime error','用户程序运行超时错误'),
 (62,EXE,'illegal user program instruction execution error','非法用户程序指令执行错误'),
 (63,EXE,'illegal element type of instruciton operand','指令操作数元件类型非法'),(64,EXE,'illegal instruction operand value','指令操作数值非法'),
 (65,EXE,'outside instruction element range','超出指令元件范围'),(66,EXE,'subprogram stack overflow','子程序堆栈溢出'),
 (67,EXE,'user interrupt request queue overflow','用户中断请求队列溢出'),(68,EXE,'illegal label jump or subprogram call','非法标号跳转或子程序调用'),
 (69,EXE,'divided by 0 error','除0错误'),(70,EXE,'PUSH operation stack overflow','PUSH操作堆栈溢出'),
 (71,EXE,'system stack overflow error','系统堆栈溢出错误'),
 (72,EXE,'undefined user subprogram or interrupt subprogram','未定义的用户子程序或中断子程序'),
 (75,EXE,'cannot set real time clock time correctly using TWR','使用TWR无法正确设置实时时钟时间'),
 (76,EXE,'TWR cannot set correct time for Real-time Clock','TWR无法为实时时钟设置正确时间'),
 (77,EXE,"The 3rd parameter of PLSR instruction isn't reasonable by constant scanning",'恒定扫描时PLSR指令的第3个参数不合理'),
 (79,EXE,'ABS Data Read Timeout','ABS数据读取超时'),(80,EXE,'ABS Data Read and Check Error','ABS数据读取校验错误'),
]
LEVELZH = {'normal':'正常', SYS:'系统错误', EXE:'执行错误'}
def errs(s):
    skip = set()
    if s == 'HX5': skip = {27,28,29,30,31,46,71}
    if s == 'HX5S': skip = {28,29,30,31,46,71}
    out = []
    for c, l, en, zh in ERR:
        if c in skip: continue
        if c == 10 and s == 'HX5E': en, zh = 'Memory Error', '存储器错误'
        out.append((c, l, en, zh))
    return out

EXPMOD = [(1,'AD(Analog Value Input Module)','AD(模拟量输入模块)'),(2,'DA(Analog Value Output Module)','DA(模拟量输出模块)'),
 (3,'AM(Analog Value Mixed Module)','AM(模拟量混合模块)'),(4,'TC(Thermocouple Temperature Module)','TC(热电偶温度模块)'),
 (5,'PT(Resistor Temperature Module)','PT(热电阻温度模块)'),(6,'PO(Pulse Output Module)','PO(脉冲输出模块)'),
 (7,'MC(Locating Control Module)','MC(定位控制模块)'),(9,'LC(Temperature Module)','LC(温度控制模块)'),
 (10,'HC(High Speed Input Module)','HC(高速输入模块)'),(14,'IO(Input And Output Module)','IO(输入输出模块)'),
 (193,'FV(Frequency/Voltage Module)','FV(频率/电压模块)')]
COMMMOD = [(1,'Profibus Communication Module','Profibus通信模块'),(2,'DeviceNet Communication Module','DeviceNet通信模块'),
 (3,'ModBus Communication Module','ModBus通信模块'),(4,'232 Communication Module','232通信模块'),(5,'485 Communication Module','485通信模块'),
 (6,'CANOpen Module','CANOpen模块'),(7,'Ethernet Module','以太网模块')]

MODCHAR = [
 ('BatterySupport',0,0,0),('FreeHighLowByte',1,1,1),('ModbusASC',0,0,0),('DBSSupport',0,0,0),('InOutOnline',1,1,1),
 ('NeedSolidity',1,1,1),('SpecModSupport',1,1,1),('MaxModalCount',7,7,7),('IntPriSupport',1,1,1),('FilterMode',1,1,1),
 ('SaveAreaMode',1,3,2),('VostbusSupport',1,1,1),('CryptSupport',1,1,1),('POUCompress',1,1,1),('DBCompress',1,1,1),
 ('FormatForbid',1,1,1),('UploadForbid',1,1,1),('SupportedGuide',3,7,7),('CommCount',2,2,2),('KVFLibSupp',1,1,1),
 ('SaveGroupNum',2,2,2),('CommModalSupport',1,1,1),('EROMLowLimit',6000,6000,6000),('KVFConfigSupport',0,0,0),
 ('DispBatteryInfo',0,0,0),('DispCOM1Info',1,1,1),('Support485Modal',0,0,0),('SupportProfibus',0,0,0),
 ('SupportCanOpenModal',0,1,1),('Comm0SupportModbusM',0,1,1),('SelfHasCom2',0,1,0),('InputPoint0to17',1,1,1),
 ('MenuQVCUPRG',0,0,0),('GraphicMonitor',0,0,0),('HighSpeedModbus',1,1,1),('SupportQOX',1,1,1),('ModbusSupport0',0,0,1),
 ('Com0SupportCPPP',1,1,1),('LimitY0Y1High',1,1,1),('MODRWNolySurport1',1,0,0),('SockeSupport',0,1,0),('UsbSupport',0,1,0),
 ('SelfHasCom3',0,1,0),('BigLittleEndian',0,1,0)]
assert len(MODCHAR) == 44

DEFMAIN = {'HX5': 'HX5024MR', 'HX5E': 'HX5E040MT', 'HX5S': 'HX5S032MT'}
CPUVER = {'HX5': 'HXA2.10', 'HX5E': 'HXE3.20', 'HX5S': 'HXS2.50'}

def hw(s, zh):
    L = []
    w = L.append
    def c(text):
        if zh: w(f'  <!-- {text} -->')
    w('<?xml version="1.0" encoding="UTF-8"?>')
    w('<HARDWAREDEF>')
    c('系列名称')
    w(f'  <ModuleName>{s}</ModuleName>')
    c('仿真时默认使用的主模块型号')
    w(f'  <DefMainModule>{DEFMAIN[s]}</DefMainModule>')
    c('CPU版本')
    w(f'  <CPUVersion>{CPUVER[s]}</CPUVersion>')
    c('存储容量')
    w('  <ZrdCapability>')
    for n, v, cc in zip(CAPN, CAP[s], CAPC):
        w(f'    <{n}>{v}</{n}>' + (f'  <!-- {cc} -->' if zh else ''))
    w('  </ZrdCapability>')
    c('软元件：起始地址、结束地址（按该元件的数制书写）、默认断电保持区、数制（8：八进制，10：十进制）')
    w('  <SoftElement>')
    for k, (a, b, r, d) in elems(s).items():
        parts = [f'<StartAddr>{a}</StartAddr>', f'<EndAddr>{b}</EndAddr>']
        if k in ('M','S','T','C','D'):
            parts += [f'<DefaultStartAddr>{d[0]}</DefaultStartAddr>', f'<DefaultCount>{d[1]}</DefaultCount>']
        parts.append(f'<NumberSystem>{r}</NumberSystem>')
        w(f'    <{k}>' + ''.join(parts) + f'</{k}>' + (f'  <!-- {KINDC[k]} -->' if zh else ''))
    w('  </SoftElement>')
    c('程序限制')
    w('  <ProgLimit>')
    for n, v in zip(PROGN, PROG[s]): w(f'    <{n}>{v}</{n}>')
    w('  </ProgLimit>')
    sm, sd = ro(s)
    c(f'只读特殊寄存器（共{len(sm)+len(sd)}个），不可写入或强制')
    w('  <ReadOnlyElement>')
    for kind, nums in (('SM', sm), ('SD', sd)):
        for i in range(0, len(nums), 10):
            w('    ' + ''.join(f'<{kind}{n}/>' for n in nums[i:i+10]))
    w('  </ReadOnlyElement>')
    c('取值范围受限的特殊数据寄存器')
    w('  <SpecRegisterRange>')
    for n, lo, hi in specrange(s):
        w(f'    <{n}><LowBound>{lo}</LowBound><HighBound>{hi}</HighBound></{n}>')
    w('  </SpecRegisterRange>')
    c('中断事件：InUse 1 使用、0 保留；Priority 默认优先级（保留项为255）')
    w('  <IntTable>')
    w('    <HasPriority>1</HasPriority>')
    for i, u, p, d in ints(s, zh):
        w(f'    <Int id="{i}"><InUse>{u}</InUse><Priority>{p}</Priority><Description>{escape(d)}</Description></Int>')
    w('  </IntTable>')
    c('PLC信息文本')
    w('  <ZrdRunInfoCode>')
    w('    <RunError>')
    for code, l, en, zt in errs(s):
        lv = LEVELZH[l] if zh else l
        w(f'      <ID_{code}><level>{lv}</level><desc>{escape(zt if zh else en)}</desc></ID_{code}>')
    w('    </RunError>')
    w('    <RunState>')
    for n, en, zt in ((1,'run','运行'),(0,'stop','停止'),(3,'reset','复位')):
        w(f'      <State_{n}>{zt if zh else en}</State_{n}>')
    w('    </RunState>')
    w('    <BatteryState>')
    for n, en, zt in ((0,'normal','正常'),(1,'low','电压低')):
        w(f'      <State_{n}>{zt if zh else en}</State_{n}>')
    w('    </BatteryState>')
    w('    <ExpModType>')
    for n, en, zt in EXPMOD: w(f'      <Type_{n}>{escape(zt if zh else en)}</Type_{n}>')
    w('    </ExpModType>')
    w('    <CommModType>')
    for n, en, zt in COMMMOD: w(f'      <Type_{n}>{escape(zt if zh else en)}</Type_{n}>')
    w('    </CommModType>')
    w('  </ZrdRunInfoCode>')
    c('机型特性，顺序固定（SupportedGuide为32位，其余为16位）')
    w('  <ModCharacter>')
    col = SERIES.index(s) + 1
    for row in MODCHAR:
        w(f'    <{row[0]}>{row[col]}</{row[0]}>')
    w('  </ModCharacter>')
    w('</HARDWAREDEF>')
    return '\n'.join(L) + '\n'

for s in SERIES:
    d = os.path.join(OUT, s); os.makedirs(d, exist_ok=True)
    for lang, zh in (('1033', False), ('2052', True)):
        open(os.path.join(d, f'HARDWARE_CONFIG.{lang}.xml'), 'w', encoding='utf-8').write(hw(s, zh))
    open(os.path.join(d, 'MODULE_IDENTIFIER.txt'), 'w').write(s)
    sm, sd = ro(s)
    print(f'{s}: {len(sm) + len(sd)} read-only registers')
