#include "platform/system/simulated/simulated_system.h"

namespace {
// Draws into the desktop's record of its document; the record may grow meanwhile.
class SimulatedPrintJob : public PrintJob {
public:
    SimulatedPrintJob(SimulatedSystem& desktop, size_t job, AbortProc abort)
        : desktop_(desktop), job_(job), abort_(std::move(abort)) {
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
    void NewPage() override {
        Spool();
        Record().pages.emplace_back();
    }
    std::optional<QString> EndDoc() override {
        Spool();
        RecordedPrintJob& record = Record();
        record.ended = true;
        if (!desktop_.Refusing.contains(record.printer))
            return std::nullopt;
        record.refused = true;
        return QStringLiteral("Destination \"%1\" is not accepting jobs.").arg(record.printer);
    }

private:
    RecordedPrintJob& Record() { return desktop_.PrintJobs[job_]; }
    void Spool() {
        if (desktop_.WhileSpooling)
            desktop_.WhileSpooling();
        abort_();
    }

    SimulatedSystem& desktop_;
    size_t job_;
    AbortProc abort_;
};
} // namespace

QString SimulatedSystem::DefaultPrinter() {
    return Printers.contains(DefaultPrinterName) ? DefaultPrinterName : QString();
}

std::unique_ptr<PrintJob> SimulatedSystem::StartDocA(const QString& printer,
                                                     const QString& documentName, AbortProc abort) {
    if (!Printers.contains(printer) || OpenFails.contains(printer))
        return nullptr;
    PrintJobs.push_back({printer, documentName, {}, false, false});
    return std::make_unique<SimulatedPrintJob>(*this, PrintJobs.size() - 1, std::move(abort));
}
