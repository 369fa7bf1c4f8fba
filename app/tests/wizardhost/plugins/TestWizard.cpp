// A stand-in wizard plug-in for the host's tests. What it declares comes
// from compile definitions; what a call returns from the environment
// variable VV_TEST_WIZARD (read at the call), so one build serves many cases:
//   "cancel"         returns 0 and fills nothing
//   "empty"          completes with empty maps
//   "null-line"      the second program holds a null line
//   "names:A,B"      one program per name (default: this wizard's own two)
#include <cstdlib>
#include <string>

#include "platform/datamodel/wizard/WizardPlugin.h"

VV_WIZARD_EXPORT const tagWizardIdentity VvWizardIdentity = {
    TEST_WIZARD_COMPANY, TEST_WIZARD_COMMENTS, TEST_WIZARD_NAME, TEST_WIZARD_NAME " DLL"};

#ifndef TEST_WIZARD_NO_GUIDE_ID
VV_WIZARD_EXPORT int GetGuideID() { return TEST_WIZARD_MASK; }
#endif

namespace {

tagChildProgramData* Program(const std::string& name, bool nullLine) {
  auto* program = new tagChildProgramData;
  auto* header = new tagBaseData;
  header->m_strText = "//generated " + name + "\n//second comment line\n";
  program->m_lstLine.push_back(header);
  for (const char* text : {"LD SM0", "MOV 1    D100"}) {
    auto* line = new tagBaseData;
    line->m_strText = text;
    program->m_lstLine.push_back(line);
  }
  if (nullLine) program->m_lstLine.push_back(nullptr);
  auto* feed = new tagBaseData;
  feed->m_strText = "\n";
  program->m_lstLine.push_back(feed);
  return program;
}

int Fill(tagGuideOutputData* out, const std::string& defaults) {
  const char* value = std::getenv("VV_TEST_WIZARD");
  std::string mode = value ? value : "";
  if (mode == "cancel") return 0;
  if (mode == "empty") return 1;
  std::string names = mode.rfind("names:", 0) == 0 ? mode.substr(6) : defaults;
  const bool nullLine = mode == "null-line";
  int index = 0;
  for (size_t start = 0; start <= names.size();) {
    size_t comma = names.find(',', start);
    if (comma == std::string::npos) comma = names.size();
    const std::string name = names.substr(start, comma - start);
    out->m_mapChildProgram[wxString::FromUTF8(name)] = Program(name, nullLine && index == 1);
    ++index;
    start = comma + 1;
  }
  return 1;
}

}  // namespace

VV_WIZARD_EXPORT int Instruction(tagGuideInputData* in, int, tagGuideOutputData* out) {
  if (!in || !out) return 0;
  return Fill(out, TEST_WIZARD_PROGRAMS);
}

VV_WIZARD_EXPORT int ModifyPOS(tagGuideInputData* in, tagPOSConfigData* config,
                               tagGuideOutputData* out) {
  if (!in || !config || !out) return 0;
  const char* value = std::getenv("VV_TEST_WIZARD");
  if (value && std::string(value) == "cancel") return 0;
  out->m_mapChildProgram[config->m_strSubName] =
      Program("modified " + config->m_strSubName.utf8_string(), false);
  return 1;
}
