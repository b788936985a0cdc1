#pragma once

#include <gtest/gtest.h>

#include "ProgramSession.h"

// The base of the integration tests' fixtures: a test with its own player's folder and
// runs of the real program (testing::Test has a Run of its own, which this one hides).
class GameSession : public testing::Test, public ProgramSession {
protected:
    using ProgramSession::Run;
};
