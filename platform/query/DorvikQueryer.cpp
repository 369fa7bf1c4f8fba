/*
 * Reads a table of hardware modules from XML and answers lookups in it: the series, the main and
 * extension modules of each, and the currents of one module. ReadSeries walks the series,
 * ReadModules their two lists and ReadCurrent the single values; the first bad entry ends the
 * load, and its reason goes back through the error pointer. g_fNewDorvikQueryer moves the finished
 * vectors into a CDorvikQueryer, which no longer needs the document. Its lookups only read that
 * data, so they may come in any order until Release.
 */
#include "platform/query/DorvikQueryer.h"

#include <pugixml.hpp>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/query/IDorvikQueryer.h"
#include "platform/query/XmlValues.h"

namespace {

// An element name cannot begin with a digit, so every model element carries
// this prefix before the model code.
constexpr char kModelPrefix[] = "PRE_";

// An extension module's currents may be negative; ReadModules lets none below zero through for a
// main module.
struct tagModuleCurrents {
  wxString strModel;
  long n5V = 0;
  long n24V = 0;
  long nCOM = 0;
};

struct tagSeriesModules {
  wxString strName;
  std::vector<tagModuleCurrents> mainModules;
  std::vector<tagModuleCurrents> extendModules;
};

bool Fail(wxString* error, const wxString& reason) {
  if (error) *error = reason;
  return false;
}

bool ReadCurrent(const pugi::xml_node& model, const char* name, long* out, wxString* error) {
  long long value = 0;
  wxString reason;
  // The reason goes into a local string because error may be null here. On failure *out keeps its
  // old value.
  if (!g_fReadXmlInteger(model, name, &value, &reason)) return Fail(error, reason);
  // The sums multiply these by 24 over 32 addresses: keep them in int range.
  if (value < INT_MIN || value > INT_MAX)
    return Fail(error, wxString::Format("%s/%s: out of range", model.name(), name));
  *out = static_cast<long>(value);
  return true;
}

bool ReadModules(const pugi::xml_node& list, bool mainModules,
                 std::vector<tagModuleCurrents>* modules, wxString* error) {
  for (pugi::xml_node model = list.first_child(); model; model = model.next_sibling()) {
    if (model.type() != pugi::node_element) continue;
    const std::string name = model.name();
    const size_t prefix = std::strlen(kModelPrefix);
    // The name must go on after the prefix: "PRE_" alone has 4 characters and is refused, while
    // "PRE_16" gives the model "16".
    if (name.size() <= prefix || name.compare(0, prefix, kModelPrefix) != 0)
      return Fail(error, wxString::Format("%s/%s: not a model element", list.name(), name));
    tagModuleCurrents currents;
    currents.strModel = wxString::FromUTF8(name.substr(prefix));
    // GetModuleCurrent stops at the first match, so a second entry with the same code could not be
    // reached. The check covers one list: a code may stand in both the main and the extension
    // list.
    for (const tagModuleCurrents& known : *modules)
      if (known.strModel == currents.strModel)
        return Fail(error, wxString::Format("%s/%s: repeated", list.name(), name));
    if (!ReadCurrent(model, "GND_5V", &currents.n5V, error) ||
        !ReadCurrent(model, "GND_24V", &currents.n24V, error) ||
        !ReadCurrent(model, "COM_24V", &currents.nCOM, error))
      return false;
    // Only an extension module can be active; a main module's capacities are
    // never negative.
    if (mainModules && (currents.n5V < 0 || currents.n24V < 0 || currents.nCOM < 0))
      return Fail(error, wxString::Format("%s/%s: negative capacity", list.name(), name));
    modules->push_back(currents);
  }
  return true;
}

bool ReadSeries(const pugi::xml_node& root, std::vector<tagSeriesModules>* series,
                wxString* error) {
  for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_element) continue;
    tagSeriesModules one;
    one.strName = wxString::FromUTF8(node.name());
    for (const tagSeriesModules& known : *series)
      if (known.strName == one.strName)
        return Fail(error, wxString::Format("%s: repeated", node.name()));
    // A missing child comes back as a null node, which tests false. A list that is there but empty
    // passes, and the series then has no modules in it.
    const pugi::xml_node mainList = node.child("MainModule");
    const pugi::xml_node extendList = node.child("ExtendModule");
    if (!mainList || !extendList)
      return Fail(error, wxString::Format("%s: MainModule or ExtendModule missing", node.name()));
    if (!ReadModules(mainList, true, &one.mainModules, error) ||
        !ReadModules(extendList, false, &one.extendModules, error))
      return false;
    series->push_back(std::move(one));
  }
  if (series->empty()) return Fail(error, "Modules: no series");
  return true;
}

