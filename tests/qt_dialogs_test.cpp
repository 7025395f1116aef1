#include "platform/system/x11/desktop_setup.h"
#include "platform/system/x11/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The style is a set of bits: 1 is bold and 4 is underline, so both together are 5.
constexpr std::uint8_t fsBoldUnderline = 1 | 4;

// Runs the user's part on the dialog once it is open and modal.
template <typename Dialog> void WhenOpen(std::function<void(Dialog&)> user) {
    // Must be queued before the dialog is run, since the zero timer fires only when the dialog's
    // own loop turns. Dialog has to be the class of the window that opens, or plain QDialog for a
    // window that merely contains the wanted widgets.
    QTimer::singleShot(0, [user] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if constexpr (std::is_same_v<Dialog, QDialog>)
            user(*dialog);
        else
            user(*qobject_cast<Dialog*>(dialog));
    });
}

TEST(QtDialogsTest, TheColourDialogOffersTheColourAndGivesTheChoiceAndCustomColours) {
    ChooseColorData data;
    // The low byte 0x99 is red, so the dialog has to offer QColor(0x99, 0x66, 0x33).
    data.Color = 0x336699;
    data.CustomColors.fill(0xFFFFFF);
    data.CustomColors[3] = 0x445566;
    QColor offered;
    QColor custom;
    WhenOpen<QColorDialog>([&](QColorDialog& dialog) {
        offered = dialog.currentColor();
        // Qt keeps the custom colours in one static table for its colour dialogs, so they are read
        // and set through the class and not through this dialog.
        custom = QColorDialog::customColor(3);
        dialog.setCurrentColor(QColor(0x11, 0x22, 0x33));
        QColorDialog::setCustomColor(4, QColor(0x77, 0x88, 0x99));
        dialog.accept();
    });
    ASSERT_TRUE(RunQtColorDialog(data));
    EXPECT_EQ(offered, QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(custom, QColor(0x66, 0x55, 0x44));
    EXPECT_EQ(data.Color, 0x332211);
    EXPECT_EQ(data.CustomColors[4], 0x998877);
    EXPECT_EQ(data.CustomColors[3], 0x445566);

    // The data now holds the accepted choice. The cancel below must discard both the red current
    // colour and custom colour 5, although Qt's static table has already taken the latter.
    const ChooseColorData before = data;
    WhenOpen<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(Qt::red);
        QColorDialog::setCustomColor(5, Qt::red);
        dialog.reject();
    });
    EXPECT_FALSE(RunQtColorDialog(data));
    EXPECT_EQ(data.Color, before.Color);
    EXPECT_EQ(data.CustomColors, before.CustomColors);
}

TEST(QtDialogsTest, TheFontDialogIsFilledFromTheDataAndGivesTheChoiceWithItsColour) {
    // A negative height is a character height in pixels. At 96 dots per inch, 13 pixels are 13 *
    // 72 / 96 = 9.75, offered as 10 points. Style 1 makes the offered font bold.
    ChooseFontData data{"DejaVu Sans", -13, 1, 238, 0x000000};
    QFont offered;
    WhenOpen<QDialog>([&](QDialog& dialog) {
        auto* fonts = dialog.findChild<QFontDialog*>();
        auto* colors = dialog.findChild<QComboBox*>("Kolor");
        ASSERT_TRUE(fonts && colors);
        offered = fonts->currentFont();
        EXPECT_EQ(colors->currentText(), "Czarny");
        QFont chosen = offered;
        // 14 points are 14 * 96 / 72 = 18.67 pixels, which come back as a height of -19. Bold
        // stays from the offered font, so adding underline gives style 5.
        chosen.setPointSize(14);
        chosen.setUnderline(true);
        fonts->setCurrentFont(chosen);
        colors->setCurrentIndex(colors->findText("Czerwony"));
        dialog.accept();
    });
    ASSERT_TRUE(RunQtFontDialog(data));
    EXPECT_EQ(offered.family(), "DejaVu Sans");
    EXPECT_EQ(offered.pointSize(), 10);
    EXPECT_TRUE(offered.bold());
    EXPECT_EQ(data.FaceName, "DejaVu Sans");
    EXPECT_EQ(data.Height, -19);
    EXPECT_EQ(data.Style, fsBoldUnderline);
    EXPECT_EQ(data.CharSet, 238);
    EXPECT_EQ(data.Color, 0x0000FF);
}

