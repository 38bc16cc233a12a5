// The entry point of the Qt Test binaries: the platform comes from the environment when one is
// set (QT_QPA_PLATFORM=xcb under Xvfb, for instance), offscreen otherwise.
#pragma once

#include <QApplication>
#include <QtTest>

#define VELORIN_QTEST_MAIN(TestObject)                                                              \
    int main(int argc, char **argv)                                                                 \
    {                                                                                               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                \
        QApplication app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                    \
        TestObject tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                  \
        return QTest::qExec(&tc, argc, argv);                                                       \
    }
