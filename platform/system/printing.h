#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <functional>
#include <optional>

// Called while the system spools a job: after each page and while the spooler takes the
// document. It lets pending window messages run; nothing aborts a job.
using AbortProc = std::function<void()>;

// One document on a printer, drawn in the printer's pixels from the top-left corner of its
// printable area. It starts on its first page.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    // The printable area and the resolution, as the printer reports them.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int PixelsPerInch() const = 0;
    // A font as it measures on this printer.
    virtual QFontMetrics Metrics(const QFont& font) const = 0;

    // Draws text on one line with the top-left corner of its cell at (x, y).
    virtual void TextOut(int x, int y, const QString& text, const QFont& font,
                         const QColor& color) = 0;
    // Ends the page and starts the next one.
    virtual void NewPage() = 0;
    // Ends the last page and hands the document to the spooler. Nothing when the spooler
    // took it; else the system's description of why it did not.
    virtual std::optional<QString> EndDoc() = 0;
};
