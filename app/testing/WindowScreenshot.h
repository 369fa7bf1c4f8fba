// Test support: what a window shows on screen, kept as a picture beside the
// test program for a person to look at.
#pragma once
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>
#include <wx/window.h>

#include <set>

struct tagWindowScreenshot {
  wxString strFile;      // where the picture was saved; empty when it could not be
  size_t nColours = 0;   // distinct colours, every second pixel sampled
};

// Paints `window`, copies it from the screen and saves it as `fileName`
// in the test program's folder.
inline tagWindowScreenshot g_fShootWindow(wxWindow* window, const wxString& fileName) {
  window->Raise();
  for (int i = 0; i < 20; ++i) {
    window->Update();
    wxTheApp->Yield(true);
  }
  tagWindowScreenshot result;
  const wxRect rect = window->GetScreenRect();
  if (rect.width <= 0 || rect.height <= 0) return result;
  wxBitmap shot(rect.GetSize());
  {
    wxMemoryDC memory(shot);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
  }
  const wxImage image = shot.ConvertToImage();
  std::set<unsigned long> colours;
  for (int y = 0; y < image.GetHeight(); y += 2)
    for (int x = 0; x < image.GetWidth(); x += 2)
      colours.insert((image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) | image.GetBlue(x, y));
  result.nColours = colours.size();
  const wxString file =
      wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/" + fileName;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  if (image.SaveFile(file, wxBITMAP_TYPE_PNG)) result.strFile = file;
  return result;
}
