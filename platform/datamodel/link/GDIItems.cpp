/*
 * Stores drawing descriptions by slot number and hands them back. Setters ignore a slot outside 0
 * to 24, and getters answer one with a default description, false or null.
 */
#include "platform/datamodel/link/GDIItems.h"

void CGDIItems::SetPen(int slot, COLORREF color, int width) {
  if (InRange(slot)) m_pens[slot] = {color, width, true};
}

void CGDIItems::SetBrush(int slot, COLORREF color) {
  if (InRange(slot)) m_brushes[slot] = {color, true};
}

void CGDIItems::SetFont(int slot, const tagLOGFONTA& font) {
  if (!InRange(slot)) return;
  m_fonts[slot] = font;
  m_fontSet[slot] = true;
}

// The slot takes ownership and destroys its former object, so pointers GetObject gave out for that
// one go stale.
void CGDIItems::SetObject(int slot, std::unique_ptr<CGDIObject> object) {
  if (InRange(slot)) m_objects[slot] = std::move(object);
}

tagGDIPen CGDIItems::GetPen(int slot) const { return InRange(slot) ? m_pens[slot] : tagGDIPen{}; }

tagGDIBrush CGDIItems::GetBrush(int slot) const {
  return InRange(slot) ? m_brushes[slot] : tagGDIBrush{};
}

tagLOGFONTA CGDIItems::GetFont(int slot) const {
  return InRange(slot) ? m_fonts[slot] : tagLOGFONTA{};
}

bool CGDIItems::HasFont(int slot) const { return InRange(slot) && m_fontSet[slot]; }

CGDIObject* CGDIItems::GetObject(int slot) const {
  return InRange(slot) ? m_objects[slot].get() : nullptr;
}
