// The tables of the frame's bars: the seven toolbars with their buttons and
// the nine status-bar panes.
#pragma once
#include <vector>

struct tagToolbarInfo {
  int controlId;  // also the show/hide command
  int captionId;  // string id
  std::vector<int> buttons;
  bool initiallyShown;
  int row;       // initial toolbar row at the top, 0 the upper one
  int position;  // initial place in that row, from the left
};

// In creation order: standard, bookmark, compile, PLC, ladder, SFC, zoom.
// The upper row holds standard, bookmark, compile and PLC; the lower one the
// chart bar left of the ladder bar, then zoom.
const std::vector<tagToolbarInfo>& g_fToolbarTable();

struct tagStatusPaneInfo {
  int id;
  int width;  // -1 stretches
};

// The nine panes, index 0 .. 8.
const std::vector<tagStatusPaneInfo>& g_fStatusPaneTable();
int g_fStatusPaneIndex(int paneId);
