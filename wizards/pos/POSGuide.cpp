/*
 * Runs the positioning wizard for its caller and turns a completed run into a subprogram. Both
 * entry points hold the input for the length of the call, let RunWizard prepare the configuration
 * and show the frame, and generate into the output only when the frame ended with wxID_OK.
 */
#include "wizards/pos/POSGuide.h"

#include <wx/app.h>

#include "wizards/pos/POSProgram.h"
#include "wizards/pos/POSWizardFrame.h"

namespace {
POSModalRunner& ModalRunner() {
  static POSModalRunner runner;
  return runner;
}
}  // namespace

void g_fSetPOSModalRunner(POSModalRunner runner) { ModalRunner() = std::move(runner); }

int g_fRunPOSModal(wxDialog& dialog) {
  // An empty runner means that none is installed, and the dialog then runs modally by itself.
  return ModalRunner() ? ModalRunner()(dialog) : dialog.ShowModal();
}

int CPOSGuide::Instruction(tagGuideInputData* input, int, tagGuideOutputData* out) {
  if (!input || !out) return 0;
  m_pInput = input;
  tagPOSConfigData config;
  const bool completed = RunWizard(&config, false);
  if (completed) g_fGeneratePOSProgram(out, &config);
  m_pInput = nullptr;
  return completed ? 1 : 0;
}

int CPOSGuide::ModifyPOS(tagGuideInputData* input, tagPOSConfigData* config,
                         tagGuideOutputData* out) {
  if (!input || !config || !out) return 0;
  m_pInput = input;
  const bool completed = RunWizard(config, true);
  // The coordinates are absolute by now; the generator makes them relative again in incremental
  // mode.
  if (completed) g_fGeneratePOSProgram(out, config);
  m_pInput = nullptr;
  return completed ? 1 : 0;
}

bool CPOSGuide::RunWizard(tagPOSConfigData* config, bool modify) {
  if (!m_pInput || !config) return false;
  g_fPreparePOSConfig(*m_pInput, *config);
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  CPOSWizardBase frame(config, modify, parent, m_pInput);
  const int code = g_fRunPOSModal(frame);
  return code == wxID_OK;
}
