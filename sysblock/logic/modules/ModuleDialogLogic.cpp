/*
 * Keeps the state of a module dialog by control id: texts, enabled controls and choice lists, with
 * one current channel per group. A derived class's Init reads the register range and the modes,
 * then LoadFirstChannel shows channel 0. From then on Select reports mode changes to OnModeChange,
 * and Step saves one channel before loading the next. Field checks run before anything is stored,
 * because storing narrows the values.
 */
#include "sysblock/logic/modules/ModuleDialogLogic.h"

#include "platform/query/IHardwareQueryer.h"
#include "platform/query/ISpecModalQueryer.h"
#include "resources/ResourceModule.h"
#include "sysblock/logic/modules/ModuleField.h"

// Index -1 is accepted and clears the selection; an unknown list or an index past the end changes
// nothing. The selection is set before OnModeChange runs, since that hook reads it back.
void CModuleDialogLogic::Select(int listId, int index) {
  auto it = m_lists.find(listId);
  if (it == m_lists.end() || index < -1 || index >= static_cast<int>(it->second.ids.size())) return;
  it->second.selection = index;
  if (const int group = ModeListGroup(listId); group >= 0) OnModeChange(group);
}

PageCheck CModuleDialogLogic::Step(int group, int direction) {
  if (!CanStep(group, direction)) return std::nullopt;
  // Saving has to come before the ordinal moves, because Channel() finds its target through
  // m_ordinal; the other way round, the text on screen would land in the neighbouring channel.
  if (PageCheck refusal = SaveChannel(group)) return refusal;
  m_ordinal[group] += direction;
  LoadChannel(group);
  return std::nullopt;
}

wxString CModuleDialogLogic::Title() const { return m_record.m_strModel + g_fLoadResString(kTextConfiguration); }

const wxString& CModuleDialogLogic::Text(int id) const {
  static const wxString kEmpty;
  const auto it = m_texts.find(id);
  return it == m_texts.end() ? kEmpty : it->second;
}

const wxArrayString& CModuleDialogLogic::Choices(int listId) const {
  static const wxArrayString kNone;
  const auto it = m_lists.find(listId);
  return it == m_lists.end() ? kNone : it->second.texts;
}

int CModuleDialogLogic::Selection(int listId) const {
  const auto it = m_lists.find(listId);
  return it == m_lists.end() ? -1 : it->second.selection;
}

wxString CModuleDialogLogic::ChannelLabel(int group) const {
  return wxString::Format(g_fLoadResString(ChannelTextId(group)), m_ordinal[group] + 1);
}

// The label is enabled only by LoadFirstChannel, so a group whose channels were never loaded
// cannot be stepped. With 4 channels and ordinal 3, a step of +1 gives 4 and is refused, while -1
// gives 2 and passes.
bool CModuleDialogLogic::CanStep(int group, int direction) const {
  if (!m_ready || group < 0 || group >= static_cast<int>(Layout().groups.size())) return false;
  if (!IsEnabled(Layout().groups[group].labelId)) return false;
  const int next = m_ordinal[group] + direction;
  return next >= 0 && next < ChannelCount(group);
}

bool CModuleDialogLogic::ReadRegisterRange() {
  if (!m_context.hardware) return false;
  int radix = 10;
  // A failed range query still counts as success, but leaves the range 0 to 0, so CheckRegister
  // then accepts only an empty text or a zero.
  if (!m_context.hardware->GetElemRange("D", &m_dLow, &m_dHigh, &radix)) m_dLow = m_dHigh = 0;
  return true;
}

PageCheck CModuleDialogLogic::ReadModes(tagModuleModes& modes, int inListId, int outListId) {
  std::vector<uint16_t> inIds, outIds;
  wxArrayString inTexts, outTexts;
  ISpecModalQueryer* catalogue = m_context.catalogue;
  const wxString& model = m_record.m_strModel;
  // The lists are filled only after both queries succeed; a refusal leaves the choices as they
  // were.
  if (!catalogue ||
      !catalogue->GetChannelModes(model, &modes.closedIn, &modes.closedOut, &inIds, &inTexts, &outIds, &outTexts) ||
      !catalogue->GetModuleDefaults(model, &modes.low, &modes.high, &modes.samples))
    return tagPageRefusal{kMsgReadModuleFailed, {}, 0};
  if (inListId) SetChoices(inListId, std::vector<int>(inIds.begin(), inIds.end()), inTexts);
  if (outListId) SetChoices(outListId, std::vector<int>(outIds.begin(), outIds.end()), outTexts);
  return std::nullopt;
}

