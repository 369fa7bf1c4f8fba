#!/usr/bin/env python3
"""Writes the instruction descriptions of the three series in both languages:

    models/data/<series>/INSTRUCTION_DESCRIB.<lang>.xml

One table row per mnemonic keeps the series and the languages consistent.
Run by hand after editing this file and commit its output:

    python3 models/data/tools/gen_instructions.py

Reading a row (INSTRUCTIONS below):

    NAME | series | class | elem | scope | operands | tree group | English | Chinese

- series: A all three, X not HX5 (HX5E and HX5S), E only HX5E, S only HX5S.
- class: ins_type. elem: ladder element kind (9999 none). scope: context class.
- operands: blank-separated "template:role"; templates are in OPERAND_TEMPLATES,
  roles (the operand texts) in ROLES. A template may end in "!4" or "!8": the
  operand's bit-group count is fixed to K4 / K8 (nValueMin = nValueMax).
- tree group: INSTRUCTTYPE groups (comma-separated). The wizard group
  (FUNCTYPE) follows from the first tree group, see WIZARD_GROUP_OF.
"""

import os
import sys

# ---------------------------------------------------------------------------
# Element kinds: the bits of input_type and the CASTTYPE entries.

K, KNX, KNY, KNM, KNS, KNLM, KNSM = 1, 2, 4, 8, 16, 32, 64
D, SD, C, T, V, Z = 128, 256, 512, 1024, 2048, 4096
X, Y, M, S, LM, SM = 8192, 16384, 32768, 65536, 131072, 262144
SUB, HN, DXY, R, STR = 524288, 1048576, 2097152, 4194304, 8388608
KN_ALL = KNX | KNY | KNM | KNS | KNLM | KNSM
KN_WRITABLE = KNY | KNM | KNS | KNLM
# The kinds that may carry a Z index (KnX..KnLM, D, C, T, V, X, Y, M, S, LM).
Z_INDEXABLE = 257726

SERIES = ("HX5", "HX5E", "HX5S")
LANGS = (1033, 2052)

# name, type bit, prefix, data_type, data_size, code, cast, rwattr, series
CASTTYPES = [
    ("K", K, "K", 62, 2, 1, 1, 0, "A"),
    ("KNX", KNX, "X", 30, 2, 2, 2, 0, "A"),
    ("KNY", KNY, "Y", 30, 2, 3, 2, 2, "A"),
    ("KNM", KNM, "M", 30, 2, 4, 2, 2, "A"),
    ("KNS", KNS, "S", 30, 2, 5, 2, 2, "A"),
    ("KNLM", KNLM, "LM", 30, 2, 6, 2, 2, "A"),
    ("KNSM", KNSM, "SM", 30, 2, 7, 2, 0, "A"),
    ("D", D, "D", 62, 1, 8, 3, 2, "A"),
    ("V", V, "V", 62, 1, 9, 3, 2, "A"),
    ("Z", Z, "Z", 6, 1, 10, 3, 2, "A"),
    ("SD", SD, "SD", 30, 1, 11, 3, 2, "A"),
    ("CV", C, "C", 30, 1, 12, 3, 2, "A"),
    ("TV", T, "T", 6, 1, 13, 3, 2, "A"),
    ("X", X, "X", 1, 1, 14, 3, 0, "A"),
    ("Y", Y, "Y", 1, 1, 15, 3, 2, "A"),
    ("M", M, "M", 1, 1, 16, 3, 2, "A"),
    ("S", S, "S", 1, 1, 17, 3, 2, "A"),
    ("LM", LM, "LM", 1, 1, 18, 3, 2, "A"),
    ("SM", SM, "SM", 1, 1, 19, 3, 2, "A"),
    ("T", T, "T", 1, 1, 20, 3, 2, "A"),
    ("C", C, "C", 1, 1, 21, 3, 2, "A"),
    ("A", 4, "A", 32, 1, 22, 1, 2, "A"),
    ("P", 4, "P", 64, 1, 23, 1, 2, "A"),
    ("DZ", D, "D", 62, 1, 24, 5, 2, "A"),
    ("VZ", V, "V", 62, 1, 25, 5, 2, "A"),
    ("CVZ", C, "C", 30, 1, 26, 5, 2, "A"),
    ("TVZ", T, "T", 6, 1, 27, 5, 2, "A"),
    ("XZ", X, "X", 1, 1, 28, 5, 2, "A"),
    ("YZ", Y, "Y", 1, 1, 29, 5, 2, "A"),
    ("MZ", M, "M", 1, 1, 30, 5, 2, "A"),
    ("SZ", S, "S", 1, 1, 31, 5, 2, "A"),
    ("LMZ", LM, "LM", 1, 1, 32, 5, 2, "A"),
    ("TZ", T, "T", 1, 1, 33, 5, 2, "A"),
    ("CZ", C, "C", 1, 1, 34, 5, 2, "A"),
    ("KNXZ", KNX, "X", 30, 1, 35, 6, 0, "A"),
    ("KNYZ", KNY, "Y", 30, 1, 36, 6, 2, "A"),
    ("KNMZ", KNM, "M", 30, 1, 37, 6, 2, "A"),
    ("KNSZ", KNS, "S", 30, 1, 38, 6, 2, "A"),
    ("KNLMZ", KNLM, "LM", 30, 1, 39, 6, 2, "A"),
    ("SUB", SUB, "SBR", 2, 1, 40, 1, 2, "A"),
    ("DXY", DXY, "D", 1, 1, 41, 8, 2, "X"),
    ("FN", SUB, "F", 6, 1, 42, 7, 2, "X"),
    ("HN", HN, "H", 24, 1, 43, 7, 2, "X"),
    ("R", R, "R", 62, 1, 44, 3, 2, "X"),
    ("RZ", R, "R", 62, 1, 45, 5, 2, "X"),
    ("STR", STR, "", 30, 1, 46, 9, 0, "X"),
]

# ---------------------------------------------------------------------------
# Operand templates: data_type, io_type, input_type, Z indexing, and the kinds
# added in HX5E/HX5S (Dx.y on the bit operands, file registers R on tables).
# io_type: 0 input, 1 output, 2 input and output, 3 timing value.

WORD_IN = K | KN_ALL | D | SD | C | T | V | Z                # 8191
WORD_OUT = KN_WRITABLE | D | SD | C | T | V | Z             # 8124
DWORD_IN = K | KN_ALL | D | SD | C | V                       # 3071
DWORD_OUT = KN_WRITABLE | D | SD | C | V                     # 3004
REAL_IN = K | D | V
REAL_OUT = D | V
BIT_IN = X | Y | M | S | LM | SM | C | T
BIT_OUT = Y | M | S | LM | SM

