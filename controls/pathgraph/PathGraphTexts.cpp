/*
 * Looks up a text of the path graph by its id in a fixed table and returns it in the interface
 * language.
 */
#include "controls/pathgraph/PathGraphTexts.h"

#include "platform/base/ProcessEntries.h"

namespace {
struct TextRow {
  int id;
  const char* english;
  const char* chinese;
};
// The lookup compares ids, so the order of the rows carries no meaning.
const TextRow kTexts[] = {
    {PG_FONT_FACE, "Times New Roman", "Times New Roman"},
    {PG_ZOOM_RANGE, "Scaling Range 0.01 ~ 100", "缩放范围 0.01 ~ 100"},
    {PG_MENU_ZOOM, "Zoom S&cale", "缩放比例(&C)"},
    {PG_MENU_START, "&Start Point", "起点(&S)"},
    {PG_ZOOM_TITLE, "Set Zoom Scale", "设置缩放比例"},
    {PG_ZOOM_LABEL, "Scaling", "缩放"},
    {PG_START_TITLE, "Set Start Point", "设置起点"},
    {PG_START_X, "Start(X)", "起点(X)"},
    {PG_START_Y, "Start(Y)", "起点(Y)"},
    {PG_OK, "Ok", "确定"},
    {PG_CANCEL, "Cancel", "取消"},
    {PG_ABOUT_TITLE, "About Curvalo Control", "关于 Curvalo Control"},
    {PG_ABOUT_TEXT, "Curvalo Control, Version 1.0", "Curvalo Control, 版本 1.0"},
    {PG_NOT_A_NUMBER, "Please enter an integer.", "请输入整数。"},
};
}  // namespace

wxString g_fPathGraphText(int id) {
  // Only 1033 selects English; every other language value gets the Chinese column.
  const bool english = g_fProcessInterfaceLanguage() == 1033;
  for (const TextRow& row : kTexts)
    if (row.id == id) return wxString::FromUTF8(english ? row.english : row.chinese);
  // An id without a row gives an empty string.
  return wxString();
}