TEST(QtDialogsTest, AMissingFaceAndStyleConfirmedAsShownStayTheFontsOwn) {
    // Whatever font Qt shows in place of the named face must not reach the data: confirming
    // without a change has to give back the stored name, height, style and colour.
    ChooseFontData data{"Verdana", -13, 1, 238, 0x000080};
    WhenOpen<QDialog>([](QDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(RunQtFontDialog(data));
    EXPECT_EQ(data.FaceName, "Verdana");
    EXPECT_EQ(data.Height, -13);
    EXPECT_EQ(data.Style, 1);
    EXPECT_EQ(data.Color, 0x000080);
}

TEST(QtDialogsTest, AColourOutsideTheListIsOfferedFirstAndACancelKeepsTheData) {
    // The list has no entry for 0x123456, so the colour gets one at index 0, with its value as the
    // item's data.
    ChooseFontData data{"DejaVu Sans", -15, 0, 1, 0x123456};
    WhenOpen<QDialog>([](QDialog& dialog) {
        auto* colors = dialog.findChild<QComboBox*>("Kolor");
        ASSERT_NE(colors, nullptr);
        EXPECT_EQ(colors->currentIndex(), 0);
        EXPECT_EQ(colors->currentData().toInt(), 0x123456);
        // Another face and size are picked before the cancel, so unchanged data shows that a real
        // choice was discarded.
        dialog.findChild<QFontDialog*>()->setCurrentFont(QFont("DejaVu Serif", 20));
        dialog.reject();
    });
    EXPECT_FALSE(RunQtFontDialog(data));
    EXPECT_EQ(data.FaceName, "DejaVu Sans");
    EXPECT_EQ(data.Height, -15);
}

// Qt's Polish texts, installed for one test and taken away after it.
class PolishDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        translator = InstallQtTranslations();
        ASSERT_NE(translator, nullptr);
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    // The texts that a dialog shows on its labels, group boxes and buttons.
    static QStringList TextsOf(const QWidget& dialog) {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
            texts << box->title();
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            texts << button->text();
        return texts;
    }
    // The font dialog's face and style fields, as the user sees them.
    static std::pair<QString, QString> FaceAndStyle(const QFontDialog& fonts) {
        std::vector<QLineEdit*> fields;
        for (QLineEdit* edit : fonts.findChildren<QLineEdit*>())
            if (edit->isReadOnly())
                fields.push_back(edit);
        std::sort(fields.begin(), fields.end(),
                  [](QLineEdit* a, QLineEdit* b) { return a->x() < b->x(); });
        if (fields.size() != 2)
            return {};
        return {fields[0]->text(), fields[1]->text()};
    }

    QTranslator* translator = nullptr;
};

TEST_F(PolishDialogsTest, TheFontAndColourDialogsSpeakPolish) {
    QStringList fontTexts;
    WhenOpen<QDialog>([&](QDialog& dialog) {
        fontTexts = TextsOf(dialog);
        dialog.reject();
    });
    ChooseFontData font{"DejaVu Sans", -13, 0, 238, 0};
    RunQtFontDialog(font);
    for (const char* text : {"&Czcionka", "St&yl czcionki", "&Rozmiar", "Efekty", "Przykład",
                             "&Podkreślenie", "Anuluj"})
        EXPECT_TRUE(fontTexts.contains(QString::fromUtf8(text))) << text;

    QStringList colourTexts;
    WhenOpen<QColorDialog>([&](QColorDialog& dialog) {
        colourTexts = TextsOf(dialog);
        dialog.reject();
    });
    ChooseColorData colour;
    RunQtColorDialog(colour);
    for (const char* text : {"&Kolory podstawowe", "Wła&sne kolory", "&Czerwień:", "Anuluj"})
        EXPECT_TRUE(colourTexts.contains(QString::fromUtf8(text))) << text;
}

TEST_F(PolishDialogsTest, TheFontDialogShowsTheFontsOwnFaceAndStyleAndGivesThemBack) {
    struct Case {
        const char* face;
        std::uint8_t style;
        const char* shownStyle;
    };
    // The desktop lacks Verdana, and has DejaVu Sans, whose style names the dialog's
    // language does not change.
    for (const Case& c : {Case{"Verdana", 1, "Bold"}, Case{"DejaVu Sans", 1, "Bold"},
                          Case{"DejaVu Sans", 2, "Oblique"}}) {
        SCOPED_TRACE(std::string(c.face) + " " + c.shownStyle);
        ChooseFontData data{c.face, -15, c.style, 238, 0x800000};
        std::pair<QString, QString> shown;
        QFont sample;
        WhenOpen<QDialog>([&](QDialog& dialog) {
            auto* fonts = dialog.findChild<QFontDialog*>();
            ASSERT_NE(fonts, nullptr);
            shown = FaceAndStyle(*fonts);
            sample = fonts->currentFont();
            dialog.accept();
        });
        ASSERT_TRUE(RunQtFontDialog(data));
        EXPECT_EQ(shown.first, c.face);
        EXPECT_EQ(shown.second, c.shownStyle);
        EXPECT_EQ(sample.bold(), (c.style & 1) != 0);
        EXPECT_EQ(sample.italic(), (c.style & 2) != 0);
        EXPECT_EQ(data.FaceName, c.face);
        EXPECT_EQ(data.Style, c.style);
        EXPECT_EQ(data.Height, -15);
    }
}

} // namespace
