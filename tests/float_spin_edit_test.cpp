#include "platform/packs/sc_float_spin_edit.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

struct Case {
    const char* text;
    QValidator::State state;
};

void ExpectStates(QLocale::Language language, std::initializer_list<Case> cases) {
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const TSCFloatSpinEdit field;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QString::fromUtf8(c.text);
        int pos = 0;
        EXPECT_EQ(field.validate(text, pos), c.state);
    }
    QLocale::setDefault(before);
}

constexpr QValidator::State Acceptable = QValidator::Acceptable;
constexpr QValidator::State Intermediate = QValidator::Intermediate;
constexpr QValidator::State Invalid = QValidator::Invalid;

TEST(FloatSpinEditTest, TextsBeingTypedInTheUsersNumberFormat) {
    ExpectStates(QLocale::Polish,
                 {
                     {"", Intermediate},        {"+", Intermediate},  {"-", Intermediate},
                     {",", Intermediate},       {"-,", Intermediate}, {"12", Acceptable},
                     {"-3", Acceptable},        {"+4,5", Acceptable}, {"4,", Acceptable},
                     {",5", Acceptable},        {"007", Acceptable},  {"12\n", Acceptable},
                     {"\u0661\u0662", Invalid}, {"1,2,3", Invalid},   {"1.5", Invalid},
                     {"1 000", Invalid},        {"--1", Invalid},     {"+-1", Invalid},
                     {"1-", Invalid},           {" 1", Invalid},      {"1\n\n", Invalid},
                     {"1e5", Invalid},          {"x", Invalid},       {"-x3", Invalid},
                 });
    ExpectStates(QLocale::English, {
                                       {"-2.5", Acceptable},
                                       {".", Intermediate},
                                       {"2,5", Invalid},
                                       {"1.2.3", Invalid},
                                   });
}

} // namespace
