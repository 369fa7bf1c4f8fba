/*
 * Answers questions about special modules from a description set that is already parsed. The
 * factory at the end refuses a null set, so the methods use m_modules without a check. Methods
 * that need a model look it up with CSpecModuleSet::Find and return false for an unknown one,
 * leaving the outputs untouched. In the info, mode and default queries a null output pointer just
 * skips that value.
 */
#include "platform/query/SpecModalQueryer.h"

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/modules/SpecModal.h"
#include "platform/query/ISpecModalQueryer.h"
#include "platform/query/SpecModalInitModule.h"
#include "platform/query/SpecModuleSet.h"

namespace {

class CSpecModalQueryer final : public ISpecModalQueryer {
 public:
  CSpecModalQueryer(std::shared_ptr<const CSpecModuleSet> modules, int language)
      : m_modules(std::move(modules)), m_language(language) {}

  bool GetModuleTypes(wxString* models) override {
    if (!models) return false;
    models->clear();
    for (const tagSpecModuleDef& module : m_modules->modules) {
      // The mark goes before every model but the first, so models A and B give "A|B" with none at
      // the end.
      if (!models->empty()) *models += "|";
      *models += module.strModel;
    }
    return true;
  }

  bool GetModuleInfo(const wxString& model, int* identifier, int* channelCount,
                     uint32_t* kind) override {
    const tagSpecModuleDef* module = m_modules->Find(model);
    if (!module) return false;
    if (identifier) *identifier = module->nIdentifier;
    if (channelCount) *channelCount = static_cast<int>(module->channels.size());
    if (kind) *kind = module->nKind;
    return true;
  }

  bool InitModule(SpecModal* record) override;

  // Ids and texts are filled in step, so an index into one list fits the other. Both are cleared
  // first, and a model without modes gives empty lists.
  bool GetChannelModes(const wxString& model, int* closedIn, int* closedOut,
                       std::vector<uint16_t>* inIds, wxArrayString* inTexts,
                       std::vector<uint16_t>* outIds, wxArrayString* outTexts) override {
    const tagSpecModuleDef* module = m_modules->Find(model);
    if (!module) return false;
    if (closedIn) *closedIn = module->nCloseIn;
    if (closedOut) *closedOut = module->nCloseOut;
    CopyModes(module->inputModes, inIds, inTexts);
    CopyModes(module->outputModes, outIds, outTexts);
    return true;
  }

  bool GetModuleDefaults(const wxString& model, int* low, int* high, int* samples) override {
    const tagSpecModuleDef* module = m_modules->Find(model);
    if (!module) return false;
    if (low) *low = module->nLowPoint;
    if (high) *high = module->nHighPoint;
    if (samples) *samples = module->nSampleCount;
    return true;
  }

  // The second status word of the temperature modules flags readings out of range.
  bool GetStatusCaption(const wxString& model, wxString* caption) override {
    const tagSpecModuleDef* module = m_modules->Find(model);
    // Only a count of 2 or more means there is a second status word to caption; with 0 or 1 the
    // answer is false and *caption stays unchanged.
    if (!module || module->nErrorStateCount < 2 || !caption) return false;
    *caption = m_language == LANGID_CHINESE_PRC ? wxString::FromUTF8("温度超量程状态")
                                                : wxString("Temp. exceed range status");
    return true;
  }

  void Release() override { delete this; }

 private:
  static void CopyModes(const std::vector<std::pair<uint16_t, wxString>>& modes,
                        std::vector<uint16_t>* ids, wxArrayString* texts) {
    if (ids) ids->clear();
    if (texts) texts->clear();
    for (const auto& [id, text] : modes) {
      if (ids) ids->push_back(id);
      if (texts) texts->push_back(text);
    }
  }

  // Shared ownership keeps the set alive as long as this queryer, even if its other holders let go
  // of it.
  std::shared_ptr<const CSpecModuleSet> m_modules;
  int m_language;
};

}  // namespace

// The record's m_strModel selects the description, so it must be set before the call. A null
// record gives a null module, and one test then covers both that and an unknown model.
bool CSpecModalQueryer::InitModule(SpecModal* record) {
  const tagSpecModuleDef* module = record ? m_modules->Find(record->m_strModel) : nullptr;
  return module && g_fInitSpecModal(*module, record);
}

ISpecModalQueryer* g_fNewSpecModalQueryer(std::shared_ptr<const CSpecModuleSet> modules,
                                          int language) {
  return modules ? new CSpecModalQueryer(std::move(modules), language) : nullptr;
}
