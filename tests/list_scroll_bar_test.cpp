#include "main_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QScrollBar>

#include <functional>

namespace {

using ListScrollBarTest = MainWindowTest;

// The list's bar after every kind of change: its range is the number of rows that do not
// fit, and it shows exactly while there are any.
TEST_F(ListScrollBarTest, TheBarShowsExactlyWhileRowsOverflowAfterEveryChange) {
    ShowWindow();
    TListBox* list = Form1->Lb;
    const QScrollBar* bar = list->verticalScrollBar();
    const QString file = programDir.filePath(QStringLiteral("rows.txt"));
    {
        QFile rows(file);
        ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
        for (int i = 0; i < 12; ++i)
            rows.write("row " + QByteArray::number(i) + "\r\n#*#\r\n");
    }
    const auto rowsThatFit = [&] {
        TFont font;
        font.Assign(list->Font);
        font.SetSize(list->Font.Size() + Form1->ItemSpacing);
        return list->viewport()->height() / QFontMetrics(font.ToQFont()).height();
    };
    const auto add = [&](int rows) {
        return [&, rows] {
            for (int i = 0; i < rows; ++i)
                list->Items().Add("added");
        };
    };
    const auto deleteLast = [&] {
        list->SetItemIndex(list->Items().GetCount() - 1);
        Form1->Usu1Click();
    };
    const auto spacing = [&](int points) {
        return [&, points] {
            // What the settings window does with a new spacing.
            Form1->ItemSpacing = points;
            list->SetStyle(lbStandard);
            list->SetStyle(lbOwnerDrawVariable);
        };
    };
    const auto listHeight = [&](int height) {
        return [&, height] {
            list->resize(list->width(), height);
            Form1->Client()->Realign();
        };
    };
    struct Step {
        const char* change;
        std::function<void()> act;
    };
    const int fit = rowsThatFit();
    ASSERT_GE(fit, 2);
    std::vector<Step> steps;
    for (int i = 0; i < fit + 2; ++i)
        steps.push_back({"add one", add(1)});
    steps.push_back({"delete", deleteLast});
    steps.push_back({"delete", deleteLast});
    steps.push_back({"add", add(3)});
    steps.push_back({"clear", [&] { Form1->KasujClick(); }});
    steps.push_back({"load", [&] {
                         desktop->FileDialogSteps.push_back(
                             [file](const FileDialogRequest&) { return file; });
                         Form1->BitBtn5->Click();
                     }});
    steps.push_back({"sort", [&] { Form1->BitBtn3Click(); }});
    steps.push_back({"lower rows", spacing(-3)});
    steps.push_back({"higher rows", spacing(12)});
    steps.push_back({"spacing back", spacing(4)});
    steps.push_back({"taller list", listHeight(600)});
    steps.push_back({"layout's height", listHeight(160)});
    steps.push_back({"scrolled to the end", [&] { list->SetItemIndex(11); }});
    steps.push_back({"clear while scrolled", [&] { Form1->KasujClick(); }});

    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        // The scroll area shows or hides its bar in a queued call.
        QCoreApplication::processEvents();
        const int rows = list->Items().GetCount();
        const int overflow = std::max(0, rows - rowsThatFit());
        SCOPED_TRACE(testing::Message()
                     << "step " << i << " (" << steps[i].change << "), " << rows << " rows");
        EXPECT_EQ(bar->maximum(), overflow);
        EXPECT_EQ(bar->isVisible(), overflow > 0);
        EXPECT_EQ(list->TopIndex(), bar->value());
        EXPECT_LE(list->TopIndex(), overflow);
    }
}

} // namespace
