#include "main_window.h"
#include "platform/toolkit/printer.h"

#include <QFontMetrics>

#include <utility>
#include <vector>

namespace {
// The main window on a desktop with one printer, the default.
class NotepadPrintingTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        desktop->Printers = {"Laser"};
        desktop->DefaultPrinterName = "Laser";
    }
    // Undoes the set-up in reverse order: the printers go first, then what the base class made.
    void TearDown() override {
        PrintersFinalization();
        MainWindowTest::TearDown();
    }

    // Clicks "Drukuj" and gives the texts of the one page printed.
    std::vector<QString> PrintedPage() {
        Form1->BitBtn1->Click();
        EXPECT_TRUE(desktop->MessageBoxes.empty());
        EXPECT_EQ(desktop->PrintJobs.size(), 1u);
        // Anything but one job of one page gives an empty list, so the caller's comparison fails
        // instead of an index running past the end.
        if (desktop->PrintJobs.size() != 1 || desktop->PrintJobs[0].pages.size() != 1)
            return {};
        EXPECT_TRUE(desktop->PrintJobs[0].ended);
        std::vector<QString> texts;
        for (const PrintedText& t : desktop->PrintJobs[0].pages[0])
            texts.push_back(t.text);
        // Leaves no job behind, so that a second call in the same test again finds exactly one.
        desktop->PrintJobs.clear();
        return texts;
    }
    std::vector<QString> Displayed() const {
        std::vector<QString> lines;
        // At most 4096 bytes are read from a line; a longer one would come back cut and no longer
        // match the printed text.
        for (int i = 0; i < Form1->Memo1->DisplayedLineCount(); ++i)
            lines.push_back(QString::fromUtf8(Form1->Memo1->DisplayedLine(i, 4096)));
        return lines;
    }
};

// Holds no line break, so when the memo shows it on several lines, wrapping alone has split it.
const QByteArray Paragraph =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt "
    "ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation "
    "ullamco laboris nisi ut aliquip ex ea commodo consequat.";
} // namespace

TEST_F(NotepadPrintingTest, TheInitialNotepadPrintsItsOneLineInBoldElevenPointNavy) {
    Form1->BitBtn1->Click();
    ASSERT_EQ(desktop->PrintJobs.size(), 1u);
    const RecordedPrintJob& job = desktop->PrintJobs[0];
    EXPECT_EQ(job.printer, "Laser");
    EXPECT_EQ(job.documentName, "");
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 1u);
    ASSERT_EQ(job.pages[0].size(), 1u);
    const PrintedText& line = job.pages[0][0];
    EXPECT_EQ(line.text, QStringLiteral("Kliknij na listę aby załadować tekst do schowka"));
    EXPECT_EQ(line.x, 0);
    EXPECT_EQ(line.y, 0);
    EXPECT_EQ(line.font.family(), "Verdana");
    EXPECT_TRUE(line.font.bold());
    // 11 * 300 / 72 = 45.8, which rounds to 46.
    EXPECT_EQ(line.font.pixelSize(), 46); // 11 points at 300 pixels per inch
    EXPECT_EQ(line.color, QColor(0, 0, 128));
}

