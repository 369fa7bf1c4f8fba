// Control ids that the module dialogs have in common, and the digital range
// their channels share.
#pragma once

constexpr int
  ID_ERROR = 1052, ID_PREV = 1053, ID_NEXT = 1054, ID_MODULE_ID = 1056, ID_STATUS = 1057,
  ID_VERSION = 1302, ID_MODE = 1338, ID_ZERO = 1339, ID_UPPER = 1341, ID_LABEL = 1350,
  ID_AVERAGING = 1059, ID_AVERAGE_REG = 1373, ID_CURRENT_REG = 1374;

constexpr int kDigitalBound = 10000;
