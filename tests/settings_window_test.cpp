#include "secondary_windows.h"

#include <QFontMetrics>

namespace {

using SettingsWindowTest = SecondaryWindowsTest;

// Works on a copy, so the list's own font keeps its size. Callers pass font size plus spacing,
// because that sum decides a row's height: a 10 point font with spacing 4 is compared with text at
// 14 points.
int TextHeightAt(const TFont& listFont, int points) {
    TFont font;
    font.Assign(listFont);
    font.SetSize(points);
    return QFontMetrics(font.ToQFont()).height();
}

// Numbering starts at 0 on each call, so a second call repeats texts. Tests therefore address rows
// by index, never by text.
void AddRows(int count) {
    for (int i = 0; i < count; ++i)
        Form1->Lb->Items().Add(QByteArray::number(i));
}

TEST_F(SettingsWindowTest, TheFirstShowingReadsTheMainWindowAndCentresOverIt) {
    AddRows(3);
    const int& measured = CountMeasuredRows();
    EXPECT_TRUE(Form5->isHidden());
    ShowSettings();
    EXPECT_EQ(Form5->C->text(), "Verdana");
    EXPECT_EQ(Form5->R->text(), "10");
    EXPECT_EQ(Form5->c2->text(), "Verdana");
    EXPECT_EQ(Form5->r2->text(), "11");
    EXPECT_EQ(Form5->P->text(), "4");
    EXPECT_EQ(Form1->Lb->Font.Size(), 10);
    EXPECT_EQ(Form1->Memo1->Font.Size(), 11);
    EXPECT_EQ(Form1->ItemSpacing, 4);
    // The spacing field went from 0 to 4: the list measured every row once.
    EXPECT_EQ(measured, 3);
    EXPECT_EQ(Form1->Lb->Style(), lbOwnerDrawVariable);
    EXPECT_EQ(Form5->size(), QSize(464, 213));
    EXPECT_EQ(Form5->pos(), QPoint(Form1->x() + (Form1->width() - 464) / 2,
                                   Form1->y() + (Form1->height() - 213) / 2));
    EXPECT_TRUE(desktop->StaysOnTop(Form5));
    EXPECT_TRUE(Form5->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(SettingsWindowTest, AFirstShowingWithSpacingZeroMeasuresNothing) {
    AddRows(3);
    // The field already stands at 0, so loading a 0 changes nothing and its handler has no reason
    // to run, unlike the load of 4 in the test above.
    Form1->ItemSpacing = 0;
    const int& measured = CountMeasuredRows();
    ShowSettings();
    EXPECT_EQ(Form5->P->text(), "0");
    EXPECT_EQ(measured, 0);
}

TEST_F(SettingsWindowTest, ShowingAShownWindowKeepsWhatTheFieldsShow) {
    ShowSettings();
    Form5->C->setText("Arial");
    // Written past the field, which still shows 4. The two now differ, so a reload by the next
    // click could not go unnoticed. The typed font name serves the same purpose, and it never
    // reaches the list's font.
    Form1->ItemSpacing = 7;
    Form1->BitBtn2->Click();
    EXPECT_EQ(Form5->C->text(), "Arial");
    EXPECT_EQ(Form5->P->text(), "4");
    EXPECT_EQ(Form1->Lb->Font.Name(), "Verdana");
    HideSettings();
    EXPECT_TRUE(Form5->isHidden());
    ShowSettings();
    EXPECT_EQ(Form5->C->text(), "Verdana");
    EXPECT_EQ(Form5->P->text(), "7");
}

TEST_F(SettingsWindowTest, TheDialogsOfTheActiveSettingsWindowBelongToIt) {
    ShowSettings();
    Form5->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form5));
    Form5->Cz->click();
    ASSERT_EQ(desktop->FontDialogs.size(), 1u);
    EXPECT_EQ(desktop->FontDialogs[0].Owner, Form5);
}

TEST_F(SettingsWindowTest, TheListFontDialogChangesTheFontButNotTheSizeField) {
    ShowSettings();
    AddRows(2);
    // Remembered before the font changes, to prove later that the dialog does not measure existing
    // rows again.
    const int rowHeight = Form1->Lb->RowHeight(0);
    desktop->FontDialogSteps.push_back([](ChooseFontData& data) {
        data.FaceName = "DejaVu Serif";
        // Negative heights are character heights in pixels. At 96 dpi, 19 * 72 / 96 = 14.25, which
        // gives the 14 points expected below; the other way, 10 points is 13.3 pixels, hence the
        // -13 offered.
        data.Height = -19;
        data.Style = fsItalic;
        return true;
    });
    Form5->Cz->click();
    ASSERT_EQ(desktop->FontDialogs.size(), 1u);
    const ChooseFontData& offered = desktop->FontDialogs[0];
    EXPECT_EQ(offered.FaceName, "Verdana");
    EXPECT_EQ(offered.Height, -13);
    EXPECT_EQ(offered.Style, fsBold);
    EXPECT_EQ(offered.CharSet, EASTEUROPE_CHARSET);
    EXPECT_EQ(offered.Color, 0);
    // A reference to the live font, so the last check of this test sees the size set by the key
    // press.
    const TFont& font = Form1->Lb->Font;
    EXPECT_EQ(font.Name(), "DejaVu Serif");
    EXPECT_EQ(font.Size(), 14);
    EXPECT_EQ(font.Style(), fsItalic);
    EXPECT_EQ(font.Charset(), EASTEUROPE_CHARSET);
    EXPECT_EQ(font.Color(), clBlack);
    EXPECT_EQ(Form5->C->text(), "DejaVu Serif");
    // The font is now 14 points, yet the size field is left alone. This is why the step up below
    // gives 11 and not 15.
    EXPECT_EQ(Form5->R->text(), "10");
    // Rows already there keep their heights; a new one is measured with the new font.
    EXPECT_EQ(Form1->Lb->RowHeight(0), rowHeight);
    AddRows(1);
    // Two rows were there before, so the new one has index 2. Its height comes from 14 points plus
    // the spacing of 4.
    EXPECT_EQ(Form1->Lb->RowHeight(2), TextHeightAt(font, 18));
    // One step up goes from what the field shows, not from the font.
    QTest::keyClick(Form5->R, Qt::Key_Up);
    EXPECT_EQ(Form5->R->text(), "11");
    EXPECT_EQ(font.Size(), 11);
}

TEST_F(SettingsWindowTest, AFontDialogWithAChangedColourAndAgainAfterShowing) {
    ShowSettings();
    desktop->FontDialogSteps.push_back([](ChooseFontData& data) {
        data.Height = -19;
        // Colours keep red in the lowest byte and blue in the third, so 0x0000FF is red and not
        // blue.
        data.Color = 0x0000FF;
        return true;
    });
    Form5->SpeedButton3->click();
    EXPECT_EQ(Form1->Memo1->Font.Size(), 14);
    EXPECT_EQ(Form1->Memo1->Font.Color(), clRed);
    EXPECT_EQ(Form5->c2->text(), "Verdana");
    EXPECT_EQ(Form5->r2->text(), "11");
    HideSettings();
    ShowSettings();
    // Showing a hidden window reads the fonts again, so the size chosen in the dialog appears only
    // now.
    EXPECT_EQ(Form5->r2->text(), "14");
}

TEST_F(SettingsWindowTest, ACancelledDialogChangesNothing) {
    ShowSettings();
    // Differs from the real font name, so a cancelled dialog that still refreshed the field would
    // be caught.
    Form5->C->setText("typed");
    desktop->FontDialogSteps.push_back([](ChooseFontData& data) {
        // The data is edited before the step returns false, which shows that the edit is dropped
        // and not just absent.
        data.FaceName = "DejaVu Serif";
        return false;
    });
    desktop->ColorDialogSteps.push_back([](ChooseColorData& data) {
        data.Color = 0x00FF00;
        return false;
    });
    Form5->Cz->click();
    Form5->SpeedButton2->click();
    // No step left: the dialogs are cancelled.
    Form5->SpeedButton3->click();
    Form5->SpeedButton5->click();
    // A dialog without a step is recorded too: one scripted and one unscripted opening of each
    // kind make 2.
    EXPECT_EQ(desktop->FontDialogs.size(), 2u);
    EXPECT_EQ(desktop->ColorDialogs.size(), 2u);
    EXPECT_EQ(Form1->Lb->Font.Name(), "Verdana");
    EXPECT_EQ(Form5->C->text(), "typed");
    EXPECT_EQ(Form1->Lb->Color(), clInfoBk);
    EXPECT_EQ(Form1->Memo1->Color(), clInfoBk);
}

TEST_F(SettingsWindowTest, EachColourButtonWritesItsTarget) {
    ShowSettings();
    struct Case {
        TSpeedButton* button;
        // A function rather than a value, since the colour has to be read both before and after
        // the click.
        std::function<TColor()> target;
        TColor before;
    };
    const Case cases[] = {
        {Form5->SpeedButton1, [] { return Form1->Lb->Font.Color(); }, clBlack},
        {Form5->SpeedButton2, [] { return Form1->Lb->Color(); }, clInfoBk},
        {Form5->SpeedButton4, [] { return Form1->Memo1->Font.Color(); }, clNavy},
        {Form5->SpeedButton5, [] { return Form1->Memo1->Color(); }, clInfoBk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->y());
        EXPECT_EQ(c.target(), c.before);
        desktop->ColorDialogSteps.push_back([](ChooseColorData& data) {
            data.Color = 0x336699;
            return true;
        });
        c.button->click();
        // The record holds what the dialog was offered, not what the step wrote into it. The offer
        // is plain RGB, so a system colour such as clInfoBk must be converted before comparing.
        EXPECT_EQ(desktop->ColorDialogs.back().Color, ColorToRGB(c.before));
        EXPECT_EQ(c.target(), 0x336699);
    }
}

TEST_F(SettingsWindowTest, ConfirmingAnUnchangedColourReplacesASystemColourByItsRgb) {
    ShowSettings();
    AddRows(2);
    const int& measured = CountMeasuredRows();
    desktop->ColorDialogSteps.push_back([](ChooseColorData&) { return true; });
    Form5->SpeedButton2->click();
    EXPECT_EQ(Form1->Lb->Color(), ColorToRGB(clInfoBk));
    // System colours have the top bit set and are negative as a TColor, so a value of 0 or more
    // shows that the link to the system palette is gone.
    EXPECT_GE(Form1->Lb->Color(), 0);
    // The list background change makes the list anew: every row measured again.
    EXPECT_EQ(measured, 2);
}

// All the colour buttons used here share one set of custom colours. The first dialog confirms
// entry 0, which the next two are then offered; the second changes entry 1 but is cancelled, so
// the third finds that entry still white.
TEST_F(SettingsWindowTest, CustomColoursLastOnlyWhenConfirmed) {
    ShowSettings();
    desktop->ColorDialogSteps.push_back([](ChooseColorData& data) {
        data.CustomColors[0] = 0x010203;
        return true;
    });
    desktop->ColorDialogSteps.push_back([](ChooseColorData& data) {
        data.CustomColors[1] = 0x040506;
        return false;
    });
    desktop->ColorDialogSteps.push_back([](ChooseColorData&) { return false; });
    Form5->SpeedButton1->click();
    Form5->SpeedButton4->click();
    Form5->SpeedButton5->click();
    ASSERT_EQ(desktop->ColorDialogs.size(), 3u);
    EXPECT_EQ(desktop->ColorDialogs[1].CustomColors[0], 0x010203);
    EXPECT_EQ(desktop->ColorDialogs[2].CustomColors[0], 0x010203);
    EXPECT_EQ(desktop->ColorDialogs[2].CustomColors[1], clWhite);
}

TEST_F(SettingsWindowTest, TypingASizeGoesThroughEveryText) {
    ShowSettings();
    std::vector<int> sizes;
    // Records the size at each change of the font, so that passing values show up as well as the
    // last one.
    Form1->Lb->Font.OnChange = [&sizes] { sizes.push_back(Form1->Lb->Font.Size()); };
    Form5->R->selectAll();
    QTest::keyClick(Form5->R, Qt::Key_Backspace);
    QTest::keyClicks(Form5->R, "12");
    // Backspace empties the field, which counts as 0; the key 1 then gives 1, and the key 2 makes
    // it 12. Nothing waits for the typing to end.
    EXPECT_EQ(sizes, (std::vector<int>{0, 1, 12}));
    EXPECT_EQ(Form5->R->text(), "12");
}

TEST_F(SettingsWindowTest, LeavingAnEmptyFieldShowsZeroAndRunsItsHandlerAgain) {
    ShowSettings();
    Form5->activateWindow();
    // Focus events need an active window. Without this wait the field might never gain focus, and
    // so never lose it below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form5));
    Form5->P->setFocus();
    AddRows(1);
    Form5->P->selectAll();
    QTest::keyClick(Form5->P, Qt::Key_Backspace);
    EXPECT_EQ(Form1->ItemSpacing, 0);
    // Counting starts after the Backspace, which has already measured the row for spacing 0.
    const int& measured = CountMeasuredRows();
    Form5->C->setFocus();
    EXPECT_EQ(Form5->P->text(), "0");
    EXPECT_EQ(Form1->ItemSpacing, 0);
    // Leaving turns the empty text into "0". That is a change of text, so the handler measures the
    // row again although the spacing was 0 before.
    EXPECT_EQ(measured, 1);
}

TEST_F(SettingsWindowTest, SpacingIsTruncatedAndRemeasuresEveryRow) {
    ShowSettings();
    AddRows(2);
    struct Case {
        double value;
        int spacing;
    };
    const TFont& font = Form1->Lb->Font;
    // Fractions are cut towards zero, not rounded: 4.5 gives 4, -2.5 gives -2 and 0.9 gives 0.
    // With the 10 point font, spacing -2 makes rows as high as text at 8 points.
    for (const Case c : {Case{4.5, 4}, Case{-2.5, -2}, Case{0.9, 0}, Case{12, 12}}) {
        SCOPED_TRACE(c.value);
        Form5->P->SetValue(c.value);
        EXPECT_EQ(Form1->ItemSpacing, c.spacing);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Form1->Lb->RowHeight(i), TextHeightAt(font, 10 + c.spacing));
    }
    // Font sizes are cut in the same way, and a negative size is passed on unchanged rather than
    // refused.
    Form5->R->SetValue(4.9);
    EXPECT_EQ(font.Size(), 4);
    Form5->r2->SetValue(-2.5);
    EXPECT_EQ(Form1->Memo1->Font.Size(), -2);
}

