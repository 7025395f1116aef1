#pragma once

#include "platform/toolkit/printer.h"

#include <QByteArray>
#include <QString>

// A text file bound to the printer: each line written is printed as plain text in the
// printer's font from the top-left corner of the printable area downwards. Text that does
// not fit the rest of the line goes on at the start of the next one; a tab goes to the next
// stop of eight average character widths; LF starts a new line, form feed a new page, and
// CR prints nothing.
class TPrinterTextFile {
public:
    // Binds the file to the program's printer, making the printer object at its first use.
    TPrinterTextFile() : printer_(Printer()) {}

    // Starts the document: the position is the top-left corner of the printable area.
    void Rewrite();
    void Write(const QByteArray& text);
    void Writeln(const QByteArray& line);
    // Ends the last page and hands the document to the spooler.
    void CloseFile();

private:
    void Draw(QString text);
    void TabOut();
    void NewLine();
    void NewPage();

    TPrinter& printer_;
    int x_ = 0;
    int y_ = 0;
    // The height of the text drawn on the current line, 0 while nothing is drawn on it.
    int lineHeight_ = 0;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
};
