// A test of what the forms' edits do to the project: the program's project
// starts as a new one with nothing to undo, the user-interface services are
// faked, and the program's state is put back afterwards.
#pragma once

#include "core/CodeTables.h"
#include "core/Globals.h"
#include "core/ProjectDefaults.h"
#include "core/tests/FakeUi.h"
#include "core/tests/TextPrinting.h"
#include "kernel/ProjectRecompute.h"

#include <gtest/gtest.h>

#include <limits>

// A value a form may hold that is not a number.
inline constexpr Single kNaN = std::numeric_limits<Single>::quiet_NaN();

class EditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NewRudderDefaults(Project);
        SetRuleFlags(codes::kSteelShips);
        UndoLabel.clear();
        IsModified = kFalse;
    }
    void TearDown() override
    {
        Project = TY_Rudder();
        UndoCopy = TY_Rudder();
        UndoLabel.clear();
        IsModified = kFalse;
        SetRuleFlags(codes::kSteelShips);
    }

    // The project built by a test as the program holds one: every derived
    // datum derived, as an opening leaves it.
    static void DeriveProject() { RecomputeDerived(Project, nullptr, WaitingPlates::Rebuild); }

    // The project is as it was, with nothing recorded.
    static void ExpectUnchanged(const TY_Rudder& before)
    {
        EXPECT_TRUE(Project == before);
        EXPECT_EQ(IsModified, kFalse);
        EXPECT_TRUE(UndoLabel.isEmpty());
    }

    FakeUi ui;
};