OPERAND_TEMPLATES = {
    # bits
    "bi": (1, 0, BIT_IN, Z_INDEXABLE, DXY),
    "bo": (1, 1, BIT_OUT, Z_INDEXABLE, DXY),
    "brst": (1, 1, BIT_OUT | T | C, Z_INDEXABLE, DXY),
    "xin": (1, 0, X, Z_INDEXABLE, 0),
    "yout": (1, 1, Y, Z_INDEXABLE, 0),
    "lm": (1, 0, LM, Z_INDEXABLE, 0),
    "lmo": (1, 1, LM, Z_INDEXABLE, 0),
    "sst": (1, 1, S, Z_INDEXABLE, 0),
    "stl": (1, 0, S, 0, 0),
    "dxyi": (1, 0, DXY, 0, 0),
    "dxyo": (1, 1, DXY, 0, 0),
    # timers and counters
    "tmr": (6, 1, T, Z_INDEXABLE, 0),
    "cnt": (6, 1, C, Z_INDEXABLE, 0),
    "cntr": (6, 2, C, Z_INDEXABLE, 0),
    "dcnt": (24, 1, C, Z_INDEXABLE, 0),
    "pt": (6, 3, WORD_IN, Z_INDEXABLE, 0),
    # words, double words, reals
    "wi": (6, 0, WORD_IN, Z_INDEXABLE, 0),
    "wo": (6, 1, WORD_OUT, Z_INDEXABLE, 0),
    "wio": (6, 2, WORD_OUT, Z_INDEXABLE, 0),
    "wd": (6, 0, WORD_IN & ~K, Z_INDEXABLE, 0),
    "di": (24, 0, DWORD_IN, Z_INDEXABLE, 0),
    "do": (24, 1, DWORD_OUT, Z_INDEXABLE, 0),
    "dio": (24, 2, DWORD_OUT, Z_INDEXABLE, 0),
    "dd": (24, 0, DWORD_IN & ~K, Z_INDEXABLE, 0),
    "ri": (32, 0, REAL_IN, Z_INDEXABLE, 0),
    "ro": (32, 1, REAL_OUT, Z_INDEXABLE, 0),
    # a block of data registers (tables, buffers, parameter areas)
    "tbl": (6, 0, D | V, Z_INDEXABLE, R),
    "tblo": (6, 1, D | V, Z_INDEXABLE, R),
    "tblio": (6, 2, D | V, Z_INDEXABLE, R),
    # bits or words, as the instruction's source or destination
    "bwi": (7, 0, WORD_IN | BIT_IN, Z_INDEXABLE, 0),
    "bwo": (7, 1, WORD_OUT | BIT_OUT, Z_INDEXABLE, 0),
    "zrst": (7, 1, BIT_OUT | T | C | D | V | SD, Z_INDEXABLE, R),
    # constants and counts
    "k": (6, 0, K, 0, 0),
    "kd": (24, 0, K, 0, 0),
    "n": (6, 0, K | D | V, Z_INDEXABLE, 0),
    "sbr": (2, 0, SUB, 0, 0),
    # strings: a string constant or the registers holding one
    "str": (30, 0, STR | D, Z_INDEXABLE, 0),
}
# Kinds that exist only in HX5E and HX5S; HX5 masks never name them (the
# string template, for one, is plain D there).
ONLY_NEWER_KINDS = STR | R | DXY | HN

# Operand texts (oper_desc) by role.
ROLES = {
    "bit": ("Bit Element", "位元件"),
    "src": ("Source Data", "源数据"),
    "src1": ("Source Data 1", "源数据1"),
    "src2": ("Source Data 2", "源数据2"),
    "dst": ("Destination", "目标"),
    "data": ("Data", "数据"),
    "res": ("Result", "结果"),
    "n": ("Count", "个数"),
    "n1": ("Length", "长度"),
    "n2": ("Shift Count", "移位数"),
    "bitno": ("Bit Number", "位号"),
    "tmr": ("Timer", "定时器"),
    "pt": ("Preset Time", "设定时间"),
    "cnt": ("Counter", "计数器"),
    "pv": ("Preset Value", "设定值"),
    "lbl": ("Label", "标号"),
    "sbr": ("Subprogram", "子程序"),
    "sbrno": ("Subprogram Number", "子程序号"),
    "intno": ("Interrupt Event", "中断事件号"),
    "loop": ("Loop Count", "循环次数"),
    "nest": ("Nesting Level", "嵌套层数"),
    "state": ("State", "状态"),
    "start": ("Start Element", "起始元件"),
    "end": ("End Element", "结束元件"),
    "low": ("Lower Limit", "下限"),
    "high": ("Upper Limit", "上限"),
    "char": ("Character", "字符"),
    "filter": ("Filter Time", "滤波时间"),
    "addr": ("Address", "地址"),
    "sv": ("Set Value", "设定值"),
    "pvin": ("Process Value", "过程值"),
    "param": ("Parameters", "参数"),
    "out": ("Output", "输出"),
    "clock": ("Clock Data", "时钟数据"),
    "hours": ("Hours Set", "设定小时数"),
    "current": ("Current Value", "当前值"),
    "alarm": ("Alarm Output", "报警输出"),
    "table": ("Table", "表格"),
    "hsc": ("High-speed Counter", "高速计数器"),
    "cmp": ("Compare Value", "比较值"),
    "cmp1": ("Compare Value 1", "比较值1"),
    "cmp2": ("Compare Value 2", "比较值2"),
    "freq": ("Frequency", "频率"),
    "pulses": ("Pulse Count", "脉冲数"),
    "acc": ("Acceleration Time", "加减速时间"),
    "pout": ("Pulse Output", "脉冲输出"),
    "dir": ("Direction Output", "方向输出"),
    "width": ("Pulse Width", "脉冲宽度"),
    "period": ("Period", "周期"),
    "profile": ("Profile Table", "包络表"),
    "input": ("Input", "输入"),
    "time": ("Time", "时间"),
    "buf": ("Buffer", "缓冲区"),
    "port": ("Port", "端口号"),
    "station": ("Station", "站号"),
    "func": ("Function Code", "功能码"),
    "raddr": ("Remote Address", "远程地址"),
    "laddr": ("Local Address", "本地地址"),
    "ip1": ("IP Address 1", "IP地址1"),
    "ip2": ("IP Address 2", "IP地址2"),
    "ip3": ("IP Address 3", "IP地址3"),
    "ip4": ("IP Address 4", "IP地址4"),
    "status": ("Status", "状态字"),
    "potno": ("Potentiometer Number", "电位器号"),
    "amp": ("Amplitude", "幅值"),
    "step": ("Step", "步长"),
    "speed": ("Speed", "速度"),
    "creep": ("Creep Speed", "爬行速度"),
    "dog": ("Near-point Signal", "近点信号"),
    "ctrl": ("Control Output", "控制输出"),
    "pos": ("Position", "位置"),
    "segment": ("Segment Parameters", "段参数"),
    "xpout": ("X Pulse Output", "X脉冲输出"),
    "xdir": ("X Direction Output", "X方向输出"),
    "ypout": ("Y Pulse Output", "Y脉冲输出"),
    "ydir": ("Y Direction Output", "Y方向输出"),
    "axis": ("Axis Parameters", "轴参数"),
    "freqv": ("Frequency Value", "频率值"),
    "pno": ("Parameter Number", "参数号"),
    "pval": ("Parameter Value", "参数值"),
    "str1": ("String 1", "字符串1"),
    "str2": ("String 2", "字符串2"),
    "str": ("String", "字符串"),
    "len": ("Length", "长度"),
    "index": ("Position", "位置"),
    "node": ("Node", "节点号"),
    "objidx": ("Object Index", "对象索引"),
    "subidx": ("Sub-index", "子索引"),
    "cmd": ("Command", "命令"),
    "id": ("Frame ID", "帧标识"),
    "on": ("On Time", "接通时间"),
    "cycle": ("Cycle", "周期"),
    "ast": ("Alarm State", "报警状态"),
}

# Wizard group (FUNCTYPE type) of each tree group (INSTRUCTTYPE type).
WIZARD_GROUP_OF = {
    3: 3, 4: 4, 6: 5, 7: 6, 8: 7, 9: 8, 10: 9, 11: 10, 12: 11, 13: 12, 14: 13,
    15: 14, 16: 15, 17: 16, 18: 1, 19: 17, 20: 18, 21: 19, 22: 20, 23: 21,
    24: 22, 25: 23, 27: 24, 26: 25,
}
# Instructions the wizard lists although their tree group is another one.
WIZARD_GROUP_OVERRIDE = {"ZRST": 2, "ZSET": 2, "ALT": 2, "BOUT": 2, "BSET": 2, "BRST": 2}
# Instructions with their own entry dialogs (or none) stay out of the wizard.
NOT_IN_WIZARD = {"CALL", "STL", "SBR", "INTR", "LBL", "MC", "MCR"}

# ---------------------------------------------------------------------------
# The instructions. Comparison contacts and the extra forms of the bit
# instructions are generated below the table.

