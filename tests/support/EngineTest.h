#pragma once

#include <gmock/gmock.h>

#include "support/TestRun.h"

namespace Testing {

/// The fixture for whatever needs the engine. An error in the log fails the test, unless `log.TakeErrors()` took it.
/// The run ends before a derived fixture's members go, so callbacks may refer to them.
class EngineTest : public testing::Test, public TestRun {
protected:
    void TearDown() override {
        runtime.reset();
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
};

}  // namespace Testing
