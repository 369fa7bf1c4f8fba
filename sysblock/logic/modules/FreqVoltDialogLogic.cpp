#include "sysblock/logic/modules/FreqVoltDialogLogic.h"

#include "sysblock/logic/modules/ModuleTexts.h"

namespace {
enum {
  FV_ID_STATUS = 1057, FV_ID_ERROR = 1052, FV_ID_MODULE_ID = 1056, FV_ID_VERSION = 1302,
  FV_ID_LABEL = 1350, FV_ID_MODE = 1338, FV_ID_ZERO = 1339, FV_ID_UPPER = 1341, FV_ID_FREQ_LOW = 1058, FV_ID_FREQ_HIGH = 1059,
  FV_ID_RMS_LOW = 1427, FV_ID_RMS_HIGH = 1428, FV_ID_FREQ_REG = 1429, FV_ID_RMS_REG = 1430, FV_ID_PREV = 1053, FV_ID_NEXT = 1054,
};
constexpr int kMsgLowerEmpty = 63210;
constexpr int kMsgUpperEmpty = 63211;
constexpr int kMsgFreqLowEmpty = 63309;
constexpr int kMsgFreqHighEmpty = 63310;
constexpr int kMsgRmsLowEmpty = 63311;
constexpr int kMsgRmsHighEmpty = 63312;
constexpr int kFreqVoltDigitalBound = 10000;
constexpr int kFrequencyLow = 40, kFrequencyHigh = 65;
constexpr int kRmsLow = 149, kRmsHigh = 313;

const std::vector<int> kChannelFields = {FV_ID_ZERO, FV_ID_UPPER, FV_ID_FREQ_LOW, FV_ID_FREQ_HIGH,
                                         FV_ID_RMS_LOW, FV_ID_RMS_HIGH, FV_ID_FREQ_REG, FV_ID_RMS_REG};
}  // namespace

CFreqVoltDialogLogic::CFreqVoltDialogLogic(const SpecModal& record, const tagModuleDialogContext& context)
    : CModuleDialogLogic(record, context) {
  m_firstInput = -1;
  for (size_t i = 0; i < m_record.m_channels.size(); ++i)
    if (m_record.m_channels[i].bInputChannel) {
      if (m_firstInput < 0) m_firstInput = static_cast<int>(i);
      ++m_inputs;
    }
}

const tagModuleDialogLayout& CFreqVoltDialogLogic::Layout() const {
  static const tagModuleDialogLayout layout{
      0, 0,
      {{FV_ID_STATUS, kTextChannelStatus, 4}, {FV_ID_ERROR, kTextErrorRegister, 4},
       {FV_ID_MODULE_ID, kTextModuleIdRegister, 4}, {FV_ID_VERSION, kTextVersionRegister, 4}},
      {{kTextInputGroup, FV_ID_LABEL, FV_ID_MODE, FV_ID_PREV, FV_ID_NEXT,
        {{FV_ID_ZERO, kTextDigitalZero, 6}, {FV_ID_UPPER, kTextDigitalUpper, 6}, {FV_ID_FREQ_LOW, kTextFrequencyLower, 2},
         {FV_ID_FREQ_HIGH, kTextFrequencyUpper, 2}, {FV_ID_RMS_LOW, kTextRmsLower, 6}, {FV_ID_RMS_HIGH, kTextRmsUpper, 6},
         {FV_ID_FREQ_REG, kTextFrequencyRegister, 4}, {FV_ID_RMS_REG, kTextRmsRegister, 4}}}}};
  return layout;
}

PageCheck CFreqVoltDialogLogic::Init() {
  if (!ReadRegisterRange()) return std::nullopt;
  m_ready = true;
  ShowItem(FV_ID_STATUS, m_record.m_items[MOD_SPEED_OR_STATUS]);
  ShowItem(FV_ID_ERROR, m_record.m_items[MOD_ERROR_REGISTER]);
  ShowItem(FV_ID_MODULE_ID, m_record.m_items[MOD_ID_REGISTER]);
  ShowItem(FV_ID_VERSION, m_record.m_items[MOD_VERSION_REGISTER]);
  EnableFields({FV_ID_STATUS, FV_ID_ERROR, FV_ID_MODULE_ID, FV_ID_VERSION}, true);

  if (PageCheck failure = ReadModes(m_modes, FV_ID_MODE, 0)) return failure;
  m_catalogueRead = true;
  if (m_inputs > 0) LoadFirstChannel(0);
  return std::nullopt;
}

void CFreqVoltDialogLogic::OnModeChange(int) {
  if (!TakeNewMode(FV_ID_MODE, m_lastMode, m_modes.closedIn, kChannelFields)) return;
  SetNumber(FV_ID_ZERO, m_modes.low);
  SetNumber(FV_ID_UPPER, m_modes.high);
  SetNumber(FV_ID_FREQ_LOW, kFrequencyLow);
  SetNumber(FV_ID_FREQ_HIGH, kFrequencyHigh);
  SetNumber(FV_ID_RMS_LOW, kRmsLow);
  SetNumber(FV_ID_RMS_HIGH, kRmsHigh);
}

