/*
 * Runs the tests under a QCoreApplication, with the settings isolated before it is created.
 */
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "support/test_env.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    varnika::test::isolateSettings();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
