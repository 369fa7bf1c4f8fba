/*
 * Moves an analog module's record into dialog fields and back. Init shows the module's registers,
 * reads the mode catalogue and loads the first channel of each group; OnModeChange proposes
 * ranges, and Ok checks the fields and stores them in m_record. Two flags steer this: m_ready lets
 * Ok write at all, m_catalogueRead lets it save channels. Inputs and outputs go through the same
 * methods, told apart by the group number.
 */
#include "sysblock/logic/modules/AnalogDialogLogic.h"

#include "sysblock/logic/modules/ModuleTexts.h"
#include "sysblock/logic/modules/ModuleDialogIds.h"

namespace {
constexpr int
  ID_SPEED = 1045,
  ID_IN_LABEL = 1350, ID_IN_MODE = 1338, ID_IN_AVERAGING = 1059, ID_IN_ZERO = 1339, ID_IN_UPPER = 1341,
  ID_IN_AVERAGE_REG = 1373, ID_IN_CURRENT_REG = 1374, ID_IN_PREV = 1053, ID_IN_NEXT = 1054,
  ID_OUT_LABEL = 1376, ID_OUT_MODE = 1340, ID_OUT_REG = 1060, ID_OUT_ZERO = 1342, ID_OUT_UPPER = 1343,
  ID_OUT_PREV = 1055, ID_OUT_NEXT = 1058;
constexpr int kMsgInLowerEmpty = 63210;
constexpr int kMsgInUpperEmpty = 63211;
constexpr int kMsgOutLowerEmpty = 63212;
constexpr int kMsgOutUpperEmpty = 63213;

const std::vector<int> kInputFields = {ID_IN_AVERAGING, ID_IN_ZERO, ID_IN_UPPER, ID_IN_AVERAGE_REG, ID_IN_CURRENT_REG};
const std::vector<int> kOutputFields = {ID_OUT_REG, ID_OUT_ZERO, ID_OUT_UPPER};
}  // namespace

CAnalogDialogLogic::CAnalogDialogLogic(const SpecModal& record, const tagModuleDialogContext& context)
    : CModuleDialogLogic(record, context) {
  const auto& channels = m_record.m_channels;
  // The members start at 0, which is a valid index, so -1 marks not found yet. Channels in, in,
  // out give m_inputs 2, m_firstInput 0 and m_firstOutput 2.
  m_firstInput = m_firstOutput = -1;
  for (size_t i = 0; i < channels.size(); ++i) {
    if (channels[i].bInputChannel) {
      if (m_firstInput < 0) m_firstInput = static_cast<int>(i);
      ++m_inputs;
    } else {
      if (m_firstOutput < 0) m_firstOutput = static_cast<int>(i);
      ++m_outputs;
    }
  }
}

const tagModuleDialogLayout& CAnalogDialogLogic::Layout() const {
  // Built once and shared by every dialog of this class, so nothing from a record may go in.
  static const tagModuleDialogLayout layout{
      ID_SPEED, kTextSpeedLabel,
      {{ID_ERROR, kTextErrorRegister, 4}, {ID_MODULE_ID, kTextModuleIdRegister, 4},
       {ID_VERSION, kTextVersionRegister, 4}},
      {{kTextInputGroup, ID_IN_LABEL, ID_IN_MODE, ID_IN_PREV, ID_IN_NEXT,
        {{ID_IN_AVERAGING, kTextAveraging, 4}, {ID_IN_ZERO, kTextDigitalZero, 6}, {ID_IN_UPPER, kTextDigitalUpper, 5},
         {ID_IN_AVERAGE_REG, kTextAverageRegister, 4}, {ID_IN_CURRENT_REG, kTextCurrentRegister, 4}}},
       {kTextOutputGroup, ID_OUT_LABEL, ID_OUT_MODE, ID_OUT_PREV, ID_OUT_NEXT,
        {{ID_OUT_REG, kTextOutputRegister, 4}, {ID_OUT_ZERO, kTextDigitalZero, 6},
         {ID_OUT_UPPER, kTextDigitalUpper, 5}}}}};
  return layout;
}

