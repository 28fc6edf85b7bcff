/*
 * Adds the log watcher before the run, so the first test is watched too.
 */
#include <gtest/gtest.h>

#include "support/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    support::WatchTests();
    return RUN_ALL_TESTS();
}
