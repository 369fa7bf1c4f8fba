/*
 * Answers hardware queries from one parsed model, which the queryer shares through a const shared
 * pointer and doesn't change. Simple values are copied out, while addresses and kinds are looked
 * up in the model's maps and lists. A method returns false when the model has no matching entry.
 * Where the output is the whole answer, a null pointer also gives false; lookups with optional
 * outputs skip the null ones. The factory at the end makes the object, and Release() ends its
 * life.
 */
#include "platform/query/HardwareQueryer.h"

#include "platform/query/HardwareModel.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/XmlValues.h"

namespace {

class CHardwareQueryer final : public IHardwareQueryer {
 public:
  explicit CHardwareQueryer(std::shared_ptr<const CHardwareModel> model) : m_model(std::move(model)) {}

  bool GetCPUVersion(wxString* version) override { return Text(m_model->strCPUVersion, version); }
  bool GetModuleName(wxString* name) override { return Text(m_model->strModuleName, name); }
  bool GetDefMainModule(wxString* model) override { return Text(m_model->strDefMainModule, model); }

  bool GetMaxSubProgCount(int* count) override { return GetProgLimit("MaxSubProg", count); }

  bool GetCapacityInfo(tagCapacityInfo* info) override {
    if (!info) return false;
    *info = m_model->capacity;
    return true;
  }

  // One interrupt program per interrupt event, so the events in use bound them.
  bool GetMaxIntProgCount(int* count) override {
    if (!count) return false;
    *count = 0;
    for (const tagIntEvent& event : m_model->intEvents) *count += event.bInUse ? 1 : 0;
    return true;
  }

  bool GetIntEventTable(std::map<int, wxString>* table) override {
    if (!table) return false;
    table->clear();
    // The array index is the interrupt number, so reserved numbers leave gaps in the table: with
    // only events 0 and 3 in use, the keys are 0 and 3.
    for (int id = 0; id < CHardwareModel::kIntEventCount; ++id)
      if (m_model->intEvents[id].bInUse) (*table)[id] = m_model->intEvents[id].strDesc;
    return true;
  }

  // Reserved events still get an entry, so the vector has 40 elements and its index stays equal to
  // the interrupt number. The 255 also hides any priority stored for an event not in use.
  bool GetDefaultIntPriority(std::vector<uint8_t>* priorities) override {
    if (!priorities) return false;
    priorities->clear();
    for (const tagIntEvent& event : m_model->intEvents)
      priorities->push_back(event.bInUse ? static_cast<uint8_t>(event.nPriority) : 255);
    return true;
  }

  bool IsReadOnlyElement(const wxString& address) override {
    const std::string key = g_fCanonicalAddress(address);
    // An empty key means the address gave no canonical form, and it is turned down before the set
    // is searched.
    return !key.empty() && m_model->readOnly.count(key) != 0;
  }

  // Both bounds belong to the range: with nLow 0 and nHigh 255, 255 is valid and 256 is not. An
  // unknown kind has no valid numbers.
  bool IsValidElement(const wxString& kind, int number) override {
    const tagElementKind* entry = m_model->FindKind(kind);
    return entry && number >= entry->nLow && number <= entry->nHigh;
  }

  bool GetElemValueRange(const wxString& address, int* min, int* max) override {
    const auto found = m_model->valueRanges.find(g_fCanonicalAddress(address));
    if (found == m_model->valueRanges.end()) return false;
    if (min) *min = found->second.first;
    if (max) *max = found->second.second;
    return true;
  }

  bool GetElemRange(const wxString& kind, int* low, int* high, int* radix) override {
    const tagElementKind* entry = m_model->FindKind(kind);
    if (!entry) return false;
    if (low) *low = entry->nLow;
    if (high) *high = entry->nHigh;
    if (radix) *radix = entry->nRadix;
    return true;
  }

  bool GetModCharacter(tagModCharacter* record) override {
    if (!record) return false;
    g_fFillModCharacter(m_model->modCharacter, record);
    return true;
  }

  bool GetRunInfoText(const wxString& group, int code, wxString* text) override {
    const auto texts = m_model->runInfo.find(group);
    if (texts == m_model->runInfo.end()) return false;
    const auto found = texts->second.find(code);
    if (found == texts->second.end()) return false;
    return Text(found->second, text);
  }

  bool GetProgLimit(const wxString& name, int* value) override {
    for (const auto& [limitName, limit] : m_model->progLimits) {
      if (limitName != name) continue;
      if (value) *value = limit;
      return true;
    }
    return false;
  }

  bool GetElemDefaultBlock(const wxString& kind, int* start, int* count) override {
    const tagElementKind* entry = m_model->FindKind(kind);
    // A negative start marks a kind without a default block, so such a kind fails like an unknown
    // one and the outputs keep their values.
    if (!entry || entry->nDefaultStart < 0) return false;
    if (start) *start = entry->nDefaultStart;
    if (count) *count = entry->nDefaultCount;
    return true;
  }

  // The level table decides whether a code is known. The level is written before the text is
  // looked up, so it can be filled even when the result is false. With a null description, the
  // level alone is enough for success.
  bool GetRunErrorText(int code, wxString* description, wxString* level) override {
    const auto found = m_model->runErrorLevels.find(code);
    if (found == m_model->runErrorLevels.end()) return false;
    if (level) *level = found->second;
    return !description || GetRunInfoText("RunError", code, description);
  }

  // The pointer is dead after this call. The model itself lives on while another owner still holds
  // it.
  void Release() override { delete this; }

 private:
  static bool Text(const wxString& source, wxString* target) {
    if (!target) return false;
    *target = source;
    return true;
  }

  std::shared_ptr<const CHardwareModel> m_model;
};

}  // namespace

IHardwareQueryer* g_fNewHardwareQueryer(std::shared_ptr<const CHardwareModel> model) {
  return model ? new CHardwareQueryer(std::move(model)) : nullptr;
}
