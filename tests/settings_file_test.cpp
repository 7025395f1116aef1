#include "main_window.h"
#include "platform/toolkit/ini_file.h"
#include "wait_until.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The key is kept as raw single-byte text, not as UTF-8. The literal is split because a
// hexadecimal escape takes in all the hexadecimal digits that follow it, and the letter a is one.
const QByteArray KolorTla("Kolor t\xB3"
                          "a");

// What the first close writes with the layout's values, in the writing order.
const QByteArray LayoutFile = "[Lista]\r\n"
                              "Nazwa czcionki=Verdana\r\n"
                              "Rozmiar czcionki=10\r\n"
                              "Kolor czcionki=0\r\n"
                              "Kolor t\xB3"
                              "a=-16777192\r\n"
                              "Font=1\r\n"
                              "Skrypt=238\r\n"
                              "[Notatnik]\r\n"
                              "Nazwa czcionki=Verdana\r\n"
                              "Rozmiar czcionki=11\r\n"
                              "Kolor czcionki=8388608\r\n"
                              "Kolor t\xB3"
                              "a=-16777192\r\n"
                              "Font=1\r\n"
                              "Skrypt=238\r\n"
                              "[Inne]\r\n"
                              "1=0\r\n"
                              "2=0\r\n"
                              "3=1\r\n"
                              "4=436\r\n"
                              "5=700\r\n"
                              "6=4\r\n"
                              "7=\r\n";

// The window's state as the first eighteen keys hold it.
struct Settings {
    QByteArray listName;
    int listSize;
    TColor listColor;
    TColor listBackground;
    TFontStyles listStyle;
    TFontCharset listCharset;
    QByteArray notepadName;
    int notepadSize;
    TColor notepadColor;
    TColor notepadBackground;
    TFontStyles notepadStyle;
    TFontCharset notepadCharset;
    // These three boxes are keys 1, 2 and 3 of [Inne]; the height, width and spacing after them
    // are keys 4, 5 and 6.
    bool nm;
    bool nie;
    bool zw;
    int height;
    int width;
    int itemSpacing;

    // The comparison takes in a new member by itself, but StateOf and PrintTo have to be extended
    // by hand.
    bool operator==(const Settings&) const = default;
};

void PrintTo(const Settings& s, std::ostream* os) {
    *os << s.listName.toHex().toStdString() << ' ' << s.listSize << ' ' << s.listColor << ' '
        << s.listBackground << ' ' << int(s.listStyle) << ' ' << int(s.listCharset) << " | "
        << s.notepadName.toHex().toStdString() << ' ' << s.notepadSize << ' ' << s.notepadColor
        << ' ' << s.notepadBackground << ' ' << int(s.notepadStyle) << ' ' << int(s.notepadCharset)
        << " | " << s.nm << s.nie << s.zw << ' ' << s.width << 'x' << s.height << ' '
        << s.itemSpacing;
}

// The layout's values: nm and nie unchecked, zw checked, 700 by 436, spacing 4.
const Settings LayoutSettings = {"Verdana", 10,    clBlack, clInfoBk, fsBold, EASTEUROPE_CHARSET, //
                                 "Verdana", 11,    clNavy,  clInfoBk, fsBold, EASTEUROPE_CHARSET, //
                                 false,     false, true,    436,      700,    4};

// Reads the live controls and not the file, so comparing the states of two windows shows whether
// the values came through a close and a new start.
Settings StateOf(const TForm1& form) {
    const TFont& list = form.Lb->Font;
    const TFont& notepad = form.Memo1->Font;
    return {list.Name(),        list.Size(),         list.Color(),       form.Lb->Color(),
            list.Style(),       list.Charset(),      notepad.Name(),     notepad.Size(),
            notepad.Color(),    form.Memo1->Color(), notepad.Style(),    notepad.Charset(),
            form.nm->Checked(), form.nie->Checked(), form.zw->Checked(), form.Height(),
            form.Width(),       form.ItemSpacing};
}

