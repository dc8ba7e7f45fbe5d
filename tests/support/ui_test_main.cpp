/*
 * Runs GoogleTest under a QApplication; the settings isolation and the offscreen default must come
 * before its construction.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include "support/test_env.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    varnika::test::isolateSettings();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
