/*
 * Moves input channels with a digital, a frequency and an RMS range between m_record and the
 * dialog. Init shows the four module registers, then reads the modes and loads the first channel;
 * a change of mode proposes all three ranges, and Ok validates and stores. Output channels are
 * neither counted nor shown. m_ready and m_catalogueRead record how far Init came and so decide
 * what Ok may write.
 */
#include "sysblock/logic/modules/FreqVoltDialogLogic.h"

#include "sysblock/logic/modules/ModuleTexts.h"
#include "sysblock/logic/modules/ModuleDialogIds.h"

namespace {
constexpr int
  ID_FREQ_LOW = 1058, ID_FREQ_HIGH = 1059,
  ID_RMS_LOW = 1427, ID_RMS_HIGH = 1428, ID_FREQ_REG = 1429, ID_RMS_REG = 1430;
constexpr int kMsgLowerEmpty = 63210;
constexpr int kMsgUpperEmpty = 63211;
constexpr int kMsgFreqLowEmpty = 63309;
constexpr int kMsgFreqHighEmpty = 63310;
constexpr int kMsgRmsLowEmpty = 63311;
constexpr int kMsgRmsHighEmpty = 63312;
// Serves as both the proposal and the permitted range of the two frequency fields.
constexpr int kFrequencyLow = 40, kFrequencyHigh = 65;
// Proposals only: SaveChannel accepts RMS limits anywhere within kDigitalBound on either side of
// 0.
constexpr int kRmsLow = 149, kRmsHigh = 313;

const std::vector<int> kFreqVoltChannelFields = {ID_ZERO, ID_UPPER, ID_FREQ_LOW, ID_FREQ_HIGH,
                                         ID_RMS_LOW, ID_RMS_HIGH, ID_FREQ_REG, ID_RMS_REG};
}  // namespace

CFreqVoltDialogLogic::CFreqVoltDialogLogic(const SpecModal& record, const tagModuleDialogContext& context)
    : CModuleDialogLogic(record, context) {
  // Stays -1 until an input is found, as 0 would be a real index.
  m_firstInput = -1;
  for (size_t i = 0; i < m_record.m_channels.size(); ++i)
    if (m_record.m_channels[i].bInputChannel) {
      if (m_firstInput < 0) m_firstInput = static_cast<int>(i);
      ++m_inputs;
    }
}

const tagModuleDialogLayout& CFreqVoltDialogLogic::Layout() const {
  // The leading zeros take the place of a speed list, which this dialog does not have; its
  // MOD_SPEED_OR_STATUS item is shown as a status register instead.
  static const tagModuleDialogLayout layout{
      0, 0,
      {{ID_STATUS, kTextChannelStatus, 4}, {ID_ERROR, kTextErrorRegister, 4},
       {ID_MODULE_ID, kTextModuleIdRegister, 4}, {ID_VERSION, kTextVersionRegister, 4}},
      {{kTextInputGroup, ID_LABEL, ID_MODE, ID_PREV, ID_NEXT,
        {{ID_ZERO, kTextDigitalZero, 6}, {ID_UPPER, kTextDigitalUpper, 6}, {ID_FREQ_LOW, kTextFrequencyLower, 2},
         {ID_FREQ_HIGH, kTextFrequencyUpper, 2}, {ID_RMS_LOW, kTextRmsLower, 6}, {ID_RMS_HIGH, kTextRmsUpper, 6},
         {ID_FREQ_REG, kTextFrequencyRegister, 4}, {ID_RMS_REG, kTextRmsRegister, 4}}}}};
  return layout;
}

PageCheck CFreqVoltDialogLogic::Init() {
  if (!ReadRegisterRange()) return std::nullopt;
  // Set before the modes are read, so that Ok can store the module registers even if ReadModes
  // fails.
  m_ready = true;
  ShowItem(ID_STATUS, m_record.m_items[MOD_SPEED_OR_STATUS]);
  ShowItem(ID_ERROR, m_record.m_items[MOD_ERROR_REGISTER]);
  ShowItem(ID_MODULE_ID, m_record.m_items[MOD_ID_REGISTER]);
  ShowItem(ID_VERSION, m_record.m_items[MOD_VERSION_REGISTER]);
  EnableFields({ID_STATUS, ID_ERROR, ID_MODULE_ID, ID_VERSION}, true);

  // The 0 stands where an output mode list would be named; this dialog has none.
  if (PageCheck failure = ReadModes(m_modes, ID_MODE, 0)) return failure;
  m_catalogueRead = true;
  if (m_inputs > 0) LoadFirstChannel(0);
  return std::nullopt;
}

void CFreqVoltDialogLogic::OnModeChange(int) {
  if (!TakeNewMode(ID_MODE, m_lastMode, m_modes.closedIn, kFreqVoltChannelFields)) return;
  SetNumber(ID_ZERO, m_modes.low);
  SetNumber(ID_UPPER, m_modes.high);
  SetNumber(ID_FREQ_LOW, kFrequencyLow);
  SetNumber(ID_FREQ_HIGH, kFrequencyHigh);
  SetNumber(ID_RMS_LOW, kRmsLow);
  SetNumber(ID_RMS_HIGH, kRmsHigh);
}