INSTRUCTIONS = r"""
LD       |A|1|0   |3    |bi:bit                 |2 |Normally open contact: load|常开触点：取
LDI      |A|1|1   |3    |bi:bit                 |2 |Normally closed contact: load inverse|常闭触点：取反
AND      |A|1|0   |3    |bi:bit                 |2 |Series normally open contact|串联常开触点
ANI      |A|1|1   |3    |bi:bit                 |2 |Series normally closed contact|串联常闭触点
OR       |A|1|0   |3    |bi:bit                 |2 |Parallel normally open contact|并联常开触点
ORI      |A|1|1   |3    |bi:bit                 |2 |Parallel normally closed contact|并联常闭触点
OUT      |A|1|6   |3    |bo:bit                 |2,5|Output coil|输出线圈
SET      |A|1|5   |3    |bo:bit                 |2,5|Set bit element|置位
RST      |A|1|5   |3    |brst:bit               |2,5|Reset bit element, timer or counter|复位位元件、定时器或计数器
INV      |A|8|9   |3    |                       |2 |Invert the power flow|取反能流
ANB      |A|8|7   |3    |                       |2 |AND of two blocks|块串联
ORB      |A|8|8   |3    |                       |2 |OR of two blocks|块并联
MPS      |A|8|9999|3    |                       |2 |Push the logic stack|逻辑入栈
MRD      |A|8|9999|3    |                       |2 |Read the logic stack|逻辑读栈
MPP      |A|8|9999|3    |                       |2 |Pop the logic stack|逻辑出栈
NOP      |A|8|9999|3    |                       |2 |No operation|空操作
EU       |A|7|2   |3    |                       |2 |Rising edge of the power flow|能流上升沿
ED       |A|7|3   |3    |                       |2 |Falling edge of the power flow|能流下降沿
LDP      |X|4|12  |3    |bi:bit                 |2 |Rising-edge contact: load|上升沿触点：取
LDF      |X|4|13  |3    |bi:bit                 |2 |Falling-edge contact: load|下降沿触点：取
ANP      |X|4|12  |3    |bi:bit                 |2 |Series rising-edge contact|串联上升沿触点
ANF      |X|4|13  |3    |bi:bit                 |2 |Series falling-edge contact|串联下降沿触点
ORP      |X|4|12  |3    |bi:bit                 |2 |Parallel rising-edge contact|并联上升沿触点
ORF      |X|4|13  |3    |bi:bit                 |2 |Parallel falling-edge contact|并联下降沿触点
ALT      |X|2|5   |3    |bo:bit                 |12|Alternate a bit element|交替输出
TON      |A|2|5   |3    |tmr:tmr pt:pt          |3 |On-delay timer|接通延时定时器
TOF      |A|2|5   |3    |tmr:tmr pt:pt          |3 |Off-delay timer|断开延时定时器
TONR     |A|2|5   |3    |tmr:tmr pt:pt          |3 |Retentive on-delay timer|记忆型接通延时定时器
CTU      |A|2|5   |3    |cnt:cnt wi:pv          |3 |Up counter|增计数器
CTR      |A|2|5   |3    |cnt:cnt wi:pv          |3 |Ring up counter|循环增计数器
DCNT     |A|2|5   |3    |dcnt:cnt di:pv         |3 |32-bit up/down counter|32位增减计数器
TMON     |A|4|5   |3    |tmr:tmr wi:pt          |3 |Monitor timer|监视定时器
DUTY     |X|2|5   |3    |wi:on wi:cycle bo:out  |3 |Timed clock pulse|定时时钟脉冲
LBL      |A|2|5   |3    |k:lbl                  |4 |Jump label|跳转标号
CJ       |A|2|5   |3    |k:lbl                  |4 |Conditional jump|条件跳转
FOR      |A|2|5   |3    |wi:loop                |4 |Start of a loop|循环开始
NEXT     |A|8|5   |3    |                       |4 |End of a loop|循环结束
CALL     |A|3|5   |5    |sbr:sbr                |4 |Call a subprogram|调用子程序
CSRET    |A|8|5   |1    |                       |4 |Conditional return from a subprogram|子程序条件返回
SRET     |A|8|9999|65535|                       |4 |Return from a subprogram|子程序返回
CIRET    |A|8|5   |2    |                       |4 |Conditional return from an interrupt|中断条件返回
IRET     |A|8|9999|65535|                       |4 |Return from an interrupt|中断返回
EI       |A|8|5   |3    |                       |4 |Enable interrupts|允许中断
DI       |A|8|5   |3    |                       |4 |Disable interrupts|禁止中断
STOP     |A|8|5   |3    |                       |4 |Stop the controller|停止运行
WDT      |A|8|5   |3    |                       |4 |Reset the watchdog timer|看门狗复位
MC       |A|2|5   |0    |k:nest                 |4 |Master control|主控
MCR      |A|2|5   |0    |k:nest                 |4 |End of master control|主控复位
CFEND    |A|8|5   |0    |                       |4 |Conditional end of the main program|主程序条件结束
FEND     |A|8|9999|65535|                       |4 |End of the main program|主程序结束
END      |A|8|9999|65535|                       |4 |End of the program|程序结束
SBR      |A|6|9999|65535|k:sbrno                |4 |Subprogram start|子程序开始
INTR     |A|6|9999|65535|k:intno                |4 |Interrupt program start|中断程序开始
EROMWR   |A|4|5   |3    |tbl:src k:addr n:n     |4 |Write data into the EEPROM|写EEPROM
STL      |A|2|4   |0    |stl:state              |5 |Step point|状态步
RET      |A|8|5   |0    |                       |5 |Return from the step ladder|状态步返回
TRANS    |A|8|5   |4    |                       |5 |Transition condition|转移条件
MOV      |A|2|5   |3    |wi:src wo:dst          |6 |Move a word|字传送
RMOV     |A|2|5   |3    |ri:src ro:dst          |6 |Move a real number|实数传送
DMOV     |A|2|5   |3    |di:src do:dst          |6 |Move a double word|双字传送
BMOV     |A|2|5   |3    |wd:src wo:dst n:n      |6 |Move a block|块传送
FMOV     |A|2|5   |3    |wi:src wo:dst n:n      |6 |Fill a block with a word|字填充
DFMOV    |A|2|5   |3    |di:src do:dst n:n      |6 |Fill a block with a double word|双字填充
SWAP     |A|2|5   |3    |wio!4:src              |6 |Swap the bytes of a word|高低字节交换
XCH      |A|2|5   |3    |wio:src1 wio:src2      |6 |Exchange two words|字交换
DXCH     |A|2|5   |3    |dio:src1 dio:src2      |6 |Exchange two double words|双字交换
LMOV     |X|2|5   |3    |wi:src wo:dst          |6 |Move the low byte|低字节传送
HMOV     |X|2|5   |3    |wi:src wo:dst          |6 |Move the high byte|高字节传送
MOVL     |X|2|5   |3    |wi:src wo:dst          |6 |Move into the low byte|传送至低字节
MOVH     |X|2|5   |3    |wi:src wo:dst          |6 |Move into the high byte|传送至高字节
ADD      |A|2|5   |3    |wi:src1 wi:src2 wo:res |7 |Add integers|整数加
SUB      |A|2|5   |3    |wi:src1 wi:src2 wo:res |7 |Subtract integers|整数减
MUL      |A|2|5   |3    |wi:src1 wi:src2 wo:res |7 |Multiply integers|整数乘
DIV      |A|2|5   |3    |wi:src1 wi:src2 wo:res |7 |Divide integers|整数除
SQT      |A|2|5   |3    |wi:src wo:res          |7 |Square root of an integer|整数开方
INC      |A|2|5   |3    |wio:data               |7 |Increment an integer|整数加一
DEC      |A|2|5   |3    |wio:data               |7 |Decrement an integer|整数减一
VABS     |A|2|5   |3    |wi:src wo:res          |7 |Absolute value of an integer|整数绝对值
NEG      |A|2|5   |3    |wio:data               |7 |Negate an integer|整数取负
DADD     |A|2|5   |3    |di:src1 di:src2 do:res |7 |Add double integers|双整数加
DSUB     |A|2|5   |3    |di:src1 di:src2 do:res |7 |Subtract double integers|双整数减
DMUL     |A|2|5   |3    |di:src1 di:src2 do:res |7 |Multiply double integers|双整数乘
DDIV     |A|2|5   |3    |di:src1 di:src2 do:res |7 |Divide double integers|双整数除
DSQT     |A|2|5   |3    |di:src do:res          |7 |Square root of a double integer|双整数开方
DINC     |A|2|5   |3    |dio:data               |7 |Increment a double integer|双整数加一
DDEC     |A|2|5   |3    |dio:data               |7 |Decrement a double integer|双整数减一
DVABS    |A|2|5   |3    |di:src do:res          |7 |Absolute value of a double integer|双整数绝对值
DNEG     |A|2|5   |3    |dio:data               |7 |Negate a double integer|双整数取负
SUM      |A|2|5   |3    |wd:src n:n wo:res      |7 |Sum of a block of integers|整数求和
DSUM     |A|2|5   |3    |dd:src n:n do:res      |7 |Sum of a block of double integers|双整数求和
RADD     |A|2|5   |3    |ri:src1 ri:src2 ro:res |8 |Add real numbers|实数加
RSUB     |A|2|5   |3    |ri:src1 ri:src2 ro:res |8 |Subtract real numbers|实数减
RMUL     |A|2|5   |3    |ri:src1 ri:src2 ro:res |8 |Multiply real numbers|实数乘
RDIV     |A|2|5   |3    |ri:src1 ri:src2 ro:res |8 |Divide real numbers|实数除
RSQT     |A|2|5   |3    |ri:src ro:res          |8 |Square root of a real number|实数开方
SIN      |A|2|5   |3    |ri:src ro:res          |8 |Sine|正弦
COS      |A|2|5   |3    |ri:src ro:res          |8 |Cosine|余弦
TAN      |A|2|5   |3    |ri:src ro:res          |8 |Tangent|正切
ASIN     |X|2|5   |3    |ri:src ro:res          |8 |Arc sine|反正弦
ACOS     |X|2|5   |3    |ri:src ro:res          |8 |Arc cosine|反余弦
ATAN     |X|2|5   |3    |ri:src ro:res          |8 |Arc tangent|反正切
LN       |A|2|5   |3    |ri:src ro:res          |8 |Natural logarithm|自然对数
LOG      |X|2|5   |3    |ri:src ro:res          |8 |Common logarithm|常用对数
EXP      |A|2|5   |3    |ri:src ro:res          |8 |Natural exponential|自然指数
POWER    |A|2|5   |3    |ri:src1 ri:src2 ro:res |8 |Power of a real number|实数乘方
RNEG     |A|2|5   |3    |ri:src ro:res          |8 |Negate a real number|实数取负
RVABS    |A|2|5   |3    |ri:src ro:res          |8 |Absolute value of a real number|实数绝对值
RAD      |X|2|5   |3    |ri:src ro:res          |8 |Degrees to radians|角度转弧度
DEG      |X|2|5   |3    |ri:src ro:res          |8 |Radians to degrees|弧度转角度
RSUM     |A|2|5   |3    |tbl:src n:n ro:res     |8 |Sum of a block of real numbers|实数求和
PUSH     |A|2|5   |3    |wi:src tblio:table     |9 |Push a word into a table|数据入表
FIFO     |A|2|5   |3    |tblio:table wo:dst     |9 |Take the first entry of a table|先入先出
LIFO     |A|2|5   |3    |tblio:table wo:dst     |9 |Take the last entry of a table|后入先出
WSFR     |A|2|5   |3    |wd:src wo:dst n:n1 n:n2|9 |Shift a block of words right|字右移
WSFL     |A|2|5   |3    |wd:src wo:dst n:n1 n:n2|9 |Shift a block of words left|字左移
WAND     |A|2|5   |3    |wi:src1 wi:src2 wo:res |10|AND of two words|字与
WOR      |A|2|5   |3    |wi:src1 wi:src2 wo:res |10|OR of two words|字或
WXOR     |A|2|5   |3    |wi:src1 wi:src2 wo:res |10|Exclusive OR of two words|字异或
WINV     |A|2|5   |3    |wi:src wo:res          |10|Invert a word|字取反
DWAND    |A|2|5   |3    |di:src1 di:src2 do:res |10|AND of two double words|双字与
DWOR     |A|2|5   |3    |di:src1 di:src2 do:res |10|OR of two double words|双字或
DWXOR    |A|2|5   |3    |di:src1 di:src2 do:res |10|Exclusive OR of two double words|双字异或
DWINV    |A|2|5   |3    |di:src do:res          |10|Invert a double word|双字取反
ROR      |A|2|5   |3    |wi!4:src n:n wo:dst    |11|Rotate a word right|字循环右移
ROL      |A|2|5   |3    |wi!4:src n:n wo:dst    |11|Rotate a word left|字循环左移
RCR      |A|2|5   |3    |wi!4:src n:n wo:dst    |11|Rotate a word right through carry|带进位字循环右移
RCL      |A|2|5   |3    |wi!4:src n:n wo:dst    |11|Rotate a word left through carry|带进位字循环左移
DROR     |A|2|5   |3    |di!8:src n:n do:dst    |11|Rotate a double word right|双字循环右移
DROL     |A|2|5   |3    |di!8:src n:n do:dst    |11|Rotate a double word left|双字循环左移
DRCR     |A|2|5   |3    |di!8:src n:n do:dst    |11|Rotate a double word right through carry|带进位双字循环右移
DRCL     |A|2|5   |3    |di!8:src n:n do:dst    |11|Rotate a double word left through carry|带进位双字循环左移
SHR      |A|2|5   |3    |wi!4:src n:n wo:dst    |11|Shift a word right|字右移位
SHL      |A|2|5   |3    |wi!4:src n:n wo:dst    |11|Shift a word left|字左移位
DSHR     |A|2|5   |3    |di!8:src n:n do:dst    |11|Shift a double word right|双字右移位
DSHL     |A|2|5   |3    |di!8:src n:n do:dst    |11|Shift a double word left|双字左移位
SFTL     |A|2|5   |3    |bi:src bo:dst n:n1 n:n2|11|Shift a bit register left|位左移
SFTR     |A|2|5   |3    |bi:src bo:dst n:n1 n:n2|11|Shift a bit register right|位右移
DECO     |A|2|5   |3    |wi:src bwo:dst n:n     |12|Decode|译码
ENCO     |A|2|5   |3    |bwi:src wo:dst n:n     |12|Encode|编码
BITS     |A|2|5   |3    |wi:src wo:res          |12|Count the set bits of a word|字置位位数
DBITS    |A|2|5   |3    |di:src wo:res          |12|Count the set bits of a double word|双字置位位数
ZRST     |A|2|5   |3    |zrst:start zrst:end    |12|Reset a range of elements|区间复位
ZSET     |A|2|5   |3    |bo:start bo:end        |12|Set a range of bit elements|区间置位
BON      |X|2|5   |3    |wi:src bo:dst n:bitno  |12|Check a bit of a word|字位判断
DBON     |X|2|5   |3    |di:src bo:dst n:bitno  |12|Check a bit of a double word|双字位判断
DHSCS    |A|4|5   |3    |di:cmp dcnt:hsc bo:dst |13|High-speed counter compare and set|高速计数比较置位
DHSCI    |A|4|5   |3    |di:cmp dcnt:hsc k:intno|13|High-speed counter compare and interrupt|高速计数比较中断
DHSCR    |A|4|5   |3    |di:cmp dcnt:hsc brst:dst|13|High-speed counter compare and reset|高速计数比较复位
DHSZ     |A|4|5   |3    |di:cmp1 di:cmp2 dcnt:hsc bo:dst|13|High-speed counter zone compare|高速计数区间比较
DHST     |A|4|5   |3    |tbl:table n:n dcnt:hsc |13|High-speed counter table compare|高速计数表格比较
DHSP     |A|4|5   |3    |tbl:table n:n dcnt:hsc bo:dst|13|High-speed counter table compare with pulse output|高速计数表格比较脉冲输出
HCNT     |A|4|5   |3    |dcnt:hsc di:pv         |13|High-speed counter|高速计数器
PLSY     |A|2|5   |3    |di:freq di:pulses yout:pout|13|Pulse output|脉冲输出
PLSR     |A|2|5   |3    |di:freq di:pulses wi:acc yout:pout|13|Pulse output with acceleration|带加减速脉冲输出
DPLSR    |X|2|5   |3    |di:freq di:pulses di:acc yout:pout|13|Pulse output with acceleration (32-bit time)|带加减速脉冲输出（32位时间）
PLSI     |X|2|5   |3    |di:freq di:pulses yout:pout|13|Pulse output with interrupt|带中断脉冲输出
PWM      |A|2|5   |3    |wi:width wi:period yout:pout|13|Pulse width modulation|脉宽调制
PLS      |A|2|5   |3    |k:start k:n yout:pout  |13|Pulse output by a profile table|包络脉冲输出
SPD      |A|4|5   |3    |xin:input wi:time wo:res|13|Measure a pulse frequency|脉冲测速
REFF     |A|2|5   |3    |n:filter               |13|Set the input filter|输入滤波设定
REF      |A|2|5   |3    |bi:start n:n           |13|Refresh inputs and outputs|输入输出刷新
PID      |A|2|5   |3    |wi:sv wi:pvin tbl:param wo:out|14|PID control|PID控制
RAMP     |A|4|5   |3    |wi:src1 wi:src2 wo:out n:n|14|Ramp signal|斜坡信号
HACKLE   |A|2|5   |3    |wi:amp wi:period wo:out|14|Sawtooth signal|锯齿波信号
TRIANGLE |A|2|5   |3    |wi:amp wi:period wo:out|14|Triangle signal|三角波信号
LIN      |X|2|5   |3    |tbl:segment yout:xpout yout:xdir yout:ypout yout:ydir|24|Linear interpolation|直线插补
PAB      |X|2|5   |3    |tbl:axis di:pos di:speed yout:pout|24|Absolute positioning of several axes|多轴绝对定位
SEG      |A|2|5   |3    |wi:src wo:dst          |15|Seven-segment decode|七段译码
VRRD     |A|2|5   |3    |k:potno wo:dst         |15|Read an analog potentiometer|模拟电位器读取
PR       |X|2|5   |3    |wd:src yout:out        |15|Print ASCII characters|ASCII打印
TRD      |A|2|5   |3    |tblo:clock             |16|Read the real-time clock|读实时时钟
TWR      |A|2|5   |3    |tbl:clock              |16|Write the real-time clock|写实时时钟
TADD     |A|2|5   |3    |tbl:src1 tbl:src2 tblo:res|16|Add clock data|时钟数据加
TSUB     |A|2|5   |3    |tbl:src1 tbl:src2 tblo:res|16|Subtract clock data|时钟数据减
HOUR     |A|4|5   |3    |wi:hours tblio:current bo:alarm|16|Hour meter|计时表
FLT      |A|2|5   |3    |wi:src ro:dst          |19|Integer to real number|整数转实数
DFLT     |A|2|5   |3    |di:src ro:dst          |19|Double integer to real number|双整数转实数
INT      |A|2|5   |3    |ri:src wo:dst          |19|Real number to integer|实数转整数
DINT     |A|2|5   |3    |ri:src do:dst          |19|Real number to double integer|实数转双整数
BCD      |A|2|5   |3    |wi:src wo:dst          |19|Binary to BCD|二进制转BCD码
DBCD     |A|2|5   |3    |di:src do:dst          |19|Double word binary to BCD|双字二进制转BCD码
BIN      |A|2|5   |3    |wi:src wo:dst          |19|BCD to binary|BCD码转二进制
DBIN     |A|2|5   |3    |di:src do:dst          |19|Double word BCD to binary|双字BCD码转二进制
GRY      |A|2|5   |3    |wi:src wo:dst          |19|Binary to Gray code|二进制转格雷码
DGRY     |A|2|5   |3    |di:src do:dst          |19|Double word binary to Gray code|双字二进制转格雷码
GBIN     |A|2|5   |3    |wi:src wo:dst          |19|Gray code to binary|格雷码转二进制
DGBIN    |A|2|5   |3    |di:src do:dst          |19|Double word Gray code to binary|双字格雷码转二进制
ITD      |A|2|5   |3    |wi:src do:dst          |19|Integer to double integer|整数转双整数
DTI      |A|2|5   |3    |di:src wo:dst          |19|Double integer to integer|双整数转整数
ASC      |A|2|5   |3    |k:char k:char k:char k:char k:char k:char k:char k:char wo:dst|19|Store ASCII characters|ASCII码存储
ITA      |A|2|5   |3    |wi:src wo:dst n:n      |19|Hexadecimal to ASCII|十六进制转ASCII码
ATI      |A|2|5   |3    |wd:src wo:dst n:n      |19|ASCII to hexadecimal|ASCII码转十六进制
LCNV     |X|2|5   |3    |wi:src wo:dst tbl:param|19|Linear conversion of an integer|整数线性转换
RLCNV    |X|2|5   |3    |ri:src ro:dst tbl:param|19|Linear conversion of a real number|实数线性转换
BLD      |A|2|5   |3    |wd:src k:bitno         |20|Word bit contact: load|字位触点：取
BLDI     |A|2|5   |3    |wd:src k:bitno         |20|Word bit contact: load inverse|字位触点：取反
BAND     |A|2|5   |3    |wd:src k:bitno         |20|Series word bit contact|串联字位触点
BANI     |A|2|5   |3    |wd:src k:bitno         |20|Series inverse word bit contact|串联字位取反触点
BOR      |A|2|5   |3    |wd:src k:bitno         |20|Parallel word bit contact|并联字位触点
BORI     |A|2|5   |3    |wd:src k:bitno         |20|Parallel inverse word bit contact|并联字位取反触点
BOUT     |A|2|5   |3    |wo:dst k:bitno         |20|Word bit output|字位输出
BSET     |A|2|5   |3    |wo:dst k:bitno         |20|Set a word bit|字位置位
BRST     |A|2|5   |3    |wo:dst k:bitno         |20|Reset a word bit|字位复位
BLDP     |X|2|5   |3    |wd:src k:bitno         |20|Word bit rising-edge contact: load|字位上升沿触点：取
BANP     |X|2|5   |3    |wd:src k:bitno         |20|Series word bit rising-edge contact|串联字位上升沿触点
BORP     |X|2|5   |3    |wd:src k:bitno         |20|Parallel word bit rising-edge contact|并联字位上升沿触点
BLDF     |X|2|5   |3    |wd:src k:bitno         |20|Word bit falling-edge contact: load|字位下降沿触点：取
BANF     |X|2|5   |3    |wd:src k:bitno         |20|Series word bit falling-edge contact|串联字位下降沿触点
BORF     |X|2|5   |3    |wd:src k:bitno         |20|Parallel word bit falling-edge contact|并联字位下降沿触点
XMT      |A|2|5   |3    |tbl:buf n:n k:port     |21|Free-port transmit|自由口发送
RCV      |A|2|5   |3    |tblo:buf n:n k:port    |21|Free-port receive|自由口接收
MODBUS   |A|4|5   |3    |k:port wi:station wi:func wi:raddr wi:n tblio:buf|21|Modbus master communication|Modbus主站通讯
MODRW    |A|4|5   |3    |k:port wi:station wi:func wi:raddr wi:n tblio:buf|21|Modbus read and write|Modbus读写
MODTCP   |E|4|5   |3    |wi:port wi:station wi:func wi:raddr wi:n tblio:buf k:ip1 k:ip2 k:ip3 k:ip4|21|Modbus TCP communication|Modbus TCP通讯
FREETCP  |E|4|5   |3    |wi:port wi:laddr wi:n wo:status wo:res wi:raddr k:ip1 k:ip2 k:ip3 k:ip4|21|Free TCP communication|自由TCP通讯
CANTX    |X|4|5   |3    |k:port wi:id tbl:buf n:n|21|CAN transmit|CAN发送
CANRX    |X|4|5   |3    |k:port wi:id tblo:buf n:n|21|CAN receive|CAN接收
TSDO     |X|4|5   |3    |k:port wi:node wi:objidx wi:subidx tbl:buf|21|CANopen SDO write|CANopen SDO写
RSDO     |X|4|5   |3    |k:port wi:node wi:objidx wi:subidx tblo:buf|21|CANopen SDO read|CANopen SDO读
NMT      |X|4|5   |3    |k:port wi:node wi:cmd  |21|CANopen network management|CANopen网络管理
QVFWD    |X|4|5   |3    |k:port wi:station      |22|Drive: run forward|变频器正转
QVREV    |X|4|5   |3    |k:port wi:station      |22|Drive: run reverse|变频器反转
QVDFWD   |X|4|5   |3    |k:port wi:station      |22|Drive: jog forward|变频器正转点动
QVDREV   |X|4|5   |3    |k:port wi:station      |22|Drive: jog reverse|变频器反转点动
QVSTOP   |X|4|5   |3    |k:port wi:station      |22|Drive: stop|变频器停止
QVFRQA   |X|4|5   |3    |k:port wi:station wi:freqv|22|Drive: set the frequency|变频器频率设定
QVFRQI   |X|4|5   |3    |k:port wi:station wo:freqv|22|Drive: read the frequency|变频器频率读取
QVWR     |X|4|5   |3    |k:port wi:station wi:pno wi:pval|22|Drive: write a parameter|变频器参数写
QVRDST   |X|4|5   |3    |k:port wi:station wo:status|22|Drive: read the state|变频器状态读取
QVRD     |X|4|5   |3    |k:port wi:station wi:pno wo:pval|22|Drive: read a parameter|变频器参数读
QVERST   |X|4|5   |3    |k:port wi:station      |22|Drive: reset a fault|变频器故障复位
CCITT    |A|2|5   |3    |wd:src wo:dst n:n      |23|CCITT check code|CCITT校验
CRC16    |A|2|5   |3    |wd:src wo:dst n:n      |23|CRC16 check code|CRC16校验
LRC      |A|2|5   |3    |wd:src wo:dst n:n      |23|LRC check code|LRC校验
ABS      |A|2|5   |3    |xin:input yout:ctrl do:dst|24|Read the absolute position|读绝对位置
ZRN      |A|2|5   |3    |di:speed di:creep xin:dog yout:pout|24|Return to the origin|原点回归
PLSV     |A|2|5   |3    |di:speed yout:pout yout:dir|24|Variable-speed pulse output|变速脉冲输出
DRVI     |A|2|5   |3    |di:pulses di:speed yout:pout yout:dir|24|Relative positioning|相对定位
DRVA     |A|2|5   |3    |di:pos di:speed yout:pout yout:dir|24|Absolute positioning|绝对定位
DDRVA    |S|2|5   |3    |di:pos di:speed yout:pout yout:dir tbl:axis|24|Absolute positioning with a parameter block|带参数块绝对定位
PLSB     |A|2|5   |3    |tbl:profile yout:pout yout:dir|24|Pulse output by segments|分段脉冲输出
DPLSB    |X|2|5   |3    |tbl:profile yout:pout yout:dir n:n|24|Pulse output by segments (32-bit)|分段脉冲输出（32位）
PLSA     |X|2|5   |3    |tbl:profile yout:pout yout:dir|24|Pulse output with S-curve acceleration|S曲线加减速脉冲输出
CW       |X|2|5   |3    |tbl:segment yout:xpout yout:xdir yout:ypout yout:ydir|24|Clockwise circular interpolation|顺时针圆弧插补
CCW      |X|2|5   |3    |tbl:segment yout:xpout yout:xdir yout:ypout yout:ydir|24|Counter-clockwise circular interpolation|逆时针圆弧插补
CMP      |X|2|5   |3    |wi:src1 wi:src2 bo:res |25|Compare two integers|整数比较
DCMP     |X|2|5   |3    |di:src1 di:src2 bo:res |25|Compare two double integers|双整数比较
RCMP     |X|2|5   |3    |ri:src1 ri:src2 bo:res |25|Compare two real numbers|实数比较
ZCP      |X|2|5   |3    |wi:low wi:high wi:src bo:res|25|Zone compare of integers|整数区间比较
DZCP     |X|2|5   |3    |di:low di:high di:src bo:res|25|Zone compare of double integers|双整数区间比较
RZCP     |X|2|5   |3    |ri:low ri:high ri:src bo:res|25|Zone compare of real numbers|实数区间比较
MEAN     |X|2|5   |3    |wd:src wo:dst n:n      |25|Mean of a block|求平均值
WTOB     |X|2|5   |3    |wd:src wo:dst n:n      |25|Words to bytes|字转字节
BTOW     |X|2|5   |3    |wd:src wo:dst n:n      |25|Bytes to words|字节转字
UNI      |X|2|5   |3    |wd:src wo:dst n:n      |25|Join 4-bit groups|4位组合并
DIS      |X|2|5   |3    |wi:src wo:dst n:n      |25|Split into 4-bit groups|4位组分离
ANS      |X|2|5   |3    |tmr:tmr k:time sst:ast |25|Set an alarm state|报警置位
ANR      |X|2|5   |3    |sst:ast                |25|Reset the alarm state|报警复位
RND      |X|2|5   |3    |wo:dst                 |25|Random number|随机数
BKADD    |X|2|5   |3    |wd:src1 wi:src2 wo:dst n:n|26|Add data blocks|数据块加
BKSUB    |X|2|5   |3    |wd:src1 wi:src2 wo:dst n:n|26|Subtract data blocks|数据块减
HTOS     |X|9|5   |3    |wi:src wo:dst n:n      |27|Hexadecimal to string|十六进制转字符串
STOH     |X|9|5   |3    |str:src wo:dst n:n     |27|String to hexadecimal|字符串转十六进制
STRADD   |X|9|5   |3    |str:str1 str:str2 wo:dst|27|Join two strings|字符串连接
STRLEN   |X|9|5   |3    |str:str wo:len         |27|Length of a string|字符串长度
STRRIGHT |X|9|5   |3    |str:str n:len wo:dst   |27|Right part of a string|取字符串右侧
STRLEFT  |X|9|5   |3    |str:str n:len wo:dst   |27|Left part of a string|取字符串左侧
STRMIDR  |X|9|5   |3    |str:str n:index n:len wo:dst|27|Read from the middle of a string|读取字符串中间
STRMIDW  |X|9|5   |3    |str:str n:index n:len wio:dst|27|Write into the middle of a string|写入字符串中间
STRINSTR |X|9|5   |3    |str:str1 str:str2 n:index wo:res|27|Find a string in a string|字符串查找
STRMOV   |X|9|5   |3    |str:src wo:dst         |27|Move a string|字符串传送
"""

