// A special-module catalogue for tests: one module of each kind, including
// a temperature-control module that no series ships, a model whose record
// cannot be set up and one whose modes cannot be read. Records get one
// channel per input, then one per output; every item's cell is numbered so a
// test sees the catalogue's part kept.
#pragma once
#include <vector>

#include "platform/datamodel/modules/SpecModal.h"
#include "platform/query/ISpecModalQueryer.h"

// One row of the catalogue. Rows are written as plain lists, so the order of the members matters,
// and a row may stop early to take the defaults of the last three.
struct tagTestCatalogueModule {
  const char* model;
  uint32_t kind;
  // The channel count is the sum of both.
  int inputs, outputs;
  // Mode ids that mean a closed channel. Where a row has modes, they match the id of its "Close"
  // entry, for example 7 for T-2TC.
  int closedIn, closedOut;
  std::vector<std::pair<uint16_t, const char*>> inModes, outModes;
  int low, high, samples;
  // From two words on the module also has a status caption.
  int statusWords = 1;
  // Makes InitModule fail while the model is still listed and described.
  bool initFails = false;
  // Makes both the channel modes and the module defaults unreadable, while InitModule still
  // succeeds.
  bool modesFail = false;
};

class TestModuleCatalogue : public ISpecModalQueryer {
 public:
  // The order is the one GetModuleTypes lists, and tests rely on T-2AD being first and T-NOMODES
  // last.
  std::vector<tagTestCatalogueModule> modules{
      {"T-2AD", 0, 2, 0, 3, 3, {{0, "-10~10V"}, {5, "0~10V"}, {3, "Close"}}, {}, 0, 2000, 8},
      {"T-2DA", 1, 0, 2, 3, 3, {}, {{0, "-10~10V"}, {2, "4~20mA"}, {3, "Close"}}, 0, 4000, 8},
      {"T-4A1D", 2, 2, 1, 3, 3, {{0, "-10~10V"}, {3, "Close"}}, {{0, "-10~10V"}, {2, "4~20mA"}, {3, "Close"}}, 0, 2000, 4},
      {"T-2TC", 3, 2, 0, 7, 7, {{0, "K"}, {1, "J"}, {7, "Close"}}, {}, 0, 1000, 8, 2},
      {"T-4PT", 4, 4, 0, 9, 9,
       {{0, "Pt100"}, {1, "Pt1000"}, {2, "Cu50"}, {3, "Cu100"}, {4, "Pt100 wide"}, {5, "Pt1000 wide"}, {9, "Close"}},
       {}, -200, 850, 8},
      {"T-2FV", 5, 2, 0, 3, 3, {{0, "AC 220V"}, {3, "Close"}}, {}, 0, 1000, 1},
      {"T-2LC", 6, 2, 0, 0, 0, {}, {}, 0, 0, 0},
      {"T-BAD", 0, 2, 0, 3, 3, {}, {}, 0, 2000, 8, 1, true},
      {"T-NOMODES", 0, 2, 0, 3, 3, {}, {}, 0, 2000, 8, 1, false, true},
  };

  // Returns nullptr for an unknown model. The pointer goes into the vector, so it holds only until
  // modules is changed.
  const tagTestCatalogueModule* Find(const wxString& model) const {
    for (const tagTestCatalogueModule& module : modules)
      if (model == module.model) return &module;
    return nullptr;
  }
  // A record as the page makes it for `model`.
  SpecModal Made(const wxString& model) {
    // The model must be in the catalogue, as the row is used without a test for nullptr.
    SpecModal record(model, static_cast<EnumSpecModalKind>(Find(model)->kind));
    InitModule(&record);
    return record;
  }

  bool GetModuleTypes(wxString* models) override {
    models->clear();
    // Joins the names with a bar, as in "T-2AD|T-2DA", with none before the first. The blank entry
    // is not part of this list; the page adds it.
    for (const tagTestCatalogueModule& module : modules) *models += (models->empty() ? "" : "|") + wxString(module.model);
    return true;
  }
  bool GetModuleInfo(const wxString& model, int* identifier, int* channelCount, uint32_t* kind) override {
    const tagTestCatalogueModule* module = Find(model);
    if (!module) return false;
    *identifier = 4096;
    *channelCount = module->inputs + module->outputs;
    *kind = module->kind;
    return true;
  }
  bool InitModule(SpecModal* record) override {
    const tagTestCatalogueModule* module = Find(record->m_strModel);
    // Leaves before touching the record, so a failed set-up changes nothing in it.
    if (!module || module->initFails) return false;
    record->m_nIdentifier = 4096;
    record->m_nStatusWords = module->statusWords;
    // Module cells start at 10 and channel cells at 100, which keeps the two apart.
    for (int i = 0; i < MOD_ITEM_COUNT; ++i) record->m_items[i] = tagBFMItem{static_cast<uint16_t>(10 + i)};
    // Without this a second set-up of the same record would append its channels to the old ones.
    record->m_channels.clear();
    for (int c = 0; c < module->inputs + module->outputs; ++c) {
      SpecChannel channel;
      channel.bInputChannel = c < module->inputs ? 1 : 0;
      // The third channel of T-4A1D, its output, starts at 300: 100 * (2 + 1).
      for (int i = 0; i < CH_ITEM_COUNT; ++i) channel.items[i] = tagBFMItem{static_cast<uint16_t>(100 * (c + 1) + i)};
      record->m_channels.push_back(channel);
    }
    return true;
  }
  bool GetChannelModes(const wxString& model, int* closedIn, int* closedOut, std::vector<uint16_t>* inIds,
                       wxArrayString* inTexts, std::vector<uint16_t>* outIds, wxArrayString* outTexts) override {
    const tagTestCatalogueModule* module = Find(model);
    if (!module || module->modesFail) return false;
    *closedIn = module->closedIn;
    *closedOut = module->closedOut;
    // The id and text lists may be null and are then skipped, but the two closed ids are written
    // without a test.
    Copy(module->inModes, inIds, inTexts);
    Copy(module->outModes, outIds, outTexts);
    return true;
  }
  bool GetModuleDefaults(const wxString& model, int* low, int* high, int* samples) override {
    const tagTestCatalogueModule* module = Find(model);
    if (!module || module->modesFail) return false;
    *low = module->low, *high = module->high, *samples = module->samples;
    return true;
  }
  bool GetStatusCaption(const wxString& model, wxString* caption) override {
    const tagTestCatalogueModule* module = Find(model);
    // Of the rows above only T-2TC has two status words and so a caption.
    if (!module || module->statusWords < 2) return false;
    *caption = "Over range";
    return true;
  }
  // The tests hold the catalogue as a plain member, so there is nothing to free.
  void Release() override {}

 private:
  // Empties both lists first, then fills them in step, so an index into the texts finds its id at
  // the same index.
  static void Copy(const std::vector<std::pair<uint16_t, const char*>>& modes, std::vector<uint16_t>* ids,
                   wxArrayString* texts) {
    if (ids) ids->clear();
    if (texts) texts->clear();
    for (const auto& [id, text] : modes) {
      if (ids) ids->push_back(id);
      if (texts) texts->push_back(text);
    }
  }
};
