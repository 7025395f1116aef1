#include "main_window.h"
#include "platform/toolkit/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

using Entries = std::vector<QByteArray>;

// The file for the two rows "abc" and "x\r\ny": the line break inside the second row is written as
// it stands, so one row can span several lines.
const QByteArray Example("abc\r\n#*#\r\nx\r\ny\r\n#*#\r\n");

// The main window with a program folder of its own; "Zapisz" and "Wczytaj" are clicked
// and their dialogs answered from a script.
class ListFilesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The space, the quotes and the non-ASCII letter put every path built by InProgram through
        // the characters that are easiest to mishandle.
        programFolder = dir.filePath(QStringLiteral("Program ż \"x\""));
        ASSERT_TRUE(QDir().mkpath(programFolder));
        // Set after the base SetUp, which has already pointed ProgramFile at its own folder; in
        // the other order this value would be overwritten.
        desktop->ProgramFile = programFolder + "/norvane";
    }

    QString InProgram(const QString& name) const { return programFolder + '/' + name; }
    void SetRows(const Entries& rows) {
        Form1->Lb->Items().Clear();
        for (const auto& row : rows)
            Form1->Lb->Items().Add(row);
    }
    void Put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // A missing file gives nullopt and an empty one an empty array, so a save that wrote nothing
    // differs from a save that made no file.
    static std::optional<QByteArray> Bytes(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    // The next dialog confirms name (its proposed name when empty), or cancels.
    void Answer(std::optional<QString> name, std::function<void()> whileOpen = {}) {
        // The step runs later, when the click opens the dialog, so it captures both arguments by
        // value. whileOpen runs before the answer is returned, which places its effects between
        // the opening of the dialog and the work on the file.
        desktop->FileDialogSteps.push_back(
            [name, whileOpen](const FileDialogRequest& request) -> std::optional<QString> {
                if (whileOpen)
                    whileOpen();
                if (name && name->isEmpty())
                    return request.FileName;
                return name;
            });
    }
    void Save(std::optional<QString> name, std::function<void()> whileOpen = {}) {
        Answer(std::move(name), std::move(whileOpen));
        Form1->BitBtn6->Click();
    }
    void Load(std::optional<QString> name, std::function<void()> whileOpen = {}) {
        Answer(std::move(name), std::move(whileOpen));
        Form1->BitBtn5->Click();
    }
    std::vector<QString> BoxTexts() const {
        std::vector<QString> texts;
        for (const auto& box : desktop->MessageBoxes)
            texts.push_back(box.text);
        return texts;
    }
    // Memo2 and Lb2 must be empty after a save or a load, failed ones included; otherwise
    // leftovers could reach the next file.
    void ExpectBuffersEmpty() const {
        EXPECT_EQ(Form1->Memo2->Text(), QByteArray());
        EXPECT_EQ(Form1->Lb2->Items().GetCount(), 0);
    }

    QTemporaryDir dir;
    QString programFolder;
};

TEST_F(ListFilesTest, TheDialogAndTheBoxAfterItBelongToTheMainWindow) {
    ShowWindow();
    Load(InProgram("missing.txt"));
    ASSERT_EQ(desktop->FileDialogs.size(), 1u);
    EXPECT_EQ(desktop->FileDialogs[0].Owner, Form1);
    ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes[0].owner, Form1);

    // Hidden in the notification area, the main window owns no box: it stands on its own.
    Form1->FormTrayIcon1->MinimizeToTray();
    ASSERT_TRUE(Form1->isHidden());
    Load(InProgram("missing.txt"));
    ASSERT_EQ(desktop->MessageBoxes.size(), 2u);
    EXPECT_EQ(desktop->MessageBoxes[1].owner, nullptr);
}

