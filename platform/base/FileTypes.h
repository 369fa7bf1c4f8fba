// The kinds of file a project holds (EnumFileType), shared by the project,
// the data model and every editor.
#pragma once

enum EnumFileType {
  FILE_TYPE_IL = 0,
  FILE_TYPE_LD = 1,
  FILE_TYPE_SFC = 2,
  FILE_TYPE_GVT = 3,          // global variable table
  FILE_TYPE_DB = 4,           // data block
  FILE_TYPE_SYSBLOCK = 5,     // system block
  FILE_TYPE_MONITOR = 6,      // element monitoring table
  FILE_TYPE_CROSSREF = 7,     // cross reference
  FILE_TYPE_DRIVE = 8,        // drive table
  FILE_TYPE_NONE = 9,
  FILE_TYPE_USAGE = 10,       // element usage
  FILE_TYPE_TRAJECTORY = 11,  // trajectory monitor
};
