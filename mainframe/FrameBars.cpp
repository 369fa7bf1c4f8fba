/*
 * Holds the fixed descriptions of the frame's toolbars and status panes in function-local statics,
 * built on the first call and handed out by reference, so a reference stays valid for the rest of
 * the run. The frame walks both tables to make its bars, and finds the field number of a pane
 * through g_fStatusPaneIndex.
 */
#include "mainframe/FrameBars.h"

#include "mainframe/CommandIdsFrame.h"

const std::vector<tagToolbarInfo>& g_fToolbarTable() {
  static const std::vector<tagToolbarInfo> table = {
      {ID_TOOLBAR_STANDARD, 101,
       {32858, 32859, 57603, 32861, 57635, 57634, 57637, 57643, 57644, 57632, 57636, 33097,
        57609, 57607, 33037, 32803, 32804},
       true, 0, 0},
      {ID_TOOLBAR_BOOKMARK, 62553, {32918, 32919, 32916, 32990}, false, 0, 1},
      {ID_TOOLBAR_COMPILE, 62169, {32992, 32993}, true, 0, 2},
      {ID_TOOLBAR_PLC, 62554, {32843, 32844, 32882, 32881, 32893, 32966, 32895, 32896, 32897}, true,
       0, 3},
      {ID_TOOLBAR_LADDER, 62170,
       {32931, 32932, 32933, 32934, 32926, 32927, 32840, 32841, 33029, 32937, 32935, 32929, 32930},
       true, 1, 1},
      {ID_TOOLBAR_SFC, 62171,
       {32853, 32845, 32846, 32847, 32848, 32947, 32849, 32850, 32851, 32852, 32948, 32949, 32951,
        32950},
       true, 1, 0},
      {ID_TOOLBAR_ZOOM, 62555, {ID_ZOOM_BOX}, false, 1, 2},
  };
  return table;
}

const std::vector<tagStatusPaneInfo>& g_fStatusPaneTable() {
  static const std::vector<tagStatusPaneInfo> table = {
      {0, -1},
      {ID_INDICATOR_CONNECT, 90},
      {ID_INDICATOR_MODEL, 60},
      {ID_INDICATOR_ADDRESS, 120},
      {ID_INDICATOR_SCAN, 100},
      {ID_INDICATOR_LINK, 100},
      {ID_INDICATOR_RUN, 80},
      {ID_INDICATOR_OVR, 50},
      {ID_INDICATOR_POS, 150},
  };
  return table;
}

// A linear search, since the table is short: ID_INDICATOR_MODEL gives 2. An id the table lacks
// gives -1, which must not be used as an index.
int g_fStatusPaneIndex(int paneId) {
  const auto& table = g_fStatusPaneTable();
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].id == paneId) return static_cast<int>(i);
  return -1;
}