TEST_F(SettingsWindowTest, StepsGoPastAnyBound) {
    ShowSettings();
    Form5->P->SetValue(0);
    QTest::keyClick(Form5->P, Qt::Key_Down);
    EXPECT_EQ(Form1->ItemSpacing, -1);
    // A page key moves by ten: -1 becomes -11, and two steps up go through -1 to 9. No limit stops
    // the value at zero.
    QTest::keyClick(Form5->P, Qt::Key_PageDown);
    EXPECT_EQ(Form1->ItemSpacing, -11);
    QTest::keyClick(Form5->P, Qt::Key_PageUp);
    QTest::keyClick(Form5->P, Qt::Key_PageUp);
    EXPECT_EQ(Form1->ItemSpacing, 9);
}

TEST_F(SettingsWindowTest, ALoneSignCountsAsZeroAndLettersAreRefused) {
    ShowSettings();
    std::vector<int> spacings;
    // Measuring is used as a probe for the spacing handler. With a single row, each run of the
    // handler adds one entry, and the height itself does not matter.
    Form1->Lb->OnMeasureItem = [&spacings](TListBox*, int, int& height) {
        spacings.push_back(Form1->ItemSpacing);
        height = 10;
    };
    Form1->Lb->Items().Add("row");
    // Adding the row measured it once, and that entry is not part of the typing.
    spacings.clear();
    Form5->P->selectAll();
    QTest::keyClicks(Form5->P, "-x3");
    EXPECT_EQ(Form5->P->text(), "-3");
    // The minus sign replaces the selected text and counts as 0, the refused letter changes no
    // text and so runs nothing, and the digit completes -3.
    EXPECT_EQ(spacings, (std::vector<int>{0, -3}));
}

