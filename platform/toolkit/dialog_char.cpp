#include "platform/toolkit/dialog_char.h"

#include "platform/graphics/canvas.h"
#include "platform/toolkit/control.h"

#include <QApplication>
#include <QKeyEvent>

bool IsAccel(char16_t key, const QByteArray& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        // Steps over both ampersands of a pair: in "A && &B" the scan passes the pair and finds B.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // The accelerator is the whole UTF-8 sequence after the ampersand.
        qsizetype end = i + 2;
        // Bytes of the form 10xxxxxx continue a sequence: é takes two bytes, so end moves on from
        // i + 2 to i + 3.
        while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80)
            ++end;
        const QString accelerator = DisplayText(caption.mid(i + 1, end - i - 1));
        return !accelerator.isEmpty() && accelerator[0].toUpper() == QChar(key).toUpper();
    }
    return false;
}

bool OfferDialogChar(QWidget* window, char16_t key) {
    // Guarded copies, because a handler may delete controls during the walk; a deleted one reads
    // as null and is skipped.
    QList<QPointer<TControl>> controls;
    for (TControl* control : TControl::AllControls())
        if (control->Parent() && control->Parent()->window() == window)
            controls.append(control);
    for (const QPointer<TControl>& control : controls)
        if (control && control->Perform(CM_DIALOGCHAR, key, 0) != 0)
            return true;
    return false;
}

namespace {

class DialogCharFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1 || !text[0].isPrint() || (key->modifiers() & Qt::ControlModifier))
            return false;
        auto* widget = static_cast<QWidget*>(receiver);
        // With Alt held the character goes to the controls before the focused control sees
        // it; without, only once it comes back unused to the window.
        const QWidget* focus = QApplication::focusWidget();
        const bool alt = key->modifiers() & Qt::AltModifier;
        const bool offer =
            alt ? widget == focus || (!focus && widget->isWindow()) : widget->isWindow();
        bool taken = false;
        if (offer)
            RunEventHandler([&] { taken = OfferDialogChar(widget->window(), text[0].unicode()); });
        // An Alt chord that no control takes is not typed: it goes nowhere.
        return taken || (offer && alt);
    }
};

} // namespace

void InstallDialogCharOffer() {
    static bool installed = false;
    // Without an application object nothing is marked as installed, so a later control tries
    // again.
    if (installed || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(
        new DialogCharFilter(QCoreApplication::instance()));
    installed = true;
}
