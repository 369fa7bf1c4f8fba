/*
 * Invalidates the changed field alone; when GetFieldRect fails, nothing is repainted.
 */
#include "mainframe/FrameStatusBar.h"

void CFrameStatusBar::DoUpdateStatusText(int number) {
  wxRect rect;
  if (GetFieldRect(number, rect)) RefreshRect(rect);
}