void CFreqVoltDialogLogic::LoadChannel(int group) {
  const SpecChannel& channel = Channel(group);
  SelectId(ID_MODE, channel.items[CH_MODE_IN].nValue);
  // Fills in the proposals first; the values shown afterwards replace them. In the other order the
  // proposals would win.
  OnModeChange(group);
  ShowItemOr(ID_ZERO, channel.items[CH_X0], m_modes.low);
  ShowItemOr(ID_UPPER, channel.items[CH_X1], m_modes.high);
  ShowItemOr(ID_FREQ_LOW, channel.items[CH_F0], kFrequencyLow);
  ShowItemOr(ID_FREQ_HIGH, channel.items[CH_F1], kFrequencyHigh);
  ShowItemOr(ID_RMS_LOW, channel.items[CH_Y0], kRmsLow);
  ShowItemOr(ID_RMS_HIGH, channel.items[CH_Y1], kRmsHigh);
  // The frequency register is kept in CH_CUR_VALUE and the RMS register in CH_AVG_VALUE;
  // SaveChannel must store them under the same items.
  ShowItem(ID_FREQ_REG, channel.items[CH_CUR_VALUE]);
  ShowItem(ID_RMS_REG, channel.items[CH_AVG_VALUE]);
}

PageCheck CFreqVoltDialogLogic::SaveChannel(int group) {
  const int mode = SelectedId(ID_MODE);
  if (mode < 0) return std::nullopt;  // a stored mode the catalogue lacks stays as it is
  const bool open = mode != m_modes.closedIn;
  if (open) {
    if (PageCheck r = CheckRequired(ID_ZERO, -kDigitalBound, kDigitalBound, kMsgLowerEmpty)) return r;
    if (PageCheck r = CheckRequired(ID_UPPER, -kDigitalBound, kDigitalBound, kMsgUpperEmpty)) return r;
    // Equal digital bounds pass, unlike equal limits in the two ranges below.
    if (Value(ID_UPPER) < Value(ID_ZERO)) return tagPageRefusal{kMsgUpperBelowLower, {}, ID_UPPER};
    if (PageCheck r = CheckRequired(ID_FREQ_LOW, kFrequencyLow, kFrequencyHigh, kMsgFreqLowEmpty)) return r;
    if (PageCheck r = CheckRequired(ID_FREQ_HIGH, kFrequencyLow, kFrequencyHigh, kMsgFreqHighEmpty)) return r;
    // The upper limit must be strictly greater, so with both inside 40 to 65 the lower one can be
    // at most 64.
    if (Value(ID_FREQ_HIGH) <= Value(ID_FREQ_LOW)) return tagPageRefusal{kMsgFrequencyOrder, {}, ID_FREQ_HIGH};
    if (PageCheck r = CheckRequired(ID_RMS_LOW, -kDigitalBound, kDigitalBound, kMsgRmsLowEmpty)) return r;
    if (PageCheck r = CheckRequired(ID_RMS_HIGH, -kDigitalBound, kDigitalBound, kMsgRmsHighEmpty)) return r;
    if (Value(ID_RMS_HIGH) <= Value(ID_RMS_LOW)) return tagPageRefusal{kMsgRmsOrder, {}, ID_RMS_HIGH};
    if (PageCheck r = CheckRegister(ID_FREQ_REG)) return r;
    if (PageCheck r = CheckRegister(ID_RMS_REG)) return r;
  }
  SpecChannel& channel = Channel(group);
  channel.items[CH_MODE_IN].SetValue(static_cast<int16_t>(mode));
  // Relies on the order of the item enum: CH_MODE_IN has to lie before CH_AVG_COUNT, or the mode
  // just set would be erased.
  for (int item = CH_AVG_COUNT; item < CH_ITEM_COUNT; ++item) channel.items[item].ClearValue();
  if (!open) return std::nullopt;
  StoreItems(channel.items, {{ID_ZERO, CH_X0}, {ID_UPPER, CH_X1}, {ID_FREQ_LOW, CH_F0}, {ID_FREQ_HIGH, CH_F1},
                             {ID_RMS_LOW, CH_Y0}, {ID_RMS_HIGH, CH_Y1}, {ID_FREQ_REG, CH_CUR_VALUE},
                             {ID_RMS_REG, CH_AVG_VALUE}});
  return std::nullopt;
}

PageCheck CFreqVoltDialogLogic::Ok() {
  if (!m_ready) return std::nullopt;
  for (int id : {ID_STATUS, ID_ERROR, ID_MODULE_ID, ID_VERSION})
    if (PageCheck r = CheckRegister(id)) return r;
  StoreItems(m_record.m_items, {{ID_STATUS, MOD_SPEED_OR_STATUS}, {ID_ERROR, MOD_ERROR_REGISTER},
                                {ID_MODULE_ID, MOD_ID_REGISTER}, {ID_VERSION, MOD_VERSION_REGISTER}});
  // The channel is saved last, so a refusal here comes after the module registers have been stored
  // in m_record.
  if (m_catalogueRead && m_inputs > 0)
    if (PageCheck r = SaveChannel(0)) return r;
  return std::nullopt;
}
