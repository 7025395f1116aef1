#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // In-process tests always run offscreen, with layouts at 96 dpi.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
