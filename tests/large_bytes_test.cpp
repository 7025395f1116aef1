#include "platform/base/large_bytes.h"

#include <gtest/gtest.h>

namespace {

// Bytes that differ from place to place, so that a part copied to the wrong offset shows.
QByteArray Pattern(qsizetype size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + seed) % 251);
    return bytes;
}

TEST(LargeBytesTest, EveryByteOfBothInOrderWhateverTheSizes) {
    // Empty, small, and large enough to be copied in parts that end off a page boundary.
    const qsizetype sizes[][2] = {{0, 0},
                                  {0, 2},
                                  {2, 0},
                                  {5, 3},
                                  {4 << 20, 2},
                                  {2, 9 << 20},
                                  {(9 << 20) + 13, (4 << 20) + 7},
                                  {37'000'001, 2}};
    for (const auto& [first, second] : sizes) {
        const QByteArray a = Pattern(first, 1);
        const QByteArray b = Pattern(second, 7);
        const QByteArray joined = Joined(a, b);
        ASSERT_EQ(joined.size(), first + second) << first << " + " << second;
        EXPECT_TRUE(joined.first(first) == a) << first << " + " << second;
        EXPECT_TRUE(joined.sliced(first) == b) << first << " + " << second;
        EXPECT_EQ(joined.constData()[joined.size()], '\0');
    }
}

TEST(LargeBytesTest, ReplacedEqualsQtsReplaceOwnOrShared) {
    struct Case {
        qsizetype size, position, removed, added;
    };
    const Case cases[] = {
        {0, 0, 0, 3},
        {10, 10, 0, 1},
        {10, 0, 0, 4},
        {10, 3, 4, 0},
        {10, 3, 4, 4},
        {10, 0, 10, 2},
        {10, 2, 1, 9},
        {9 << 20, 9 << 20, 0, 1},
        {9 << 20, 5, 0, 3},
        {9 << 20, 7, (4 << 20) + 1, 0},
        {(9 << 20) + 3, 0, 0, 5 << 20},
    };
    for (const Case& c : cases) {
        for (const bool shared : {false, true}) {
            const QByteArray added = Pattern(c.added, 11);
            QByteArray expected = Pattern(c.size, 3);
            expected.replace(c.position, c.removed, added);
            QByteArray text = Pattern(c.size, 3);
            // A second holder makes the text shared; its bytes must stay as they were.
            const QByteArray other = shared ? text : QByteArray();
            Replaced(text, c.position, c.removed, added);
            EXPECT_TRUE(text == expected) << c.size << " " << c.position << " " << c.removed << " "
                                          << c.added << (shared ? " shared" : " own");
            EXPECT_EQ(text.constData()[text.size()], '\0');
            if (shared) {
                EXPECT_TRUE(other == Pattern(c.size, 3));
            }
        }
    }
}

} // namespace