class CDorvikQueryer : public IDorvikQueryer {
 public:
  explicit CDorvikQueryer(std::vector<tagSeriesModules> series) : m_series(std::move(series)) {}

  // The object deletes itself, so it must come from new, and no pointer to it may be used
  // afterwards.
  void Release() override { delete this; }

  bool GetSeriesList(wxArrayString* series) override {
    series->clear();
    for (const tagSeriesModules& one : m_series) series->push_back(one.strName);
    return true;
  }

  bool GetMainModuleList(const wxString& seriesName, wxArrayString* models) override {
    const tagSeriesModules* series = Find(seriesName);
    if (!series) return false;
    models->clear();
    for (const tagModuleCurrents& module : series->mainModules) models->push_back(module.strModel);
    return true;
  }

  // Gives the codes as one string, "A|B" for two modules and empty for none. An unknown series
  // returns false and leaves *models as it was.
  bool GetExtendModuleList(const wxString& seriesName, wxString* models) override {
    const tagSeriesModules* series = Find(seriesName);
    if (!series) return false;
    models->clear();
    for (const tagModuleCurrents& module : series->extendModules) {
      if (!models->empty()) *models += "|";
      *models += module.strModel;
    }
    return true;
  }

  // The power leaves the COM current out: 100 at 5 V and 50 at 24 V give 5 * 100 + 24 * 50 = 1700.
  // Without a match the four outputs keep their old values.
  bool GetModuleCurrent(bool mainModule, const wxString& seriesName, const wxString& model,
                        long* current5V, long* current24V, long* currentCOM,
                        long* power) override {
    const tagSeriesModules* series = Find(seriesName);
    if (!series) return false;
    for (const tagModuleCurrents& module : mainModule ? series->mainModules : series->extendModules) {
      if (module.strModel != model) continue;
      *current5V = module.n5V;
      *current24V = module.n24V;
      *currentCOM = module.nCOM;
      *power = 5 * module.n5V + 24 * module.n24V;
      return true;
    }
    return false;
  }

 private:
  ~CDorvikQueryer() override = default;

  // The pointer leads into m_series, which does not change after construction, so it holds until
  // Release.
  const tagSeriesModules* Find(const wxString& name) const {
    for (const tagSeriesModules& one : m_series)
      if (one.strName == name) return &one;
    return nullptr;
  }

  std::vector<tagSeriesModules> m_series;
};

}  // namespace

IDorvikQueryer* g_fNewDorvikQueryer(const wxString& xml, wxString* error) {
  const wxScopedCharBuffer utf8 = xml.utf8_str();
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(utf8.data(), utf8.length(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    Fail(error, wxString::Format("%s at offset %lld", parsed.description(),
                                 static_cast<long long>(parsed.offset)));
    return nullptr;
  }
  const pugi::xml_node root = document.child("Modules");
  if (!root) {
    Fail(error, "Modules: missing");
    return nullptr;
  }
  std::vector<tagSeriesModules> series;
  // Series read before a failure are dropped with the local vector, so the caller gets the whole
  // table or null.
  if (!ReadSeries(root, &series, error)) return nullptr;
  return new CDorvikQueryer(std::move(series));
}