# Comparison operators: sign, digit code of element names, English, Chinese.
COMPARISONS = [
    ("=", "0", "equal to", "等于"),
    (">", "2", "greater than", "大于"),
    ("<", "1", "less than", "小于"),
    ("<>", "12", "not equal to", "不等于"),
    ("<=", "10", "less than or equal to", "小于等于"),
    (">=", "20", "greater than or equal to", "大于等于"),
]
# Comparison families: prefix, series, tree group, operand template, English, Chinese.
COMPARISON_FAMILIES = [
    ("LD", "A", 18, "wi", "Integer comparison contact: load, {}", "整数比较触点：取，{}"),
    ("AND", "A", 18, "wi", "Series integer comparison contact, {}", "串联整数比较触点，{}"),
    ("OR", "A", 18, "wi", "Parallel integer comparison contact, {}", "并联整数比较触点，{}"),
    ("LDD", "A", 18, "di", "Double integer comparison contact: load, {}", "双整数比较触点：取，{}"),
    ("ANDD", "A", 18, "di", "Series double integer comparison contact, {}", "串联双整数比较触点，{}"),
    ("ORD", "A", 18, "di", "Parallel double integer comparison contact, {}", "并联双整数比较触点，{}"),
    ("LDR", "A", 18, "ri", "Real number comparison contact: load, {}", "实数比较触点：取，{}"),
    ("ANDR", "A", 18, "ri", "Series real number comparison contact, {}", "串联实数比较触点，{}"),
    ("ORR", "A", 18, "ri", "Parallel real number comparison contact, {}", "并联实数比较触点，{}"),
    ("DCMP", "A", 17, "tbl", "Date comparison contact, {}", "日期比较触点，{}"),
    ("TCMP", "A", 17, "tbl", "Time comparison contact, {}", "时间比较触点，{}"),
]
# Block comparison: a box writing one result bit per compared pair.
BLOCK_COMPARISON = ("BKCMP", "X", 26, "Compare data blocks, {}", "数据块比较，{}")

