#include "platform/packs/app_auto_run.h"

#include "platform/toolkit/application.h"
#include "platform/toolkit/form.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace {

constexpr const char* KeyPrefix = "\\Software\\Microsoft\\Windows\\CurrentVersion\\";

// The keys that may hold the entry, in the order they are looked at.
constexpr TAppAutoRun::Key Keys[] = {
    {HKEY_CURRENT_USER, "RunOnce"},          {HKEY_CURRENT_USER, "Run"},
    {HKEY_LOCAL_MACHINE, "RunOnce"},         {HKEY_LOCAL_MACHINE, "Run"},
    {HKEY_LOCAL_MACHINE, "RunServicesOnce"}, {HKEY_LOCAL_MACHINE, "RunServices"},
};

QString KeyName(const TAppAutoRun::Key& key) {
    return QString::fromLatin1(KeyPrefix) + QString::fromLatin1(key.lastPart);
}

QString ExeName() {
    // Without an Application object the path comes from Qt itself.
    return Application ? Application->ExeName() : QCoreApplication::applicationFilePath();
}

// A start button: green and lit when the entry is on, grey when it is off.
QIcon AutoRunGlyph(bool on) {
    QPixmap pixmap(14, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(on ? QColor(0, 160, 0) : QColor(160, 160, 160));
    painter.drawEllipse(1, 0, 11, 11);
    painter.setBrush(on ? Qt::white : QColor(96, 96, 96));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(5, 3), QPoint(5, 9), QPoint(10, 6)}));
    return QIcon(pixmap);
}

} // namespace

TAppAutoRun::TAppAutoRun(TForm* form, int btnOrder, const QString& hint, TRunFor runFor,
                         bool runOnce)
    : QObject(form), CaptionButton(new TCaptionButton(form, btnOrder, hint, AutoRunGlyph(false))),
      valueName_(TApplication::TitleFor(ExeName())), place_{runFor == rfCurrentUser
                                                                ? HKEY_CURRENT_USER
                                                                : HKEY_LOCAL_MACHINE,
                                                            runOnce ? "RunOnce" : "Run"} {
    connect(CaptionButton, &QToolButton::clicked, this, [this] { SetAutoRun(!autoRun_); });
    CheckAtStart();
}

QString TAppAutoRun::ExpectedData() {
    // For /opt/my app/prog this gives "/opt/my app/prog" /autorun. CheckAtStart compares the whole
    // text, so the value of a program that has since moved no longer matches.
    return '"' + ExeName() + QStringLiteral("\" /autorun");
}

void TAppAutoRun::CheckAtStart() {
    const QString expected = ExpectedData();
    for (const Key& key : Keys) {
        HKEY opened = 0;
        if (RegOpenKeyExA(key.root, KeyName(key), &opened) != ERROR_SUCCESS)
            continue;
        QString data;
        if (RegQueryValueExA(opened, valueName_, &data) == ERROR_SUCCESS && data == expected) {
            autoRun_ = true;
            place_ = key;
        }
        RegCloseKey(opened);
    }
    // The place keeps its entry as the user has it; a write there changes only what differs.
    DeleteEverywhere(autoRun_ ? &place_ : nullptr);
    if (autoRun_)
        WriteInPlace();
    ShowState();
}

void TAppAutoRun::SetAutoRun(bool autoRun) {
    DeleteEverywhere(nullptr);
    autoRun_ = autoRun;
    if (autoRun_)
        WriteInPlace();
    ShowState();
}

void TAppAutoRun::WriteInPlace() const {
    HKEY opened = 0;
    if (RegOpenKeyExA(place_.root, KeyName(place_), &opened) != ERROR_SUCCESS)
        return;
    RegSetValueExA(opened, valueName_, ExpectedData());
    RegCloseKey(opened);
}

void TAppAutoRun::DeleteEverywhere(const Key* except) const {
    for (const Key& key : Keys) {
        if (except && key.root == except->root && key.lastPart == except->lastPart)
            continue;
        HKEY opened = 0;
        if (RegOpenKeyExA(key.root, KeyName(key), &opened) != ERROR_SUCCESS)
            continue;
        RegDeleteValueA(opened, valueName_);
        RegCloseKey(opened);
    }
}

void TAppAutoRun::ShowState() {
    CaptionButton->SetGlyph(AutoRunGlyph(autoRun_));
}
