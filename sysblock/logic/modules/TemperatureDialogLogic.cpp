/*
 * Runs two dialogs over the shared base: one for temperature sensors, one for temperature control.
 * In the sensor dialog the selected mode decides which channel fields are open, their proposals
 * and their bounds, and a channel's two calibration points must also form an acceptable correction
 * line. The control dialog has no modes, so its channels are plain register numbers driven by one
 * table. Both load one channel at a time and check all of its fields before writing it back to the
 * record.
 */
#include "sysblock/logic/modules/TemperatureDialogLogic.h"

#include <cmath>

#include "platform/query/ISpecModalQueryer.h"
#include "sysblock/logic/modules/ModuleTexts.h"
#include "sysblock/logic/modules/ModuleDialogIds.h"

namespace {
constexpr int
  ID_SECOND_STATUS = 1058, ID_SECOND_LABEL = 1410,
  ID_STANDARD1 = 1378, ID_STANDARD2 = 1379, ID_MEASURED1 = 1340, ID_MEASURED2 = 1342,
  // Temperature control.
  ID_START_STOP0 = 1431, ID_START_STOP1 = 1432,
  ID_PROCESS = 1433, ID_WORK_STATE = 1434, ID_SET_POINT = 1435, ID_BAND = 1436, ID_INTEGRAL = 1437,
  ID_DIFFERENTIAL = 1438, ID_MANIPULATED = 1439;
constexpr int kMsgStandard1Empty = 62888;
constexpr int kMsgStandard2Empty = 62889;
constexpr int kMsgMeasured1Empty = 62890;
constexpr int kMsgMeasured2Empty = 62891;
// How far a correction may lower a reading, in tenths of a degree: 2000 is 200 degrees.
constexpr int kCorrectionSpan = 2000;

// The fields that open and close with the mode; a channel field left out here would never be
// enabled.
const std::vector<int> kTemperatureChannelFields = {ID_AVERAGING, ID_AVERAGE_REG, ID_CURRENT_REG, ID_STANDARD1,
                                         ID_STANDARD2, ID_MEASURED1, ID_MEASURED2};

// The control loop's registers and the channel items they fill.
const std::pair<int, int> kLoopRegisters[] = {
    {ID_PROCESS, CH_AVG_COUNT}, {ID_WORK_STATE, CH_AVG_VALUE}, {ID_SET_POINT, CH_CUR_VALUE},
    {ID_BAND, CH_X0},           {ID_DIFFERENTIAL, CH_X1},      {ID_INTEGRAL, CH_Y0},
    {ID_MANIPULATED, CH_Y1}};
}  // namespace

const tagModuleDialogLayout& CTemperatureDialogLogic::Layout() const {
  static const tagModuleDialogLayout layout{
      0, 0,
      {{ID_MODULE_ID, kTextModuleIdRegister, 4}, {ID_VERSION, kTextVersionRegister, 4},
       {ID_ERROR, kTextErrorRegister, 4}, {ID_SECOND_STATUS, kTextExceedStatus, 4}},
      {{kTextChannelGroup, ID_LABEL, ID_MODE, ID_PREV, ID_NEXT,
        {{ID_AVERAGING, kTextAveraging, 3}, {ID_AVERAGE_REG, kTextAverageTempRegister, 4},
         {ID_CURRENT_REG, kTextCurrentTempRegister, 4}, {ID_STANDARD1, kTextStandardTemp1, 5},
         {ID_STANDARD2, kTextStandardTemp2, 5}, {ID_MEASURED1, kTextMeasuredTemp1, 5},
         {ID_MEASURED2, kTextMeasuredTemp2, 5}}}}};
  return layout;
}

// The caption is empty until Init has read it, and an empty result keeps the layout's own label.
wxString CTemperatureDialogLogic::LabelOverride(int id) const {
  return id == ID_SECOND_STATUS ? m_statusCaption : wxString();
}

bool CTemperatureDialogLogic::WideRange() const {
  // This is the position in the catalogue's list, counted from 0, not the mode id, so the result
  // depends on the order in which the catalogue lists the modes. The selection must be set before
  // the proposals are computed.
  const int position = Selection(ID_MODE);
  return m_record.m_nKind == SPEC_MODAL_PT && (position == 4 || position == 5);
}

