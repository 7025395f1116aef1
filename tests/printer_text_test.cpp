/*
 * Prints short documents through TPrinterTextFile and checks where each piece of text lands on the
 * recorded pages, and how the device behaves when a document cannot start. A document runs from
 * Rewrite() through Writeln() to CloseFile(), and the font is set on the shared Printer() after
 * Rewrite(). Expected positions are computed from the metrics of the same font rather than written
 * as pixels, so they hold for whatever widths the installed font has. Page size and resolution are
 * set on `desktop` before printing.
 */
#include "platform/toolkit/printer_text.h"
#include "simulated_desktop.h"

#include <QFontMetrics>

#include <vector>

namespace {
// The text device on a small simulated page, in a font measured as the page measures it.
class PrinterTextTest : public SimulatedDesktopTest {
protected:
    void SetUp() override {
        SimulatedDesktopTest::SetUp();
        desktop->Printers = {"Laser"};
        desktop->DefaultPrinterName = "Laser";
        desktop->PrinterPixelsPerInch = 96;
        font.SetName("DejaVu Sans");
        font.SetHeight(-20);
    }
    // The printers are finalized while the base class's set-up still stands. This also keeps a
    // printer found by one test from being used in the next, since the device holds on to the
    // first it finds.
    void TearDown() override {
        PrintersFinalization();
        SimulatedDesktopTest::TearDown();
    }

    // Prints the lines as one document and gives its pages.
    std::vector<std::vector<PrintedText>> Print(const std::vector<QByteArray>& lines) {
        // Expects to be the only job recorded, so a test that prints a second time through this
        // helper has to clear `desktop->PrintJobs` first.
        TPrinterTextFile file;
        file.Rewrite();
        Printer().SetFont(font);
        for (const QByteArray& line : lines)
            file.Writeln(line);
        file.CloseFile();
        EXPECT_EQ(desktop->PrintJobs.size(), 1u);
        EXPECT_TRUE(desktop->PrintJobs.back().ended);
        return desktop->PrintJobs.back().pages;
    }
    // The font as the 96-dpi page gets it: the same size in whole points.
    QFontMetrics Metrics() const {
        // Not every pixel height is a whole number of points: at 96 pixels per inch, 20 pixels are
        // 15 points but 21 are 15.75. Measuring `font` directly could therefore give widths that
        // differ from those on the page.
        TFont printed;
        printed.Assign(font);
        printed.SetSize(font.Size());
        return QFontMetrics(printed.ToQFont());
    }
    int Width(const QString& text) const { return Metrics().horizontalAdvance(text); }
    // The step after a line with text. An empty line moves down by Metrics().height() alone,
    // without the 2.
    int LineHeight() const { return Metrics().height() + 2; }

