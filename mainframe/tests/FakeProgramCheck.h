// Test support: a controller that answers the program check from the test.
#pragma once
#include "mainframe/ProgramCheck.h"

class FakeController : public IControllerProgramCheck {
 public:
  long ProgramValidate(uint16_t* checksum) override {
    ++calls;
    *checksum = answer;
    return result;
  }
  int calls = 0;
  long result = 1;
  uint16_t answer = 0;
};