# The further definitions of the bit instructions. Each tuple: element name,
# mnemonic, series, operand template, role.
#  - LM forms: the local bit LM, whose addresses the simple codes do not reach.
#  - SA forms: SET, OUT and RST of an SFC state (state transfer and reset).
#  - TA/CA forms: resetting timers and counters also clears their values.
#  - DXY forms (HX5E, HX5S): a bit of a data register, Dx.y.
LM_FORMS = [(b + "LM", b) for b in ("LD", "LDI", "AND", "ANI", "OR", "ORI", "OUT", "SET", "RST")]
SA_FORMS = [("OUTSA", "OUT"), ("SETSA", "SET"), ("RSTSA", "RST")]
TIMER_COUNTER_FORMS = [("RSTTA", "RST", ["tmr:tmr"]), ("RSTCA", "RST", ["cntr:cnt"]),
                       ("ZRSTTA", "ZRST", ["tmr:start", "tmr:end"]),
                       ("ZRSTCA", "ZRST", ["cntr:start", "cntr:end"])]
DXY_BASES = ("LD", "LDI", "AND", "ANI", "OR", "ORI", "OUT", "SET", "RST",
             "LDP", "LDF", "ANP", "ANF", "ORP", "ORF")

# ---------------------------------------------------------------------------
# Groups.

