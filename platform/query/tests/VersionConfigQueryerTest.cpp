#include <gtest/gtest.h>

#include "platform/query/IQueryerCreater.h"
#include "platform/query/IVersionConfigQueryer.h"

namespace {
wxString VersionListText(const wxString& text) {
  IVersionConfigQueryer* queryer = IQueryerCreater().CreateVersionConfigQueryer(text);
  if (!queryer) return "(none)";
  wxArrayString list;
  queryer->GetVersionList(&list);
  queryer->Release();
  wxString joined;
  for (const wxString& entry : list) joined += "[" + entry + "]";
  return joined;
}
}  // namespace

TEST(VersionConfigQueryer, ListsNewestVersionAddressAndEntriesSkippingMalformedLines) {
  struct Case {
    const char* name;
    wxString text;
    const char* list;
  } cases[] = {
      {"empty", "", ""},
      {"one entry", "2.2.0\n", "[2.2.0]"},
      {"two entries", "2.2.0\nhttps://u.example/Varnix_setup\n",
       "[2.2.0][https://u.example/Varnix_setup]"},
      {"windows line ends and blanks", "\r\n 2.2.0 \r\n\r\nhttps://u.example/s\r\n",
       "[2.2.0][https://u.example/s]"},
      {"bad lines between good ones",
       "# release list\nnot a version\n2.10.1\n2.x\nhttps://u.example/s\n"
       "HX5|3.1.0|https://u.example/hx5.bin\n"
       "HX5E|3.x|https://u.example/bad.bin\n"
       "|1.0|https://u.example/nokey.bin\n"
       "HX5S|1.2\n"
       "HX5 E|1.0|https://u.example/space.bin\n"
       "HX5S|4.0.1|https://u.example/hx5s.bin\n"
       "HX5|3.2.0|https://u.example/hx5-new.bin\n",
       "[2.10.1][https://u.example/s][HX5|3.1.0|https://u.example/hx5.bin]"
       "[HX5S|4.0.1|https://u.example/hx5s.bin][HX5|3.2.0|https://u.example/hx5-new.bin]"},
      {"address needs a scheme", "2.2.0\nu.example/s\n", "[2.2.0]"},
      {"version with a trailing dot", "2.2.\nhttps://u.example/s\n", ""},
      {"zero character", wxString("2.2.0\n") + wxUniChar(0) + "x", "(none)"},
  };
  for (const Case& c : cases) EXPECT_EQ(VersionListText(c.text), c.list) << c.name;
}
