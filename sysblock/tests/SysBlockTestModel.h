// A controller model for the page tests: the test hardware queryer with
// default retentive blocks, an interrupt table and default priorities, and a
// capability record each test adjusts.
#pragma once
#include "platform/datamodel/tests/FakeHardwareQueryer.h"
#include "sysblock/logic/SysBlockModel.h"

class SysBlockTestHardware : public FakeHardwareQueryer {
 public:
  std::map<int, wxString> events;

  SysBlockTestHardware() {
    // Defaults that meet the SaveAreaMode 1 limits exactly: 320 bits, 180 words.
    defaultBlocks = {{"M", {0, 200}}, {"S", {0, 100}}, {"T", {0, 0}}, {"C", {236, 20}}, {"D", {200, 140}}};
    for (int i = 0; i < 40; ++i)
      if (i != 8 && i != 9 && i != 38 && i != 39) events[i] = wxString::Format("event %d", i);
    priorities.assign(40, 0);
    priorities[0] = priorities[3] = 1;
  }
  bool GetIntEventTable(std::map<int, wxString>* table) override {
    *table = events;
    return true;
  }
};

struct SysBlockTestModel {
  SysBlockTestHardware hardware;
  tagModCharacter caps{};

  tagSysBlockModel Model() { return {caps, &hardware}; }
  // A record renewed for this model, as a new project has it.
  tagSysBlockInfo Renewed() {
    tagSysBlockInfo info;
    g_fRenewSysBlock(info, &hardware, &caps);
    return info;
  }
};
