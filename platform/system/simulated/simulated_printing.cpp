/*
 * Stands in for printers by recording. StartDocA adds a record to PrintJobs and returns a job that
 * knows its index; drawing calls then append to that record's last page, and EndDoc marks it
 * ended. The job refers back to the desktop, which must therefore outlive it.
 */
#include "platform/system/simulated/simulated_system.h"

namespace {
// Draws into the desktop's record of its document; the record may grow meanwhile.
class SimulatedPrintJob : public PrintJob {
public:
    SimulatedPrintJob(SimulatedSystem& desktop, size_t job) : desktop_(desktop), job_(job) {
        // TextOut writes to pages.back(), so the first page must exist before any drawing.
        Record().pages.emplace_back();
    }

    int PageWidth() const override { return desktop_.PageWidth; }
    int PageHeight() const override { return desktop_.PageHeight; }
    int PixelsPerInch() const override { return desktop_.PrinterPixelsPerInch; }
    QFontMetrics Metrics(const QFont& font) const override { return QFontMetrics(font); }

    void TextOut(int x, int y, const QString& text, const QFont& font,
                 const QColor& color) override {
        Record().pages.back().push_back({x, y, text, font, color});
    }
    void NewPage() override { Record().pages.emplace_back(); }
    void EndDoc() override { Record().ended = true; }

private:
    // Looked up by index at each use, since a later StartDocA may move the records as PrintJobs
    // grows.
    RecordedPrintJob& Record() { return desktop_.PrintJobs[job_]; }

    SimulatedSystem& desktop_;
    size_t job_;
};
} // namespace

QString SimulatedSystem::DefaultPrinter() {
    return Printers.contains(DefaultPrinterName) ? DefaultPrinterName : QString();
}

std::unique_ptr<PrintJob> SimulatedSystem::StartDocA(const QString& printer,
                                                     const QString& documentName) {
    if (!Printers.contains(printer) || OpenFails.contains(printer))
        return nullptr;
    PrintJobs.push_back({printer, documentName, {}, false});
    return std::make_unique<SimulatedPrintJob>(*this, PrintJobs.size() - 1);
}
