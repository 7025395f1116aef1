/*
 * Edits a floating-point number as text, with the text as the sole store of the value. Value
 * parses it and SetValue formats it, both through NumberFormat, so reading and writing agree on
 * the locale. Steps and loss of focus go through the same pair, and the line edit's textChanged
 * signal drives OnChange.
 */
#include "platform/packs/sc_float_spin_edit.h"

#include "platform/toolkit/control.h"
#include "platform/toolkit/widget_font.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

namespace {
QLocale NumberFormat() {
    QLocale locale;
    // The pattern in validate has no place for group separators, so a text such as 1,234.5 would
    // be refused.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString FormatValue(double value) {
    // The shortest form that reads back as the same number: 0.1 shows as 0.1. The 'f' format
    // avoids exponents, which validate refuses.
    return NumberFormat().toString(value, 'f', QLocale::FloatingPointShortest);
}
} // namespace

TSCFloatSpinEdit::TSCFloatSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    Font.OnChange = [this] { SetWidgetFont(*this, Font, QPalette::Text); };
    Font.OnChange();
    ShowText(FormatValue(0));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            RunEventHandler(OnChange);
    });
}

double TSCFloatSpinEdit::Value() const {
    bool ok = false;
    const double value = NumberFormat().toDouble(text(), &ok);
    return ok ? value : 0.0;
}

void TSCFloatSpinEdit::SetValue(double value) {
    ShowText(FormatValue(value));
}

void TSCFloatSpinEdit::stepBy(int steps) {
    // Text that is no number counts as 0, so one step down from an empty field gives -1.
    SetValue(Value() + steps);
    selectAll();
}

QValidator::State TSCFloatSpinEdit::validate(QString& input, int&) const {
    const QLocale locale = NumberFormat();
    // A number being typed: a sign, digits and one decimal separator.
    const QRegularExpression partial(QStringLiteral("^[+%1]?\\d*(%2\\d*)?$")
                                         .arg(QRegularExpression::escape(locale.negativeSign()),
                                              QRegularExpression::escape(locale.decimalPoint())));
    if (!partial.match(input).hasMatch())
        return QValidator::Invalid;
    bool ok = false;
    locale.toDouble(input, &ok);
    // With a decimal point, "1.5" is acceptable, while "" and "-" are intermediate so that typing
    // can go on; "1e5" has already failed the pattern.
    return ok ? QValidator::Acceptable : QValidator::Intermediate;
}

QAbstractSpinBox::StepEnabled TSCFloatSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void TSCFloatSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // Tidies what was typed: "007" becomes "7", and an empty field becomes "0".
    SetValue(Value());
}

void TSCFloatSpinEdit::ShowText(const QString& text) {
    // Setting equal text would still move the cursor and drop the selection and the undo history.
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
}