PageCheck CTemperatureDialogLogic::Init() {
  // Without a hardware queryer m_ready stays false, and Ok then writes nothing.
  if (!ReadRegisterRange()) return std::nullopt;
  // Set before the catalogue is read, so that after a catalogue failure the module registers can
  // still be edited and stored. Channels depend on m_catalogueRead instead.
  m_ready = true;
  ShowItem(ID_ERROR, m_record.m_items[MOD_ERROR_REGISTER]);
  ShowItem(ID_MODULE_ID, m_record.m_items[MOD_ID_REGISTER]);
  ShowItem(ID_VERSION, m_record.m_items[MOD_VERSION_REGISTER]);
  EnableFields({ID_ERROR, ID_MODULE_ID, ID_VERSION}, true);
  if (HasSecondStatus()) {
    ShowItem(ID_SECOND_STATUS, m_record.m_items[MOD_SECOND_STATUS]);
    Enable(ID_SECOND_STATUS, true);
  }

  if (PageCheck failure = ReadModes(m_modes, ID_MODE, 0)) return failure;
  m_catalogueRead = true;
  ISpecModalQueryer* catalogue = m_context.catalogue;
  if (!catalogue->GetStatusCaption(m_record.m_strModel, &m_statusCaption)) m_statusCaption.clear();
  // Comes after ReadModes, because LoadChannel selects from the mode list and proposes the
  // defaults read there.
  if (!m_record.m_channels.empty()) LoadFirstChannel(0);
  return std::nullopt;
}

// A newly chosen open mode sets the standard and measured points to the same pair, low and upper,
// which is a correction that changes nothing. An averaging count already present is kept.
void CTemperatureDialogLogic::OnModeChange(int) {
  if (!TakeNewMode(ID_MODE, m_lastMode, m_modes.closedIn, kTemperatureChannelFields)) return;
  SetNumber(ID_STANDARD1, m_modes.low);
  SetNumber(ID_MEASURED1, m_modes.low);
  SetNumber(ID_STANDARD2, UpperProposal());
  SetNumber(ID_MEASURED2, UpperProposal());
  if (Text(ID_AVERAGING).empty()) SetNumber(ID_AVERAGING, m_modes.samples);
}

void CTemperatureDialogLogic::LoadChannel(int group) {
  const SpecChannel& channel = Channel(group);
  SelectId(ID_MODE, channel.items[CH_MODE_IN].nValue);
  // Runs before the stored values are shown, since it may fill the calibration fields with
  // proposals; called later, it would overwrite the channel's own points.
  OnModeChange(group);
  ShowItemOr(ID_AVERAGING, channel.items[CH_AVG_COUNT], m_modes.samples);
  ShowItem(ID_AVERAGE_REG, channel.items[CH_AVG_VALUE]);
  ShowItem(ID_CURRENT_REG, channel.items[CH_CUR_VALUE]);
  ShowItemOr(ID_STANDARD1, channel.items[CH_X0], m_modes.low);
  ShowItemOr(ID_STANDARD2, channel.items[CH_X1], UpperProposal());
  ShowItemOr(ID_MEASURED1, channel.items[CH_Y0], m_modes.low);
  ShowItemOr(ID_MEASURED2, channel.items[CH_Y1], UpperProposal());
}

