// A picture that draws itself transparent: the PNG bytes of a bitmap
// resource and the key colour that stands for its background. The drawing
// objects keep only this description; a view makes the toolkit bitmap (with
// the key colour masked out) when it first draws it.
#pragma once
#include <cstddef>

#include "platform/datamodel/link/GDIItems.h"

class CCISBitmap : public CGDIObject {
 public:
  // `data` stays valid for the program's life (an embedded resource).
  CCISBitmap(int resourceId, const unsigned char* data, std::size_t size, COLORREF key)
      : m_nResourceId(resourceId), m_pData(data), m_nSize(size), m_key(key) {}

  int GetResourceId() const { return m_nResourceId; }
  const unsigned char* GetData() const { return m_pData; }
  std::size_t GetSize() const { return m_nSize; }
  COLORREF GetKeyColour() const { return m_key; }

 private:
  int m_nResourceId;
  const unsigned char* m_pData;
  std::size_t m_nSize;
  COLORREF m_key;
};
