// What the module dialogs (analog, temperature, frequency/voltage,
// temperature control) share: a working copy of the module record, the field
// texts by control id, the mode lists, one channel of each group on screen
// and the register range of the model. The dialog window only moves texts
// and selections between its controls and this object.
#pragma once
#include <wx/arrstr.h>

#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "platform/datamodel/modules/SpecModal.h"
#include "sysblock/logic/PageRefusal.h"

class IHardwareQueryer;
class ISpecModalQueryer;

// String ids the module dialogs show.
constexpr int kMsgReadModuleFailed = 62880;  // "Fail to read module information"
constexpr int kMsgUpperBelowLower = 62883;
constexpr int kMsgAveragingEmpty = 63209;
constexpr int kTextConfiguration = 62879;
constexpr int kTextInputChannel = 62881;    // "Input channel_%d"
constexpr int kTextOutputChannel = 62882;   // "Output channel_%d"
constexpr int kTextChannel = 62887;         // "Channel_%d"

struct tagModuleDialogField {
  int id;         // the control
  int labelId;    // string id of its label
  int maxLength;  // characters
};

struct tagChannelGroupLayout {
  int titleId;     // string id of the group's frame
  int labelId;     // control showing the channel's name
  int modeListId;  // 0: the group has no mode list
  int prevId;
  int nextId;
  std::vector<tagModuleDialogField> fields;
};

struct tagModuleDialogLayout {
  int speedListId = 0;  // 0: no conversion speed list
  int speedLabelId = 0;
  std::vector<tagModuleDialogField> moduleFields;
  std::vector<tagChannelGroupLayout> groups;
};

// What the catalogue says of a module's channels.
struct tagModuleModes {
  int closedIn = -1;
  int closedOut = -1;
  int low = 0;   // default digital limits, or temperature points
  int high = 0;
  int samples = 0;  // default averaging count
};

struct tagModuleDialogContext {
  ISpecModalQueryer* catalogue = nullptr;
  IHardwareQueryer* hardware = nullptr;
  // The pause before a channel change (the module reads settle); tests use 0.
  int channelPauseMs = 100;
};

class CModuleDialogLogic {
 public:
  virtual ~CModuleDialogLogic() = default;

  virtual const tagModuleDialogLayout& Layout() const = 0;
  // Fills the fields from the working copy. A refusal is a failure to show
  // (the catalogue could not be read); the dialog stays open.
  virtual PageCheck Init() = 0;
  // The OK button: checks and writes the module fields and the channels on
  // screen into the working copy; a refusal keeps the dialog open.
  virtual PageCheck Ok() = 0;

  // A new selection in a list (a mode list or the speed list).
  void Select(int listId, int index);
  // The previous (-1) or next (+1) channel of a group: the channel on screen
  // is saved first, and a refusal keeps it on screen.
  PageCheck Step(int group, int direction);

  wxString Title() const;
  const wxString& Text(int id) const;
  void SetText(int id, const wxString& text) { m_texts[id] = text; }
  bool IsEnabled(int id) const { return m_enabled.count(id) != 0; }
  const wxArrayString& Choices(int listId) const;
  int Selection(int listId) const;
  wxString ChannelLabel(int group) const;
  int Ordinal(int group) const { return m_ordinal[group]; }
  bool CanStep(int group, int direction) const;
  // A label the catalogue names; empty keeps the layout's text.
  virtual wxString LabelOverride(int) const { return {}; }
  int ChannelPauseMs() const { return m_context.channelPauseMs; }

  const SpecModal& Record() const { return m_record; }

 protected:
  CModuleDialogLogic(const SpecModal& record, const tagModuleDialogContext& context)
      : m_record(record), m_context(context) {}

  virtual int ChannelTextId(int group) const = 0;
  virtual int ChannelCount(int group) const = 0;
  virtual int FirstChannel(int group) const = 0;
  virtual void OnModeChange(int group) = 0;
  virtual void LoadChannel(int group) = 0;
  virtual PageCheck SaveChannel(int group) = 0;

  // The model's D range; false without a hardware queryer.
  bool ReadRegisterRange();
  // The catalogue's mode lists into the lists `inListId` and `outListId`
  // (0: not shown) and its defaults; a refusal (62880) when it cannot say.
  PageCheck ReadModes(tagModuleModes& modes, int inListId, int outListId);
  // The mode selected on `listId`, when it differs from `lastMode`, becomes
  // the last one and enables `fields` unless it is `closed`. True when it is
  // new and not closed: the caller then proposes the mode's defaults.
  bool TakeNewMode(int listId, int& lastMode, int closed, const std::vector<int>& fields);
  void SetNumber(int id, int value) { SetText(id, wxString::Format("%d", value)); }
  PageCheck CheckField(int id, int low, int high);
  PageCheck CheckRegister(int id) { return CheckField(id, m_dLow, m_dHigh); }
  // As CheckField, and an empty text is refused with `emptyMessage`.
  PageCheck CheckRequired(int id, int low, int high, int emptyMessage);
  int Value(int id) const;
  void ShowItem(int id, const tagBFMItem& item);
  // A limit or count the module has no value for yet shows the mode's proposal.
  void ShowItemOr(int id, const tagBFMItem& item, int proposal);
  // Set when the field holds text, cleared when it is empty.
  void StoreItem(tagBFMItem& item, int id) const;
  // Fields and the items they fill: (control id, index into the items).
  using FieldItems = std::initializer_list<std::pair<int, int>>;
  void StoreItems(tagBFMItem* items, FieldItems fields) const;
  void Enable(int id, bool on);
  void EnableFields(const std::vector<int>& ids, bool on);
  void SetChoices(int listId, const std::vector<int>& ids, const wxArrayString& texts);
  // The mode id of the selected entry; -1 when none is selected.
  int SelectedId(int listId) const;
  void SelectId(int listId, int id);
  SpecChannel& Channel(int group) { return m_record.m_channels[FirstChannel(group) + m_ordinal[group]]; }
  void LoadFirstChannel(int group);
  int ModeListGroup(int listId) const;

  SpecModal m_record;
  tagModuleDialogContext m_context;
  int m_dLow = 0;
  int m_dHigh = 0;
  bool m_ready = false;  // the fields show the record; OK may write it

 private:
  struct ChoiceList {
    std::vector<int> ids;
    wxArrayString texts;
    int selection = -1;
  };
  std::map<int, wxString> m_texts;
  std::set<int> m_enabled;
  std::map<int, ChoiceList> m_lists;
  int m_ordinal[2] = {0, 0};
};
