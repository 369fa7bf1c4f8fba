// The data type codes that variable tables and monitoring records store,
// one bit each.
#pragma once

constexpr int kDataTypeBool = 1, kDataTypeWord = 2, kDataTypeInt = 4, kDataTypeDword = 8,
              kDataTypeDint = 16, kDataTypeReal = 32;

// True for the types that take two registers.
constexpr bool g_fIs32BitDataType(int code) {
  return code == kDataTypeDword || code == kDataTypeDint || code == kDataTypeReal;
}
