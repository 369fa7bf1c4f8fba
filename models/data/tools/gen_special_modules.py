#!/usr/bin/env python3
"""Writes the special-module descriptions of the three series in both languages:

    models/data/<series>/SPECIAL_MODULES.<lang>.xml

Every module is described by one row of MODS; its buffer-memory cells follow
from the module kind and its channel counts. Run by hand after editing this
file and commit its output:

    python3 models/data/tools/gen_special_modules.py
"""
import os
from xml.sax.saxutils import escape
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
SERIES = ['HX5', 'HX5E', 'HX5S']

AIN = [(0,'-10~10V','-10~10V'),(1,'-5~5V or -20~20mA','-5~5V或-20~20mA'),(2,'-2.5~2.5V','-2.5~2.5V'),(4,'-1~1V','-1~1V'),
       (9,'-0.5~0.5V','-0.5~0.5V'),(5,'0~10V','0~10V'),(6,'0~5V or 0~20mA','0~5V或0~20mA'),(7,'0~2.5V','0~2.5V'),(8,'0~1V','0~1V'),(3,'Close','关闭')]
AOUT = [(0,'-10~10V','-10~10V'),(1,'0~20mA','0~20mA'),(2,'4~20mA','4~20mA'),(4,'-5~5V','-5~5V'),(5,'0~10V','0~10V'),
        (6,'0~5V','0~5V'),(7,'0~24mA','0~24mA'),(3,'Close','关闭')]
TCM = []
for i, t in enumerate('KJENTRS'):
    TCM.append((2*i, f'Model {t},centigrade', f'{t}型,摄氏度'))
    TCM.append((2*i+1, f'Model {t},Fahrenheit', f'{t}型,华氏度'))
TCM.append((14, 'Close', '关闭'))
def ptm(s):
    r = 'Cu100' if s == 'HX5' else 'Pt1000'
    out = []
    for i, t in enumerate(['Pt100', r, 'Cu50']):
        out.append((2*i, f'Model {t},centigrade', f'{t}型,摄氏度'))
        out.append((2*i+1, f'Model {t},Fahrenheit', f'{t}型,华氏度'))
    out.append((6, 'Close', '关闭'))
    return out
FVM = [(0,'-10~10V','-10~10V'),(3,'Close','关闭')]

# (code, type, ins, outs, identifier, close, low, high)
MODS = [('2AD',0,2,0,4129,3,0,2000),('4AD',0,4,0,4161,3,0,2000),('2DA',1,0,2,8705,3,0,2000),('4DA',1,0,4,9217,3,0,2000),
        ('4A1D',2,4,1,12609,3,0,2000),('2A2D',2,2,2,12833,3,0,2000),('2TC',3,2,0,16417,14,0,12000),('4TC',3,4,0,16449,14,0,12000),
        ('2PT',4,2,0,20513,6,0,6000),('4PT',4,4,0,20545,6,0,6000),('4FV',5,4,0,49169,3,0,2000)]
TYPEZH = {0:'模拟量输入模块',1:'模拟量输出模块',2:'模拟量混合模块',3:'热电偶温度模块',4:'热电阻温度模块',5:'频率/电压检测模块'}
NONE = 65535

def name(s, code, typ):
    # HX5E and HX5S carry the family prefix alone on the temperature and FV modules.
    if s != 'HX5' and typ >= 3: return f'HX-{code}'
    return f'{s}-{code}'

def bfm(tag, cell, attr, ind):
    if cell == NONE: attr = 0
    return f'{ind}<{tag}><ID>{cell}</ID><WRAttr>{attr}</WRAttr></{tag}>'

