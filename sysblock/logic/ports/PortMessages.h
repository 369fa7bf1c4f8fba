// String ids of the port page's and the protocol dialogs' refusals.
#pragma once

constexpr int kMsgNumberRange = 62745;        // "Please input a number ranging from [%d to %d]"
constexpr int kMsgBusUnsupported = 62876;     // the model has no maker's bus
constexpr int kMsgTooManyBusPorts = 63315;    // at most 2 ports on the maker's bus
constexpr int kMsgBusLayers = 62877;          // two bus ports need layer 0 and layer 1
constexpr int kMsgSelectTransmission = 63112; // "Please select transmission mode"
constexpr int kMsgStationsOverLimit = 62872;  // refresh mode %d allows at most %d stations
constexpr int kMsgStationsNotBelowOne = 63221;  // "Please input a legal integer not less than 1"
constexpr int kMsgSelectRefreshMode = 65145;  // a master needs a refresh mode
