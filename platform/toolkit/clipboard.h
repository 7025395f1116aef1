#pragma once

#include <QByteArray>

// The class library's clipboard object. Unlike the clipboard reader of the program, it
// raises "Impossible d'ouvrir le Presse-papiers" when the clipboard cannot be opened.
class TClipboard {
public:
    // Nestable; the clipboard stays open until the last Close, which raises the same error
    // when the system refuses what was put.
    void Open();
    void Close();

    // The text format up to its first NUL; empty when the clipboard holds no text.
    QByteArray AsText();
    // Empties the clipboard and puts the text with a terminating NUL under CF_TEXT.
    void SetAsText(const QByteArray& text);

private:
    int openCount_ = 0;
};

// The one clipboard object, made at the first call.
TClipboard* Clipboard();
