#include "platform/base/exceptions.h"
#include "platform/toolkit/strings.h"

#include <gtest/gtest.h>

namespace {

std::vector<QByteArray> LinesOf(const TStrings& s) {
    std::vector<QByteArray> lines;
    for (int i = 0; i < s.GetCount(); ++i)
        lines.push_back(s.Get(i));
    return lines;
}

TEST(StringsTest, SetTextSplitsAtEveryLineEndAndStopsAtNul) {
    struct Case {
        QByteArray text;
        std::vector<QByteArray> lines;
    };
    // CR, LF and CR LF each end one line, so "\n\r" holds two ends and gives two empty lines. A
    // line end at the very end opens no further line, and a NUL stops the reading even when more
    // bytes follow.
    const std::vector<Case> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\n\r", {"", ""}},
        {QByteArray("a\r\nb\0c\r\n", 8), {"a", "b"}},
        {"\xef\xbb\xbfx\xff", {"\xef\xbb\xbfx\xff"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toPercentEncoding().toStdString());
        TStringList list;
        list.SetText(c.text);
        EXPECT_EQ(LinesOf(list), c.lines);
    }
}

TEST(StringsTest, EachLineKnowsWhereItStartsAndWhetherCrLfEndedIt) {
    struct Line {
        qsizetype start;
        QByteArray text;
        bool crLf;
        bool operator==(const Line&) const = default;
    };
    struct Case {
        QByteArray text;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"ab", {{0, "ab", false}}},
        {"a\r\nbc\r\n", {{0, "a", true}, {3, "bc", true}}},
        {"a\rb\nc\r\n", {{0, "a", false}, {2, "b", false}, {4, "c", true}}},
        {"\n\r\r\n", {{0, "", false}, {1, "", false}, {2, "", true}}},
        {"a\r", {{0, "a", false}}},
        {"x\r\ry\n\nz",
         {{0, "x", false}, {2, "", false}, {3, "y", false}, {5, "", false}, {6, "z", false}}},
        {QByteArray("a\r\0\nb", 5), {{0, "a", false}}},
        {QByteArray("a\r\nb\0c\r\n", 8), {{0, "a", true}, {3, "b", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toPercentEncoding().toStdString());
        std::vector<Line> found;
        TextLines lines(c.text);
        while (lines.Next())
            found.push_back({lines.Start(), lines.Line().toByteArray(), lines.EndedByCrLf()});
        EXPECT_EQ(found, c.lines);
    }
}

TEST(StringsTest, TextEndsEveryLineWithCrLf) {
    TStringList list;
    EXPECT_EQ(list.Text(), "");
    list.Add("a");
    list.Add("");
    // Text does not mark a line end inside a row: these three rows give a text that would be cut
    // into four.
    list.Add("b\r\nc");
    EXPECT_EQ(list.Text(), "a\r\n\r\nb\r\nc\r\n");
}

TEST(StringsTest, AnIndexThatNamesNoLineRaisesTheListIndexError) {
    TStringList list;
    list.Add("a");
    // With one row in the list, 0 is the sole valid index; 1 is already past the end.
    for (const int index : {-1, 1, 5}) {
        try {
            list.Get(index);
            // Reached when Get returns without raising.
            ADD_FAILURE() << index;
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message, QStringLiteral("Indice de liste hors limites (%1)").arg(index));
        }
    }
    EXPECT_THROW(list.Delete(-1), EStringListError);
    EXPECT_THROW(list.Insert(2, "x"), EStringListError);
}

TEST(StringsTest, PutReplacesInPlace) {
    TStringList list;
    list.SetText("a\r\nb\r\nc");
    list.Put(1, "B");
    EXPECT_EQ(LinesOf(list), (std::vector<QByteArray>{"a", "B", "c"}));
}

} // namespace