TEST_F(NotepadPrintingTest, DisplayedLinesLeaveOutTheEmptyLineAfterAFinalBreakOnly) {
    struct Case {
        QByteArray text;
        int count;
    };
    // A break ends a line rather than opening one: "one\r\n\r\n" is "one" and one empty line, so
    // 2, while "one\r\n\r\ntwo" is 3.
    const std::vector<Case> cases = {
        {"", 0}, {"one", 1}, {"one\r\ntwo\r\n", 2}, {"one\r\n\r\ntwo", 3}, {"one\r\n\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Form1->Memo1->SetText(c.text);
        EXPECT_EQ(Form1->Memo1->DisplayedLineCount(), c.count);
    }
    // A line is read up to the buffer's length; a line beyond the end reads as empty.
    Form1->Memo1->SetText("abcdef");
    // All four bytes hold text; none is set aside for a terminating zero.
    EXPECT_EQ(Form1->Memo1->DisplayedLine(0, 4), "abcd");
    EXPECT_EQ(Form1->Memo1->DisplayedLine(1, 4), "");
}

TEST_F(NotepadPrintingTest, AnEmptyLinePrintsAsAGapOfOneCharacterHeight) {
    Form1->Memo1->SetText("one\r\n\r\ntwo\r\n");
    Form1->BitBtn1->Click();
    ASSERT_EQ(desktop->PrintJobs.size(), 1u);
    const std::vector<PrintedText>& page = desktop->PrintJobs[0].pages.at(0);
    ASSERT_EQ(page.size(), 2u);
    const QFontMetrics metrics(page[0].font);
    EXPECT_EQ(page[0].text, "one");
    EXPECT_EQ(page[0].y, 0);
    EXPECT_EQ(page[1].text, "two");
    // "one" moves the position down by its height plus 2, the empty line by the height alone. With
    // a height of 50, "two" would stand at 52 + 50 = 102.
    EXPECT_EQ(page[1].y, metrics.height() + 2 + metrics.height());
}

TEST_F(NotepadPrintingTest, AnEmptyNotepadStillPrintsOnePage) {
    Form1->Memo1->Clear();
    Form1->BitBtn1->Click();
    ASSERT_EQ(desktop->PrintJobs.size(), 1u);
    ASSERT_EQ(desktop->PrintJobs[0].pages.size(), 1u);
    EXPECT_TRUE(desktop->PrintJobs[0].pages[0].empty());
    EXPECT_TRUE(desktop->PrintJobs[0].ended);
}

TEST_F(NotepadPrintingTest, AWrappedParagraphPrintsAsTheLinesTheNotepadShows) {
    // A page wider than any window, at the screen's resolution.
    desktop->PrinterPixelsPerInch = 96;
    desktop->PageWidth = 5000;
    ShowWindow();
    Form1->Memo1->SetText(Paragraph);
    const std::vector<QString> narrow = Displayed();
    ASSERT_GE(narrow.size(), 3u);
    QString joined;
    for (const QString& line : narrow)
        joined += line;
    // Equal only if wrapping keeps the blanks at the line ends; a dropped blank would make the
    // joined text shorter.
    EXPECT_EQ(joined, QString::fromUtf8(Paragraph));
    EXPECT_EQ(PrintedPage(), narrow);

    Form1->resize(1200, Form1->height());
    // Runs the event loop for a moment so that the new width can reach the memo before its lines
    // are read.
    QTest::qWait(20);
    const std::vector<QString> wide = Displayed();
    // Fewer lines mean the text was wrapped anew; without this check the second comparison might
    // only repeat the first.
    EXPECT_LT(wide.size(), narrow.size());
    EXPECT_EQ(PrintedPage(), wide);
}

TEST_F(NotepadPrintingTest, ALineWiderThanThePageContinuesOnTheNextPrintedLine) {
    ShowWindow();
    desktop->PrinterPixelsPerInch = 96;
    desktop->PageWidth = 200;
    Form1->Memo1->SetText("abcdefghijklmnopqrstuvwxyz");
    // One line on the screen, so the breaks found in print come from the 200-pixel page.
    ASSERT_EQ(Displayed().size(), 1u);
    const std::vector<QString> printed = PrintedPage();
    ASSERT_GE(printed.size(), 2u);
    QString joined;
    for (const QString& piece : printed)
        joined += piece;
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(NotepadPrintingTest, WithNoPrinterDrukujShowsThePrinterErrorAndPrintsNothing) {
    // The default name stays "Laser" and so names a printer that is no longer installed.
    desktop->Printers = {};
    Form1->BitBtn1->Click();
    EXPECT_TRUE(desktop->PrintJobs.empty());
    ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes[0].text, "Aucune imprimante par défaut sélectionnée.");
    EXPECT_EQ(desktop->MessageBoxes[0].caption, Application->Title());
    EXPECT_EQ(desktop->MessageBoxes[0].icon, MessageIcon::Error);

    // The program goes on: once a printer is there, the next click prints.
    desktop->Printers = {"Laser"};
    Form1->BitBtn1->Click();
    EXPECT_EQ(desktop->PrintJobs.size(), 1u);
    // Still the one box of the failed click; the second click added none.
    EXPECT_EQ(desktop->MessageBoxes.size(), 1u);
}

TEST_F(NotepadPrintingTest, AJobTheSpoolerRefusesShowsItsDescriptionAndLeavesNoJobOpen) {
    desktop->Refusing = {"Laser"};
    Form1->BitBtn1->Click();
    ASSERT_EQ(desktop->PrintJobs.size(), 1u);
    EXPECT_TRUE(desktop->PrintJobs[0].refused);
    ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes[0].text, "Destination \"Laser\" is not accepting jobs.");
    EXPECT_EQ(desktop->MessageBoxes[0].icon, MessageIcon::Error);

    // The refused job is over: once the queue takes jobs again, the next click prints.
    desktop->Refusing = {};
    Form1->BitBtn1->Click();
    ASSERT_EQ(desktop->PrintJobs.size(), 2u);
    EXPECT_FALSE(desktop->PrintJobs[1].refused);
    EXPECT_EQ(desktop->MessageBoxes.size(), 1u);
}

