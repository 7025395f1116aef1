#include "platform/system/x11/qt_dialogs.h"

#include "platform/system/x11/x11_system.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {
double PixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// The data's font as the dialog's lists can show it: the face and the style name that the
// desktop draws it with, which are its own where the desktop has them. The style goes by
// name, since the lists name styles as the faces do, not in the dialog's language.
QFont DialogFont(const ChooseFontData& data) {
    QFont font(data.FaceName);
    // The dialog lists sizes in points.
    font.setPointSizeF(std::max(1, std::abs(data.Height)) * 72 / PixelsPerInch());
    font.setBold(data.Style & 1);
    font.setItalic(data.Style & 2);
    font.setUnderline(data.Style & 4);
    font.setStrikeOut(data.Style & 8);
    const QFontInfo drawn(font);
    font.setFamily(drawn.family());
    font.setStyleName(drawn.styleName());
    return font;
}

// A face the desktop lacks is shown by its own name, as if typed, over the substitute that
// the lists select.
void ShowOwnFace(QFontDialog& fonts, const QString& face) {
    const QString listed = fonts.currentFont().family();
    if (listed.compare(face, Qt::CaseInsensitive) == 0)
        return;
    for (QLineEdit* edit : fonts.findChildren<QLineEdit*>())
        if (edit->isReadOnly() && edit->text() == listed)
            edit->setText(face);
}

std::uint8_t StyleOf(const QFont& font) {
    return static_cast<std::uint8_t>((font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) |
                                     (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0));
}

// The sixteen colours that the font dialog's colour list offers, as 0x00BBGGRR.
constexpr std::array<std::pair<const char*, std::int32_t>, 16> TextColors{{
    {"Czarny", 0x000000},
    {"Bordowy", 0x000080},
    {"Zielony", 0x008000},
    {"Oliwkowy", 0x008080},
    {"Granatowy", 0x800000},
    {"Purpurowy", 0x800080},
    {"Morski", 0x808000},
    {"Szary", 0x808080},
    {"Srebrny", 0xC0C0C0},
    {"Czerwony", 0x0000FF},
    {"Limonowy", 0x00FF00},
    {"Żółty", 0x00FFFF},
    {"Niebieski", 0xFF0000},
    {"Fuksja", 0xFF00FF},
    {"Akwamaryna", 0xFFFF00},
    {"Biały", 0xFFFFFF},
}};

QIcon Swatch(std::int32_t color) {
    QPixmap swatch(16, 12);
    swatch.fill(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    return QIcon(swatch);
}

// The colour list, the data's own colour chosen; a colour outside the sixteen comes first.
QComboBox* ColorList(std::int32_t current) {
    auto* list = new QComboBox;
    list->setObjectName(QStringLiteral("Kolor"));
    for (const auto& [name, color] : TextColors)
        list->addItem(Swatch(color), QString::fromUtf8(name), color);
    int index = list->findData(current);
    if (index < 0) {
        list->insertItem(0, Swatch(current), QStringLiteral("Niestandardowy"), current);
        index = 0;
    }
    list->setCurrentIndex(index);
    return list;
}
// Qt's font dialog as a part of another: its answers, Return and Escape answer that one.
class FontPart : public QFontDialog {
public:
    FontPart(const QFont& font, QDialog* whole) : QFontDialog(font, whole), whole_(whole) {
        setWindowFlags(Qt::Widget);
        setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    }

    void done(int result) override { whole_->done(result); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            accept();
        else
            QFontDialog::keyPressEvent(event);
    }

private:
    QDialog* whole_;
};
} // namespace

// Qt's font dialog, with the colour list of the desktop's effects part below it. Qt's has no
// script part, so the character set stays as the data brought it.
bool RunQtFontDialog(ChooseFontData& data) {
    QDialog dialog(data.Owner);
    dialog.setWindowTitle(QStringLiteral("Czcionka"));
    auto* fonts = new FontPart(DialogFont(data), &dialog);
    ShowOwnFace(*fonts, data.FaceName);
    QComboBox* colors = ColorList(data.Color);
    auto* effects = new QFormLayout;
    effects->addRow(QStringLiteral("Kolor:"), colors);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(fonts);
    column->addLayout(effects);
    column->addWidget(buttons);
    dialog.setWindowModality(Qt::ApplicationModal);
    // What the user leaves as shown stays the font's own, a missing face's name included.
    const QFont shown = fonts->currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont chosen = fonts->currentFont();
    if (chosen.family() != shown.family())
        data.FaceName = chosen.family();
    // The dialog sizes its choice in points; the data holds a character height.
    if (chosen.pointSizeF() != shown.pointSizeF())
        data.Height = -static_cast<int>(std::lround(chosen.pointSizeF() * PixelsPerInch() / 72));
    const std::uint8_t changed = StyleOf(chosen) ^ StyleOf(shown);
    data.Style = static_cast<std::uint8_t>((data.Style & ~changed) | (StyleOf(chosen) & changed));
    data.Color = colors->currentData().toInt();
    return true;
}

BOOL X11System::ChooseFont(ChooseFontData& data) {
    return RunQtFontDialog(data) ? 1 : 0;
}
