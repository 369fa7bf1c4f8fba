/*
 * Works out what the protocol dialog shows for a choice, and opens the programming port once it
 * has been set, without touching any control.
 */
#include "linksettings/logic/CommConfigChoice.h"

#include "linksettings/logic/LinkStatusPost.h"
#include "platform/link/Communicater.h"

tagCommConfigView g_fCommConfigView(int choice, bool programPortOnPort0) {
  tagCommConfigView view;
  view.bProgramPortRadioEnabled = programPortOnPort0;
  // Any choice but 1 counts as the programming port, so exactly one of the two setting buttons is
  // live.
  view.bModbusChosen = choice == 1;
  view.bProgramPortButtonEnabled = !view.bModbusChosen;
  view.bModbusButtonEnabled = view.bModbusChosen;
  view.nNoteId = view.bModbusChosen ? 62860 : 62861;
  return view;
}

bool g_fOpenSetProgramPort(const tagSerialInfo& record, wxEvtHandler* statusWindow) {
  const bool open = CCommunicater::OpenCPPCommunicatPort(&record) == RESULT_OK;
  g_fPostConnectState(statusWindow, open);
  return open;
}
