/*
 * Shows a borderless picture window and takes it away on a timer or on the first key or button
 * press. The static pointer s_current holds the one live window and ties the static functions
 * together: showing sets it, hiding clears it, and the event filter does nothing without it.
 * SetShowAtStartup must be called with true beforehand, as the flag starts out false.
 */
#include "app/startup/SplashWnd.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "resources/ResourceModule.h"

bool CSplashWnd::s_showAtStartup = false;
CSplashWnd* CSplashWnd::s_current = nullptr;

namespace {
bool LoadPicture(int id, wxBitmap* bitmap) {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  if (!g_fGetBitmapResource(id, &data, &size)) return false;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(data, size);
  wxImage image;
  if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) return false;
  *bitmap = wxBitmap(image);
  return bitmap->IsOk();
}
}  // namespace

void CSplashWnd::SetShowAtStartup(bool show) { s_showAtStartup = show; }

void CSplashWnd::ShowSplashScreen(wxWindow* parent, int bitmapId) {
  if (!s_showAtStartup || s_current) return;
  wxBitmap picture;
  if (!LoadPicture(bitmapId, &picture)) return;
  s_current = new CSplashWnd(parent, picture);
  s_current->Show();
  // Paints at once instead of waiting for the event loop, which may not run until start-up has
  // gone further.
  s_current->Update();
}

void CSplashWnd::HideSplashScreen() {
  if (!s_current) return;
  CSplashWnd* splash = s_current;
  // Cleared before Destroy, which may delete a top-level window later, so a further hide call in
  // between finds nothing to do.
  s_current = nullptr;
  wxWindow* owner = splash->GetParent();
  splash->Destroy();
  if (owner) owner->Update();
}

bool CSplashWnd::PreTranslateAppEvent(const wxEvent& event) {
  if (!s_current) return false;
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
      type == wxEVT_MIDDLE_DOWN || type == wxEVT_AUX1_DOWN || type == wxEVT_AUX2_DOWN) {
    HideSplashScreen();
    return true;
  }
  return false;
}

CSplashWnd::CSplashWnd(wxWindow* parent, const wxBitmap& picture)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, picture.GetSize(),
              wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP | wxBORDER_NONE |
                  (parent ? wxFRAME_FLOAT_ON_PARENT : 0)),
      m_picture(picture),
      m_timer(this) {
  // wxAutoBufferedPaintDC requires this style; the picture covers the client area, so no
  // background needs erasing.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetClientSize(picture.GetSize());
  CentreOnScreen();
  Bind(wxEVT_PAINT, &CSplashWnd::OnPaint, this);
  Bind(wxEVT_TIMER, &CSplashWnd::OnTimer, this);
  m_timer.StartOnce(kShowMilliseconds);
}

CSplashWnd::~CSplashWnd() {
  // Covers a window destroyed by another route than HideSplashScreen, for instance together with
  // its parent, which would leave a dangling pointer.
  if (s_current == this) s_current = nullptr;
}

void CSplashWnd::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.DrawBitmap(m_picture, 0, 0);
}

void CSplashWnd::OnTimer(wxTimerEvent&) { HideSplashScreen(); }