    TFont font;
};

// The part of a printed text that layout tests compare; font and colour are left out so that
// expected pages can be written as short lists.
struct Drawn {
    int x;
    int y;
    QString text;
    bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> Texts(const std::vector<PrintedText>& page) {
    std::vector<Drawn> drawn;
    for (const PrintedText& t : page)
        drawn.push_back({t.x, t.y, t.text});
    return drawn;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Drawn.
// Failed comparisons then show positions and text instead of raw bytes.
void PrintTo(const Drawn& d, std::ostream* os) {
    *os << "(" << d.x << ", " << d.y << ", \"" << d.text.toStdString() << "\")";
}
} // namespace

TEST_F(PrinterTextTest,
       LinesGoDownThePageOneTextHeightPlusTwoApartAndEmptyLinesOneCharacterHeight) {
    const auto pages = Print({"alpha", "", "beta"});
    ASSERT_EQ(pages.size(), 1u);
    const int h = Metrics().height();
    EXPECT_EQ(Texts(pages[0]),
              (std::vector<Drawn>{{0, 0, "alpha"}, {0, LineHeight() + h, "beta"}}));
}

TEST_F(PrinterTextTest, AFontIsTheSameSizeInPointsAtThePrintersResolution) {
    desktop->PrinterPixelsPerInch = 600;
    font.SetSize(11);
    font.SetColor(clNavy);
    font.SetStyle(fsBold | fsItalic);
    const auto pages = Print({"x"});
    ASSERT_EQ(pages[0].size(), 1u);
    const QFont printed = pages[0][0].font;
    EXPECT_EQ(printed.family(), "DejaVu Sans");
    // 11 * 600 / 72 = 91.7, which rounds to 92.
    EXPECT_EQ(printed.pixelSize(), 92); // 11 points at 600 pixels per inch
    EXPECT_TRUE(printed.bold());
    EXPECT_TRUE(printed.italic());
    EXPECT_EQ(pages[0][0].color, QColor(0, 0, 128));
}

TEST_F(PrinterTextTest, ALineWiderThanThePageBreaksAtTheLastCharacterThatFits) {
    const QString text = "abcdefghijklmnopqrstuvwxyz";
    // Room for ten letters and one pixel more, too little for the "k" that follows.
    desktop->PageWidth = Width("abcdefghij") + 1;
    const auto pages = Print({text.toUtf8()});
    ASSERT_EQ(pages[0].size(), 3u);
    EXPECT_EQ(pages[0][0].text, "abcdefghij");
    QString joined;
    for (size_t i = 0; i < pages[0].size(); ++i) {
        const PrintedText& piece = pages[0][i];
        EXPECT_EQ(piece.x, 0);
        EXPECT_EQ(piece.y, static_cast<int>(i) * LineHeight());
        EXPECT_LE(Width(piece.text), desktop->PageWidth);
        joined += piece.text;
        // Each piece but the last must be as long as possible: adding the next character of the
        // text has to exceed the page width. The last piece has no next character to try.
        if (joined.size() < text.size()) {
            EXPECT_GT(Width(piece.text + text[joined.size()]), desktop->PageWidth);
        }
    }
    EXPECT_EQ(joined, text);
}

TEST_F(PrinterTextTest, ACharacterWiderThanThePageIsPrintedAloneAndTheJobEnds) {
    // No "W" fits in two pixels. Each printed line must still take one character, or the text
    // would never be used up and the job would not end.
    desktop->PageWidth = 2;
    const auto pages = Print({"WW"});
    EXPECT_EQ(Texts(pages[0]), (std::vector<Drawn>{{0, 0, "W"}, {0, LineHeight(), "W"}}));
}

TEST_F(PrinterTextTest, TabsGoToTheNextStopBeyondXPlusOne) {
    const auto pages = Print({"\tA", "x\tB"});
    const int stop = 8 * Metrics().averageCharWidth();
    const int afterX = Width("x");
    // Integer division finds the last stop at or before x + 1, and one more stop is added. With
    // stops every 80 pixels and "x" 12 wide, 13 / 80 * 80 + 80 = 80.
    const int expected = (afterX + 1) / stop * stop + stop;
    EXPECT_EQ(Texts(pages[0]),
              (std::vector<Drawn>{
                  {stop, 0, "A"}, {0, LineHeight(), "x"}, {expected, LineHeight(), "B"}}));
}

TEST_F(PrinterTextTest, ATabWhoseXPlusOneIsOnAStopJumpsToTheStopAfterIt) {
    // A font size and a text that ends exactly one pixel short of the first stop.
    QString filler;
    int stop = 0;
    // Tries sizes and glyphs until a repeated glyph is exactly stop - 1 wide. The loop ends before
    // the height is set again, so `font` and `stop` keep the values that belong to `filler` and
    // are the ones used for printing.
    for (int height = 10; height <= 40 && filler.isEmpty(); ++height) {
        font.SetHeight(-height);
        stop = 8 * Metrics().averageCharWidth();
        for (const char* glyph : {"i", "l", ".", "x", "n"}) {
            QString text;
            while (Width(text + glyph) <= stop - 1)
                text += glyph;
            if (Width(text) == stop - 1) {
                filler = text;
                break;
            }
        }
    }
    // Fails openly when no combination fits, since the case at hand could then not be tested.
    ASSERT_FALSE(filler.isEmpty());
    const auto pages = Print({(filler + "\tZ").toUtf8()});
    EXPECT_EQ(pages[0].back().text, "Z");
    // With stops every 80 pixels the filler ends at 79; 79 + 1 is the stop at 80 itself, so the
    // tab goes on to 160.
    EXPECT_EQ(pages[0].back().x, 2 * stop);
}

TEST_F(PrinterTextTest, ATabBeyondThePageStartsANewLine) {
    // One pixel narrower than the first tab stop, so the tab has nowhere to go on this line.
    desktop->PageWidth = 8 * Metrics().averageCharWidth() - 1;
    const auto pages = Print({"\tA"});
    // The line left by the tab holds no text and so counts as an empty one: the step down is the
    // height without the extra 2.
    EXPECT_EQ(Texts(pages[0]), (std::vector<Drawn>{{0, Metrics().height(), "A"}}));
}

TEST_F(PrinterTextTest, LfStartsALineCrPrintsNothingAndFormFeedStartsAPage) {
    // The last string is "e", a form feed and the letter "f".
    const auto pages = Print({"a\nb", "c\rd", "e\ff"});
    ASSERT_EQ(pages.size(), 2u);
    const int l = LineHeight();
    // "d" starts where "c" ended, on the same line, but as a text of its own: the carriage return
    // splits the output without moving the position.
    EXPECT_EQ(
        Texts(pages[0]),
        (std::vector<Drawn>{
            {0, 0, "a"}, {0, l, "b"}, {0, 2 * l, "c"}, {Width("c"), 2 * l, "d"}, {0, 3 * l, "e"}}));
    EXPECT_EQ(Texts(pages[1]), (std::vector<Drawn>{{0, 0, "f"}}));
}

TEST_F(PrinterTextTest, ANewPageStartsWhenTheNextLineWouldComeWithinTwoLinesOfTheBottom) {
    // Room for lines at 0, l and 2l: after the third, y = 3l > 5l - 2 - 2l.
    desktop->PageHeight = 5 * LineHeight() - 2;
    const auto pages = Print({"1", "2", "3", "4"});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 3u);
    EXPECT_EQ(Texts(pages[1]), (std::vector<Drawn>{{0, 0, "4"}}));
    // Two pixels more keep the fourth line on the first page.
    desktop->PrintJobs.clear();
    // Now the limit is 130 - 52 = 78, and y = 78 is not greater than it.
    desktop->PageHeight = 5 * LineHeight();
    EXPECT_EQ(Print({"1", "2", "3", "4"})[0].size(), 4u);
}

TEST_F(PrinterTextTest, AnEmptyDocumentIsOnePageWithNothingOnIt) {
    const auto pages = Print({});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].empty());
    EXPECT_EQ(desktop->PrintJobs[0].documentName, "");
}