class SettingsFileTest : public MainWindowTest {
protected:
    std::optional<QByteArray> Stored() const {
        QFile file(SettingsPath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    // One key of the file as the program's own settings object reads it.
    std::optional<QByteArray> Key(const QByteArray& section, const QByteArray& key) const {
        const QByteArray missing = "(missing)";
        const QByteArray value = TIniFile(SettingsPath()).ReadString(section, key, missing);
        if (value == missing)
            return std::nullopt;
        return value;
    }

    // The first showing, which reads the file. The capture timer's state is kept, and the
    // timer stopped, so that no tick comes while a test waits.
    void Show() {
        Form1->Show();
        captureRunning = Form1->T->Enabled();
        StopTimers();
    }
    // The user's close; true when the window went.
    bool Close() { return Form1->close(); }
    // A new run: a new main window, not yet shown.
    void Restart() {
        // The new window still has its first showing ahead, so the next Show() reads the file
        // again. The file itself is left as it is.
        application->DestroyForms();
        application->CreateForm(Form1);
        StopTimers();
    }

    // Whether T was running right after the showing. The tests expect the opposite of the box nie.
    bool captureRunning = false;
};

TEST_F(SettingsFileTest, WithoutAFileTheLayoutHoldsAndTheFirstCloseWritesAllNineteenKeys) {
    Show();
    EXPECT_EQ(StateOf(*Form1), LayoutSettings);
    // At 96 dots per inch, 10 points are 13.33 pixels, held as -13, and 11 points are 14.67
    // pixels, held as -15.
    EXPECT_EQ(Form1->Lb->Font.Height(), -13);
    EXPECT_EQ(Form1->Memo1->Font.Height(), -15);
    EXPECT_TRUE(captureRunning);
    EXPECT_FALSE(Form1->Tt->Enabled());
    // An empty OnShow after the first showing is what keeps a later showing from reading the file
    // again.
    EXPECT_FALSE(Form1->OnShow);
    EXPECT_FALSE(Stored()) << "reading made a file";

    EXPECT_TRUE(Close());
    EXPECT_EQ(Stored(), LayoutFile);
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(SettingsFileTest, TheCloseWritesThePresentStateNotWhatWasRead) {
    PutSettings(LayoutFile);
    Show();
    Form1->Lb->Font.SetName("DejaVu Sans");
    Form1->Lb->Font.SetSize(14);
    Form1->Lb->SetColor(clWhite);
    Form1->Memo1->Font.SetStyle(fsItalic | fsUnderline);
    Form1->Memo1->Font.SetColor(clInfoText);
    Form1->nm->SetChecked(true);
    Form1->zw->SetChecked(false);
    Form1->ItemSpacing = 0;
    Form1->SetBounds(10, 20, 640, 480);
    PutSettings(LayoutFile + "[Obce]\r\nk=v\r\n");
    ASSERT_TRUE(Close());
    EXPECT_EQ(Key("Lista", "Nazwa czcionki"), "DejaVu Sans");
    EXPECT_EQ(Key("Lista", "Rozmiar czcionki"), "14");
    EXPECT_EQ(Key("Lista", KolorTla), "16777215");
    EXPECT_EQ(Key("Notatnik", "Font"), "6");
    EXPECT_EQ(Key("Notatnik", "Kolor czcionki"), "-16777193");
    EXPECT_EQ(Key("Inne", "1"), "1");
    EXPECT_EQ(Key("Inne", "3"), "0");
    EXPECT_EQ(Key("Inne", "4"), "480");
    EXPECT_EQ(Key("Inne", "5"), "640");
    EXPECT_EQ(Key("Inne", "6"), "0");
    EXPECT_EQ(Key("Obce", "k"), "v") << "a section changed meanwhile by another was lost";

    Restart();
    Show();
    EXPECT_EQ(StateOf(*Form1),
              (Settings{"DejaVu Sans", 14, clBlack, clWhite, fsBold, EASTEUROPE_CHARSET, "Verdana",
                        11, clInfoText, clInfoBk, fsItalic | fsUnderline, EASTEUROPE_CHARSET, true,
                        false, false, 480, 640, 0}));
}

TEST_F(SettingsFileTest, AStoredAutorunSendsTheWindowAwayAndEveryOtherValueComesFromTheLayout) {
    PutSettings("[Inne]\r\n7=/autorun\r\n");
    Show();
    EXPECT_TRUE(Form1->Tt->Enabled());
    EXPECT_EQ(Form1->Tt->Interval(), 10);
    EXPECT_EQ(StateOf(*Form1), LayoutSettings);
    ASSERT_TRUE(WaitUntil([&] { return !Form1->Tt->Enabled(); }, 2000));

    // A later showing, as after a restore from the notification area, reads nothing.
    Form1->hide();
    PutSettings("[Inne]\r\n2=1\r\n7=/autorun\r\n");
    Form1->Lb->Font.SetSize(12);
    Form1->Show();
    EXPECT_FALSE(Form1->Tt->Enabled());
    EXPECT_FALSE(Form1->nie->Checked());
    EXPECT_EQ(Form1->Lb->Font.Size(), 12);

    ASSERT_TRUE(Close());
    EXPECT_EQ(Key("Inne", "7"), "");
    EXPECT_EQ(Key("Inne", "2"), "0");
    EXPECT_EQ(Key("Lista", "Rozmiar czcionki"), "12");
}

TEST_F(SettingsFileTest, OnlyTheExactStartArgumentStartsTt) {
    struct Case {
        QByteArray stored;
        bool away;
    };
    const std::vector<Case> cases = {
        {"/autorun", true},    {"/Autorun", false},     {"/AUTORUN", false},  {"autorun", false},
        {"/autorun ", false},  {" /autorun", false},    {"/autorunx", false}, {"", false},
        {"/autorun\t", false}, {"\"/autorun\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        Restart();
        PutSettings("[inne]\r\n7=" + c.stored + "\r\n");
        Show();
        EXPECT_EQ(Form1->Tt->Enabled(), c.away);
        ASSERT_TRUE(Close());
        EXPECT_EQ(Key("Inne", "7"), "");
    }
}

// A key stored in another form than the program's: what the window takes and what the
// next close writes.
TEST_F(SettingsFileTest, ValuesReadInAnotherFormAreAppliedAndWrittenBackInTheirOwn) {
    const QByteArray name40 = "Abcdefghij Klmnopqrst Uvwxyzabcd Efghijkl";
    struct Case {
        const char* name;
        QByteArray section;
        QByteArray key;
        QByteArray stored;
        std::function<bool(const TForm1&)> applied;
        QByteArray written;
    };
    const std::vector<Case> cases = {
        {"hexadecimal colour", "Lista", KolorTla, "0xFF000018",
         [](const TForm1& f) { return f.Lb->Color() == clInfoBk; }, "-16777192"},
        {"colour after $", "Notatnik", "Kolor czcionki", "$FF",
         [](const TForm1& f) { return f.Memo1->Font.Color() == clRed; }, "255"},
        {"style 3", "Lista", "Font", "3",
         [](const TForm1& f) { return f.Lb->Font.Style() == (fsBold | fsItalic); }, "3"},
        {"style 257", "Notatnik", "Font", "257",
         [](const TForm1& f) { return f.Memo1->Font.Style() == fsBold; }, "1"},
        {"style 0", "Lista", "Font", "0", [](const TForm1& f) { return f.Lb->Font.Style() == 0; },
         "0"},
        {"character set 494", "Notatnik", "Skrypt", "494",
         [](const TForm1& f) { return f.Memo1->Font.Charset() == EASTEUROPE_CHARSET; }, "238"},
        {"character set -1", "Lista", "Skrypt", "-1",
         [](const TForm1& f) { return f.Lb->Font.Charset() == 255; }, "255"},
        {"Boolean 5", "Inne", "2", "5", [](const TForm1& f) { return f.nie->Checked(); }, "1"},
        {"Boolean word", "Inne", "2", "tak", [](const TForm1& f) { return !f.nie->Checked(); },
         "0"},
        {"Boolean empty", "Inne", "2", "", [](const TForm1& f) { return !f.nie->Checked(); }, "0"},
        {"Boolean word on a checked box", "Inne", "3", "nie",
         [](const TForm1& f) { return f.zw->Checked(); }, "1"},
        {"zw 0", "Inne", "3", "0", [](const TForm1& f) { return !f.zw->Checked(); }, "0"},
        {"size that is no number", "Lista", "Rozmiar czcionki", "dziesi\xea\xe6",
         [](const TForm1& f) { return f.Lb->Font.Size() == 10; }, "10"},
        {"size beyond 32 bits at the screen's resolution", "Lista", "Rozmiar czcionki",
         "2147483647", [](const TForm1& f) { return f.Lb->Font.Height() == 1; }, "-1"},
        {"size with leading blanks", "Notatnik", "Rozmiar czcionki", "  +14",
         [](const TForm1& f) { return f.Memo1->Font.Height() == -19; }, "14"},
        {"spacing -2", "Inne", "6", "-2", [](const TForm1& f) { return f.ItemSpacing == -2; },
         "-2"},
        {"spacing 0x10", "Inne", "6", "0x10", [](const TForm1& f) { return f.ItemSpacing == 16; },
         "16"},
        {"empty font name", "Lista", "Nazwa czcionki", "",
         [](const TForm1& f) { return f.Lb->Font.Name() == "Verdana"; }, "Verdana"},
        {"40-character font name", "Notatnik", "Nazwa czcionki", name40,
         [&](const TForm1& f) { return f.Memo1->Font.Name() == name40.left(31); }, name40.left(31)},
        {"height", "Inne", "4", " 500", [](const TForm1& f) { return f.Height() == 500; }, "500"},
        {"width that is no number", "Inne", "5", "700px",
         [](const TForm1& f) { return f.Width() == 700; }, "700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        PutSettings('[' + c.section + "]\r\n" + c.key + '=' + c.stored + "\r\n");
        Show();
        EXPECT_TRUE(c.applied(*Form1));
        EXPECT_EQ(captureRunning, !Form1->nie->Checked());
        ASSERT_TRUE(Close());
        EXPECT_EQ(Key(c.section, c.key), c.written);
    }
}

// A face name is the bytes the file holds, whatever the code page: a file written in another
// one comes back from a close byte for byte, and the cut at 31 counts bytes.
TEST_F(SettingsFileTest, FontNamesKeepTheirBytes) {
    const QByteArray invalidUtf8 = "\xff\xfe"
                                   "bad";
    const QByteArray windows1250 = "Czcionka \xb3\xb9"
                                   "czona \xaf\xf3\xb3w";
    // The cut falls inside the last letter's two bytes.
    const QByteArray utf8Long = "Pogrubion" + QByteArray(" \xc5\xbc\xc3\xb3\xc5\x82w").repeated(4);
    ASSERT_EQ(utf8Long.at(30), '\xc5');
    for (const QByteArray& name : {invalidUtf8, windows1250}) {
        SCOPED_TRACE(name.toHex().toStdString());
        Restart();
        QByteArray file = LayoutFile;
        file.replace("Nazwa czcionki=Verdana", "Nazwa czcionki=" + name);
        PutSettings(file);
        Show();
        EXPECT_EQ(Form1->Lb->Font.Name(), name);
        EXPECT_EQ(Form1->Memo1->Font.Name(), name);
        ASSERT_TRUE(Close());
        EXPECT_EQ(Stored(), file);
    }
    Restart();
    PutSettings("[Lista]\r\nNazwa czcionki=" + utf8Long + "\r\n");
    Show();
    EXPECT_EQ(Form1->Lb->Font.Name(), utf8Long.left(31));
    ASSERT_TRUE(Close());
    EXPECT_EQ(Key("Lista", "Nazwa czcionki"), utf8Long.left(31));
}

TEST_F(SettingsFileTest, EachDefaultIsTheValueThatTheKeysBeforeItLeft) {
    // The list's background then the notepad's size, each unreadable, follow nothing but the
    // control; the style's default is bold whatever the control holds.
    PutSettings("[Lista]\r\nRozmiar czcionki=16\r\nNazwa czcionki=Tahoma\r\nKolor t\xB3"
                "a=zielony\r\n[Notatnik]\r\nRozmiar czcionki=\r\n");
    Form1->Lb->SetColor(clWhite);
    Form1->Lb->Font.SetStyle(fsItalic);
    Show();
    EXPECT_EQ(Form1->Lb->Font.Size(), 16);
    EXPECT_EQ(Form1->Lb->Font.Name(), "Tahoma");
    EXPECT_EQ(Form1->Lb->Color(), clWhite);
    EXPECT_EQ(Form1->Lb->Font.Style(), fsBold);
    EXPECT_EQ(Form1->Memo1->Font.Size(), 11);
}

TEST_F(SettingsFileTest, TheStoredSizeIsAppliedBeforeTheWindowIsCentredAndTheStripWithIt) {
    PutSettings("[Inne]\r\n4=300\r\n5=600\r\n");
    Show();
    EXPECT_EQ(Form1->size(), QSize(600, 300));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(Form1->pos(), QPoint(screen.x() + (screen.width() - 600) / 2,
                                   screen.y() + (screen.height() - 300) / 2));
    // Centred for the panel's new width and left overhanging: (592 - 689) / 2.
    EXPECT_EQ(Form1->P2->width(), 592);
    EXPECT_EQ(Form1->P->Left(), -48);
}

TEST_F(SettingsFileTest, AMaximisedOrMinimisedCloseKeepsTheLastNormalSize) {
    Show();
    Form1->showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return Form1->isMaximized(); }));
    ASSERT_TRUE(Close());
    EXPECT_FALSE(Key("Inne", "4")) << "a size never written appeared";
    EXPECT_FALSE(Key("Inne", "5"));
    EXPECT_EQ(Key("Inne", "6"), "4");
    EXPECT_EQ(Key("Inne", "7"), "");

    PutSettings("[Inne]\r\n4=400\r\n5=650\r\n");
    for (const bool maximise : {true, false}) {
        SCOPED_TRACE(maximise ? "maximised" : "minimised");
        Restart();
        Show();
        ASSERT_EQ(Form1->size(), QSize(650, 400));
        if (maximise)
            Form1->showMaximized();
        else
            Form1->showMinimized();
        ASSERT_TRUE(
            WaitUntil([&] { return maximise ? Form1->isMaximized() : Form1->isMinimized(); }));
        ASSERT_TRUE(Close());
        EXPECT_EQ(Key("Inne", "4"), "400");
        EXPECT_EQ(Key("Inne", "5"), "650");
    }

    Restart();
    Show();
    EXPECT_FALSE(Form1->isMaximized());
    EXPECT_EQ(Form1->size(), QSize(650, 400));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(Form1->x(), screen.x() + (screen.width() - 650) / 2);
}

TEST_F(SettingsFileTest, ARefusedWriteShowsTheErrorAtEveryCloseAndTheWindowStays) {
    ASSERT_TRUE(QDir(programDir.path()).mkdir(u"Ustawienia.ini"_s));
    Show();
    EXPECT_EQ(Form1->Lb->Font.Name(), "Verdana");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(Close());
        EXPECT_TRUE(Form1->isVisible());
        ASSERT_EQ(desktop->MessageBoxes.size(), static_cast<size_t>(attempt));
        const RecordedMessageBox& box = desktop->MessageBoxes.back();
        EXPECT_EQ(box.text, u"Impossible d'écrire dans "_s + SettingsPath() + u'.');
        EXPECT_EQ(box.caption, u"norvane"_s);
        EXPECT_EQ(box.icon, MessageIcon::Error);
    }
    // Once the cause is gone, the next close writes the whole file from the first key.
    ASSERT_TRUE(QDir(programDir.path()).rmdir(u"Ustawienia.ini"_s));
    EXPECT_TRUE(Close());
    EXPECT_EQ(Stored(), LayoutFile);
}

