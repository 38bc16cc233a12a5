// GoogleTest entry point shared by every GoogleTest binary. A QApplication exists for the
// whole run so that tests may touch fonts, clipboard or widgets; pure tests simply ignore it.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
