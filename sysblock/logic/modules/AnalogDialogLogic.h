// The analog input/output module dialog (kinds AD, DA, AM): conversion speed
// and status registers of the module; per input channel the mode, averaging,
// digital range and value registers; per output channel the mode, digital
// range and output register.
#pragma once
#include "sysblock/logic/modules/ModuleDialogLogic.h"

class CAnalogDialogLogic : public CModuleDialogLogic {
 public:
  enum { kInputs = 0, kOutputs = 1 };
  CAnalogDialogLogic(const SpecModal& record, const tagModuleDialogContext& context);

  const tagModuleDialogLayout& Layout() const override;
  PageCheck Init() override;
  PageCheck Ok() override;

 protected:
  int ChannelTextId(int group) const override { return group == kInputs ? kTextInputChannel : kTextOutputChannel; }
  int ChannelCount(int group) const override { return group == kInputs ? m_inputs : m_outputs; }
  int FirstChannel(int group) const override { return group == kInputs ? m_firstInput : m_firstOutput; }
  void OnModeChange(int group) override;
  void LoadChannel(int group) override;
  PageCheck SaveChannel(int group) override;

 private:
  bool IsClosed(int group, int mode) const { return mode == (group == kInputs ? m_modes.closedIn : m_modes.closedOut); }
  int OutputZeroProposal(int mode) const { return mode == 2 ? -500 : m_modes.low; }

  int m_inputs = 0, m_outputs = 0;
  int m_firstInput = 0, m_firstOutput = 0;
  tagModuleModes m_modes;
  int m_lastMode[2] = {-1, -1};
  bool m_catalogueRead = false;
};