// A page of five lines of the notepad's font, so that a short text spans pages.
class NotepadPrintJobTest : public NotepadPrintingTest {
protected:
    void SetUp() override {
        NotepadPrintingTest::SetUp();
        desktop->PrinterPixelsPerInch = 96;
        TFont printed;
        printed.Assign(Form1->Memo1->Font);
        const int line = QFontMetrics(printed.ToQFont()).height() + 2;
        desktop->PageHeight = 7 * line;
        ShowWindow();
    }
    // Every text printed, in order, over all pages of the one job.
    std::vector<QString> PrintedTexts() const {
        std::vector<QString> texts;
        for (const std::vector<PrintedText>& page : desktop->PrintJobs.at(0).pages)
            for (const PrintedText& t : page)
                texts.push_back(t.text);
        return texts;
    }
};

TEST_F(NotepadPrintJobTest, EventsRunAfterEachPageAndWhileTheSpoolerTakesTheJob) {
    Form1->Memo1->SetText("L0\r\nL1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9\r\nL10\r\nL11");
    // Each time the job lets events run, a posted event is pending; it must have run by the
    // next time.
    int spooled = 0;
    int pending = 0;
    int ranInTime = 0;
    desktop->WhileSpooling = [&] {
        ++spooled;
        if (pending == 0)
            ++ranInTime;
        pending = 1;
        QTimer::singleShot(0, [&] { pending = 0; });
    };
    Form1->BitBtn1->Click();
    EXPECT_TRUE(desktop->MessageBoxes.empty());
    ASSERT_EQ(desktop->PrintJobs.size(), 1u);
    const size_t pages = desktop->PrintJobs[0].pages.size();
    ASSERT_GE(pages, 3u);
    // After each page but the last, and once more while the spooler takes the document.
    EXPECT_EQ(spooled, static_cast<int>(pages));
    EXPECT_EQ(ranInTime, spooled);
    EXPECT_EQ(pending, 0);
}

TEST_F(NotepadPrintJobTest, ASecondDrukujDuringAJobFailsAndTheJobGoesOn) {
    Form1->Memo1->SetText("L0\r\nL1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9");
    std::vector<QString> expected;
    for (int i = 0; i < 10; ++i)
        expected.push_back(QStringLiteral("L%1").arg(i));
    bool clicked = false;
    desktop->WhileSpooling = [&] {
        if (!std::exchange(clicked, true))
            Form1->BitBtn1->Click();
    };
    Form1->BitBtn1->Click();
    ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes[0].text, "Impression en cours.");
    ASSERT_EQ(desktop->PrintJobs.size(), 1u);
    EXPECT_TRUE(desktop->PrintJobs[0].ended);
    EXPECT_EQ(PrintedTexts(), expected);

    // The job ended: the next click prints.
    desktop->WhileSpooling = nullptr;
    Form1->BitBtn1->Click();
    EXPECT_EQ(desktop->PrintJobs.size(), 2u);
    EXPECT_EQ(desktop->MessageBoxes.size(), 1u);
}

TEST_F(NotepadPrintJobTest, ANotepadChangedDuringAJobIsReadAsItThenIsUpToTheCountTakenFirst) {
    Form1->Memo1->SetText("L0\r\nL1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\nL9\r\nL10\r\nL11");
    desktop->WhileSpooling = [&] {
        if (desktop->PrintJobs[0].pages.size() == 1)
            Form1->Memo1->SetText("X0\r\nX1\r\nX2\r\nX3\r\nX4\r\nX5\r\nX6\r\nX7");
    };
    Form1->BitBtn1->Click();
    ASSERT_EQ(desktop->PrintJobs.size(), 1u);
    const std::vector<PrintedText>& first = desktop->PrintJobs[0].pages.at(0);
    ASSERT_FALSE(first.empty());
    // The lines after the first page come from the new text; those beyond its end print as
    // empty lines, and nothing is printed past the twelve lines counted at the start.
    std::vector<QString> expected;
    for (size_t i = 0; i < first.size(); ++i)
        expected.push_back(QStringLiteral("L%1").arg(i));
    for (size_t i = first.size(); i < 8; ++i)
        expected.push_back(QStringLiteral("X%1").arg(i));
    EXPECT_EQ(PrintedTexts(), expected);
}
