/*
 * Lets tests script and inspect the system through desktop, which is usable from SetUp until
 * TearDown uninstalls it.
 */
#pragma once

#include "platform/system/simulated/simulated_system.h"

#include <gtest/gtest.h>

// Installs a fresh simulated desktop for each test.
class SimulatedDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<SimulatedSystem>();
        // Taken before the move, which leaves backend empty and hands over ownership.
        desktop = backend.get();
        InstallSystem(std::move(backend));
    }
    void TearDown() override { InstallSystem(nullptr); }

    SimulatedSystem* desktop = nullptr;
};
