// What the frame runs when the compiler library reports the end of its job.
// One action is pending at a time; 0 means idle and every consumer puts it
// back to 0.
#pragma once

enum EnumPostCompileAction {
  POST_COMPILE_NONE = 0,
  POST_COMPILE_CONVERT_LD = 1,  // apply a conversion to LD
  POST_COMPILE_CONVERT_IL = 2,  // apply a conversion to IL
  POST_COMPILE_CONVERT_SFC = 3,
  POST_COMPILE_DOWNLOAD = 4,
  POST_COMPILE_UPLOAD = 5,  // rebuild the project from uploaded images
  POST_COMPILE_NOTHING = 6,  // a plain compile
  POST_COMPILE_MONITOR = 7,
  POST_COMPILE_PROGRAM_COMPARE = 8,
};
