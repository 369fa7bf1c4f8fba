/*
 * Turns a node id into the list of pages to open, from which the sheet makes one logic object per
 * entry. An empty list therefore gives a sheet without pages.
 */
#include "sysblock/logic/SysBlockNodes.h"

std::vector<EnumSysBlockPage> g_fNodePages(int node, const tagModCharacter& caps) {
  switch (node) {
    case NODE_SAVING_RANGE: return {PAGE_RETENTIVE};
    case NODE_OUTPUT_TABLE: return {PAGE_OUTPUT_TABLE};
    case NODE_SET_TIME: return {PAGE_TIMING};
    case NODE_INPUT_FILTER: return {PAGE_INPUT_FILTER};
    case NODE_INPUT_POINT: return {PAGE_INPUT_POINT};
    case NODE_ADVANCED: return {PAGE_ADVANCED};
    // The list order sets the page indexes, here 0 for the ports and 1 for Ethernet.
    case NODE_COMM_PORT: return {PAGE_PORTS, PAGE_ETHERNET};
    // Both branches of the conditional need the same type, so the empty vector is spelled out.
    case NODE_SPECIAL_MODULES: return caps.SpecModSupport ? std::vector{PAGE_SPECIAL_MODULES} : std::vector<EnumSysBlockPage>{};
    case NODE_INT_PRIORITY: return caps.IntPriSupport ? std::vector{PAGE_INT_PRIORITY} : std::vector<EnumSysBlockPage>{};
    case NODE_COMM_MODULES: return caps.CommModalSupport ? std::vector{PAGE_COMM_MODULES} : std::vector<EnumSysBlockPage>{};
    case NODE_DRIVES: return caps.KVFConfigSupport ? std::vector{PAGE_DRIVES} : std::vector<EnumSysBlockPage>{};
    default: return {};
  }
}