PageCheck CAnalogDialogLogic::Init() {
  // Without a register range m_ready stays false, and Ok later leaves the record alone.
  if (!ReadRegisterRange()) return std::nullopt;
  m_ready = true;
  // The module's registers do not depend on the catalogue: they show, and
  // OK writes them, even when its modes cannot be read.
  if (m_inputs > 0) {
    SetChoices(ID_SPEED, {0, 1, 2}, g_fSpeedChoices());
    Enable(ID_SPEED, true);
    const tagBFMItem& speed = m_record.m_items[MOD_SPEED_OR_STATUS];
    // Entry 0 stands for no stored speed, so values shift by one: a stored 1 selects entry 2, and
    // Ok stores 2 - 1 = 1. Any value but 0 and 1, or an unset one, shows entry 0.
    Select(ID_SPEED, speed.bValueSet && speed.nValue >= 0 && speed.nValue <= 1 ? speed.nValue + 1 : 0);
  }
  ShowItem(ID_ERROR, m_record.m_items[MOD_ERROR_REGISTER]);
  ShowItem(ID_MODULE_ID, m_record.m_items[MOD_ID_REGISTER]);
  ShowItem(ID_VERSION, m_record.m_items[MOD_VERSION_REGISTER]);
  EnableFields({ID_ERROR, ID_MODULE_ID, ID_VERSION}, true);

  // On failure the method leaves with m_ready true and m_catalogueRead false, so Ok still stores
  // the module registers but skips the channels.
  if (PageCheck failure = ReadModes(m_modes, ID_IN_MODE, ID_OUT_MODE)) return failure;
  m_catalogueRead = true;
  if (m_inputs > 0) LoadFirstChannel(kInputs);
  if (m_outputs > 0) LoadFirstChannel(kOutputs);
  return std::nullopt;
}

void CAnalogDialogLogic::OnModeChange(int group) {
  if (group == kInputs) {
    if (!TakeNewMode(ID_IN_MODE, m_lastMode[group], m_modes.closedIn, kInputFields)) return;
    SetNumber(ID_IN_ZERO, m_modes.low);
    SetNumber(ID_IN_UPPER, m_modes.high);
    // The range is replaced on a mode change, but an averaging count already entered is kept.
    if (Text(ID_IN_AVERAGING).empty()) SetNumber(ID_IN_AVERAGING, m_modes.samples);
  } else {
    if (!TakeNewMode(ID_OUT_MODE, m_lastMode[group], m_modes.closedOut, kOutputFields)) return;
    // Mode 2 proposes -500 as the lower bound; other modes take the low value in m_modes.
    SetNumber(ID_OUT_ZERO, OutputZeroProposal(SelectedId(ID_OUT_MODE)));
    SetNumber(ID_OUT_UPPER, m_modes.high);
  }
}

void CAnalogDialogLogic::LoadChannel(int group) {
  const SpecChannel& channel = Channel(group);
  if (group == kInputs) {
    SelectId(ID_IN_MODE, channel.items[CH_MODE_IN].nValue);
    // Must come before the stored values are shown, because it writes the proposed range into the
    // same fields and would otherwise overwrite them.
    OnModeChange(group);
    ShowItemOr(ID_IN_AVERAGING, channel.items[CH_AVG_COUNT], m_modes.samples);
    ShowItemOr(ID_IN_ZERO, channel.items[CH_X0], m_modes.low);
    ShowItemOr(ID_IN_UPPER, channel.items[CH_X1], m_modes.high);
    ShowItem(ID_IN_AVERAGE_REG, channel.items[CH_AVG_VALUE]);
    ShowItem(ID_IN_CURRENT_REG, channel.items[CH_CUR_VALUE]);
  } else {
    SelectId(ID_OUT_MODE, channel.items[CH_MODE_OUT].nValue);
    OnModeChange(group);
    ShowItem(ID_OUT_REG, channel.items[CH_CUR_VALUE]);
    ShowItemOr(ID_OUT_ZERO, channel.items[CH_X0], OutputZeroProposal(SelectedId(ID_OUT_MODE)));
    ShowItemOr(ID_OUT_UPPER, channel.items[CH_X1], m_modes.high);
  }
}

