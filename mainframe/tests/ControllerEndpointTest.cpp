// The computer-side endpoint the system block hands on reaches the frame.
#include <cstring>

#include "app/services/AppServices.h"
#include "mainframe/tests/MainFrameFixture.h"
#include "platform/datamodel/link/LinkRecords.h"

// Passes an endpoint to the application services and checks that the frame holds the same address
// bytes, text and port. The frame must be attached before SetSocketInfo(), and is detached again
// before the services go out of scope.
TEST_F(MainFrameTest, TheApplicationsEndpointReplacesTheFramesSocketInfo) {
  CAppServices services;
  services.SetProjectFrame(frame_);
  tagSocketInfo endpoint;
  const uint8_t address[4] = {192, 168, 1, 10};
  std::memcpy(endpoint.Address, address, 4);
  std::strcpy(endpoint.ipStr, "192.168.1.10");
  endpoint.nPort = 9000;

  services.SetSocketInfo(endpoint);

  const tagSocketInfo& held = frame_->GetSocketInfo();
  EXPECT_EQ(std::vector<int>(held.Address, held.Address + 4), (std::vector<int>{192, 168, 1, 10}));
  EXPECT_STREQ(held.ipStr, "192.168.1.10");
  EXPECT_EQ(held.nPort, 9000);
  services.SetProjectFrame(nullptr);
}
