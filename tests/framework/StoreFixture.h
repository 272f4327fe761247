// A temporary writable data folder and an empty resources folder per test, with the log captured.
#pragma once
#include "tests/support/TempFolder.h"

class StoreFixture : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    UseTempResources();
  }
};
