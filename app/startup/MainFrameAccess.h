// What the application asks of its main frame. The frame (mainframe/)
// implements it; the application creates the frame through the factory.
#pragma once

class wxDocManager;
class wxFrame;

class IMainFrameAccess {
 public:
  virtual ~IMainFrameAccess() = default;
  // True while a post-compile action is pending or the controller is monitored.
  virtual bool IsBusy() const = 0;
  // The recent-project entries changed.
  virtual void RefreshRecentMenu() = 0;
  virtual wxFrame* GetFrame() = 0;
};

// Creates the main frame (implemented by the main frame's library).
IMainFrameAccess* g_fCreateMainFrame(wxDocManager* manager);
