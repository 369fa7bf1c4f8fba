// The nodes of the system block (their id is also the string id of their
// name) and the pages each opens, within the model's capability gates.
#pragma once
#include <vector>

#include "sysblock/logic/SysBlockModel.h"

enum EnumSysBlockNode {
  NODE_SAVING_RANGE = 63825,
  NODE_OUTPUT_TABLE = 63826,
  NODE_SET_TIME = 63827,
  NODE_INPUT_FILTER = 63828,
  NODE_INPUT_POINT = 63829,
  NODE_ADVANCED = 63830,
  NODE_COMM_PORT = 63831,
  NODE_SPECIAL_MODULES = 63832,
  NODE_INT_PRIORITY = 63833,
  NODE_COMM_MODULES = 63834,
  NODE_DRIVES = 63835,
};

// The sheet's pages, in the fixed order in which OK checks and writes them.
enum EnumSysBlockPage {
  PAGE_RETENTIVE = 0,
  PAGE_OUTPUT_TABLE,
  PAGE_TIMING,
  PAGE_INPUT_FILTER,
  PAGE_INPUT_POINT,
  PAGE_ADVANCED,
  PAGE_PORTS,
  PAGE_ETHERNET,
  PAGE_INT_PRIORITY,
  PAGE_SPECIAL_MODULES,
  PAGE_COMM_MODULES,
  PAGE_DRIVES,
};

// The pages of a node, in the order added; empty for an unknown node or one
// whose capability word is zero.
std::vector<EnumSysBlockPage> g_fNodePages(int node, const tagModCharacter& caps);
