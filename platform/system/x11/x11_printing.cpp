#include "platform/system/x11/x11_system.h"

#include "platform/system/x11/cups_library.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <array>

namespace {
// How long the spooler's connection waits before it lets events run again, in seconds.
constexpr double SpoolerWait = 0.05;
constexpr qint64 SpoolChunk = 64 * 1024;

// A document for a CUPS queue: Qt draws it as PDF into a file of its own, on the queue's
// default paper at its resolution, from the corner of the printable area (the printer's
// minimum margins, no more). At the end the file goes to the queue through libcups, which
// reports what the spooler says; Qt's own CUPS printing drops a refusal.
class CupsPrintJob : public PrintJob {
public:
    CupsPrintJob(const QPrinterInfo& info, const QString& documentName, AbortProc abort)
        : queue_(info.printerName().section(u'/', 0, 0).toLocal8Bit()),
          title_(documentName.toUtf8()), abort_(std::move(abort)) {
        const QPrinter device(info, QPrinter::HighResolution);
        const QPageLayout layout = device.pageLayout();
        media_ = layout.pageSize().key().toUtf8();
        spool_.setFileTemplate(QDir::tempPath() + QStringLiteral("/norvane-print-XXXXXX.pdf"));
        if (!spool_.open())
            return;
        writer_.emplace(&spool_);
        writer_->setResolution(device.resolution());
        writer_->setPageLayout(QPageLayout(layout.pageSize(), layout.orientation(),
                                           layout.minimumMargins(), layout.units()));
    }

    bool Begin() { return writer_ && painter_.begin(&*writer_); }

    int PageWidth() const override { return PaintRect().width(); }
    int PageHeight() const override { return PaintRect().height(); }
    int PixelsPerInch() const override { return writer_->resolution(); }
    QFontMetrics Metrics(const QFont& font) const override { return QFontMetrics(font, &*writer_); }

    void TextOut(int x, int y, const QString& text, const QFont& font,
                 const QColor& color) override {
        painter_.setFont(font);
        painter_.setPen(color);
        painter_.drawText(x, y + Metrics(font).ascent(), text);
    }
    void NewPage() override {
        writer_->newPage();
        abort_();
    }
    std::optional<QString> EndDoc() override {
        painter_.end();
        abort_();
        if (spool_.error() != QFileDevice::NoError)
            return spool_.errorString();
        return Spool();
    }

private:
    QRect PaintRect() const { return writer_->pageLayout().paintRectPixels(PixelsPerInch()); }

    // Hands the file to the queue; events run while the spooler takes it.
    std::optional<QString> Spool() {
        QString unavailable;
        cups_ = OpenCupsLibrary(unavailable);
        if (!cups_)
            return unavailable;
        http_t* http = cups_->httpConnect2(cups_->cupsServer(), cups_->ippPort(), nullptr,
                                           AF_UNSPEC, cups_->cupsEncryption(), 1, 30000, nullptr);
        if (!http)
            return QString::fromLocal8Bit(cups_->cupsLastErrorString());
        cups_->httpSetTimeout(http, SpoolerWait, &CupsPrintJob::LetEventsRun, this);
        std::optional<QString> refused = Send(http);
        cups_->httpClose(http);
        return refused;
    }

    std::optional<QString> Send(http_t* http) {
        // The paper the job is drawn on; a queue without a default of its own needs it.
        cups_option_t media{const_cast<char*>("media"), media_.data()};
        const int job =
            cups_->cupsCreateJob(http, queue_.constData(), title_.constData(), 1, &media);
        if (job == 0)
            return QString::fromLocal8Bit(cups_->cupsLastErrorString());
        bool sent = cups_->cupsStartDocument(http, queue_.constData(), job, title_.constData(),
                                             CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
        spool_.seek(0);
        std::array<char, SpoolChunk> chunk;
        while (sent && !spool_.atEnd()) {
            const qint64 read = spool_.read(chunk.data(), SpoolChunk);
            sent = read >= 0 &&
                   cups_->cupsWriteRequestData(http, chunk.data(), static_cast<size_t>(read)) ==
                       HTTP_STATUS_CONTINUE;
            abort_();
        }
        const ipp_status_t status = cups_->cupsFinishDocument(http, queue_.constData());
        if (sent && status == IPP_STATUS_OK)
            return std::nullopt;
        const QString reason = QString::fromLocal8Bit(cups_->cupsLastErrorString());
        cups_->cupsCancelJob2(http, queue_.constData(), job, 0);
        return reason;
    }

    // The connection's wait: events run, then it goes on waiting.
    static int LetEventsRun(http_t*, void* job) {
        static_cast<CupsPrintJob*>(job)->abort_();
        return 1;
    }

    const CupsLibrary* cups_ = nullptr;
    QByteArray queue_;
    QByteArray title_;
    QByteArray media_;
    AbortProc abort_;
    QTemporaryFile spool_;
    std::optional<QPdfWriter> writer_;
    QPainter painter_;
};
} // namespace

QString X11System::DefaultPrinter() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull() || !QPrinterInfo::availablePrinterNames().contains(printer.printerName()))
        return {};
    return printer.printerName();
}

std::unique_ptr<PrintJob> X11System::StartDocA(const QString& printer, const QString& documentName,
                                               AbortProc abort) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull())
        return nullptr;
    auto job = std::make_unique<CupsPrintJob>(info, documentName, std::move(abort));
    if (!job->Begin())
        return nullptr;
    return job;
}