TEST_F(SettingsWindowTest, NotepadChangesNeverMeasureTheList) {
    ShowSettings();
    AddRows(2);
    const int& measured = CountMeasuredRows();
    Form5->r2->SetValue(20);
    // Confirming without an edit still writes the colours. The same action on the list's
    // background measures every row, so the count of 0 below marks the difference.
    desktop->ColorDialogSteps.push_back([](ChooseColorData&) { return true; });
    desktop->ColorDialogSteps.push_back([](ChooseColorData&) { return true; });
    Form5->SpeedButton4->click();
    Form5->SpeedButton5->click();
    EXPECT_EQ(Form1->Memo1->Font.Size(), 20);
    EXPECT_EQ(measured, 0);
}

// The button of the page on view is disabled and the other one enabled. Unlike the field values,
// this state is not loaded again at a new showing.
TEST_F(SettingsWindowTest, ThePageOnViewSurvivesHidingAndShowing) {
    ShowSettings();
    EXPECT_TRUE(Form5->l->isVisible());
    EXPECT_FALSE(Form5->li->isEnabled());
    Form5->no->click();
    EXPECT_TRUE(Form5->li->isEnabled());
    EXPECT_FALSE(Form5->no->isEnabled());
    EXPECT_FALSE(Form5->l->isVisible());
    EXPECT_TRUE(Form5->l2->isVisible());
    HideSettings();
    ShowSettings();
    EXPECT_TRUE(Form5->l2->isVisible());
    EXPECT_FALSE(Form5->no->isEnabled());
    Form5->li->click();
    EXPECT_TRUE(Form5->l->isVisible());
    EXPECT_FALSE(Form5->l2->isVisible());
    EXPECT_FALSE(Form5->li->isEnabled());
    EXPECT_TRUE(Form5->no->isEnabled());
}

