#pragma once

#include "platform/packs/caption_button.h"
#include "platform/system/registry.h"

#include <QObject>

class TForm;

enum TRunFor { rfCurrentUser, rfLocalMachine };

// A caption-bar button that switches the program's start-up entry on and off: a value
// named after the application title, holding the program's path in double quotes, a blank
// and "/autorun". At its creation it checks the six start-up keys: a value of that name is
// deleted from all of them but the one where it held exactly the expected data, which keeps
// it. Failures of the keys are ignored; the glyph shows the state it believes.
class TAppAutoRun : public QObject {
public:
    TAppAutoRun(TForm* form, int btnOrder, const QString& hint, TRunFor runFor, bool runOnce);

    bool AutoRun() const { return autoRun_; }
    void SetAutoRun(bool autoRun);
    // The data the entry holds for the program file's present path.
    static QString ExpectedData();

    TCaptionButton* CaptionButton;

    struct Key {
        HKEY root;
        const char* lastPart;
    };

private:
    void CheckAtStart();
    // Deletes the value from every key but the one given.
    void DeleteEverywhere(const Key* except) const;
    void WriteInPlace() const;
    void ShowState();

    QString valueName_;
    bool autoRun_ = false;
    // Where the entry is written when switched on.
    Key place_;
};