// Both pairs must rise. The second test also keeps m2 - m1 above zero, so the division below is
// defined.
PageCheck CTemperatureDialogLogic::CheckCalibration() const {
  const int s1 = Value(ID_STANDARD1), s2 = Value(ID_STANDARD2);
  const int m1 = Value(ID_MEASURED1), m2 = Value(ID_MEASURED2);
  if (s1 >= s2) return tagPageRefusal{kMsgStandardOrder, {}, ID_STANDARD1};
  if (m1 >= m2) return tagPageRefusal{kMsgMeasuredOrder, {}, ID_MEASURED1};
  // The line through the two points maps m1 to s1 and m2 to s2. With s1 = 0, s2 = 1000, m1 = 0 and
  // m2 = 900, an x of 1000 gives 1111.1, truncated to 1111.
  const auto corrected = [&](int x) {
    return static_cast<int>(std::trunc(s1 + static_cast<double>((x - m1) * (s2 - s1)) / (m2 - m1)));
  };
  const int atLow = corrected(m_modes.low), atHigh = corrected(m_modes.high);
  // At both ends of the mode's range the corrected value may be lower by up to the span but not
  // higher. With a range of 0 to 1000, the 1111 above is refused, while a corrected 990 at the top
  // passes.
  if (atLow < m_modes.low - kCorrectionSpan || atLow > m_modes.low || atHigh < m_modes.high - kCorrectionSpan || atHigh > m_modes.high)
    return tagPageRefusal{kMsgOutsideCorrection, {}, ID_STANDARD1};
  return std::nullopt;
}

// All checks come before the first write, so a refusal leaves the stored channel untouched. A
// closed mode skips the checks, because its fields are not stored.
PageCheck CTemperatureDialogLogic::SaveChannel(int group) {
  const int mode = SelectedId(ID_MODE);
  if (mode < 0) return std::nullopt;  // a stored mode the catalogue lacks stays as it is
  const bool open = mode != m_modes.closedIn;
  if (open) {
    // A mode with low 0 and high 1000 accepts points from -2000 to 1000; the wide range has fixed
    // bounds instead.
    const int low = WideRange() ? -500 : m_modes.low - kCorrectionSpan;
    const int high = WideRange() ? 1500 : m_modes.high;
    if (PageCheck r = CheckRequired(ID_AVERAGING, 1, 256, kMsgAveragingEmpty)) return r;
    if (PageCheck r = CheckRegister(ID_AVERAGE_REG)) return r;
    if (PageCheck r = CheckRegister(ID_CURRENT_REG)) return r;
    if (PageCheck r = CheckRequired(ID_STANDARD1, low, high, kMsgStandard1Empty)) return r;
    if (PageCheck r = CheckRequired(ID_STANDARD2, low, high, kMsgStandard2Empty)) return r;
    if (PageCheck r = CheckRequired(ID_MEASURED1, low, high, kMsgMeasured1Empty)) return r;
    if (PageCheck r = CheckRequired(ID_MEASURED2, low, high, kMsgMeasured2Empty)) return r;
    if (PageCheck r = CheckCalibration()) return r;
  }
  SpecChannel& channel = Channel(group);
  channel.items[CH_MODE_IN].SetValue(static_cast<int16_t>(mode));
  // Clears every item after the mode, so a closed channel keeps no old values. The loop relies on
  // these item indexes being consecutive.
  for (int item = CH_AVG_COUNT; item <= CH_Y1; ++item) channel.items[item].ClearValue();
  if (!open) return std::nullopt;
  StoreItems(channel.items, {{ID_AVERAGING, CH_AVG_COUNT}, {ID_AVERAGE_REG, CH_AVG_VALUE},
                             {ID_CURRENT_REG, CH_CUR_VALUE}, {ID_STANDARD1, CH_X0}, {ID_STANDARD2, CH_X1},
                             {ID_MEASURED1, CH_Y0}, {ID_MEASURED2, CH_Y1}});
  return std::nullopt;
}

PageCheck CTemperatureDialogLogic::Ok() {
  if (!m_ready) return std::nullopt;  // nothing was shown, so nothing is written
  if (PageCheck r = CheckRegister(ID_ERROR)) return r;
  if (HasSecondStatus())
    if (PageCheck r = CheckRegister(ID_SECOND_STATUS)) return r;
  if (PageCheck r = CheckRegister(ID_MODULE_ID)) return r;
  if (PageCheck r = CheckRegister(ID_VERSION)) return r;
  // A module with fewer than two status words has no such register; the empty text makes
  // StoreItems clear the item.
  if (!HasSecondStatus()) SetText(ID_SECOND_STATUS, wxString());
  StoreItems(m_record.m_items, {{ID_ERROR, MOD_ERROR_REGISTER}, {ID_SECOND_STATUS, MOD_SECOND_STATUS},
                                {ID_MODULE_ID, MOD_ID_REGISTER}, {ID_VERSION, MOD_VERSION_REGISTER}});
  // Only the channel on screen is left to save, as Step has already saved those the user moved
  // away from. The module registers are stored by now, even if this save is refused.
  if (m_catalogueRead && !m_record.m_channels.empty())
    if (PageCheck r = SaveChannel(0)) return r;
  return std::nullopt;
}