TREE_GROUPS = [
    (2, "Basic Instruction", "基本指令"),
    (3, "Timing and counting instructions", "定时计数指令"),
    (4, "Program control instruction", "程序控制指令"),
    (5, "SFC instruction", "SFC指令"),
    (6, "Data transmission instructions", "数据传送指令"),
    (7, "Integer math instructions", "整数运算指令"),
    (8, "Floating point number math instruction", "浮点数运算指令"),
    (9, "Accumulator instruction", "累加器指令"),
    (10, "Word logic instructions", "字逻辑运算指令"),
    (11, "Shift/rotate instructions", "移位/循环指令"),
    (12, "Enhanced bit logic instruction", "增强位逻辑指令"),
    (13, "High-speed I/O instruction", "高速输入输出指令"),
    (14, "Control calculation instruction", "控制计算指令"),
    (15, "External equipment instruction", "外部设备指令"),
    (16, "Real-time clock instruction", "实时时钟指令"),
    (17, "Compare date and time instructions", "日期时间比较指令"),
    (18, "Compare contactor instructions", "比较触点指令"),
    (19, "Data Converting Instruction", "数据转换指令"),
    (20, "Word contactor instruction", "字触点指令"),
    (21, "Communication instruction", "通讯指令"),
    (22, "KVF Instruction", "变频器指令"),
    (23, "Data check instruction", "数据校验指令"),
    (24, "Locating Instruction", "定位指令"),
    (25, "Data Processing Instruction", "数据处理指令"),
    (26, "Data Block Processing Instruction", "数据块处理指令"),
    (27, "String Processing Instruction", "字符串处理指令"),
]
TREE_GROUPS_NOT_HX5 = {22, 25, 26, 27}

