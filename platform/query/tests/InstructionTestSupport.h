// Test support for the instruction sets: reading the series' XML from the
// source tree and making queryers over it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/query/IInstructionQueryer.h"
#include "platform/query/InstructionQueryer.h"
#include "platform/query/InstructionSetData.h"

inline std::filesystem::path g_fInstructionXmlPath(const std::string& series, int lang) {
  const auto root = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "..";
  return root / "models" / "data" / series /
         ("INSTRUCTION_DESCRIB." + std::to_string(lang) + ".xml");
}

inline std::string g_fReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The parsed instruction set of a series and language; fails the test when it
// does not parse.
inline std::shared_ptr<const CInstructionSetData> g_fLoadInstructionSet(const std::string& series,
                                                                        int lang) {
  const std::string text = g_fReadTextFile(g_fInstructionXmlPath(series, lang));
  wxString error;
  auto data = g_fParseInstructionSet(text, &error);
  EXPECT_TRUE(data) << series << " " << lang << ": " << error;
  return data;
}

// Owns a queryer for the length of a test.
struct InstructionQueryerDeleter {
  void operator()(IInstructionQueryer* queryer) const {
    if (queryer) queryer->Release();
  }
};
using InstructionQueryerPtr = std::unique_ptr<IInstructionQueryer, InstructionQueryerDeleter>;

inline InstructionQueryerPtr g_fMakeInstructionQueryer(const std::string& series, int lang) {
  return InstructionQueryerPtr(g_fNewInstructionQueryer(g_fLoadInstructionSet(series, lang)));
}

inline wxString g_fOperandPath(const wxString& elemName) {
  return "//INSTRUCTION_DESC/INSTRUCTION/" + elemName + "/operand";
}

constexpr const char* kTreeGroupsPath = "//INSTRUCTION_DESC/INSTRUCTTYPE/instruct";
constexpr const char* kWizardGroupsPath = "//INSTRUCTION_DESC/FUNCTYPE/function";
constexpr const char* kSfcGroupsPath = "//INSTRUCTION_DESC/SFCINSTRUCTTYPE/instruct";
