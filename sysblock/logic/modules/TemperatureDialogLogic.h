// The temperature sensor module dialog (kinds TC and PT): status and
// identification registers; per channel the temperature mode, averaging,
// temperature registers and a two-point calibration (0.1 degree Celsius).
#pragma once
#include "sysblock/logic/modules/ModuleDialogLogic.h"

constexpr int kMsgStandardOrder = 62892;
constexpr int kMsgMeasuredOrder = 62893;
constexpr int kMsgOutsideCorrection = 62845;

class CTemperatureDialogLogic : public CModuleDialogLogic {
 public:
  CTemperatureDialogLogic(const SpecModal& record, const tagModuleDialogContext& context)
      : CModuleDialogLogic(record, context) {}

  const tagModuleDialogLayout& Layout() const override;
  PageCheck Init() override;
  PageCheck Ok() override;
  wxString LabelOverride(int id) const override;

 protected:
  int ChannelTextId(int) const override { return kTextChannel; }
  int ChannelCount(int) const override { return static_cast<int>(m_record.m_channels.size()); }
  int FirstChannel(int) const override { return 0; }
  void OnModeChange(int group) override;
  void LoadChannel(int group) override;
  PageCheck SaveChannel(int group) override;

 private:
  bool HasSecondStatus() const { return m_record.m_nStatusWords >= 2; }
  // A resistance thermometer on its fifth or sixth mode reaches 150 degrees.
  bool WideRange() const;
  int UpperProposal() const { return WideRange() ? 1500 : m_modes.high; }
  PageCheck CheckCalibration() const;

  tagModuleModes m_modes;
  int m_lastMode = -1;
  bool m_catalogueRead = false;
  wxString m_statusCaption;
};

// The temperature control module dialog (kind LC): start/stop and ID
// registers, and per channel the seven registers of the control loop.
class CTempControlDialogLogic : public CModuleDialogLogic {
 public:
  CTempControlDialogLogic(const SpecModal& record, const tagModuleDialogContext& context)
      : CModuleDialogLogic(record, context) {}

  const tagModuleDialogLayout& Layout() const override;
  PageCheck Init() override;
  PageCheck Ok() override;

 protected:
  int ChannelTextId(int) const override { return kTextChannel; }
  int ChannelCount(int) const override { return static_cast<int>(m_record.m_channels.size()); }
  int FirstChannel(int) const override { return 0; }
  void OnModeChange(int) override {}
  void LoadChannel(int group) override;
  PageCheck SaveChannel(int group) override;
};