# In this order: 0, 2, 1, 3, 4, ...
WIZARD_GROUPS = [
    (0, "All application instructions", "全部应用指令"),
    (2, "Output Instruction", "输出指令"),
    (1, "Comparison instruction", "比较指令"),
    (3, "Timing and counting instructions", "定时计数指令"),
    (4, "Program control instruction", "程序控制指令"),
    (5, "Data Transmission Instruction", "数据传送指令"),
    (6, "Integer Calculating Instruction", "整数运算指令"),
    (7, "Floating Point Number Calculating Instruction", "浮点数运算指令"),
    (8, "Accumulator Instruction", "累加器指令"),
    (9, "Logic operation instruction", "逻辑运算指令"),
    (10, "Rotating Shift Instruction", "循环移位指令"),
    (11, "Enhanced Bit Processing Instruction", "增强位处理指令"),
    (12, "High Speed IO Instruction", "高速输入输出指令"),
    (13, "Control and Calculation Instruction", "控制计算指令"),
    (14, "External Device Instruction", "外部设备指令"),
    (15, "Real-time Clock Instruction", "实时时钟指令"),
    (16, "Date and Time Comparison Instruction", "日期时间比较指令"),
    (17, "Data Converting Instruction", "数据转换指令"),
    (18, "Word Contact Instruction", "字触点指令"),
    (19, "Communication instruction ", "通讯指令"),
    (20, "KVF Instruction", "变频器指令"),
    (21, "Data Parity Instruction", "数据校验指令"),
    (22, "Locating Instruction", "定位指令"),
    (23, "Data Processing Instruction", "数据处理指令"),
    (24, "String Processing Instruction", "字符串处理指令"),
    (25, "Data Block Processing Instruction", "数据块处理指令"),
]
WIZARD_GROUPS_NOT_HX5 = {20, 23, 24, 25}

# Descriptions of the SFC forms in the SFC group (the tree shows SET, OUT, RST
# there too, with what they do to a state).
SFC_DESCRIPTIONS = {
    "OUT": ("Jump to a state", "跳转到状态"),
    "SET": ("Transfer to a state", "转移到状态"),
    "RST": ("Reset a state", "复位状态"),
}

SFC_SYMBOLS = [
    ("initial-step-symbol", "Initial step", "初始步"),
    ("common-step-symbol", "Step", "普通步"),
    ("ladder-chart-block", "Ladder block", "梯形图块"),
    ("transfer-symbol", "Transition", "转移"),
    ("jump-symbol", "Jump", "跳转"),
    ("reset-symbol", "Reset", "复位"),
]

# M phases for every series, SM phases for HX5E and HX5S: (phase, start, end, offset).
M_PHASES = [(i, 256 * i, 256 * i + 255, 8 + i) for i in range(6)]
SM_PHASES = [(0, 0, 255, 5), (1, 256, 511, 14)]

# ---------------------------------------------------------------------------
# Building the definitions.


class Operand:
    def __init__(self, pattern):
        template, role = pattern.split(":")
        fixed = None
        if "!" in template:
            template, fixed = template.split("!")
            fixed = int(fixed)
        self.template = template
        self.role = role
        self.data_type, self.io_type, self.mask, self.z, self.newer = OPERAND_TEMPLATES[template]
        self.fixed = fixed
        self.type = None

    def mask_for(self, series):
        mask = self.mask
        if series != "HX5":
            mask |= self.newer
        else:
            mask &= ~ONLY_NEWER_KINDS
        return mask


class Definition:
    def __init__(self, elem, mnemonic, series, ins_type, elem_type, scope, operands, groups,
                 en, zh):
        self.elem = elem
        self.mnemonic = mnemonic
        self.series = series
        self.ins_type = ins_type
        self.elem_type = elem_type
        self.scope = scope
        self.operands = operands
        self.groups = groups
        self.en = en
        self.zh = zh
        self.code = None

    def in_series(self, series):
        return {"A": True, "X": series != "HX5", "E": series == "HX5E",
                "S": series == "HX5S"}[self.series]


def parse_table():
    rows = []
    for line in INSTRUCTIONS.strip().splitlines():
        cells = [c.strip() for c in line.split("|")]
        name, series, ins_type, elem_type, scope, operands, groups, en, zh = cells
        rows.append(Definition(name, name, series, int(ins_type), int(elem_type), int(scope),
                               [Operand(o) for o in operands.split()],
                               [int(g) for g in groups.split(",")], en, zh))
    return rows


def comparison_definitions():
    result = []
    for prefix, series, group, template, en, zh in COMPARISON_FAMILIES:
        for sign, digits, sign_en, sign_zh in COMPARISONS:
            ops = [Operand(template + ":src1"), Operand(template + ":src2")]
            result.append(Definition(prefix + digits, prefix + sign, series, 2, 10, 3, ops,
                                     [group], en.format(sign_en), zh.format(sign_zh)))
    prefix, series, group, en, zh = BLOCK_COMPARISON
    for sign, digits, sign_en, sign_zh in COMPARISONS:
        ops = [Operand("wd:src1"), Operand("wi:src2"), Operand("bo:res"), Operand("n:n")]
        result.append(Definition(prefix + digits, prefix + sign, series, 2, 5, 3, ops, [group],
                                 en.format(sign_en), zh.format(sign_zh)))
    return result


def form_definitions(base):
    """The further definitions of one table row, in the order they follow it."""
    forms = []

    def derive(elem, template_roles, scope=None, series=None, typed=False):
        ops = [Operand(t) for t in template_roles]
        if typed:
            for op in ops:
                op.type = 1
        forms.append(Definition(elem, base.mnemonic, series or base.series, base.ins_type,
                                base.elem_type, base.scope if scope is None else scope, ops,
                                [], base.en, base.zh))

    name = base.elem
    for elem, b in LM_FORMS:
        if b == name:
            derive(elem, ["lmo:bit" if base.operands[0].io_type == 1 else "lm:bit"], typed=True)
    for elem, b in SA_FORMS:
        if b == name:
            derive(elem, ["sst:state"], scope=0, typed=True)
    for elem, b, ops in TIMER_COUNTER_FORMS:
        if b == name:
            derive(elem, ops)
    if name in DXY_BASES:
        template = "dxyo:bit" if base.operands[0].io_type == 1 else "dxyi:bit"
        derive(name + "DXY", [template], series="X")
    return forms


