// Prints where the font dialog's face and style fields lie in its window, as shell
// assignments for the end-to-end scripts: FontDialog_Face_X, _Y and FontDialog_Style_X, _Y,
// a point on the first word of each field. The dialog is the desktop's own, shown on the
// display with the program's fonts and texts, and closed at once.
#include "platform/system/x11/desktop_setup.h"
#include "platform/system/x11/qt_dialogs.h"

#include <QApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    AddFontAliases();
    QApplication app(argc, argv);
    InstallQtTranslations();
    bool found = false;
    QTimer::singleShot(0, [&found] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* fonts = dialog ? dialog->findChild<QFontDialog*>() : nullptr;
        std::vector<QLineEdit*> fields;
        if (fonts)
            for (QLineEdit* edit : fonts->findChildren<QLineEdit*>())
                if (edit->isReadOnly())
                    fields.push_back(edit);
        std::sort(fields.begin(), fields.end(),
                  [](QLineEdit* a, QLineEdit* b) { return a->x() < b->x(); });
        if (fields.size() == 2) {
            const char* names[] = {"Face", "Style"};
            for (size_t i = 0; i < 2; ++i) {
                const QPoint at = fields[i]->mapTo(dialog, QPoint(8, fields[i]->height() / 2));
                std::printf("FontDialog_%s_X=%d FontDialog_%s_Y=%d\n", names[i], at.x(), names[i],
                            at.y());
            }
            found = true;
        }
        if (dialog)
            static_cast<QDialog*>(dialog)->reject();
    });
    ChooseFontData data{"Verdana", -13, 1, 238, 0};
    RunQtFontDialog(data);
    return found ? 0 : 1;
}
