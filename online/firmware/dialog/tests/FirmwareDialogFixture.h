// Test support for the firmware update dialog: English texts, settings,
// user data and runtime folders of the test's own, scripted answers, and a
// way to run the dialog's event loop while a thread reports to it.
#pragma once
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <functional>
#include <thread>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "online/firmware/dialog/FirmwareUpdateDialog.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"

template <class T>
T* FindInFirmwareDialog(wxWindow& top, int id) {
  return dynamic_cast<T*>(top.FindWindow(id));
}

class FirmwareDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(english.Ok());
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
  }

  wxString FirmwareFolder() const { return wxString::FromUTF8(dataHome.folder().str()) + "/varnix-vuvovovir/firmware/"; }

  // Shows the dialog without a modal loop (its end hides it) and runs the
  // event loop until `done` holds.
  static bool RunDialogUntil(wxDialog& dialog, const std::function<bool()>& done) {
    dialog.Show();
    return PumpUntil(done);
  }

  // Runs the event loop until `done` holds, looked at every few
  // milliseconds; false when the watchdog ended a loop that would otherwise
  // wait for ever.
  static bool PumpUntil(const std::function<bool()>& done) {
    if (done()) return true;
    wxEventLoop loop;
    bool timedOut = false;
    wxTimer look, watchdog;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (done() && loop.IsRunning()) loop.Exit();
    });
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      timedOut = true;
      if (loop.IsRunning()) loop.Exit();
    });
    look.Start(5);
    watchdog.StartOnce(60000);
    loop.Run();
    return !timedOut;
  }

  // Runs `worker` on a thread of its own, as the update worker reports, while
  // the dialog handles what it sends; returns once the thread has ended.
  static bool RunBesideDialog(wxDialog& dialog, const std::function<void()>& worker) {
    std::atomic<bool> finished{false};
    std::thread thread([&] {
      worker();
      finished = true;
      wxWakeUpIdle();
    });
    const bool ok = RunDialogUntil(dialog, [&] { return finished.load(); });
    thread.join();
    return ok;
  }

  static void Press(wxWindow& top, int id) {
    wxWindow* button = top.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent press(button->IsKindOf(wxCLASSINFO(wxRadioButton)) ? wxEVT_RADIOBUTTON : wxEVT_BUTTON, id);
    press.SetEventObject(button);
    press.SetInt(1);
    if (auto* radio = dynamic_cast<wxRadioButton*>(button)) radio->SetValue(true);
    button->GetEventHandler()->ProcessEvent(press);
  }

  std::vector<wxString> MessageTexts() const {
    std::vector<wxString> texts;
    for (const auto& m : ui.Messages()) texts.push_back(m.text);
    return texts;
  }

  ScopedEnglish english;
  ScopedSettingsFolder settings;
  ScopedFolderVariable dataHome{"XDG_DATA_HOME"};
  ScopedRuntimeFolder runtime;
  ScriptedUserInteraction ui;
};