TEST_F(SettingsFileTest, TheTimersGoOnWhileTheErrorBoxIsOpen) {
    ASSERT_TRUE(QDir(programDir.path()).mkdir(u"Ustawienia.ini"_s));
    Show();
    Copy("while the box is open");
    // The tick comes from within the open box, while Close() has not yet returned. The copied text
    // must still reach the list, so the error box may not stop the capture.
    desktop->WhileMessageBoxOpen = [this] { Tick(); };
    EXPECT_FALSE(Close());
    EXPECT_EQ(Rows(), std::vector<QByteArray>{"while the box is open"});
}

// A file kept by its user: other sections, comments, blank lines, names in other letter
// cases, its own line ends. Only the values that the close writes in another form change.
TEST_F(SettingsFileTest, EveryOtherByteOfTheFileStaysAfterAClose) {
    struct Line {
        QByteArray before;
        QByteArray after;
    };
    const std::vector<Line> lines = {
        {"; Norvane", {}},
        {"", {}},
        {"[Okno]", {}},
        {"Lewo = 10", {}},
        {"[lista]", {}},
        {"nazwa czcionki=Verdana", {}},
        {"Rozmiar czcionki=10", {}},
        {"Kolor czcionki=0", {}},
        {"Kolor t\xB3"
         "a=0xFF000018",
         "Kolor t\xB3"
         "a=-16777192"},
        {"Font=257", "Font=1"},
        {"Skrypt=238", {}},
        {"Inny=\x01\x02", {}},
        {"   ", {}},
        {"[NOTATNIK]", {}},
        {"Nazwa czcionki=Verdana", {}},
        {"Rozmiar czcionki=11", {}},
        {"Kolor czcionki=$800000", "Kolor czcionki=8388608"},
        {"Kolor t\xB3"
         "a=-16777192",
         {}},
        {"Font=1", {}},
        {"Skrypt=494", "Skrypt=238"},
        {"; koniec notatnika", {}},
        {"[Inne]", {}},
        {"1=0", {}},
        {"2=0", {}},
        {"3=1", {}},
        {"4=436", {}},
        {"5=700", {}},
        {"6=4", {}},
        {"7=/autorun", "7="},
        {"8=obce", {}},
        {"[Obce]", {}},
        {"Font=9", {}},
    };
    const auto fileOf = [&](const QByteArray& eol, bool after) {
        QByteArray file;
        for (const Line& line : lines)
            file += (after && !line.after.isNull() ? line.after : line.before) + eol;
        return file;
    };
    for (const QByteArray& eol : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        SCOPED_TRACE(eol.toHex().toStdString());
        Restart();
        PutSettings(fileOf(eol, false));
        Show();
        ASSERT_TRUE(Close());
        EXPECT_EQ(Stored(), fileOf(eol, true));
    }
}