void CFreqVoltDialogLogic::LoadChannel(int group) {
  const SpecChannel& channel = Channel(group);
  SelectId(FV_ID_MODE, channel.items[CH_MODE_IN].nValue);
  OnModeChange(group);
  ShowItemOr(FV_ID_ZERO, channel.items[CH_X0], m_modes.low);
  ShowItemOr(FV_ID_UPPER, channel.items[CH_X1], m_modes.high);
  ShowItemOr(FV_ID_FREQ_LOW, channel.items[CH_F0], kFrequencyLow);
  ShowItemOr(FV_ID_FREQ_HIGH, channel.items[CH_F1], kFrequencyHigh);
  ShowItemOr(FV_ID_RMS_LOW, channel.items[CH_Y0], kRmsLow);
  ShowItemOr(FV_ID_RMS_HIGH, channel.items[CH_Y1], kRmsHigh);
  ShowItem(FV_ID_FREQ_REG, channel.items[CH_CUR_VALUE]);
  ShowItem(FV_ID_RMS_REG, channel.items[CH_AVG_VALUE]);
}

PageCheck CFreqVoltDialogLogic::SaveChannel(int group) {
  const int mode = SelectedId(FV_ID_MODE);
  if (mode < 0) return std::nullopt;  // a stored mode the catalogue lacks stays as it is
  const bool open = mode != m_modes.closedIn;
  if (open) {
    if (PageCheck r = CheckRequired(FV_ID_ZERO, -kFreqVoltDigitalBound, kFreqVoltDigitalBound, kMsgLowerEmpty)) return r;
    if (PageCheck r = CheckRequired(FV_ID_UPPER, -kFreqVoltDigitalBound, kFreqVoltDigitalBound, kMsgUpperEmpty)) return r;
    if (Value(FV_ID_UPPER) < Value(FV_ID_ZERO)) return tagPageRefusal{kMsgUpperBelowLower, {}, FV_ID_UPPER};
    if (PageCheck r = CheckRequired(FV_ID_FREQ_LOW, kFrequencyLow, kFrequencyHigh, kMsgFreqLowEmpty)) return r;
    if (PageCheck r = CheckRequired(FV_ID_FREQ_HIGH, kFrequencyLow, kFrequencyHigh, kMsgFreqHighEmpty)) return r;
    if (Value(FV_ID_FREQ_HIGH) <= Value(FV_ID_FREQ_LOW)) return tagPageRefusal{kMsgFrequencyOrder, {}, FV_ID_FREQ_HIGH};
    if (PageCheck r = CheckRequired(FV_ID_RMS_LOW, -kFreqVoltDigitalBound, kFreqVoltDigitalBound, kMsgRmsLowEmpty)) return r;
    if (PageCheck r = CheckRequired(FV_ID_RMS_HIGH, -kFreqVoltDigitalBound, kFreqVoltDigitalBound, kMsgRmsHighEmpty)) return r;
    if (Value(FV_ID_RMS_HIGH) <= Value(FV_ID_RMS_LOW)) return tagPageRefusal{kMsgRmsOrder, {}, FV_ID_RMS_HIGH};
    if (PageCheck r = CheckRegister(FV_ID_FREQ_REG)) return r;
    if (PageCheck r = CheckRegister(FV_ID_RMS_REG)) return r;
  }
  SpecChannel& channel = Channel(group);
  channel.items[CH_MODE_IN].SetValue(static_cast<int16_t>(mode));
  for (int item = CH_AVG_COUNT; item < CH_ITEM_COUNT; ++item) channel.items[item].ClearValue();
  if (!open) return std::nullopt;
  StoreItems(channel.items, {{FV_ID_ZERO, CH_X0}, {FV_ID_UPPER, CH_X1}, {FV_ID_FREQ_LOW, CH_F0}, {FV_ID_FREQ_HIGH, CH_F1},
                             {FV_ID_RMS_LOW, CH_Y0}, {FV_ID_RMS_HIGH, CH_Y1}, {FV_ID_FREQ_REG, CH_CUR_VALUE},
                             {FV_ID_RMS_REG, CH_AVG_VALUE}});
  return std::nullopt;
}

PageCheck CFreqVoltDialogLogic::Ok() {
  if (!m_ready) return std::nullopt;
  for (int id : {FV_ID_STATUS, FV_ID_ERROR, FV_ID_MODULE_ID, FV_ID_VERSION})
    if (PageCheck r = CheckRegister(id)) return r;
  StoreItems(m_record.m_items, {{FV_ID_STATUS, MOD_SPEED_OR_STATUS}, {FV_ID_ERROR, MOD_ERROR_REGISTER},
                                {FV_ID_MODULE_ID, MOD_ID_REGISTER}, {FV_ID_VERSION, MOD_VERSION_REGISTER}});
  if (m_catalogueRead && m_inputs > 0)
    if (PageCheck r = SaveChannel(0)) return r;
  return std::nullopt;
}
