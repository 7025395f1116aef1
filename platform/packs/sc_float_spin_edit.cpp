#include "platform/packs/sc_float_spin_edit.h"

#include "platform/toolkit/control.h"
#include "platform/toolkit/widget_font.h"

#include <QLineEdit>
#include <QLocale>

namespace {
QLocale NumberFormat() {
    QLocale locale;
    // The pattern in validate has no place for group separators, so a text such as 1,234.5 would
    // be refused.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString FormatValue(double value) {
    return NumberFormat().toString(value, 'f', QLocale::FloatingPointShortest);
}

qsizetype SkipDigits(QStringView text, qsizetype at) {
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
        ++at;
    return at;
}

// A number being typed: a sign, digits and one decimal separator; a final line feed, as a
// pasted line brings, passes too. Checked by hand: the field checks its text when it is
// made, and a regular expression would load the pattern engine at every start.
bool IsNumberBeingTyped(QStringView text, const QLocale& locale) {
    if (text.endsWith(u'\n'))
        text.chop(1);
    qsizetype at = 0;
    if (text.startsWith(u'+'))
        at = 1;
    else if (text.startsWith(locale.negativeSign()))
        at = locale.negativeSign().size();
    at = SkipDigits(text, at);
    const QString point = locale.decimalPoint();
    if (text.sliced(at).startsWith(point))
        at = SkipDigits(text, at + point.size());
    return at == text.size();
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
    if (!IsNumberBeingTyped(input, locale))
        return QValidator::Invalid;
    bool ok = false;
    locale.toDouble(input, &ok);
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
