#include "windows/licence_values.h"
#include "windows/unit3.h"

#include "platform/toolkit/caption_bar.h"

#include <QFile>

// The resources sit in the static core library, which a program links only when asked.
static void InitLicenceResource() {
    Q_INIT_RESOURCE(windows);
}

namespace {

// The terms of use, with the memo's CR LF line breaks.
QByteArray LicenceText() {
    InitLicenceResource();
    QFile file(QStringLiteral(":/licence.txt"));
    file.open(QIODevice::ReadOnly);
    QByteArray text = file.readAll();
    text.replace("\n", "\r\n");
    return text;
}

TLabel* Caption(QWidget* parent, int top, const QString& caption) {
    auto* label = new TLabel(parent);
    label->SetCaption(caption);
    // Both captions end at the same right edge, whatever the face's widths.
    label->move(101 - label->width(), top);
    return label;
}

TLabel* Link(QWidget* parent, int top, const QString& caption, std::function<void()> click) {
    auto* label = new TLabel(parent);
    label->move(120, top);
    TFont font;
    font.SetHeight(-11);
    font.SetStyle(fsUnderline);
    font.SetColor(clBlue);
    label->Font.Assign(font);
    label->SetCaption(caption);
    label->OnClick = std::move(click);
    return label;
}

} // namespace

void BuildLice2Layout(TLice2& form) {
    form.SetCaption(QStringLiteral("Licencja programu"));
    // Client size 328 x 262 inside the frame and the caption bar.
    form.SetBounds(575, 339, 328 + 2 * TForm::FrameWidth,
                   262 + TCaptionBar::BarHeight + 2 * TForm::FrameWidth);
    form.SetColor(clBtnFace);
    form.SetFormStyle(fsStayOnTop);
    form.SetPosition(poDesktopCenter);
    TAlignArea* client = form.Client();

    form.Bevel1 = new TBevel(client);
    form.Bevel1->setGeometry(8, 8, 313, 249);
    form.Label5 = new TLabel(client);
    form.Label5->move(64, 232);
    form.Label5->SetCaption(QString::fromUtf8(RightsNotice));
    form.Label1 = Caption(client, 192, QStringLiteral("Programista:"));
    form.Label2 = Caption(client, 208, QStringLiteral("Strona domowa:"));
    form.Label3 = Link(client, 192, QString::fromUtf8(AuthorName), [&form] { form.Label3Click(); });
    form.Label4 = Link(client, 208, QString::fromUtf8(HomePage), [&form] { form.Label4Click(); });
    form.Memo1 = new TMemo(client);
    form.Memo1->setGeometry(16, 16, 297, 169);
    form.Memo1->SetText(LicenceText());
    form.Memo1->setFocus();
}
