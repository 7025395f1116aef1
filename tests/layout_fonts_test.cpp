#include "secondary_windows.h"

#include <QFontInfo>

#include <vector>

namespace {
// The layouts' fonts on this desktop, and the labels that size themselves in them.
class LayoutFontsTest : public SecondaryWindowsTest {
protected:
    struct Row {
        const char* name;
        TLabel* label;
        // The label's width in the layout's own font.
        int layoutWidth;
        // The control right of the label on its line.
        QWidget* next;
    };

    // Each label keeps near its layout's width, left of the next control on its line and
    // within the box given, or its parent's contents when none is.
    static void ExpectFits(const std::vector<Row>& rows, const QWidget* box = nullptr) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const QRect label = row.label->geometry();
            EXPECT_LE(label.width(), row.layoutWidth + 5);
            EXPECT_LT(label.right(), row.next->x());
            // A bevel's edge is two pixels wide.
            const QRect inside = box ? box->geometry().adjusted(2, 2, -2, -2)
                                     : row.label->parentWidget()->contentsRect();
            EXPECT_TRUE(inside.contains(label)) << label.x() << "," << label.y();
        }
    }
};

TEST_F(LayoutFontsTest, TheLayoutsFontsMapToTheirClosestFreeFaces) {
    struct Case {
        const char* face;
        const char* drawnWith;
    };
    for (const Case& c : {Case{"MS Sans Serif", "Liberation Sans"}, Case{"Verdana", "DejaVu Sans"}})
        for (const bool bold : {false, true}) {
            QFont font(c.face);
            font.setPixelSize(13);
            font.setBold(bold);
            EXPECT_EQ(QFontInfo(font).family(), c.drawnWith) << c.face << (bold ? " bold" : "");
        }
}

TEST_F(LayoutFontsTest, TheLicenceWindowsCaptionsStayInsideTheBevel) {
    Form1->Licencja1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Lice2));
    ExpectFits({{"Programista:", Lice2->Label1, 58, Lice2->Label3},
                {"Strona domowa:", Lice2->Label2, 77, Lice2->Label4}},
               Lice2->Bevel1);
    EXPECT_EQ(Lice2->Label1->geometry().right(), Lice2->Label2->geometry().right());
}

TEST_F(LayoutFontsTest, TheSettingsWindowsLabelsStayLeftOfTheirFields) {
    ShowSettings();
    ExpectFits({{"Nazwa Czcionki:", Form5->Label1, 97, Form5->C},
                {"Rozmiar Czcionki:", Form5->Label2, 106, Form5->R},
                {"Kolor Czcionki:", Form5->Label3, 87, Form5->SpeedButton1},
                {"Kolor Tła:", Form5->Label7, 57, Form5->SpeedButton2},
                {"Odstęp:", Form5->Label4, 47, Form5->P},
                {"Ustawienia", Form5->Label5, 77, Form5->Image1}});
    Form5->noClick();
    ExpectFits({{"Nazwa Czcionki:", Form5->Label8, 97, Form5->c2},
                {"Rozmiar Czcionki:", Form5->Label9, 106, Form5->r2},
                {"Kolor Czcionki:", Form5->Label10, 87, Form5->SpeedButton4},
                {"Kolor Tła:", Form5->Label12, 57, Form5->SpeedButton5}});
}
} // namespace