TEST_F(SettingsWindowTest, ALeftPressOnTheDragPlacesMovesTheWindow) {
    ShowSettings();
    struct Case {
        const char* place;
        QPoint point;
        bool moves;
    };
    // Positions inside a page are relative to that page, so its offset is added to get window
    // coordinates for the click.
    const QPoint list = Form5->l->pos();
    const Case cases[] = {
        {"title text", Form5->Label5->geometry().center(), true},
        {"drag label", QPoint(300, 10), true},
        {"field label", list + Form5->Label1->geometry().center(), true},
        {"spacing label", list + Form5->Label4->geometry().center(), true},
        {"list page", list + QPoint(60, 160), true},
        {"page buttons box", QPoint(50, 120), true},
        {"window background", QPoint(116, 100), true},
        {"title panel between", QPoint(400, 10), false},
        {"title panel right", QPoint(460, 10), false},
        {"change button", list + Form5->Cz->geometry().center(), false},
        {"name field", list + Form5->C->geometry().center(), false},
        {"size field", list + Form5->R->geometry().center(), false},
        {"page button", Form5->l3->pos() + Form5->no->geometry().center(), false},
        {"disabled page button", Form5->l3->pos() + Form5->li->geometry().center(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Cleared for each case, so a move recorded for one place cannot count for the next.
        desktop->SystemMoves.clear();
        // The right button goes first, because its empty result could not be told apart once a
        // left press had recorded a move.
        ClickAt(Form5, c.point, Qt::RightButton);
        EXPECT_TRUE(desktop->SystemMoves.empty());
        ClickAt(Form5, c.point, Qt::LeftButton);
        EXPECT_EQ(desktop->SystemMoves,
                  c.moves ? std::vector<QWidget*>{Form5} : std::vector<QWidget*>{});
    }
    EXPECT_TRUE(Form5->isVisible());
}

TEST_F(SettingsWindowTest, TheCloseImageHidesAndLaterShowingsKeepThePlace) {
    ShowSettings();
    ClickAt(Form5, QPoint(448, 11), Qt::LeftButton);
    EXPECT_TRUE(Form5->isHidden());
    // A press on the close image must hide the window without also starting a drag.
    EXPECT_TRUE(desktop->SystemMoves.empty());
    EXPECT_TRUE(Form1->isVisible());
    ShowSettings();
    // Centring belongs to the first showing alone. A place chosen by hand reveals whether a later
    // showing centres again.
    Form5->move(30, 40);
    HideSettings();
    ShowSettings();
    EXPECT_EQ(Form5->pos(), QPoint(30, 40));
}

TEST_F(SettingsWindowTest, TheTitleBarIsTheDisabledFancyButton) {
    const TKivFancyButton& bar = *Form5->KivFancyButton1;
    EXPECT_FALSE(bar.Enabled());
    EXPECT_EQ(bar.Parent(), Form5->Panel1);
    EXPECT_EQ(bar.Left(), -2);
    EXPECT_EQ(bar.Top(), -1);
    // From -2 the bar reaches 465 in its panel's coordinates, slightly more than the window's
    // width of 464.
    EXPECT_EQ(bar.Width(), 467);
    EXPECT_EQ(bar.Height(), 25);
    EXPECT_EQ(bar.FrameWidth(), 9);
    EXPECT_EQ(bar.CornerRadius(), 3);
    EXPECT_EQ(bar.ButtonColor(), clWindow);
    EXPECT_EQ(bar.FrameColor(), clMenuText);
    EXPECT_EQ(bar.Shape(), shRectangle);
    ShowSettings();
    // The points probed below are window pixels, so they match the image only at a device pixel
    // ratio of 1.
    const QImage image = Form5->grab().toImage();
    // The bar's middle is the window colour; the close glyph's disc is red.
    EXPECT_EQ(image.pixelColor(380, 12), ToQColor(clWindow));
    EXPECT_EQ(image.pixelColor(443, 7), QColor(255, 0, 0));
    EXPECT_NE(image.pixelColor(441, 4), QColor(255, 0, 255));
}

} // namespace
