// The instruction sets as the model libraries hand them out: the embedded
// texts are the committed descriptions, in the interface language.
#include <gtest/gtest.h>

#include "platform/base/InterfaceLanguage.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "platform/query/tests/InstructionTestSupport.h"

namespace {

// Creates the queryer pair for three model libraries, once under language 1033 and once under
// 2052, and checks the instruction half. The language is set before the queryers are made. The
// command count has to be the same in both languages, while a group caption has to change with
// them.
TEST(InstructionSetLibrary, EachSeriesAnswersFromItsOwnSetInTheInterfaceLanguage) {
  const int saved = g_fGetInterfaceLanguage();
  const struct {
    const char* file;
    size_t definitions;
  } cases[] = {{"HX5.so", 271}, {"HX5E.so", 373}, {"HX5S.so", 372}};
  for (const auto& c : cases) {
    for (const auto& [lang, caption] : {std::pair<int, wxString>{1033, "Basic Instruction"},
                                        {2052, wxString::FromUTF8("基本指令")}}) {
      SCOPED_TRACE(testing::Message() << c.file << " " << lang);
      g_fSetInterfaceLanguage(lang);
      IHardwareQueryer* hardware = nullptr;
      IInstructionQueryer* raw = nullptr;
      ASSERT_NE(IQueryerCreater().CreateZRDQueryer(c.file, hardware, raw), 0);
      // The wrapper releases the instruction queryer at the end of each pass; the hardware one is
      // not needed and is released by hand.
      InstructionQueryerPtr instructions(raw);
      hardware->Release();
      std::vector<NewCommand> commands;
      ASSERT_TRUE(instructions->GetAllCommands(&commands));
      EXPECT_EQ(commands.size(), c.definitions);
      wxString text;
      ASSERT_TRUE(instructions->GetGroupCaption(kTreeGroupsPath, 2, &text));
      EXPECT_EQ(text, caption);
    }
  }
  g_fSetInterfaceLanguage(saved);
}

}  // namespace