PageCheck CAnalogDialogLogic::SaveChannel(int group) {
  const int listId = group == kInputs ? ID_IN_MODE : ID_OUT_MODE;
  const int mode = SelectedId(listId);
  if (mode < 0) return std::nullopt;  // a stored mode the catalogue lacks stays as it is
  // A closed channel skips the field checks, since just its mode is kept.
  const bool open = !IsClosed(group, mode);
  SpecChannel& channel = Channel(group);
  if (group == kInputs) {
    if (open) {
      if (PageCheck r = CheckRequired(ID_IN_AVERAGING, 1, 4096, kMsgAveragingEmpty)) return r;
      if (PageCheck r = CheckRequired(ID_IN_ZERO, -kDigitalBound, kDigitalBound, kMsgInLowerEmpty)) return r;
      if (PageCheck r = CheckRequired(ID_IN_UPPER, -kDigitalBound, kDigitalBound, kMsgInUpperEmpty)) return r;
      if (PageCheck r = CheckRegister(ID_IN_AVERAGE_REG)) return r;
      if (PageCheck r = CheckRegister(ID_IN_CURRENT_REG)) return r;
      // Equal bounds pass: 0 and 0 is accepted, upper -1 with lower 0 is refused. All checks stand
      // before the first write, so a refusal leaves the channel as it was.
      if (Value(ID_IN_UPPER) < Value(ID_IN_ZERO)) return tagPageRefusal{kMsgUpperBelowLower, {}, ID_IN_UPPER};
    }
    channel.items[CH_MODE_IN].SetValue(static_cast<int16_t>(mode));
    // Cleared for a closed channel too, so it keeps no range or registers from an earlier open
    // mode.
    for (int item : {CH_AVG_COUNT, CH_AVG_VALUE, CH_CUR_VALUE, CH_X0, CH_X1}) channel.items[item].ClearValue();
    if (!open) return std::nullopt;
    StoreItems(channel.items, {{ID_IN_AVERAGING, CH_AVG_COUNT}, {ID_IN_AVERAGE_REG, CH_AVG_VALUE},
                               {ID_IN_CURRENT_REG, CH_CUR_VALUE}, {ID_IN_ZERO, CH_X0}, {ID_IN_UPPER, CH_X1}});
  } else {
    if (open) {
      if (PageCheck r = CheckRegister(ID_OUT_REG)) return r;
      if (PageCheck r = CheckRequired(ID_OUT_ZERO, -kDigitalBound, kDigitalBound, kMsgOutLowerEmpty)) return r;
      if (PageCheck r = CheckRequired(ID_OUT_UPPER, -kDigitalBound, kDigitalBound, kMsgOutUpperEmpty)) return r;
      if (Value(ID_OUT_UPPER) < Value(ID_OUT_ZERO)) return tagPageRefusal{kMsgUpperBelowLower, {}, ID_OUT_UPPER};
    }
    channel.items[CH_MODE_OUT].SetValue(static_cast<int16_t>(mode));
    for (int item : {CH_CUR_VALUE, CH_X0, CH_X1}) channel.items[item].ClearValue();
    if (!open) return std::nullopt;
    StoreItems(channel.items, {{ID_OUT_REG, CH_CUR_VALUE}, {ID_OUT_ZERO, CH_X0}, {ID_OUT_UPPER, CH_X1}});
  }
  return std::nullopt;
}

PageCheck CAnalogDialogLogic::Ok() {
  if (!m_ready) return std::nullopt;  // nothing was shown, so nothing is written
  // The module registers are checked before anything is stored.
  for (int id : {ID_ERROR, ID_MODULE_ID, ID_VERSION})
    if (PageCheck r = CheckRegister(id)) return r;
  if (m_inputs > 0) {
    tagBFMItem& speed = m_record.m_items[MOD_SPEED_OR_STATUS];
    // The item stays cleared when entry 0 is chosen.
    speed.ClearValue();
    if (Selection(ID_SPEED) > 0) speed.SetValue(static_cast<int16_t>(Selection(ID_SPEED) - 1));
  }
  StoreItems(m_record.m_items,
             {{ID_ERROR, MOD_ERROR_REGISTER}, {ID_MODULE_ID, MOD_ID_REGISTER}, {ID_VERSION, MOD_VERSION_REGISTER}});
  if (!m_catalogueRead) return std::nullopt;
  if (m_inputs > 0)
    if (PageCheck r = SaveChannel(kInputs)) return r;
  // The inputs are already stored in m_record when an output is refused; the next Ok runs through
  // everything again.
  if (m_outputs > 0)
    if (PageCheck r = SaveChannel(kOutputs)) return r;
  return std::nullopt;
}
