#include "platform/toolkit/printer.h"

#include "platform/system/system.h"
#include "platform/toolkit/application.h"

#include <memory>

void TPrinter::BeginDoc() {
    if (Printing())
        throw EPrinter(QStringLiteral("Impression en cours"));
    QString printer = printer_;
    if (printer.isEmpty())
        printer = DefaultPrinter();
    if (printer.isEmpty())
        throw EPrinter(QStringLiteral("Aucune imprimante par défaut sélectionnée"));
    job_ = StartDocA(printer, QString(), [] {
        if (Application)
            Application->ProcessMessages();
    });
    if (!job_)
        throw EPrinter(QStringLiteral("Imprimante sélectionnée incorrecte"));
    printer_ = printer;
}

void TPrinter::NewPage() {
    job_->NewPage();
}

void TPrinter::EndDoc() {
    // The job stays open while it is spooled: a print command meanwhile finds it printing.
    const std::optional<QString> refused = job_->EndDoc();
    job_.reset();
    if (refused)
        throw EPrinter(*refused);
}

void TPrinter::SetFont(const TFont& font) {
    TFont printed;
    printed.Assign(font);
    // Converts points, 72 to the inch, to printer pixels: size 10 at 600 pixels per inch gives a
    // height of -83. The caller's font is untouched.
    printed.SetHeight(-MulDiv(font.Size(), PixelsPerInch(), 72));
    font_.Assign(printed);
}

void TPrinter::TextOut(int x, int y, const QString& text) {
    job_->TextOut(x, y, text, font_.ToQFont(), ToQColor(font_.Color()));
}

namespace {
std::unique_ptr<TPrinter>& PrinterObject() {
    static std::unique_ptr<TPrinter> printer;
    return printer;
}
} // namespace

TPrinter& Printer() {
    auto& printer = PrinterObject();
    if (!printer)
        printer = std::make_unique<TPrinter>();
    return *printer;
}

void PrintersFinalization() {
    // References obtained from Printer() end here; a later call would create a new object.
    PrinterObject().reset();
}
