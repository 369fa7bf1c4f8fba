#include "platform/query/InstructionQueryer.h"

#include <pugixml.hpp>

#include "platform/query/IInstructionQueryer.h"

class CInstructionSetData {
 public:
  std::string text;
};

std::shared_ptr<const CInstructionSetData> g_fParseInstructionSet(const std::string& xmlUtf8,
                                                                  wxString* error) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xmlUtf8.data(), xmlUtf8.size()) || !doc.child("INSTRUCTION_DESC")) {
    if (error) *error = "not an instruction description";
    return nullptr;
  }
  auto data = std::make_shared<CInstructionSetData>();
  data->text = xmlUtf8;
  return data;
}

IInstructionQueryer* g_fNewInstructionQueryer(std::shared_ptr<const CInstructionSetData>) {
  return nullptr;  // answered in full by the next revision
}
