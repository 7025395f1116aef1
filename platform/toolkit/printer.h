#pragma once

#include "platform/base/exceptions.h"
#include "platform/graphics/font.h"
#include "platform/system/printing.h"

#include <QString>

#include <memory>

class EPrinter : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EPrinter"; }
};

// The program's printer: the system's default printer, found at the first document that
// starts and kept from then on, even when the system's default changes later.
class TPrinter {
public:
    // Starts a document without a name on its first page. Raises EPrinter when there is no
    // default printer, when the printer cannot be opened, or while a document is still open.
    // While the job is spooled, pending events run, so a print command can come meanwhile.
    void BeginDoc();
    void NewPage();
    // Ends the last page and hands the document to the spooler. Raises EPrinter with the
    // system's description when the spooler refuses it; the job is over either way.
    void EndDoc();
    bool Printing() const { return job_ != nullptr; }

    // The printable area in printer pixels and the printer's resolution; valid while
    // printing.
    int PageWidth() const { return job_->PageWidth(); }
    int PageHeight() const { return job_->PageHeight(); }
    int PixelsPerInch() const { return job_->PixelsPerInch(); }

    // The canvas's font: the given font's face, style, colour and size in points, its
    // height recomputed for the printer's resolution.
    void SetFont(const TFont& font);
    QFontMetrics Metrics() const { return job_->Metrics(font_.ToQFont()); }
    // Draws text on one line with its top-left corner at (x, y), in the canvas's font.
    void TextOut(int x, int y, const QString& text);

private:
    QString printer_;
    std::unique_ptr<PrintJob> job_;
    TFont font_;
};

// The program's one printer object, made at its first use and freed by the unit's end
// routine.
TPrinter& Printer();
void PrintersFinalization();
