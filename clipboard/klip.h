#pragma once

#include "platform/base/persistent.h"
#include "platform/system/types.h"

#include <QByteArray>

#include <cstdint>

class TBitmap;
class TGraphic;
class TMetafile;
class TPicture;

// Counted, nestable access to the system clipboard. Opening never raises: a clipboard
// that another program holds reads as holding nothing until the period ends.
class TClip : public TPersistent {
public:
    ~TClip() override;
    const char* ClassName() const override { return "TClip"; }

    // Puts a picture or any graphic on the clipboard.
    void Assign(TPersistent* source) override;

    // The clipboard's text up to its first NUL, bytes as they are; empty when there is
    // no text or the clipboard could not be opened.
    QByteArray ReadText();
    // The first write of an open period empties the clipboard; later ones add to it.
    void MarkWriting();
    void RouteMessage(TMessage& message);

    virtual void HandleMessage(TMessage& message);
    virtual void EmptyContents();
    virtual void Release();
    virtual void Acquire();

    std::int32_t OpenCount = 0;
    HWND OwnerWindow = 0;
    bool OwnsWindow = false;
    bool Emptied = false;

protected:
    // Copies the clipboard's graphic into a picture, a bitmap or a metafile.
    void AssignTo(TPersistent* dest) override;

private:
    void ReadPicture(TPicture& picture);
    void ReadBitmap(TBitmap& bitmap);
    void ReadMetafile(TMetafile& metafile);
    void WritePicture(const TPicture& picture);
    void WriteGraphic(const TGraphic& graphic);
};

extern TClip* ClipSingleton;

// The one instance, made at the first call.
TClip* ClipInstance();

void KlipInitialization();
void KlipFinalization();
