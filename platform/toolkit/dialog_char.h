#pragma once

#include <QByteArray>

class QWidget;

// Whether the character is the caption's accelerator: the one after its first single
// ampersand, compared without regard to case; two ampersands stand for a literal one.
bool IsAccel(char16_t key, const QByteArray& caption);

// Offers a typed character to every control of the window, hidden ones too, through
// CM_DIALOGCHAR, until one marks it handled; true when one did.
bool OfferDialogChar(QWidget* window, char16_t key);

// Makes every window offer the characters typed with Alt held, and those that its focused
// control leaves unused, to its controls. Installed once for the whole application.
void InstallDialogCharOffer();
