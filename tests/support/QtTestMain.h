// The entry point of the Qt Test binaries: the platform comes from the environment when one is
// set (QT_QPA_PLATFORM=xcb under Xvfb, for instance), offscreen otherwise.
//
// The process ends as the program's does (endBeforeUnload), once the test object and the
// application are gone and leaks are checked, so that news from the sound server while the
// libraries unload cannot crash it after every test has passed.
#pragma once

#include "platform/Application.h"

#include <QApplication>
#include <QtTest>
#include <cstdio>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define VELORIN_CHECK_LEAKS() __lsan_do_leak_check()
#else
#define VELORIN_CHECK_LEAKS() ((void)0)
#endif

// VELORIN_QTEST_MAIN_APP names the application class (the program's own, for instance);
// VELORIN_QTEST_MAIN uses a plain QApplication.
#define VELORIN_QTEST_MAIN(TestObject) VELORIN_QTEST_MAIN_APP(QApplication, TestObject)
#define VELORIN_QTEST_MAIN_APP(AppClass, TestObject)                                                \
    int main(int argc, char **argv)                                                                 \
    {                                                                                               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                \
        int rc = 0;                                                                                 \
        {                                                                                           \
            AppClass app(argc, argv);                                                               \
            app.setAttribute(Qt::AA_Use96Dpi, true);                                                \
            TestObject tc;                                                                          \
            QTEST_SET_MAIN_SOURCE_PATH                                                              \
            rc = QTest::qExec(&tc, argc, argv);                                                     \
        }                                                                                           \
        std::fflush(nullptr);                                                                       \
        VELORIN_CHECK_LEAKS();                                                                      \
        endBeforeUnload(rc);                                                                        \
    }