// Remembering the last mode keeps a repeated selection of the same mode from overwriting what the
// user typed with proposals. Going to the closed mode disables the fields but leaves their texts
// alone.
bool CModuleDialogLogic::TakeNewMode(int listId, int& lastMode, int closed, const std::vector<int>& fields) {
  const int mode = SelectedId(listId);
  if (mode == lastMode) return false;
  lastMode = mode;
  EnableFields(fields, mode != closed);
  return mode != closed;
}

PageCheck CModuleDialogLogic::CheckField(int id, int low, int high) {
  // The check trims the stored text itself, so later reads through Text() see it without outer
  // blanks.
  return g_fCheckModuleField(m_texts[id], low, high, id);
}

PageCheck CModuleDialogLogic::CheckRequired(int id, int low, int high, int emptyMessage) {
  // CheckField goes first because it trims: a text of blanks only becomes empty here and gets the
  // message for an empty field.
  if (PageCheck refusal = CheckField(id, low, high)) return refusal;
  if (Text(id).empty()) return tagPageRefusal{emptyMessage, {}, id};
  return std::nullopt;
}

int CModuleDialogLogic::Value(int id) const { return g_fModuleFieldValue(Text(id)); }

void CModuleDialogLogic::ShowItem(int id, const tagBFMItem& item) {
  m_texts[id] = item.bValueSet ? wxString::Format("%d", item.nValue) : wxString();
}

void CModuleDialogLogic::ShowItemOr(int id, const tagBFMItem& item, int proposal) {
  m_texts[id] = wxString::Format("%d", item.bValueSet ? int{item.nValue} : proposal);
}

// The value is narrowed to 16 bits, so the field must have passed a check with bounds inside
// -32768 to 32767.
void CModuleDialogLogic::StoreItem(tagBFMItem& item, int id) const {
  if (Text(id).empty())
    item.ClearValue();
  else
    item.SetValue(static_cast<int16_t>(Value(id)));
}

void CModuleDialogLogic::StoreItems(tagBFMItem* items, FieldItems fields) const {
  for (const auto& [id, item] : fields) StoreItem(items[item], id);
}

void CModuleDialogLogic::Enable(int id, bool on) {
  if (on)
    m_enabled.insert(id);
  else
    m_enabled.erase(id);
}

void CModuleDialogLogic::EnableFields(const std::vector<int>& ids, bool on) {
  for (int id : ids) Enable(id, on);
}

void CModuleDialogLogic::SetChoices(int listId, const std::vector<int>& ids, const wxArrayString& texts) {
  ChoiceList& list = m_lists[listId];
  // The reset also drops the selection to -1, so a caller has to select an entry again after
  // filling a list.
  list = {};
  // Ids and texts that do not pair up give no list rather than a wrong one.
  if (ids.size() != texts.size()) return;
  list.ids = ids;
  list.texts = texts;
}

int CModuleDialogLogic::SelectedId(int listId) const {
  const auto it = m_lists.find(listId);
  if (it == m_lists.end() || it->second.selection < 0) return -1;
  return it->second.ids[it->second.selection];
}

// An id the list lacks leaves the selection at -1, which SelectedId passes on as -1. If an id
// occurs twice, the last entry wins.
void CModuleDialogLogic::SelectId(int listId, int id) {
  ChoiceList& list = m_lists[listId];
  list.selection = -1;
  for (size_t i = 0; i < list.ids.size(); ++i)
    if (list.ids[i] == id) list.selection = static_cast<int>(i);
}

// Channel() indexes the record without a bounds check, so a group with no channels must not get
// here. Enabling the label is what lets CanStep succeed later.
void CModuleDialogLogic::LoadFirstChannel(int group) {
  const tagChannelGroupLayout& layout = Layout().groups[group];
  Enable(layout.labelId, true);
  if (layout.modeListId) Enable(layout.modeListId, true);
  m_ordinal[group] = 0;
  LoadChannel(group);
}

int CModuleDialogLogic::ModeListGroup(int listId) const {
  const auto& groups = Layout().groups;
  for (size_t i = 0; i < groups.size(); ++i)
    if (groups[i].modeListId == listId) return static_cast<int>(i);
  return -1;
}