def all_definitions():
    table = parse_table()
    defs = []
    for row in table:
        defs.append(row)
        defs.extend(form_definitions(row))
        # The comparison contacts follow the contacts and coils.
        if row.elem == "ORF":
            defs.extend(comparison_definitions())
    assign_codes(defs)
    return defs


# Codes. The simple bit instructions take multiples of 16: the low four bits
# are the element phase the compiler adds (PhaseDiv offsets). Instructions
# without operands take 2048 and up, the application instructions 0xF000 and
# up. TON keeps its fixed code 61460.
FIXED_CODES = {"LD": 16, "LDI": 32, "OUT": 112, "TON": 61460}
SIMPLE_ORDER = ["LD", "LDI", "AND", "ANI", "OR", "ORI", "OUT", "SET", "RST"]


def assign_codes(defs):
    simple = [d for d in defs if d.ins_type == 1 and d.operands]
    order = SIMPLE_ORDER + [d.elem for d in simple if d.elem not in SIMPLE_ORDER]
    for d in simple:
        d.code = 16 * (order.index(d.elem) + 1)
    plain = 2048
    app = 0xF000
    taken = set(FIXED_CODES.values())
    for d in defs:
        if d.elem in FIXED_CODES:
            d.code = FIXED_CODES[d.elem]
        elif d.code is not None:
            continue
        elif d.ins_type in (6, 7, 8):
            plain += 1
            d.code = plain
        else:
            app += 1
            while app in taken:
                app += 1
            d.code = app
    codes = [d.code for d in defs]
    assert len(codes) == len(set(codes)), "codes must be unique"
    assert all(d.code == c for d in defs for e, c in FIXED_CODES.items() if d.elem == e)


# ---------------------------------------------------------------------------
# Writing.


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def lang_text(pair, lang):
    return pair[0] if lang == 1033 else pair[1]


def write_definition(out, d, series, lang):
    out.append(f"    <{d.elem}>")
    out.append(f"      <ins_type>{d.ins_type}</ins_type>")
    if d.elem != d.mnemonic:
        out.append(f"      <mnemonic>{esc(d.mnemonic)}</mnemonic>")
    out.append(f"      <elem_type>{d.elem_type}</elem_type>")
    out.append(f"      <scope>{d.scope}</scope>")
    out.append(f"      <code>{d.code}</code>")
    out.append(f"      <operand_num>{len(d.operands)}</operand_num>")
    for i, op in enumerate(d.operands):
        out.append(f'      <operand id="{i}">')
        out.append(f"        <oper_desc>{esc(lang_text(ROLES[op.role], lang))}</oper_desc>")
        out.append(f"        <data_type>{op.data_type}</data_type>")
        out.append(f"        <io_type>{op.io_type}</io_type>")
        out.append(f"        <input_type>{op.mask_for(series)}</input_type>")
        out.append(f"        <input_type_Z>{op.z}</input_type_Z>")
        if op.type is not None:
            out.append(f"        <type>{op.type}</type>")
        if op.fixed is not None:
            out.append(f"        <nValueMin>{op.fixed}</nValueMin>")
            out.append(f"        <nValueMax>{op.fixed}</nValueMax>")
        out.append("      </operand>")
    out.append(f"    </{d.elem}>")


def in_wizard(d):
    return (d.ins_type in (2, 4, 9) and d.operands and d.elem_type in (5, 10)
            and d.mnemonic not in NOT_IN_WIZARD and d.groups)


def wizard_group(d):
    if d.mnemonic in WIZARD_GROUP_OVERRIDE:
        return WIZARD_GROUP_OVERRIDE[d.mnemonic]
    return WIZARD_GROUP_OF.get(d.groups[0])


def generate(series, lang, defs):
    mine = [d for d in defs if d.in_series(series)]
    out = []
    encoding_note = ("Instruction set of the {} series: definitions, element kinds, address "
                     "phases and groups. Generated by models/data/tools/gen_instructions.py; "
                     "edit the table there.")
    if lang == 2052:
        encoding_note = ("{}系列指令集：指令定义、元件类型、地址段与指令分组。"
                         "由 models/data/tools/gen_instructions.py 生成，请修改该脚本中的表格。")
    out.append('<?xml version="1.0" encoding="UTF-8"?>')
    out.append(f"<!-- {encoding_note.format(series)} -->")
    out.append("<INSTRUCTION_DESC>")

    out.append("  <INSTRUCTION>")
    for d in mine:
        write_definition(out, d, series, lang)
    out.append("  </INSTRUCTION>")

    out.append("  <CASTTYPE>")
    for name, bit, prefix, data_type, size, code, cast, rw, ser in CASTTYPES:
        if ser == "X" and series == "HX5":
            continue
        out.append(f"    <{name}>")
        out.append(f"      <type>{bit}</type>")
        out.append(f"      <en>{prefix}</en>")
        out.append(f"      <data_type>{data_type}</data_type>")
        out.append(f"      <data_size>{size}</data_size>")
        out.append(f"      <code>{code}</code>")
        out.append(f"      <cast>{cast}</cast>")
        out.append(f"      <rwattr>{rw}</rwattr>")
        out.append(f"    </{name}>")
    out.append("  </CASTTYPE>")

    out.append("  <PhaseDiv>")
    phases = [("M", p) for p in M_PHASES]
    if series != "HX5":
        phases += [("SM", p) for p in SM_PHASES]
    for kind, (phase, start, end, offset) in phases:
        out.append(f'    <{kind} phase="{phase}">')
        out.append(f"      <Start>{start}</Start>")
        out.append(f"      <End>{end}</End>")
        out.append(f"      <Offset>{offset}</Offset>")
        out.append(f"    </{kind}>")
    out.append("  </PhaseDiv>")

    out.append("  <FUNCTYPE>")
    for gid, en, zh in WIZARD_GROUPS:
        if gid in WIZARD_GROUPS_NOT_HX5 and series == "HX5":
            continue
        out.append(f'    <function type="{gid}">')
        out.append(f"      <caption>{esc(lang_text((en, zh), lang))}</caption>")
        if gid != 0:
            for d in mine:
                if in_wizard(d) and wizard_group(d) == gid:
                    out.append(f"      <{d.elem}/>")
        out.append("    </function>")
    out.append("  </FUNCTYPE>")

    out.append("  <INSTRUCTTYPE>")
    for gid, en, zh in TREE_GROUPS:
        if gid in TREE_GROUPS_NOT_HX5 and series == "HX5":
            continue
        out.append(f'    <instruct type="{gid}">')
        out.append(f"      <caption>{esc(lang_text((en, zh), lang))}</caption>")
        for d in mine:
            if gid in d.groups:
                text = (d.en, d.zh)
                if gid == 5 and d.mnemonic in SFC_DESCRIPTIONS:
                    text = SFC_DESCRIPTIONS[d.mnemonic]
                out.append(f"      <{d.elem}>{esc(lang_text(text, lang))}</{d.elem}>")
        out.append("    </instruct>")
    out.append("  </INSTRUCTTYPE>")

    out.append("  <SFCINSTRUCTTYPE>")
    out.append('    <instruct type="2">')
    caption = ("All SFC instructions", "全部SFC指令")
    out.append(f"      <caption>{lang_text(caption, lang)}</caption>")
    for elem, en, zh in SFC_SYMBOLS:
        out.append(f"      <{elem}>{lang_text((en, zh), lang)}</{elem}>")
    out.append("    </instruct>")
    out.append("  </SFCINSTRUCTTYPE>")
    out.append("</INSTRUCTION_DESC>")
    return "\n".join(out) + "\n"


EXPECTED_COUNTS = {"HX5": 271, "HX5E": 373, "HX5S": 372}


def main():
    defs = all_definitions()
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    for series in SERIES:
        count = sum(1 for d in defs if d.in_series(series))
        if count != EXPECTED_COUNTS[series]:
            sys.exit(f"{series}: {count} definitions, expected {EXPECTED_COUNTS[series]}")
        for lang in LANGS:
            path = os.path.join(root, series, f"INSTRUCTION_DESCRIB.{lang}.xml")
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(generate(series, lang, defs))
    mnemonics = {d.mnemonic for d in defs}
    print(f"{len(defs)} definitions, {len(mnemonics)} mnemonics")


if __name__ == "__main__":
    main()
