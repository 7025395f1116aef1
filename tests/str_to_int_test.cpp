/*
 * Runs StrToIntDef over one table of texts, each paired with the number it must give, or with the
 * default when the text is not an integer in an accepted form.
 */
#include "platform/toolkit/str_to_int.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// No row has 77 as its real value, so a result of 77 can only mean the fallback.
constexpr std::int32_t Default = 77;

TEST(StrToIntTest, ReadsTheIntegerFormOrGivesTheDefault) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Hex digits fill the 32 bits as they stand, so 0xFF000018 comes out as 4278190104 -
    // 4294967296 = -16777192. A ninth digit gives the default even when it is a leading zero,
    // whereas decimal texts are held to the signed range.
    const std::vector<Case> cases = {
        {"10", 10},
        {"   10", 10},
        {"+10", 10},
        {"-2", -2},
        {" -2", -2},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", Default},
        {"-2147483649", Default},
        {"99999999999", Default},
        {"0xFF000018", -16777192},
        {"0X800000", 8388608},
        {"xff", 255},
        {"X1F", 31},
        {"$1f", 31},
        {"$FFFFFFFF", -1},
        {"-0x10", -16},
        {"-$80000000", -2147483647 - 1},
        {" +$10", 16},
        {"0x12345678", 0x12345678},
        {"0x123456789", Default},
        {"0x000000001", Default},
        {"0x", Default},
        {"$", Default},
        {"0x-1", Default},
        {"0x1G", Default},
        {"0xx1", Default},
        {"$ 1", Default},
        {"", Default},
        {" ", Default},
        {"-", Default},
        {"10 ", Default},
        {"1 0", Default},
        {"--1", Default},
        {"+-1", Default},
        {"- 1", Default},
        {"\t10", Default},
        {"1.5", Default},
        {"1e3", Default},
        {"abc", Default},
        {"5x", Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToIntDef(c.text, Default), c.value);
    }
}

} // namespace
