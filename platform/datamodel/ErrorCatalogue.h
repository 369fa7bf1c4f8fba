// The data model's own message codes: results of controller commands
// (W2001-W2021, on the communication page) and the placement and encryption
// refusals (E0001, E1112-E1119, E1132).
#pragma once
#include <cstddef>

struct tagMessageText;

extern const tagMessageText kDataModelMessages[];
extern const std::size_t kDataModelMessageCount;
