/*
 * Finds printers and prints text on them through Qt. StartDocA looks the queue up by name, starts
 * a painter on it and hands the caller the running job, or null when the queue is unknown or the
 * painter cannot start. The caller then draws with TextOut, breaks pages with NewPage and finishes
 * with EndDoc, all in printer pixels.
 */
#include "platform/system/x11/x11_system.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// A document on a CUPS queue through Qt's printer at the printer's own resolution; the
// painter's origin is the top-left corner of the printable area.
class QtPrintJob : public PrintJob {
public:
    QtPrintJob(const QPrinterInfo& info, const QString& documentName)
        : printer_(info, QPrinter::HighResolution) {
        // Set before Begin, because the job takes its name when printing starts.
        printer_.setDocName(documentName);
    }

    bool Begin() { return painter_.begin(&printer_); }

    int PageWidth() const override { return printer_.pageLayout().paintRectPixels(Dpi()).width(); }
    int PageHeight() const override {
        return printer_.pageLayout().paintRectPixels(Dpi()).height();
    }
    int PixelsPerInch() const override { return Dpi(); }
    QFontMetrics Metrics(const QFont& font) const override { return QFontMetrics(font, &printer_); }

    void TextOut(int x, int y, const QString& text, const QFont& font,
                 const QColor& color) override {
        painter_.setFont(font);
        painter_.setPen(color);
        // drawText wants the baseline, while y is the top of the line: with y 100 and an ascent of
        // 80 the baseline lands at 180.
        painter_.drawText(x, y + QFontMetrics(font, &printer_).ascent(), text);
    }
    void NewPage() override { printer_.newPage(); }
    void EndDoc() override { painter_.end(); }

private:
    int Dpi() const { return printer_.resolution(); }

    // Declared before the painter, so that it is destroyed after the painter drawing on it.
    QPrinter printer_;
    QPainter painter_;
};
} // namespace

QString X11System::DefaultPrinter() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull() || !QPrinterInfo::availablePrinterNames().contains(printer.printerName()))
        return {};
    return printer.printerName();
}

std::unique_ptr<PrintJob> X11System::StartDocA(const QString& printer,
                                               const QString& documentName) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull())
        return nullptr;
    auto job = std::make_unique<QtPrintJob>(info, documentName);
    if (!job->Begin())
        return nullptr;
    return job;
}