// The mode list id is 0, so the base neither enables a mode list nor reports mode changes for this
// group.
const tagModuleDialogLayout& CTempControlDialogLogic::Layout() const {
  static const tagModuleDialogLayout layout{
      0, 0,
      {{ID_START_STOP0, kTextStartStop0, 4}, {ID_START_STOP1, kTextStartStop1, 4},
       {ID_MODULE_ID, kTextModuleIdRegister, 4}},
      {{kTextChannelGroup, ID_LABEL, 0, ID_PREV, ID_NEXT,
        {{ID_PROCESS, kTextProcessValue, 4}, {ID_WORK_STATE, kTextWorkState, 4}, {ID_SET_POINT, kTextSetPoint, 4},
         {ID_BAND, kTextProportionalBand, 4}, {ID_INTEGRAL, kTextIntegralTime, 4},
         {ID_DIFFERENTIAL, kTextDifferentialTime, 4}, {ID_MANIPULATED, kTextManipulatedValue, 4}}}}};
  return layout;
}

PageCheck CTempControlDialogLogic::Init() {
  if (!ReadRegisterRange()) return std::nullopt;
  m_ready = true;
  ShowItem(ID_START_STOP0, m_record.m_items[MOD_SPEED_OR_STATUS]);
  // This kind keeps its second start/stop register in the item that sensor modules use for the
  // version register; Ok stores it back to the same place.
  ShowItem(ID_START_STOP1, m_record.m_items[MOD_VERSION_REGISTER]);
  ShowItem(ID_MODULE_ID, m_record.m_items[MOD_ID_REGISTER]);
  EnableFields({ID_START_STOP0, ID_START_STOP1, ID_MODULE_ID}, true);
  if (!m_record.m_channels.empty()) {
    // With no mode to close a channel, enabling the fields once serves all channels.
    for (const auto& [id, item] : kLoopRegisters) Enable(id, true);
    LoadFirstChannel(0);
  }
  return std::nullopt;
}

void CTempControlDialogLogic::LoadChannel(int group) {
  const SpecChannel& channel = Channel(group);
  // The item names do not describe the content here: CH_AVG_COUNT, for example, holds the process
  // value's register. Loading and saving share the table, so the pairs cannot drift apart.
  for (const auto& [id, item] : kLoopRegisters) ShowItem(id, channel.items[item]);
}

PageCheck CTempControlDialogLogic::SaveChannel(int group) {
  // Checking and storing are separate loops, so a bad register in the last field does not leave
  // the channel half written.
  for (const auto& [id, item] : kLoopRegisters)
    if (PageCheck r = CheckRegister(id)) return r;
  SpecChannel& channel = Channel(group);
  for (const auto& [id, item] : kLoopRegisters) StoreItem(channel.items[item], id);
  return std::nullopt;
}

// The module registers are all checked before any is stored; the channel on screen follows with
// its own check. If nothing was shown, the record stays as it was.
PageCheck CTempControlDialogLogic::Ok() {
  if (!m_ready) return std::nullopt;
  for (int id : {ID_START_STOP0, ID_START_STOP1, ID_MODULE_ID})
    if (PageCheck r = CheckRegister(id)) return r;
  StoreItems(m_record.m_items, {{ID_START_STOP0, MOD_SPEED_OR_STATUS}, {ID_START_STOP1, MOD_VERSION_REGISTER},
                                {ID_MODULE_ID, MOD_ID_REGISTER}});
  if (!m_record.m_channels.empty())
    if (PageCheck r = SaveChannel(0)) return r;
  return std::nullopt;
}