TEST_F(PrinterTextTest, PrinterErrors) {
    // `installed`, `defaultPrinter` and `openFails` are loaded into the desktop before the
    // attempt; `message` is the exact text of the exception.
    struct Case {
        const char* name;
        QStringList installed;
        QString defaultPrinter;
        QStringList openFails;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no printer", {}, "", {}, "Aucune imprimante par défaut sélectionnée"},
        {"default not installed",
         {"Ink"},
         "Laser",
         {},
         "Aucune imprimante par défaut sélectionnée"},
        {"cannot open", {"Laser"}, "Laser", {"Laser"}, "Imprimante sélectionnée incorrecte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets any printer from an earlier case, so that each one starts with a fresh look-up.
        PrintersFinalization();
        desktop->Printers = c.installed;
        desktop->DefaultPrinterName = c.defaultPrinter;
        desktop->OpenFails = c.openFails;
        TPrinterTextFile file;
        try {
            file.Rewrite();
            // Reached only if Rewrite() does not throw. The try block is used in place of
            // EXPECT_THROW because the message is compared too.
            ADD_FAILURE() << "the document started";
        } catch (const EPrinter& error) {
            EXPECT_EQ(error.Message, c.message);
        }
        // A failed start must leave the shared printer idle, or later documents would be refused
        // as if one were still open.
        EXPECT_FALSE(Printer().Printing());
        EXPECT_TRUE(desktop->PrintJobs.empty());
    }
}

TEST_F(PrinterTextTest, ASecondDocumentWhileOneIsOpenFailsAndLeavesTheFirstAlone) {
    TPrinterTextFile first;
    first.Rewrite();
    Printer().SetFont(font);
    first.Writeln("one");
    TPrinterTextFile second;
    // The refusal comes before anything of the open document changes: "two" still lands one line
    // below "one", in the same single job.
    EXPECT_THROW(second.Rewrite(), EPrinter);
    first.Writeln("two");
    first.CloseFile();
    ASSERT_EQ(desktop->PrintJobs.size(), 1u);
    EXPECT_EQ(Texts(desktop->PrintJobs[0].pages[0]),
              (std::vector<Drawn>{{0, 0, "one"}, {0, LineHeight(), "two"}}));
}

TEST_F(PrinterTextTest, ThePrinterFoundFirstIsKeptWhenTheDefaultChanges) {
    // This first document makes the look-up that settles on "Laser".
    Print({"a"});
    desktop->Printers = {"Laser", "Ink"};
    desktop->DefaultPrinterName = "Ink";
    TPrinterTextFile file;
    file.Rewrite();
    file.CloseFile();
    ASSERT_EQ(desktop->PrintJobs.size(), 2u);
    EXPECT_EQ(desktop->PrintJobs[1].printer, "Laser");
}

TEST_F(PrinterTextTest, AFailedFirstLookUpKeepsNothing) {
    desktop->Printers = {};
    TPrinterTextFile file;
    EXPECT_THROW(file.Rewrite(), EPrinter);
    desktop->Printers = {"Laser"};
    // The same file object can be started again after a failed Rewrite(), and the look-up is made
    // anew.
    file.Rewrite();
    file.CloseFile();
    EXPECT_EQ(desktop->PrintJobs.size(), 1u);
}
