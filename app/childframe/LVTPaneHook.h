// The local variable pane above a program's view, made by the table views
// (which app/ does not link): the frame and the documents reach it here.
#pragma once
#include <functional>

class CLVTList;
class CMDIDocBase;
class wxWindow;

class ILVTPane {
 public:
  virtual ~ILVTPane() = default;
  virtual wxWindow* GetWindow() = 0;
  // The list shown (the document's), refilled at once.
  virtual void SetLVTList(CLVTList* list) = 0;
  // 0 main program, 1 subprogram, 2 interrupt routine.
  virtual void SetProgramRole(int role) = 0;
  // An embedded ladder or a protected program: no edits.
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetMonitorState(bool on) = 0;
  virtual void SetOnlineEditState(int mode) = 0;
  // Writes every row back into the list (an open edit included).
  virtual void SaveGridToData() = 0;
};

// Makes the pane inside `parent` for `document`; the pane lives as long as
// its window. Without a factory the frame shows an empty panel.
using LVTPaneFactory = std::function<ILVTPane*(wxWindow* parent, CMDIDocBase* document)>;
void g_fSetLVTPaneFactory(LVTPaneFactory factory);
ILVTPane* g_fMakeLVTPane(wxWindow* parent, CMDIDocBase* document);