// Files that no program of ours wrote: the window starts with what it can read, nothing
// breaks, and the close leaves a file that the next start reads back as it was closed.
TEST_F(SettingsFileTest, BadFilesGiveDefaultsAndTheNextCloseWritesASoundFile) {
    std::mt19937 random(20261221);
    QByteArray garbage(64 * 1024, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random());
    const QByteArray pieces[] = {"[", "]", "=", "\r", "\n", "\0"_ba, "Inne", "Lista", "2", "7"};
    QByteArray shaped;
    for (int i = 0; i < 4000; ++i)
        shaped += pieces[random() % std::size(pieces)] + static_cast<char>(random());
    const QByteArray outOfRange = "[Lista]\r\nRozmiar czcionki=2147483647\r\n"
                                  "Kolor czcionki=-2147483648\r\nKolor t\xB3"
                                  "a=0x123456789\r\nFont=-2147483648\r\n"
                                  "Skrypt=99999999999\r\n[Notatnik]\r\n"
                                  "Rozmiar czcionki=-2147483648\r\nKolor czcionki=0x7FFFFFFF\r\n"
                                  "Kolor t\xB3"
                                  "a=0xFE000001\r\n[Inne]\r\n2=-2147483648\r\n"
                                  "4=-2147483648\r\n5=2147483647\r\n6=2147483647\r\n";
    const auto layoutWith = [](const std::function<void(Settings&)>& change) {
        Settings settings = LayoutSettings;
        change(settings);
        return settings;
    };
    struct Case {
        const char* name;
        QByteArray file;
        // What the window shows, where the file fixes it.
        std::optional<Settings> shown;
    };
    const std::vector<Case> cases = {
        {"binary garbage", garbage, LayoutSettings},
        {"garbage of section, key and line-end bytes", shaped, {}},
        {"NUL bytes",
         "[Lista]\0\r\nNazwa czcionki=Ta\0homa\r\n[Inne\0]\r\n2=1\r\n[Inne]\r\n3=0\0x\r\n"_ba,
         layoutWith([](Settings& s) {
             s.listName = "Ta";
             s.zw = false;
         })},
        {"an endless line", "[Inne]\r\n7=" + QByteArray(8 * 1024 * 1024, 'x'), LayoutSettings},
        {"an endless section name", '[' + QByteArray(4 * 1024 * 1024, 'I') + "]\n2=1\n",
         LayoutSettings},
        {"duplicate sections and keys",
         "[Inne]\r\n2=1\r\n2=0\r\n[Lista]\r\nFont=2\r\n[inne]\r\n2=0\r\n3=0\r\n[Lista]\r\n"
         "Font=0\r\n",
         layoutWith([](Settings& s) {
             s.nie = true;
             s.listStyle = fsItalic;
         })},
        {"values outside every range", outOfRange, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        PutSettings(c.file);
        Show();
        const Settings shown = StateOf(*Form1);
        if (c.shown) {
            EXPECT_EQ(shown, *c.shown);
        }
        ASSERT_TRUE(Close());
        EXPECT_TRUE(desktop->MessageBoxes.empty());
        Restart();
        Show();
        EXPECT_EQ(StateOf(*Form1), shown);
        EXPECT_EQ(Key("Inne", "7"), "");
        EXPECT_FALSE(Form1->Tt->Enabled());
    }
}

} // namespace