TEST_F(ListFilesTest, SaveWritesEveryEntryFollowedByItsMarkerLine) {
    struct Case {
        Entries rows;
        QByteArray bytes;
    };
    // The last case has a row that itself holds a marker line. It is written without escaping, so
    // two rows give three marker lines. The same case has a row ending in a line break, which
    // gains a second one, and bytes that are not valid UTF-8, which must reach the file unchanged.
    const std::vector<Case> cases = {
        {{}, ""},
        {{"abc", "x\r\ny"}, Example},
        {{""}, "\r\n#*#\r\n"},
        {{"a\r\n#*#\r\nb", "\xb3\xff\r\n"}, "a\r\n#*#\r\nb\r\n#*#\r\n\xb3\xff\r\n\r\n#*#\r\n"},
    };
    Form1->Memo1->SetText("notes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toPercentEncoding().toStdString());
        SetRows(c.rows);
        // Selects the last row; with no rows this is -1, which means no selection. The save must
        // leave it as it was.
        Form1->Lb->SetItemIndex(static_cast<int>(c.rows.size()) - 1);
        // The old content is longer than what most cases write, so a save that did not truncate
        // the file would leave a visible tail.
        Put(InProgram("list.txt"), "an older and longer file");
        Save(InProgram("list.txt"));
        EXPECT_EQ(Bytes(InProgram("list.txt")), c.bytes);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Form1->Lb->ItemIndex(), static_cast<int>(c.rows.size()) - 1);
        ExpectBuffersEmpty();
    }
    EXPECT_EQ(Notepad(), "notes");
    EXPECT_EQ(BoxTexts(), std::vector<QString>{});
}

TEST_F(ListFilesTest, LoadMakesAnEntryOfTheTextLinesBeforeEachMarkerLine) {
    struct Case {
        const char* name;
        QByteArray bytes;
        Entries rows;
    };
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"the example", Example, {"abc\r\n", "x\r\ny\r\n"}},
        {"no marker line", "abc\r\n#*# \r\nxyz", {}},
        {"near markers are text",
         " #*#\r\n#*# \r\n#*#x\r\n#*\r\n#*#\r\n",
         {" #*#\r\n#*# \r\n#*#x\r\n#*\r\n"}},
        {"first-line marker and two in a row", "#*#\r\na\r\n#*#\r\n#*#\r\n", {"", "a\r\n", ""}},
        {"text after the last marker dropped", "a\r\n#*#\r\ntail\r\nlast", {"a\r\n"}},
        {"a byte-order mark begins the first entry",
         "\xef\xbb\xbf#*#\r\n#*#\r\n",
         {"\xef\xbb\xbf#*#\r\n"}},
        {"a NUL ends the text", QByteArray("a\r\n#*#\r\nb\0\r\n#*#\r\n", 18), {"a\r\n"}},
        {"CR alone and LF alone", "x\ry\nz\r\n#*#\n", {"x\r\ny\r\nz\r\n"}},
        {"LF then CR ends two lines", "a\n\r#*#\r", {"a\r\n\r\n"}},
        {"line ends mixed in one entry, then plain ones",
         "a\r\nb\nc\r\n#*#\r\nd\r\ne\r\n#*#\r\n",
         {"a\r\nb\r\nc\r\n", "d\r\ne\r\n"}},
        {"a lone CR after lines ended by CR LF", "a\r\nb\r\rc\r\n#*#\r\n", {"a\r\nb\r\n\r\nc\r\n"}},
        {"markers ended by an LF and by the end", "a\r\n#*#\nb\r\n#*#", {"a\r\n", "b\r\n"}},
        {"an empty entry after a rebuilt one", "a\n#*#\r\n#*#\r\n", {"a\r\n", ""}},
    };
    Form1->Memo1->SetText("notes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRows({"old", "rows"});
        Form1->Lb->SetItemIndex(1);
        Put(InProgram("in.txt"), c.bytes);
        Load(InProgram("in.txt"));
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Form1->Lb->ItemIndex(), -1);
        ExpectBuffersEmpty();
    }
    EXPECT_EQ(Notepad(), "notes");
    EXPECT_EQ(BoxTexts(), std::vector<QString>{});
}

