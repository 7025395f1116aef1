#include "clipboard/klip.h"
#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/picture.h"
#include "platform/system/memory.h"
#include "simulated_desktop.h"

#include <QBuffer>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Formats = SimulatedSystem::Formats;

// A 3 by 2 image whose top left pixel is the given colour and whose bottom right pixel is a fixed
// orange. The two marks differ from each other and from the background, so a mirrored or turned
// image would not compare equal.
QImage Pattern(QRgb corner) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    image.setPixel(0, 0, corner);
    image.setPixel(2, 1, qRgb(200, 100, 0));
    return image;
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// QImage compares unequal when the pixel formats differ, and a PNG may load in another one, so the
// result is brought to the format Pattern() uses.
QImage FromPng(const QByteArray& bytes) {
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

TBitmap BitmapOf(const QImage& image, const TPaletteEntries& palette = {}) {
    TBitmap bitmap;
    bitmap.SetImage(image);
    bitmap.SetPalette(palette);
    return bitmap;
}

TMetafile MetafileOf(const QByteArray& bytes) {
    TMetafile metafile;
    metafile.SetBytes(bytes);
    return metafile;
}

// A persistent class that is no graphic, for the conversions that must be refused. Its ClassName()
// turns up in the expected error messages.
class TOtherPersistent : public TPersistent {
public:
    const char* ClassName() const override { return "TOtherPersistent"; }
};

// Reads from the clipboard as a TBitmap does, although it reports a different class name.
class TGlyphBitmap : public TBitmap {
public:
    const char* ClassName() const override { return "TGlyphBitmap"; }
};

// QImage, unlike QPixmap, can be built before the application object exists, which static
// initialisation needs.
const QImage Red = Pattern(qRgb(255, 0, 0));
const QImage Blue = Pattern(qRgb(0, 0, 255));
const TPaletteEntries TwoColours = {qRgb(1, 2, 3), qRgb(250, 251, 252)};

// The clip behind ClipInstance() is shared by all code in a test, so teardown ends it with
// KlipFinalization() before the base fixture does its own part.
class ClipGraphicsTest : public SimulatedDesktopTest {
protected:
    void TearDown() override {
        KlipFinalization();
        SimulatedDesktopTest::TearDown();
    }

    // Runs the transfer and checks that it left the clipboard as it found it: the count back,
    // the clipboard closed once when the transfer could open it.
    void Transfer(const std::function<void()>& transfer, bool opens = true) {
        // Counted relative to the start, because one test may run several transfers. When another
        // program holds the clipboard nothing is opened, so there must be no close either.
        const int closes = desktop->CloseCount();
        transfer();
        EXPECT_EQ(ClipInstance()->OpenCount, 0);
        EXPECT_FALSE(desktop->IsOpenByProgram());
        EXPECT_EQ(desktop->CloseCount(), closes + (opens ? 1 : 0));
    }
};

// The order of the formats decides, not a preference for one class: text is passed over, and the
// first graphic format found gives the picture its class. With the metafile listed ahead of the
// bitmap the result is a TMetafile.
TEST_F(ClipGraphicsTest, APictureLoadsTheFirstSupportedFormatOnly) {
    struct Case {
        const char* name;
        Formats formats;
        const char* graphicClass;
    };
    const std::vector<Case> cases = {
        {"bitmap first",
         {{CF_TEXT, "abc"}, {CF_BITMAP, Png(Red)}, {CF_ENHMETAFILE, "emf"}},
         "TBitmap"},
        {"metafile first", {{CF_ENHMETAFILE, "emf"}, {CF_BITMAP, Png(Red)}}, "TMetafile"},
        {"only a metafile picture", {{CF_METAFILEPICT, "wmf"}}, "TMetafile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop->PutAsProgram("other", c.formats);
        TPicture picture;
        Transfer([&] { picture.Assign(ClipInstance()); });
        ASSERT_NE(picture.Graphic(), nullptr);
        EXPECT_STREQ(picture.Graphic()->ClassName(), c.graphicClass);
        // The cast picks the content check that fits the class; the class itself was checked
        // above.
        if (auto* bitmap = dynamic_cast<TBitmap*>(picture.Graphic())) {
            EXPECT_EQ(bitmap->Image(), Red);
        }
        if (auto* metafile = dynamic_cast<TMetafile*>(picture.Graphic())) {
            EXPECT_EQ(metafile->Bytes(),
                      c.formats.front().first == CF_METAFILEPICT ? "wmf" : "emf");
        }
    }
}

TEST_F(ClipGraphicsTest, AMetafileTakesTheEnhancedFormTheSystemOffers) {
    // With only a metafile picture on the clipboard the read still succeeds, and here the bytes
    // come through unchanged.
    desktop->PutAsProgram("other", {{CF_METAFILEPICT, "wmf"}});
    TMetafile fromPicture;
    Transfer([&] { fromPicture.Assign(ClipInstance()); });
    EXPECT_EQ(fromPicture.Bytes(), "wmf");

    // The enhanced form is taken, not the metafile picture's data.
    desktop->PutAsProgram("other", {{CF_METAFILEPICT, "wmf"}, {CF_ENHMETAFILE, "emf"}});
    TMetafile metafile;
    Transfer([&] { metafile.Assign(ClipInstance()); });
    EXPECT_EQ(metafile.Bytes(), "emf");
    TPicture picture;
    Transfer([&] { picture.Assign(ClipInstance()); });
    // The picture meets CF_METAFILEPICT first, which makes its graphic a TMetafile, but the data
    // still comes from the enhanced form.
    EXPECT_EQ(static_cast<TMetafile*>(picture.Graphic())->Bytes(), "emf");
}

// A bitmap target looks for its own format wherever it stands in the list, so the metafile in
// front is ignored. A picture would have taken the metafile.
TEST_F(ClipGraphicsTest, ABitmapReadsThePixelsAndThePalette) {
    desktop->PutAsProgram(
        "other",
        {{CF_ENHMETAFILE, "emf"}, {CF_BITMAP, Png(Blue)}, {CF_PALETTE, PaletteBytes(TwoColours)}});
    TGlyphBitmap glyph;
    Transfer([&] { glyph.Assign(ClipInstance()); });
    EXPECT_EQ(glyph.Image(), Blue);
    EXPECT_EQ(glyph.Palette(), TwoColours);

    // No palette this time: the one from the first read must be gone, or the red image would be
    // shown with colours belonging to the blue one.
    desktop->PutAsProgram("other", {{CF_BITMAP, Png(Red)}});
    Transfer([&] { glyph.Assign(ClipInstance()); });
    EXPECT_EQ(glyph.Image(), Red);
    EXPECT_TRUE(glyph.Palette().isEmpty());
}

// The picture starts with a bitmap and must replace it by an object of another class, since a
// TBitmap cannot take metafile data.
TEST_F(ClipGraphicsTest, APicturesGraphicTurnsIntoTheClipboardsClass) {
    TPicture picture;
    const TBitmap bitmap = BitmapOf(Red);
    picture.SetGraphic(&bitmap);
    desktop->PutAsProgram("other", {{CF_ENHMETAFILE, "emf"}});
    Transfer([&] { picture.Assign(ClipInstance()); });
    EXPECT_STREQ(picture.Graphic()->ClassName(), "TMetafile");
}

// A picture writes what the graphic inside it would write, so each picture case expects the same
// formats as its graphic. The palette adds CF_PALETTE after CF_BITMAP only when it has entries.
TEST_F(ClipGraphicsTest, WritingPutsEachGraphicsFormats) {
    struct Case {
        const char* name;
        std::function<void(TClip*)> write;
        std::vector<UINT> formats;
    };
    const TBitmap plain = BitmapOf(Red);
    const TBitmap withPalette = BitmapOf(Red, TwoColours);
    const TMetafile metafile = MetafileOf("emf bytes");
    TPicture pictureOfBitmap;
    pictureOfBitmap.SetGraphic(&withPalette);
    TPicture pictureOfMetafile;
    pictureOfMetafile.SetGraphic(&metafile);
    const std::vector<Case> cases = {
        {"bitmap", [&](TClip* clip) { clip->Assign(const_cast<TBitmap*>(&plain)); }, {CF_BITMAP}},
        {"bitmap with a palette",
         [&](TClip* clip) { clip->Assign(const_cast<TBitmap*>(&withPalette)); },
         {CF_BITMAP, CF_PALETTE}},
        {"picture of that bitmap",
         [&](TClip* clip) { clip->Assign(&pictureOfBitmap); },
         {CF_BITMAP, CF_PALETTE}},
        {"metafile",
         [&](TClip* clip) { clip->Assign(const_cast<TMetafile*>(&metafile)); },
         {CF_ENHMETAFILE}},
        {"picture of that metafile",
         [&](TClip* clip) { clip->Assign(&pictureOfMetafile); },
         {CF_ENHMETAFILE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop->PutAsProgram("other", {{CF_TEXT, "old"}, {CF_BITMAP, Png(Blue)}});
        const int empties = desktop->EmptyCount();
        Transfer([&] { c.write(ClipInstance()); });
        // One emptying even when two formats are written: a second one would throw away the bitmap
        // before the palette is added.
        EXPECT_EQ(desktop->EmptyCount(), empties + 1);
        EXPECT_EQ(desktop->Owner(), SimulatedSystem::ThisProgram);
        // The whole list is compared, in order, which also proves that the other program's text
        // and blue bitmap are gone.
        EXPECT_EQ(desktop->FormatNumbers(), c.formats);
        if (desktop->HasFormat(CF_BITMAP)) {
            EXPECT_EQ(FromPng(desktop->Data(CF_BITMAP)), Red);
        }
        if (desktop->HasFormat(CF_PALETTE)) {
            EXPECT_EQ(PaletteFromBytes(desktop->Data(CF_PALETTE)), TwoColours);
        }
        if (desktop->HasFormat(CF_ENHMETAFILE)) {
            EXPECT_EQ(desktop->Data(CF_ENHMETAFILE), "emf bytes");
        }
    }
}

// Without an Acquire around them, the write and the read are two separate open periods, so the
// data has to survive the close between them.
TEST_F(ClipGraphicsTest, WhatIsWrittenReadsBackTheSame) {
    TBitmap bitmap = BitmapOf(Blue, TwoColours);
    ClipInstance()->Assign(&bitmap);
    TPicture picture;
    picture.Assign(ClipInstance());
    const auto* read = dynamic_cast<TBitmap*>(picture.Graphic());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Image(), Blue);
    EXPECT_EQ(read->Palette(), TwoColours);
}

// The outer Acquire keeps the clipboard open across both writes. The first write empties it and
// the second one adds to it: the count stays at 1 after each, the clipboard is emptied once, and
// only the final Release closes it.
TEST_F(ClipGraphicsTest, WritesInOneOpenPeriodAddTheirFormats) {
    desktop->PutAsProgram("other", {{CF_TEXT, "old"}});
    TBitmap bitmap = BitmapOf(Red);
    TMetafile metafile = MetafileOf("emf");
    TClip* clip = ClipInstance();
    clip->Acquire();
    clip->Assign(&bitmap);
    clip->Assign(&metafile);
    EXPECT_EQ(clip->OpenCount, 1);
    EXPECT_TRUE(desktop->IsOpenByProgram());
    clip->Release();
    EXPECT_EQ(desktop->EmptyCount(), 1);
    EXPECT_EQ(desktop->CloseCount(), 1);
    EXPECT_EQ(desktop->FormatNumbers(), (std::vector<UINT>{CF_BITMAP, CF_ENHMETAFILE}));
}

// A target must stay untouched until the clipboard's data has proved usable. The error depends on
// the target: a picture that finds no format it knows raises a plain Exception, while a missing or
// unreadable format raises EInvalidGraphic. A held clipboard looks to a picture like one without
// formats, so it gives the same error as text alone.
TEST_F(ClipGraphicsTest, FailedReadsRaiseAndLeaveTheTargetAsItWas) {
    struct Case {
        const char* name;
        Formats formats;
        // The format that is listed but yields no data when asked for; 0 for none.
        UINT unrendered;
        bool held;
        // Key into the targets map built for each case.
        const char* target;
        const char* error;
        QString message;
    };
    const QString incorrect = QStringLiteral("Format de Presse-papiers incorrect");
    const QString unsupported = QString::fromUtf8("Format de Presse-papiers non supporté");
    const QByteArray png = Png(Red);
    const std::vector<Case> cases = {
        {"text only", {{CF_TEXT, "abc"}}, 0, false, "picture", "Exception", incorrect},
        {"nothing", {}, 0, false, "picture", "Exception", incorrect},
        {"no data for the bitmap",
         {{CF_BITMAP, png}},
         CF_BITMAP,
         false,
         "picture",
         "EInvalidGraphic",
         unsupported},
        {"no data for the metafile",
         {{CF_ENHMETAFILE, "emf"}},
         CF_ENHMETAFILE,
         false,
         "picture",
         "EInvalidGraphic",
         unsupported},
        {"bytes that are no image",
         {{CF_BITMAP, "not a png"}},
         0,
         false,
         "picture",
         "EInvalidGraphic",
         unsupported},
        {"no bitmap",
         {{CF_ENHMETAFILE, "emf"}},
         0,
         false,
         "bitmap",
         "EInvalidGraphic",
         unsupported},
        {"no metafile", {{CF_BITMAP, png}}, 0, false, "metafile", "EInvalidGraphic", unsupported},
        {"held, picture", {{CF_BITMAP, png}}, 0, true, "picture", "Exception", incorrect},
        {"held, bitmap", {{CF_BITMAP, png}}, 0, true, "bitmap", "EInvalidGraphic", unsupported},
        {"held, metafile",
         {{CF_ENHMETAFILE, "emf"}},
         0,
         true,
         "metafile",
         "EInvalidGraphic",
         unsupported},
        {"an icon",
         {{CF_BITMAP, png}},
         0,
         false,
         "icon",
         "EConvertError",
         QString::fromUtf8("Impossible d'affecter TClip ŕ TIcon")},
        {"another class",
         {{CF_BITMAP, png}},
         0,
         false,
         "other",
         "EConvertError",
         QString::fromUtf8("Impossible d'affecter TClip ŕ TOtherPersistent")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop->PutAsProgram("other", c.formats);
        // The formats go on first, and only then is a format made to fail or the clipboard held,
        // so the case starts with its data in place.
        if (c.unrendered != 0)
            desktop->FailRendering(c.unrendered);
        if (c.held)
            desktop->HoldOpen("other");
        TBitmap bitmap = BitmapOf(Blue);
        TMetafile metafile = MetafileOf("before");
        TPicture picture;
        picture.SetGraphic(&bitmap);
        TIcon icon;
        TOtherPersistent other;
        const std::map<std::string, TPersistent*> targets = {{"picture", &picture},
                                                             {"bitmap", &bitmap},
                                                             {"metafile", &metafile},
                                                             {"icon", &icon},
                                                             {"other", &other}};
        // A target that cannot convert from TClip raises EConvertError before the clipboard is
        // opened, so no close is expected for it, just as for a held clipboard. The std::string in
        // the comparison makes it compare characters instead of addresses.
        Transfer(
            [&] {
                try {
                    targets.at(c.target)->Assign(ClipInstance());
                    ADD_FAILURE() << "nothing raised";
                } catch (const Exception& e) {
                    // Caught by its base class, the exception still reports its own class, which
                    // tells EInvalidGraphic from a plain Exception.
                    EXPECT_STREQ(e.ClassName(), c.error);
                    EXPECT_EQ(e.Message, c.message);
                }
            },
            !c.held && c.error != std::string("EConvertError"));
        // All targets are checked, whichever one the case used: the blue image and the bytes
        // "before" must be as they were set.
        EXPECT_EQ(bitmap.Image(), Blue);
        EXPECT_EQ(metafile.Bytes(), "before");
        ASSERT_STREQ(picture.Graphic()->ClassName(), "TBitmap");
        EXPECT_EQ(static_cast<TBitmap*>(picture.Graphic())->Image(), Blue);
        // Ends the hold before the next case puts its formats on the clipboard.
        desktop->ReleaseHold();
    }
}

TEST_F(ClipGraphicsTest, FailedWritesRaiseAndPutNothing) {
    struct Case {
        const char* name;
        TPersistent* source;
        // True when the failure comes after the clipboard was opened and emptied. An icon is a
        // graphic, so the write starts and then fails, and the old text is lost. Nil and a class
        // that is no graphic are refused first, and the text stays.
        bool empties;
        const char* error;
        QString message;
    };
    TIcon icon;
    TPicture pictureOfIcon;
    pictureOfIcon.SetGraphic(&icon);
    TOtherPersistent other;
    const QString noIcons = QString::fromUtf8("Le Presse-papiers ne supporte pas les icônes");
    const std::vector<Case> cases = {
        {"icon", &icon, true, "EInvalidGraphicOperation", noIcons},
        {"picture of an icon", &pictureOfIcon, true, "EInvalidGraphicOperation", noIcons},
        {"nil", nullptr, false, "EConvertError",
         QString::fromUtf8("Impossible d'affecter nil ŕ TClip")},
        {"another class", &other, false, "EConvertError",
         QString::fromUtf8("Impossible d'affecter TOtherPersistent ŕ TClip")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop->PutAsProgram("other", {{CF_TEXT, "old"}});
        const int empties = desktop->EmptyCount();
        const int closes = desktop->CloseCount();
        try {
            ClipInstance()->Assign(c.source);
            ADD_FAILURE() << "nothing raised";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.ClassName(), c.error);
            EXPECT_EQ(e.Message, c.message);
        }
        EXPECT_EQ(ClipInstance()->OpenCount, 0);
        EXPECT_FALSE(desktop->IsOpenByProgram());
        // For an icon both counts rise by one and the format list is empty; for nil both stand
        // still and CF_TEXT remains.
        EXPECT_EQ(desktop->CloseCount(), closes + (c.empties ? 1 : 0));
        EXPECT_EQ(desktop->EmptyCount(), empties + (c.empties ? 1 : 0));
        EXPECT_EQ(desktop->FormatNumbers(),
                  c.empties ? std::vector<UINT>{} : std::vector<UINT>{CF_TEXT});
    }
}

// An unset bitmap, metafile or picture is no error. The write still takes the clipboard over, so
// the old text goes, this program becomes the owner and no format is added.
TEST_F(ClipGraphicsTest, GraphicsWithNothingToGiveEmptyTheClipboardOnly) {
    TBitmap emptyBitmap;
    TMetafile emptyMetafile;
    TPicture emptyPicture;
    for (TPersistent* source :
         std::vector<TPersistent*>{&emptyBitmap, &emptyMetafile, &emptyPicture}) {
        SCOPED_TRACE(source->ClassName());
        desktop->PutAsProgram("other", {{CF_TEXT, "old"}});
        Transfer([&] { ClipInstance()->Assign(source); });
        EXPECT_TRUE(desktop->FormatNumbers().empty());
        EXPECT_EQ(desktop->Owner(), SimulatedSystem::ThisProgram);
    }
}

TEST_F(ClipGraphicsTest, AHeldClipboardTakesNoWriteAndRaisesNothing) {
    desktop->PutAsProgram("other", {{CF_TEXT, "old"}});
    desktop->HoldOpen("other");
    TBitmap bitmap = BitmapOf(Red, TwoColours);
    // Unlike a read, a write to a held clipboard fails silently: nothing is raised, emptied or
    // closed, and a caller learns of it only by looking at the clipboard.
    Transfer([&] { ClipInstance()->Assign(&bitmap); }, false);
    EXPECT_EQ(desktop->EmptyCount(), 0);
    EXPECT_EQ(desktop->FormatNumbers(), std::vector<UINT>{CF_TEXT});
    EXPECT_EQ(desktop->Owner(), "other");
}

// Both failures happen inside the caller's open period. Each transfer has to undo just its own
// count while the exception passes through: from 2 back to 1, not to 0, or the caller would lose
// the clipboard before its own Release.
TEST_F(ClipGraphicsTest, ACallersOpenPeriodOutlivesAFailedTransfer) {
    desktop->PutAsProgram("other", {{CF_TEXT, "abc"}});
    TClip* clip = ClipInstance();
    TBitmap bitmap;
    TIcon icon;
    clip->Acquire();
    // There is only text, so the bitmap finds nothing to read.
    EXPECT_THROW(bitmap.Assign(clip), EInvalidGraphic);
    EXPECT_THROW(clip->Assign(&icon), EInvalidGraphicOperation);
    EXPECT_EQ(clip->OpenCount, 1);
    EXPECT_TRUE(desktop->IsOpenByProgram());
    // The refused icon had already emptied the clipboard, and this stays recorded for the rest of
    // the open period.
    EXPECT_TRUE(clip->Emptied);
    clip->Release();
    EXPECT_FALSE(desktop->IsOpenByProgram());
    EXPECT_EQ(desktop->CloseCount(), 1);
}

} // namespace
