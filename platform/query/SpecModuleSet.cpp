/*
 * Turns the XML of a special-module description into a CSpecModuleSet and finds modules in it by
 * name. The parser walks the children of Modules/ModuleDefine; ReadModule reads each one, with
 * helpers for the modes, channels, cells and bounded numbers. A helper returns false at the first
 * problem, and its text travels back through the error pointer, which must not be null inside this
 * chain. One bad module discards the whole set.
 */
#include "platform/query/SpecModuleSet.h"

#include <pugixml.hpp>

#include "platform/query/XmlValues.h"

// Compares names exactly, letter case included. The pointer refers into the vector, so it holds
// only while the set lives and modules does not change.
const tagSpecModuleDef* CSpecModuleSet::Find(const wxString& model) const {
  for (const tagSpecModuleDef& module : modules)
    if (module.strModel == model) return &module;
  return nullptr;
}

namespace {

// Reads an integer child into `value` if it lies within [low, high].
template <typename T>
bool ReadBounded(const pugi::xml_node& parent, const char* name, T* value, long long low,
                 long long high, wxString* error) {
  long long wide = 0;
  if (!g_fReadXmlInteger(parent, name, &wide, error)) return false;
  // Checked at full width before the cast: 65536 stored straight into a 16-bit id would turn into
  // 0.
  if (wide < low || wide > high) {
    *error = wxString::Format("%s/%s: %lld is out of range", parent.name(), name, wide);
    return false;
  }
  *value = static_cast<T>(wide);
  return true;
}

bool ReadInt(const pugi::xml_node& parent, const char* name, int* value, wxString* error) {
  return ReadBounded(parent, name, value, INT32_MIN, INT32_MAX, error);
}

// A cell the module may lack (an absent element means no cell).
bool ReadCell(const pugi::xml_node& parent, const char* name, tagBfmCell* cell, wxString* error) {
  const pugi::xml_node node = parent.child(name);
  // The cell keeps its defaults, with nId at kNone. An element that is present must hold both ID
  // and WRAttr.
  if (!node) return true;
  // An ID of 65535 passes the check and equals kNone, so it also means no cell.
  return ReadBounded(node, "ID", &cell->nId, 0, 65535, error) &&
         ReadBounded(node, "WRAttr", &cell->nWRAttr, 0, 3, error);
}

bool ReadModes(const pugi::xml_node& node, std::vector<std::pair<uint16_t, wxString>>* modes,
               wxString* error) {
  // A missing list element is an empty node without children, so it gives no modes and no error.
  for (const pugi::xml_node& item : node.children("item")) {
    // A missing id attribute reads as an empty string, which does not parse and is reported like
    // any other bad id.
    const auto id = g_fParseXmlInteger(item.attribute("id").value());
    if (!id || *id < 0 || *id > 65535) {
      *error = wxString::Format("%s/item: id \"%s\"", node.name(), item.attribute("id").value());
      return false;
    }
    modes->emplace_back(static_cast<uint16_t>(*id), g_fXmlText(item));
  }
  return true;
}

bool ReadChannel(const pugi::xml_node& node, tagSpecChannelDef* channel, wxString* error) {
  int input = 0;
  // Required, unlike the cells below; any value but 0 makes an input channel.
  if (!ReadInt(node, "IsInCh", &input, error)) return false;
  channel->bInput = input != 0;
  return ReadCell(node, "BFMModeIn", &channel->modeIn, error) &&
         ReadCell(node, "BFMModeOut", &channel->modeOut, error) &&
         ReadCell(node, "BFMAvgCount", &channel->avgCount, error) &&
         ReadCell(node, "BFMAvgValue", &channel->avgValue, error) &&
         ReadCell(node, "BFMCurValue", &channel->curValue, error) &&
         ReadCell(node, "BFMX0", &channel->x0, error) && ReadCell(node, "BFMY0", &channel->y0, error) &&
         ReadCell(node, "BFMX1", &channel->x1, error) && ReadCell(node, "BFMY1", &channel->y1, error) &&
         ReadCell(node, "BFMF0", &channel->f0, error) && ReadCell(node, "BFMF1", &channel->f1, error);
}

bool ReadModule(const pugi::xml_node& node, tagSpecModuleDef* m, wxString* error) {
  // The element's own name serves as the model name.
  m->strModel = wxString::FromUTF8(node.name());
  // The chain stops at the first failure, so the error text names that one element.
  const bool ok = ReadInt(node, "Identifier", &m->nIdentifier, error) &&
                  ReadBounded(node, "ModuleType", &m->nKind, 0, 5, error) &&
                  ReadInt(node, "CHCloseValueIn", &m->nCloseIn, error) &&
                  ReadInt(node, "CHCloseValueOut", &m->nCloseOut, error) &&
                  ReadInt(node, "LowPoint", &m->nLowPoint, error) &&
                  ReadInt(node, "HighPoint", &m->nHighPoint, error) &&
                  ReadInt(node, "SampleCount", &m->nSampleCount, error) &&
                  ReadInt(node, "ErrorStateCount", &m->nErrorStateCount, error) &&
                  ReadCell(node, "BFMTransSpeed", &m->transSpeed, error) &&
                  ReadCell(node, "BFMErrorState", &m->errorState, error) &&
                  ReadCell(node, "BFMOverflow", &m->overflow, error) &&
                  ReadCell(node, "BFMVersion", &m->version, error) &&
                  ReadCell(node, "BFMIdentify", &m->identify, error) &&
                  ReadCell(node, "BFMConfirm1", &m->confirm1, error) &&
                  ReadCell(node, "BFMConfirm2", &m->confirm2, error) &&
                  ReadModes(node.child("InputModals"), &m->inputModes, error) &&
                  ReadModes(node.child("OutputModals"), &m->outputModes, error);
  if (!ok) return false;
  for (const pugi::xml_node& child : node.child("ChBFMDefine").children()) {
    // Skips nodes such as stray text between the channel elements.
    if (child.type() != pugi::node_element) continue;
    tagSpecChannelDef channel;
    if (!ReadChannel(child, &channel, error)) return false;
    m->channels.push_back(channel);
  }
  return true;
}

}  // namespace

std::shared_ptr<const CSpecModuleSet> g_fParseSpecModuleSet(const std::string& xmlUtf8,
                                                            wxString* error) {
  // Stays empty on success and so decides the result, whether or not the caller passed an error
  // pointer. A ModuleDefine element without children gives an empty set, not null.
  wxString problem;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      doc.load_buffer(xmlUtf8.data(), xmlUtf8.size(), pugi::parse_default, pugi::encoding_utf8);
  const pugi::xml_node define = doc.child("Modules").child("ModuleDefine");
  auto set = std::make_shared<CSpecModuleSet>();
  if (!parsed) {
    problem = wxString::Format("XML error at byte %lld: %s", static_cast<long long>(parsed.offset), parsed.description());
  } else if (!define) {
    problem = "no Modules/ModuleDefine element";
  } else {
    for (const pugi::xml_node& node : define.children()) {
      if (node.type() != pugi::node_element) continue;
      tagSpecModuleDef module;
      if (!ReadModule(node, &module, &problem)) break;
      // Searches the modules stored so far, so it must run before push_back; afterwards the module
      // would find itself.
      if (set->Find(module.strModel)) {
        problem = wxString::Format("module \"%s\" defined twice", node.name());
        break;
      }
      set->modules.push_back(std::move(module));
    }
  }
  if (!problem.empty()) {
    if (error) *error = problem;
    return nullptr;
  }
  return set;
}