TEST_F(ListFilesTest, EverySaveAndLoadCycleAddsCrLfToEveryEntry) {
    SetRows({"abc", "", "x\ny", "a\r\n#*#\r\nb"});
    Save(InProgram("cycle.txt"));
    Load(InProgram("cycle.txt"));
    // The line break written before the marker is read back as part of the row, so "abc" returns
    // as "abc\r\n". The row holding a marker line splits in two, turning four rows into five. The
    // second cycle adds another break to each row but splits nothing further.
    EXPECT_EQ(Rows(), (Entries{"abc\r\n", "\r\n", "x\r\ny\r\n", "a\r\n", "b\r\n"}));
    Save(InProgram("cycle.txt"));
    Load(InProgram("cycle.txt"));
    EXPECT_EQ(Rows(),
              (Entries{"abc\r\n\r\n", "\r\n\r\n", "x\r\ny\r\n\r\n", "a\r\n\r\n", "b\r\n\r\n"}));
}

TEST_F(ListFilesTest, TheFirstSaveMakesTheListFolderEvenWhenCancelled) {
    SetRows({"abc", "x\r\ny"});
    // The folder is made before the dialog opens, so it is there, and empty, although nothing was
    // saved.
    Save(std::nullopt);
    EXPECT_TRUE(DirectoryExists(InProgram("Save")));
    EXPECT_EQ(QDir(InProgram("Save")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{});
    Save(QString());
    EXPECT_EQ(Bytes(InProgram("Save/Lista.txt")), Example);
    Save(QString());

    std::vector<QString> proposed;
    for (const auto& request : desktop->FileDialogs) {
        EXPECT_EQ(request.Kind, FileDialogKind::Save);
        EXPECT_EQ(request.Filter, "txt|*.txt");
        proposed.push_back(request.FileName);
    }
    // Cancelling leaves the proposal alone. Confirming "Lista" saves "Lista.txt", and that full
    // name is what the third dialog proposes.
    EXPECT_EQ(proposed, (std::vector<QString>{InProgram("Save/Lista"), InProgram("Save/Lista"),
                                              InProgram("Save/Lista.txt")}));
    EXPECT_EQ(BoxTexts(), std::vector<QString>{});
}

TEST_F(ListFilesTest, AFileNamedSaveFailsEverySaveBeforeItsDialog) {
    Put(InProgram("Save"), "mine");
    SetRows({"abc"});
    // The answers queued by these two saves are never used, because a plain file named "Save"
    // blocks making the folder and the error comes before the dialog. The second attempt shows
    // that the folder is tried again after a failure.
    Save(QString());
    Save(QString());
    EXPECT_EQ(BoxTexts(), (std::vector<QString>{"Erreur E/S 183.", "Erreur E/S 183."}));
    EXPECT_EQ(desktop->MessageBoxes[0].caption, Application->Title());
    EXPECT_EQ(desktop->MessageBoxes[0].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop->FileDialogs.empty());
    EXPECT_EQ(Bytes(InProgram("Save")), "mine");
    EXPECT_EQ(QDir(programFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Save"});
}

TEST_F(ListFilesTest, LoadingAMissingFileEmptiesTheListThenShowsTheOpenError) {
    SetRows({"a", "b"});
    Load(InProgram("missing.txt"));
    // The rows go before the file is opened, so a load that fails still costs the user the old
    // list.
    EXPECT_EQ(Rows(), Entries{});
    EXPECT_EQ(BoxTexts(),
              std::vector<QString>{"Impossible d'ouvrir le fichier \"" + InProgram("missing.txt") +
                                   "\". Fichier introuvable."});
    ExpectBuffersEmpty();

    SetRows({"a"});
    // A folder at the chosen path exists but cannot be opened as a file, which leads to the other
    // error text.
    ASSERT_TRUE(QDir().mkpath(InProgram("folder.txt")));
    Load(InProgram("folder.txt"));
    EXPECT_EQ(Rows(), Entries{});
    EXPECT_EQ(BoxTexts().back(), "Impossible d'ouvrir le fichier \"" + InProgram("folder.txt") +
                                     "\". Accčs au fichier refusé.");
}

TEST_F(ListFilesTest, ASaveThatCannotCreateItsFileLeavesNothingForTheNext) {
    ASSERT_TRUE(QDir().mkpath(InProgram("folder.txt")));
    SetRows({"abc"});
    Save(InProgram("folder.txt"));
    EXPECT_EQ(BoxTexts(),
              std::vector<QString>{"Impossible de créer le fichier \"" + InProgram("folder.txt") +
                                   "\". Accčs au fichier refusé."});
    EXPECT_EQ(Rows(), Entries{"abc"});
    ExpectBuffersEmpty();
    // If the failed save had left "abc" in a buffer, it would turn up ahead of "x" in the next
    // file.
    SetRows({"x"});
    Save(InProgram("next.txt"));
    EXPECT_EQ(Bytes(InProgram("next.txt")), "x\r\n#*#\r\n");
}

TEST_F(ListFilesTest, TicksDuringTheDialogsAppendRowsThatTheSaveWritesAndTheLoadRemoves) {
    Copy("first");
    Tick();
    // The rows are read after the dialog closes, so one captured while it was open is saved too.
    // In the load below, the same timing makes the captured row one of the three that are cleared.
    Save(InProgram("ticks.txt"), [this] {
        Copy("during the save");
        Tick();
    });
    EXPECT_EQ(Bytes(InProgram("ticks.txt")), "first\r\n#*#\r\nduring the save\r\n#*#\r\n");
    EXPECT_EQ(Rows(), (Entries{"first", "during the save"}));

    Put(InProgram("in.txt"), "loaded\r\n#*#\r\n");
    Load(InProgram("in.txt"), [this] {
        Copy("during the load");
        Tick();
        EXPECT_EQ(Rows().size(), 3u);
    });
    EXPECT_EQ(Rows(), Entries{"loaded\r\n"});
    Copy("after");
    Tick();
    EXPECT_EQ(Rows(), (Entries{"loaded\r\n", "after"}));
}

TEST_F(ListFilesTest, ACancelledLoadLeavesTheListAndEachDialogKeepsItsOwnName) {
    SetRows({"a"});
    Load(std::nullopt);
    EXPECT_EQ(Rows(), Entries{"a"});
    Save(InProgram("saved.txt"));
    Load(InProgram("saved.txt"));
    Load(std::nullopt);
    Save(QString());
    ASSERT_EQ(desktop->FileDialogs.size(), 5u);
    EXPECT_EQ(desktop->FileDialogs[0].Kind, FileDialogKind::Open);
    EXPECT_EQ(desktop->FileDialogs[0].FileName, InProgram("Save/Lista"));
    EXPECT_EQ(desktop->FileDialogs[1].FileName, InProgram("Save/Lista"));
    // The save has already confirmed saved.txt by now, yet the load dialog still proposes its
    // starting name: the two dialogs share no file name.
    EXPECT_EQ(desktop->FileDialogs[2].FileName, InProgram("Save/Lista"));
    EXPECT_EQ(desktop->FileDialogs[3].FileName, InProgram("saved.txt"));
    EXPECT_EQ(desktop->FileDialogs[4].FileName, InProgram("saved.txt"));
    EXPECT_EQ(Rows(), Entries{"a\r\n"});
}

TEST_F(ListFilesTest, BinaryEntriesComeBackByteForByte) {
    // Holds the 253 byte values other than NUL, CR and LF, which a load treats specially. Decoding
    // the text on the way out or in would change some of them.
    QByteArray binary;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            binary += char(b);
    SetRows({binary, "\xff\xfe"});
    Save(InProgram("binary.txt"));
    Load(InProgram("binary.txt"));
    EXPECT_EQ(Rows(), (Entries{binary + "\r\n", "\xff\xfe\r\n"}));
}

TEST_F(ListFilesTest, AListOfManyMegabytesGoesOutAndComesBackByteForByte) {
    // Rows of many sizes, small and large, so that the file is made in several parts whose
    // edges fall inside rows and inside their marker lines.
    Entries rows;
    QByteArray expected;
    for (int i = 0; i < 30000; ++i) {
        const int size = i % 97 == 0 ? 9000 + i % 5000 : i % 13 == 0 ? 0 : 100 + i * 7 % 400;
        QByteArray row(size, char('!' + i % 90));
        if (size > 0)
            row[size / 2] = '\xff';
        rows.push_back(row);
        expected += row + "\r\n#*#\r\n";
    }
    ASSERT_GT(expected.size(), 8 << 20);
    SetRows(rows);
    Save(InProgram("large.txt"));
    ASSERT_EQ(Bytes(InProgram("large.txt")), expected);
    Load(InProgram("large.txt"));
    const Entries loaded = Rows();
    ASSERT_EQ(loaded.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(loaded[i], rows[i] + "\r\n") << i;
    EXPECT_EQ(BoxTexts(), std::vector<QString>{});
}

TEST_F(ListFilesTest, ALoadOfManyEntriesMeasuresEachAndScrollsLikeRowsAddedOneByOne) {
    ShowWindow();
    TListBox* list = Form1->Lb;
    int measured = 0;
    const auto measure = list->OnMeasureItem;
    list->OnMeasureItem = [&](TListBox* control, int index, int& height) {
        ++measured;
        measure(control, index, height);
    };
    constexpr int entryCount = 500;
    QByteArray file;
    for (int i = 0; i < entryCount; ++i)
        file += "entry " + QByteArray::number(i) + "\r\n#*#\r\n";
    Put(InProgram("many.txt"), file);
    struct Case {
        const char* name;
        int capacity;
        int rows;
        std::vector<QString> boxes;
    };
    const std::vector<Case> cases = {
        {"all rows", TListBox::DefaultCapacity, entryCount, {}},
        {"a full list", 120, 120, {"Impossible d'insérer une ligne."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop->MessageBoxes.clear();
        SetRows({"old"});
        list->SetItemIndex(0);
        list->SetCapacity(c.capacity);
        measured = 0;
        Load(InProgram("many.txt"));
        EXPECT_EQ(list->Items().GetCount(), c.rows);
        EXPECT_EQ(measured, c.rows);
        EXPECT_EQ(list->Items().Get(c.rows - 1),
                  "entry " + QByteArray::number(c.rows - 1) + "\r\n");
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(list->ItemIndex(), -1);
        EXPECT_EQ(list->TopIndex(), 0);
        QScrollBar* bar = list->verticalScrollBar();
        EXPECT_EQ(bar->value(), 0);
        // The scroll bar reaches the top row that shows the last one, as after single adds.
        list->SetTopIndex(c.rows - 1);
        EXPECT_GT(list->TopIndex(), 0);
        EXPECT_EQ(bar->maximum(), list->TopIndex());
        EXPECT_FALSE(list->ItemRect(c.rows - 1).ToQRect().isEmpty());
        EXPECT_TRUE(list->ItemRect(list->TopIndex() - 1).ToQRect().isEmpty());
        list->SetTopIndex(0);
        // A tick after the load appends, selects and scrolls the new last row into view.
        list->SetCapacity(TListBox::DefaultCapacity);
        Copy("copied after the load " + QByteArray(c.name));
        Tick();
        EXPECT_EQ(list->ItemIndex(), c.rows);
        EXPECT_EQ(bar->maximum(), list->TopIndex());
        EXPECT_EQ(bar->value(), list->TopIndex());
        EXPECT_FALSE(list->ItemRect(c.rows).ToQRect().isEmpty());
    }
}

} // namespace
