/*
 * Builds a CHardwareModel from a hardware definition in XML and finds element kinds in it.
 * g_fParseHardwareModel loads the document and passes one section after another to its reader,
 * each of which fills its own part of the model. The readers are chained with &&, so the first
 * that fails stops the rest and its message becomes the error. A half-filled model is dropped; a
 * complete one is handed out shared and const.
 */
#include "platform/query/HardwareModel.h"

#include <pugixml.hpp>

#include <cstring>
#include <limits>

#include "platform/query/XmlValues.h"

// Tries the exact name first and its upper-case form only if that fails, so "d" finds a kind
// stored as "D". The pointer leads into kinds and is null when neither matches.
const tagElementKind* CHardwareModel::FindKind(const wxString& kind) const {
  for (const tagElementKind& entry : kinds)
    if (entry.strKind == kind) return &entry;
  // Callers normally pass the upper-case prefix; anything else is rare.
  const wxString upper = kind.Upper();
  if (upper == kind) return nullptr;
  for (const tagElementKind& entry : kinds)
    if (entry.strKind == upper) return &entry;
  return nullptr;
}

namespace {

bool Fits(long long value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// *value is written only once the number is read and fits an int, so a failed read leaves the old
// value. error must not be null.
bool ReadInt(const pugi::xml_node& parent, const char* name, int* value, wxString* error,
             int radix = 10) {
  long long wide = 0;
  if (!g_fReadXmlInteger(parent, name, &wide, error, radix)) return false;
  if (!Fits(wide)) {
    *error = wxString::Format("%s/%s: out of range", parent.name(), name);
    return false;
  }
  *value = static_cast<int>(wide);
  return true;
}

// Number after the last '_' of names like "ID_12", "State_0", "Type_193".
bool CodeOfName(const char* name, int* code) {
  // The last underscore counts, so a name with several still yields its final number:
  // "Run_State_3" gives 3.
  const char* underscore = std::strrchr(name, '_');
  if (!underscore) return false;
  const auto parsed = g_fParseXmlInteger(underscore + 1);
  if (!parsed || !Fits(*parsed)) return false;
  *code = static_cast<int>(*parsed);
  return true;
}

bool ReadCapacity(const pugi::xml_node& node, tagCapacityInfo* c, wxString* error) {
  return ReadInt(node, "UcdCapability", &c->UcdCapability, error) &&
         ReadInt(node, "SbkCapability", &c->SbkCapability, error) &&
         ReadInt(node, "DbkCapability", &c->DbkCapability, error) &&
         ReadInt(node, "DbkWordCount", &c->DbkWordCount, error) &&
         ReadInt(node, "PouCapability", &c->PouCapability, error) &&
         ReadInt(node, "GvtCapability", &c->GvtCapability, error) &&
         ReadInt(node, "DbsCapability", &c->DbsCapability, error);
}

// NumberSystem is read before the addresses because it decides what their digits mean: "100" is 64
// under 8 and 100 under 10.
bool ReadKinds(const pugi::xml_node& node, CHardwareModel* model, wxString* error) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    tagElementKind kind;
    kind.strKind = wxString::FromUTF8(child.name());
    if (!ReadInt(child, "NumberSystem", &kind.nRadix, error)) return false;
    if (kind.nRadix != 8 && kind.nRadix != 10) {
      *error = wxString::Format("SoftElement/%s: number system %d", child.name(), kind.nRadix);
      return false;
    }
    // Addresses are written in the kind's own number system.
    if (!ReadInt(child, "StartAddr", &kind.nLow, error, kind.nRadix) ||
        !ReadInt(child, "EndAddr", &kind.nHigh, error, kind.nRadix))
      return false;
    // DefaultCount is looked at only beside a DefaultStartAddr. It is a quantity, so it is read as
    // decimal even where the addresses are octal.
    if (child.child("DefaultStartAddr") &&
        (!ReadInt(child, "DefaultStartAddr", &kind.nDefaultStart, error, kind.nRadix) ||
         !ReadInt(child, "DefaultCount", &kind.nDefaultCount, error)))
      return false;
    model->kinds.push_back(kind);
  }
  return true;
}

