// One file of the open project (program unit or table), as the project file
// stores it; the path is absolute in memory.
#pragma once
#include "platform/query/IProjectQueryer.h"

using tagFileProp = tagProjFileEntry;

// Roles of a file record (EnumProgType).
enum EnumProgType {
  PROG_TYPE_MAIN = 0,
  PROG_TYPE_SUB = 1,
  PROG_TYPE_INT = 2,
  PROG_TYPE_NONE = 3,  // a data file
};
