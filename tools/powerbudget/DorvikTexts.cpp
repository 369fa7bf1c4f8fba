/*
 * Holds each text as an English and Chinese pair and picks one at every call. Text already fetched
 * therefore does not follow a later language change. Strings and dialog texts need separate
 * tables, as their ids overlap: 2 is both the grid headers and the Close button.
 */
#include "tools/powerbudget/DorvikTexts.h"

#include "platform/base/InterfaceLanguage.h"

namespace {
struct tagText {
  int id;
  const char* english;
  const char* chinese;
};

// The headers need the same number of parts in both languages, and both need the %s.
const tagText kStrings[] = {
    {IDS_DORVIK_NO_MODULE_DATA, "Failed to read PLC module information.", "读取PLC模块信息失败。"},
    {IDS_DORVIK_GRID_HEADERS, "Address|Module Type|5V/GND|24V/GND|24V/COM|Active/Passive",
     "地址|模块类型|5V/GND|24V/GND|24V/COM|有源/无源"},
    {IDS_DORVIK_ACTIVE, "Active", "有源"},
    {IDS_DORVIK_PASSIVE, "Passive", "无源"},
    {IDS_DORVIK_NO_MAIN_MODULE,
     "The main module %s is not in the module data; the budget cannot be checked.",
     "模块数据中没有主模块 %s,无法检查电源容量。"},
};

const tagText kDialog[] = {
    {0, "Check power supply capacity", "检查电源容量"},
    {IDC_DORVIK_SERIES_LABEL, "PLC Type:", "PLC 类型:"},
    {IDC_DORVIK_MAIN_LABEL, "Main Module:", "主模块:"},
    {IDC_DORVIK_POWER_LABEL, "Power", "功率"},
    {IDC_DORVIK_CLOSE, "Close", "关闭"},
};

template <std::size_t N>
wxString Find(const tagText (&table)[N], int id) {
  for (const tagText& text : table)
    if (text.id == id) return g_fLocalText(text.english, text.chinese);
  return wxString();
}
}  // namespace

wxString g_fDorvikString(int id) { return Find(kStrings, id); }

wxString g_fDorvikDialogText(int controlId) { return Find(kDialog, controlId); }
