// The picture shown over the screen centre at start-up until a short timer
// runs out or the user presses a key or a mouse button.
#pragma once
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

class CSplashWnd : public wxFrame {
 public:
  static constexpr int kBitmapId = 246;
  static constexpr int kShowMilliseconds = 750;

  static void SetShowAtStartup(bool show);
  // Creates and shows the splash window once (nothing when disabled or when
  // one exists; no window when the picture cannot be loaded).
  static void ShowSplashScreen(wxWindow* parent, int bitmapId = kBitmapId);
  static void HideSplashScreen();
  // Called for every event before it is handled: while a splash window
  // exists, a key or mouse-button press hides it and is swallowed (true).
  static bool PreTranslateAppEvent(const wxEvent& event);
  static CSplashWnd* GetCurrent() { return s_current; }
  wxSize GetPictureSize() const { return m_picture.GetSize(); }

 private:
  CSplashWnd(wxWindow* parent, const wxBitmap& picture);
  ~CSplashWnd() override;
  void OnPaint(wxPaintEvent& event);
  void OnTimer(wxTimerEvent& event);

  wxBitmap m_picture;
  wxTimer m_timer;
  static bool s_showAtStartup;
  static CSplashWnd* s_current;
};
