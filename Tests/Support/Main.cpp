/*
 * Runs GoogleTest with two extra listeners. The first ends the process before a test starts if
 * more than one is selected; the second turns logged errors that a test left untaken into failures
 * of that test.
 */
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "Tests/Support/LoggedErrors.h"

namespace {

/// The engine and the game's services are static and never reset, so a process can hold only one test.
class OneTestInAProcess final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        std::fputs("Each test needs a process of its own: use ./test.sh -R PATTERN, or filter for one.\n",
                   stderr);
        std::exit(EXIT_FAILURE);
    }
};

class NoUnexpectedErrors final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Tests::CollectErrors(); }

    // GoogleTest calls listeners in reverse order at the end of a test, so this one adds its
    // failures before the default printer reports the result.
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : Tests::TakeErrors()) ADD_FAILURE() << "Unexpected error: " << error;
    }
};

}  // namespace

int main(int argumentCount, char** arguments) {
    testing::InitGoogleTest(&argumentCount, arguments);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // The listener list owns what is appended and deletes it.
    listeners.Append(new OneTestInAProcess);
    listeners.Append(new NoUnexpectedErrors);
    return RUN_ALL_TESTS();
}