bool ReadProgLimits(const pugi::xml_node& node, CHardwareModel* model, wxString* error) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const auto value = g_fParseXmlInteger(child.child_value());
    if (!value || !Fits(*value)) {
      *error = wxString::Format("ProgLimit/%s: not a whole number", child.name());
      return false;
    }
    model->progLimits.emplace_back(wxString::FromUTF8(child.name()), static_cast<int>(*value));
  }
  return true;
}

bool ReadReadOnly(const pugi::xml_node& node, CHardwareModel* model, wxString* error) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    // The element's name is itself the address. It is stored in canonical form, so a lookup needs
    // the same form to find it.
    const std::string key = g_fCanonicalAddress(wxString::FromUTF8(child.name()));
    if (key.empty()) {
      *error = wxString::Format("ReadOnlyElement/%s: not an element address", child.name());
      return false;
    }
    model->readOnly.insert(key);
  }
  return true;
}

bool ReadValueRanges(const pugi::xml_node& node, CHardwareModel* model, wxString* error) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string key = g_fCanonicalAddress(wxString::FromUTF8(child.name()));
    int low = 0, high = 0;
    if (key.empty() || !ReadInt(child, "LowBound", &low, error) ||
        !ReadInt(child, "HighBound", &high, error)) {
      // An empty key skips both reads and leaves no message, so one is written here; a failed
      // ReadInt has already named its cause, which must stay. This relies on error being empty on
      // entry.
      if (error->empty())
        *error = wxString::Format("SpecRegisterRange/%s: not an element address", child.name());
      return false;
    }
    model->valueRanges[key] = {low, high};
  }
  return true;
}

bool ReadIntTable(const pugi::xml_node& node, CHardwareModel* model, wxString* error) {
  int hasPriority = 0;
  if (!ReadInt(node, "HasPriority", &hasPriority, error)) return false;
  model->bHasPriority = hasPriority != 0;
  for (const pugi::xml_node& entry : node.children("Int")) {
    // The id becomes an array index below, so it must lie from 0 to kIntEventCount - 1.
    const auto id = g_fParseXmlInteger(entry.attribute("id").value());
    if (!id || *id < 0 || *id >= CHardwareModel::kIntEventCount) {
      *error = wxString::Format("IntTable/Int: id \"%s\"", entry.attribute("id").value());
      return false;
    }
    // Filled in place: an event without an Int entry keeps its initial values, and a repeated id
    // overwrites the earlier entry.
    tagIntEvent& event = model->intEvents[*id];
    int inUse = 0;
    if (!ReadInt(entry, "InUse", &inUse, error) || !ReadInt(entry, "Priority", &event.nPriority, error))
      return false;
    event.bInUse = inUse != 0;
    event.strDesc = g_fXmlText(entry.child("Description"));
  }
  return true;
}

bool ReadRunInfo(const pugi::xml_node& node, CHardwareModel* model, wxString* error) {
  for (const pugi::xml_node& group : node.children()) {
    if (group.type() != pugi::node_element) continue;
    auto& texts = model->runInfo[wxString::FromUTF8(group.name())];
    const bool withLevel = std::strcmp(group.name(), "RunError") == 0;
    for (const pugi::xml_node& entry : group.children()) {
      if (entry.type() != pugi::node_element) continue;
      int code = 0;
      if (!CodeOfName(entry.name(), &code)) {
        *error = wxString::Format("ZrdRunInfoCode/%s/%s: no code in the name", group.name(),
                                  entry.name());
        return false;
      }
      // A RunError entry holds its text in desc with a level beside it; in other groups the entry
      // itself holds the text. ID_12 under RunError thus fills texts[12] and runErrorLevels[12].
      texts[code] = g_fXmlText(withLevel ? entry.child("desc") : entry);
      if (withLevel) model->runErrorLevels[code] = g_fXmlText(entry.child("level"));
    }
  }
  return true;
}