def module(s, m, zh):
    code, typ, nin, nout, ident, close, low, high = m
    ind = '      '
    L = []
    w = L.append
    n = name(s, code, typ)
    if zh: w(f'    <!-- {n}：{TYPEZH[typ]}，{nin}路输入，{nout}路输出 -->')
    w(f'    <{n}>')
    for tag, v in (('Identifier', ident), ('ModuleType', typ), ('CHCloseValueIn', close), ('CHCloseValueOut', close),
                   ('LowPoint', low), ('HighPoint', high), ('SampleCount', 8), ('ErrorStateCount', 2 if typ in (3, 4) else 1)):
        w(f'{ind}<{tag}>{v}</{tag}>')
    speed = (2000, 2) if typ in (0, 2) else (2216, 1) if typ == 5 else (NONE, 0)
    w(bfm('BFMTransSpeed', *speed, ind))
    w(bfm('BFMErrorState', 300, 1, ind))
    w(bfm('BFMOverflow', *((301, 1) if typ in (3, 4) else (NONE, 0)), ind))
    w(bfm('BFMVersion', 4094, 0, ind))
    w(bfm('BFMIdentify', 4095, 0, ind))
    w(bfm('BFMConfirm1', NONE, 0, ind))
    w(bfm('BFMConfirm2', NONE, 0, ind))
    inm = {0: AIN, 2: AIN, 3: TCM, 4: ptm(s), 5: FVM}.get(typ, [])
    outm = AOUT if typ in (1, 2) else []
    for tag, items in (('InputModals', inm), ('OutputModals', outm)):
        if not items:
            w(f'{ind}<{tag}/>'); continue
        w(f'{ind}<{tag}>')
        for i, en, zt in items:
            w(f'{ind}  <item id="{i}">{escape(zt if zh else en)}</item>')
        w(f'{ind}</{tag}>')
    w(f'{ind}<ChBFMDefine>')
    ch = 0
    ci = ind + '  '
    cc = ci + '  '
    # Calibration cells: outputs take the first blocks, then the inputs.
    for n_ in range(nin):
        k = nout + n_
        w(f'{ci}<Channel_{ch}>')
        w(f'{cc}<IsInCh>1</IsInCh>')
        w(bfm('BFMModeIn', 600, 2, cc))
        w(bfm('BFMModeOut', NONE, 0, cc))
        w(bfm('BFMAvgCount', 700 + n_, 2, cc))
        if typ == 5:
            w(bfm('BFMAvgValue', 200 + n_, 1, cc)); w(bfm('BFMCurValue', 100 + n_, 1, cc))
            w(bfm('BFMX0', 900 + 4*n_, 2, cc)); w(bfm('BFMY0', 2209 + 2*n_, 2, cc))
            w(bfm('BFMX1', 902 + 4*n_, 2, cc)); w(bfm('BFMY1', 2208 + 2*n_, 2, cc))
            w(bfm('BFMF0', 2201 + 2*n_, 2, cc)); w(bfm('BFMF1', 2200 + 2*n_, 2, cc))
        else:
            w(bfm('BFMAvgValue', 100 + n_, 1, cc)); w(bfm('BFMCurValue', 200 + n_, 1, cc))
            for j, t in enumerate(('BFMX0', 'BFMY0', 'BFMX1', 'BFMY1')):
                w(bfm(t, 900 + 4*k + j, 2, cc))
        w(f'{ci}</Channel_{ch}>')
        ch += 1
    for n_ in range(nout):
        k = n_
        w(f'{ci}<Channel_{ch}>')
        w(f'{cc}<IsInCh>0</IsInCh>')
        w(bfm('BFMModeIn', NONE, 0, cc))
        w(bfm('BFMModeOut', 650, 2, cc))
        w(bfm('BFMAvgCount', NONE, 0, cc))
        w(bfm('BFMAvgValue', NONE, 0, cc))
        w(bfm('BFMCurValue', n_, 3, cc))
        for j, t in enumerate(('BFMX0', 'BFMY0', 'BFMX1', 'BFMY1')):
            w(bfm(t, 900 + 4*k + j, 2, cc))
        w(f'{ci}</Channel_{ch}>')
        ch += 1
    w(f'{ind}</ChBFMDefine>')
    w(f'    </{n}>')
    return L

def modules_file(s, zh):
    L = ['<?xml version="1.0" encoding="UTF-8"?>', '<Modules>']
    if zh:
        L.append('  <!-- 特殊模块定义。BFM项：ID为缓冲存储器单元号（65535表示无此单元），WRAttr 0 读一次、1 循环读、2 写一次、3 循环写 -->')
    L.append('  <ModuleDefine>')
    for m in MODS: L += module(s, m, zh)
    L += ['  </ModuleDefine>', '</Modules>']
    return '\n'.join(L) + '\n'

for s in SERIES:
    d = os.path.join(OUT, s); os.makedirs(d, exist_ok=True)
    for lang, zh in (('1033', False), ('2052', True)):
        open(os.path.join(d, f'SPECIAL_MODULES.{lang}.xml'), 'w', encoding='utf-8').write(modules_file(s, zh))
