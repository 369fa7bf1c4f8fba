// The frequency/voltage module dialog (kind FV): status and identification
// registers; per input channel the mode, digital range, accepted frequency
// and AC RMS ranges, and the registers of the measured values.
#pragma once
#include "sysblock/logic/modules/ModuleDialogLogic.h"

constexpr int kMsgFrequencyOrder = 63313;
constexpr int kMsgRmsOrder = 63314;

class CFreqVoltDialogLogic : public CModuleDialogLogic {
 public:
  CFreqVoltDialogLogic(const SpecModal& record, const tagModuleDialogContext& context);

  const tagModuleDialogLayout& Layout() const override;
  PageCheck Init() override;
  PageCheck Ok() override;

 protected:
  int ChannelTextId(int) const override { return kTextInputChannel; }
  int ChannelCount(int) const override { return m_inputs; }
  int FirstChannel(int) const override { return m_firstInput; }
  void OnModeChange(int group) override;
  void LoadChannel(int group) override;
  PageCheck SaveChannel(int group) override;

 private:
  int m_inputs = 0, m_firstInput = 0;
  tagModuleModes m_modes;
  int m_lastMode = -1;
  bool m_catalogueRead = false;
};
