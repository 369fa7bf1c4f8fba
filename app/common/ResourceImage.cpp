/*
 * Finds a built-in PNG by its id and decodes it straight from memory.
 */
#include "app/common/ResourceImage.h"

#include <wx/mstream.h>

#include "resources/ResourceModule.h"

wxImage g_fLoadResourceImage(int bitmapId) {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  if (!g_fGetBitmapResource(bitmapId, &data, &size)) return wxImage();
  // Decoding needs the PNG handler; the test keeps repeated calls from registering it again.
  // wxImage owns the handler afterwards.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(data, size);
  return wxImage(stream, wxBITMAP_TYPE_PNG);
}
