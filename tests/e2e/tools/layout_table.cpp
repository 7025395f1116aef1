// Prints where each control of the program's windows lies, as shell assignments for the
// end-to-end scripts: WINDOW_NAME_X, _Y, _W, _H (the box in the window's own coordinates,
// frame included) and _CX, _CY (its middle). The windows are built as the program builds
// them, offscreen on the simulated desktop, so the table follows the layouts.
#include "app/unit1.h"
#include "clipboard/klip.h"
#include "platform/packs/app_auto_run.h"
#include "platform/packs/form_roller.h"
#include "platform/packs/form_tray_icon.h"
#include "platform/system/simulated/simulated_system.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/caption_bar.h"
#include "windows/unit3.h"
#include "windows/unit5.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

void Print(const char* window, const char* name, QWidget* widget, QRect box) {
    const QPoint topLeft = widget->mapTo(widget->window(), box.topLeft());
    box.moveTopLeft(topLeft);
    std::printf("%s_%s_X=%d %s_%s_Y=%d %s_%s_W=%d %s_%s_H=%d %s_%s_CX=%d %s_%s_CY=%d\n", window,
                name, box.x(), window, name, box.y(), window, name, box.width(), window, name,
                box.height(), window, name, box.center().x(), window, name, box.center().y());
}

void Print(const char* window, const char* name, QWidget* widget) {
    Print(window, name, widget, widget->rect());
}

// The caption bar's own buttons, right of the add-ons' ones: minimise, maximise, close.
void PrintSystemButtons(const char* window, TForm* form) {
    std::vector<QToolButton*> own;
    for (QToolButton* button : form->CaptionBar()->findChildren<QToolButton*>())
        if (!dynamic_cast<TCaptionButton*>(button) && button->isVisible())
            own.push_back(button);
    const char* names[] = {"Minimize", "Maximize", "Close"};
    const size_t skip = own.size() < 3 ? 3 - own.size() : 0;
    for (size_t i = 0; i < own.size() && i + skip < 3; ++i)
        Print(window, names[i + skip], own[i]);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir program;
    auto backend = std::make_unique<SimulatedSystem>();
    backend->ProgramFile = program.filePath(QStringLiteral("norvane"));
    InstallSystem(std::move(backend));
    KlipInitialization();
    {
        TApplication application;
        application.Initialize();
        application.CreateForm(Form1);
        application.CreateForm(Lice2);
        application.CreateForm(Form5);
        Form1->T->SetEnabled(false);
        Form1->Show();
        Lice2->Show();
        Form5->Show();
        QApplication::processEvents();

        const std::pair<const char*, QWidget*> main[] = {
            {"BitBtn4", Form1->BitBtn4},
            {"BitBtn5", Form1->BitBtn5},
            {"BitBtn6", Form1->BitBtn6},
            {"BitBtn7", Form1->BitBtn7},
            {"lek", Form1->lek},
            {"BitBtn1", Form1->BitBtn1},
            {"BitBtn2", Form1->BitBtn2},
            {"nm", Form1->nm},
            {"nie", Form1->nie},
            {"zw", Form1->zw},
            {"Lb", Form1->Lb},
            {"Memo1", Form1->Memo1},
            {"FormTrayIcon1", Form1->FormTrayIcon1->CaptionButton},
            {"FormRoller1", Form1->FormRoller1->CaptionButton},
            {"AppAutoRun1", Form1->AppAutoRun1->CaptionButton},
            {"CaptionBar", Form1->CaptionBar()}};
        for (const auto& [name, widget] : main)
            Print("Form1", name, widget);
        // The first row, as it lies when the list holds one.
        Form1->Lb->Items().Add("row");
        Print("Form1", "Row0", Form1->Lb->viewport(), Form1->Lb->ItemRect(0).ToQRect());
        PrintSystemButtons("Form1", Form1);

        const std::pair<const char*, QWidget*> settings[] = {{"l", Form5->l},
                                                             {"l2", Form5->l2},
                                                             {"l3", Form5->l3},
                                                             {"Cz", Form5->Cz},
                                                             {"SpeedButton1", Form5->SpeedButton1},
                                                             {"SpeedButton2", Form5->SpeedButton2},
                                                             {"SpeedButton3", Form5->SpeedButton3},
                                                             {"SpeedButton4", Form5->SpeedButton4},
                                                             {"SpeedButton5", Form5->SpeedButton5},
                                                             {"C", Form5->C},
                                                             {"R", Form5->R},
                                                             {"P", Form5->P},
                                                             {"c2", Form5->c2},
                                                             {"r2", Form5->r2},
                                                             {"li", Form5->li},
                                                             {"no", Form5->no},
                                                             {"Image1", Form5->Image1},
                                                             {"Label6", Form5->Label6}};
        for (const auto& [name, widget] : settings)
            Print("Form5", name, widget);

        const std::pair<const char*, QWidget*> licence[] = {
            {"Label3", Lice2->Label3}, {"Label4", Lice2->Label4}, {"Memo1", Lice2->Memo1}};
        for (const auto& [name, widget] : licence)
            Print("Lice2", name, widget);
        PrintSystemButtons("Lice2", Lice2);
        application.DestroyForms();
    }
    KlipFinalization();
    return 0;
}