bool ReadModCharacter(const pugi::xml_node& node, CHardwareModel* model, wxString* error) {
  int index = 0;
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    // The order is part of the format: readers address the values by position.
    if (index >= kModCharacterCount || std::strcmp(child.name(), kModCharacterNames[index]) != 0) {
      *error = wxString::Format("ModCharacter: \"%s\" where \"%s\" belongs", child.name(),
                                index < kModCharacterCount ? kModCharacterNames[index] : "nothing");
      return false;
    }
    const auto value = g_fParseXmlInteger(child.child_value());
    // SupportedGuide may take 32 bits, up to 4294967295; the others stop at 65535. As negatives
    // are refused too, the cast to uint32_t below loses nothing.
    const long long limit = std::strcmp(child.name(), "SupportedGuide") == 0 ? 0xFFFFFFFFLL : 0xFFFFLL;
    if (!value || *value < 0 || *value > limit) {
      *error = wxString::Format("ModCharacter/%s: not a value of its width", child.name());
      return false;
    }
    model->modCharacter[index++] = static_cast<uint32_t>(*value);
  }
  // The loop catches a wrong or surplus name, but a list that ends early shows only in the count.
  if (index != kModCharacterCount) {
    *error = wxString::Format("ModCharacter: %d of %d values", index, kModCharacterCount);
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const CHardwareModel> g_fParseHardwareModel(const std::string& xmlUtf8,
                                                            wxString* error) {
  // The readers write here because error may be null. Whether this string is empty also decides
  // the result, so a reader that returns false must leave a message.
  wxString problem;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      doc.load_buffer(xmlUtf8.data(), xmlUtf8.size(), pugi::parse_default, pugi::encoding_utf8);
  const pugi::xml_node root = doc.child("HARDWAREDEF");
  auto model = std::make_shared<CHardwareModel>();
  if (!parsed) {
    problem = wxString::Format("XML error at byte %lld: %s", static_cast<long long>(parsed.offset), parsed.description());
  } else if (!root) {
    problem = "no HARDWAREDEF element";
  } else {
    model->strModuleName = g_fXmlText(root.child("ModuleName"));
    model->strDefMainModule = g_fXmlText(root.child("DefMainModule"));
    model->strCPUVersion = g_fXmlText(root.child("CPUVersion"));
    // A missing section arrives as a null node with no children to loop over. ProgLimit or
    // ReadOnlyElement may therefore be left out, while a missing ModCharacter fails on its count.
    const bool ok = ReadCapacity(root.child("ZrdCapability"), &model->capacity, &problem) &&
                    ReadKinds(root.child("SoftElement"), model.get(), &problem) &&
                    ReadProgLimits(root.child("ProgLimit"), model.get(), &problem) &&
                    ReadReadOnly(root.child("ReadOnlyElement"), model.get(), &problem) &&
                    ReadValueRanges(root.child("SpecRegisterRange"), model.get(), &problem) &&
                    ReadIntTable(root.child("IntTable"), model.get(), &problem) &&
                    ReadRunInfo(root.child("ZrdRunInfoCode"), model.get(), &problem) &&
                    ReadModCharacter(root.child("ModCharacter"), model.get(), &problem);
    // Checked only when the readers succeeded, so a reader's own message is not replaced. If both
    // the name and the kinds are missing, the kinds are reported.
    if (ok && model->strModuleName.empty()) problem = "no ModuleName";
    if (ok && model->kinds.empty()) problem = "no SoftElement kinds";
  }
  if (!problem.empty()) {
    if (error) *error = problem;
    return nullptr;
  }
  return model;
}
