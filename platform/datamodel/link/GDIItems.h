// The drawing objects the editors share: pens, brushes and fonts by slot
// number, set from the settings at start (colours as COLORREF, fonts as
// logical fonts), and a few bitmaps. The data model holds only their
// descriptions; the views turn them into toolkit objects.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/datamodel/ResourceCenter.h"

using COLORREF = uint32_t;  // 0x00BBGGRR

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// A logical font as the settings store keeps it (60 bytes).
struct tagLOGFONTA {
  int32_t lfHeight = 0;
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  char lfFaceName[32] = {};
};
static_assert(sizeof(tagLOGFONTA) == 60);

constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t GB2312_CHARSET = 134;

struct tagGDIPen {
  COLORREF color = 0;
  int width = 1;
  bool set = false;
};
struct tagGDIBrush {
  COLORREF color = 0;
  bool set = false;
};

// An object stored in a slot (the bitmaps); owned by the items.
class CGDIObject {
 public:
  virtual ~CGDIObject() = default;
};

class CGDIItems {
 public:
  static constexpr int kSlotCount = 25;

  void SetPen(int slot, COLORREF color, int width);
  void SetBrush(int slot, COLORREF color);
  void SetFont(int slot, const tagLOGFONTA& font);
  void SetObject(int slot, std::unique_ptr<CGDIObject> object);

  // Empty descriptions for slots that were never set or lie outside.
  tagGDIPen GetPen(int slot) const;
  tagGDIBrush GetBrush(int slot) const;
  tagLOGFONTA GetFont(int slot) const;
  bool HasFont(int slot) const;
  CGDIObject* GetObject(int slot) const;

 private:
  static bool InRange(int slot) { return slot >= 0 && slot < kSlotCount; }
  tagGDIPen m_pens[kSlotCount];
  tagGDIBrush m_brushes[kSlotCount];
  tagLOGFONTA m_fonts[kSlotCount];
  bool m_fontSet[kSlotCount] = {};
  std::unique_ptr<CGDIObject> m_objects[kSlotCount];
};

VV_SIMPLE_DATA_RECORD(tagLOGFONTA, "tagLOGFONTA");
