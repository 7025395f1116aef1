#include "app/glyphs.h"
#include "app/unit1.h"

#include "platform/system/system.h"

#include <QImage>
#include <QPointer>

namespace {

TFont LayoutFont(const char* name, int height, TColor color) {
    TFont font;
    font.SetName(name);
    font.SetHeight(height);
    font.SetColor(color);
    font.SetStyle(fsBold);
    font.SetCharset(EASTEUROPE_CHARSET);
    return font;
}

// Buttons are 85 wide and placed 88 apart, which leaves gaps of 3 pixels: the first covers 0 to 85
// and the next starts at 88.
TBitBtn* StripButton(TPanel* strip, int left, const QString& caption, const QImage& glyph,
                     const QString& hint = {}) {
    auto* button = new TBitBtn(strip);
    button->setGeometry(left, 0, 85, 25);
    button->setText(caption);
    button->SetGlyph(glyph);
    button->setToolTip(hint);
    return button;
}

// A top of 4 centres the 17-pixel box in the 25-pixel strip: 4 + 17 + 4 = 25.
TCheckBox* StripSwitch(TPanel* strip, int left, const QString& hint, bool checked) {
    auto* box = new TCheckBox(strip);
    box->setGeometry(left, 4, 17, 17);
    box->setToolTip(hint);
    box->SetChecked(checked);
    return box;
}

// These buttons stay out of sight and are clicked from code: k clicks z, AnyadirClick clicks wc
// and Button1Click clicks dr, so the work sits in the hidden button's handler.
TButton* HiddenButton(QWidget* parent, const QString& caption) {
    auto* button = new TButton(parent);
    button->setText(caption);
    button->hide();
    return button;
}

::TTimer* LayoutTimer(TForm1& form, int interval, bool enabled) {
    auto* timer = new ::TTimer(&form);
    timer->SetInterval(interval);
    timer->SetEnabled(enabled);
    return timer;
}

} // namespace

void BuildForm1Layout(TForm1& form) {
    form.SetCaption(QStringLiteral("Norvane 2.3"));
    form.SetIcon(ProgramIcon());
    form.SetPosition(poDesktopCenter);
    form.SetFormStyle(fsStayOnTop);
    form.SetColor(clBtnFace);
    form.SetBounds(0, 0, 700, 436);
    TAlignArea* client = form.Client();

    form.P2 = new TPanel(client);
    form.P2->resize(client->width(), 25);
    form.P2->SetColor(clGradientActiveCaption);
    client->Dock(form.P2, alTop);

    form.P = new TPanel(form.P2);
    form.P->setGeometry(0, 0, 689, 41);
    form.P->SetBevelOuter(TBevelCut::bvNone);
    form.P->SetColor(clGradientActiveCaption);

    form.BitBtn4 = StripButton(form.P, 0, QStringLiteral("Kasuj listę"), CrossGlyph());
    form.BitBtn5 = StripButton(form.P, 88, QStringLiteral("Wczytaj"), OpenFolderGlyph());
    form.BitBtn6 = StripButton(form.P, 176, QStringLiteral("Zapisz"), FloppyDiskGlyph());
    form.BitBtn5->OnClick = [&form] { form.AnyadirClick(); };
    form.BitBtn6->OnClick = [&form] { form.k(); };
    form.BitBtn7 = StripButton(form.P, 264, QStringLiteral("Sortuj"), SortedSheetGlyph());
    form.lek = StripButton(form.P, 352, QStringLiteral("Lektor start"), LipsGlyph());
    form.BitBtn1 = StripButton(form.P, 440, QStringLiteral("Drukuj"), PrinterGlyph(),
                               QStringLiteral("Drukuj Notatnik"));
    form.BitBtn2 = StripButton(form.P, 528, QStringLiteral("Ustawienia"), GearGlyph(),
                               QStringLiteral("Ustawienia"));
    form.BitBtn2->OnClick = [&form] { form.BitBtn2Click(); };
    form.nm = StripSwitch(
        form.P, 624, QStringLiteral("Nie dodawaj tekstu do Notatnika, dodam go ręcznie"), false);
    form.nie = StripSwitch(form.P, 648, QStringLiteral("Nie dodawaj tekstu ze schowka"), false);
    form.zw = StripSwitch(form.P, 672, QStringLiteral("Zawsze na wierzchu"), true);
    form.nie->OnMouseMove = [&form] { form.nieMouseMove(); };
    form.zw->OnMouseUp = [&form] { form.zwMouseUp(); };

    form.Lb = new TListBox(client);
    form.Lb->resize(client->width(), 160);
    form.Lb->SetStyle(lbOwnerDrawVariable);
    form.Lb->SetColor(clInfoBk);
    form.Lb->Font.Assign(LayoutFont("Verdana", -13, clBlack));
    form.Lb->SetItemHeight(16);
    form.Lb->PopupMenu = form.PopupMenu1;
    form.Lb->OnMeasureItem = [&form](TListBox* control, int index, int& height) {
        form.LbMeasureItem(control, index, height);
    };
    form.Lb->OnDrawItem = [&form](TListBox* control, int index, const TRect& rect,
                                  TOwnerDrawState state) {
        form.LbDrawItem(control, index, rect, state);
    };
    // The click's flag holds until a tick clears it, so a sleeping capture timer must wake.
    form.Lb->OnClick = [&form] {
        form.T->Wake();
        form.LbClick();
    };
    client->Dock(form.Lb, alTop);

    form.Splitter2 = new TSplitter(client);
    form.Splitter2->resize(client->width(), 5);
    form.Splitter2->SetColor(clBlack);
    client->Dock(form.Splitter2, alTop);

    form.Memo1 = new TMemo(client);
    form.Memo1->SetBordered(false);
    form.Memo1->SetColor(clInfoBk);
    form.Memo1->Font.Assign(LayoutFont("Verdana", -15, clNavy));
    form.Memo1->SetText(
        QStringLiteral("Kliknij na listę aby załadować tekst do schowka\r\n").toUtf8());
    client->Dock(form.Memo1, alClient);

    form.Lb2 = new TListBox(client);
    form.Lb2->hide();
    form.Memo2 = new TMemo(client);
    form.Memo2->hide();
    form.z = HiddenButton(client, QStringLiteral("z"));
    form.dr = HiddenButton(client, QStringLiteral("dr"));
    form.wc = HiddenButton(client, QStringLiteral("wc"));
    form.z->OnClick = [&form] { form.zClick(); };
    form.wc->OnClick = [&form] { form.wcClick(); };
    form.SaveDialog1.DefaultExt = QStringLiteral("txt");
    form.SaveDialog1.Filter = QStringLiteral("txt|*.txt");
    form.OpenDialog1.DefaultExt = QStringLiteral("txt");
    form.OpenDialog1.Filter = QStringLiteral("txt|*.txt");

    TPopupMenu& menu = *form.PopupMenu1;
    form.Nadpisz1 = menu.Add(QStringLiteral("Nadpisz"));
    form.N4 = menu.Add(QStringLiteral("-"));
    form.Usu1 = menu.Add(QStringLiteral("Usuń"));
    form.N2 = menu.Add(QStringLiteral("-"));
    form.DodajdoNotatnika1 = menu.Add(QStringLiteral("Dodaj do Notatnika"));
    form.N5 = menu.Add(QStringLiteral("-"));
    form.DodajzNotatnika1 = menu.Add(QStringLiteral("Dodaj z Notatnika"));
    form.N1 = menu.Add(QStringLiteral("-"));
    form.Dodajtextdoschowka2 = menu.Add(QStringLiteral("Wczytaj text z schowka"));
    form.N6 = menu.Add(QStringLiteral("-"));
    form.Dodajtextdoschowka1 = menu.Add(QStringLiteral("Dodaj text do schowka"));
    form.N3 = menu.Add(QStringLiteral("-"));
    form.Licencja1 = menu.Add(QStringLiteral("Licencja"));
    form.Licencja1->OnClick = [&form] { form.Licencja1Click(); };
    form.BitBtn4->OnClick = [&form] { form.KasujClick(); };
    form.BitBtn7->OnClick = [&form] { form.BitBtn3Click(); };
    form.Nadpisz1->OnClick = [&form] { form.Nadpisz1Click(); };
    form.Usu1->OnClick = [&form] { form.Usu1Click(); };
    form.DodajdoNotatnika1->OnClick = [&form] { form.DodajdoNotatnika1Click(); };
    form.DodajzNotatnika1->OnClick = [&form] { form.DodajzNotatnika1Click(); };
    form.Dodajtextdoschowka2->OnClick = [&form] { form.Dodajtextdoschowka2Click(); };
    form.Dodajtextdoschowka1->OnClick = [&form] { form.Dodajtextdoschowka1Click(); };

    form.T = LayoutTimer(form, 500, true);
    // After a tick, every later one finds what it found until the clipboard reads otherwise or a
    // row is clicked: the timer sleeps until then, and costs nothing while the desktop is idle.
    form.T->SetOnTimer([&form] {
        form.TTimer();
        if (CurrentSystem().ClipboardWatched())
            form.T->Sleep();
    });
    CurrentSystem().WatchClipboard([timer = QPointer<::TTimer>(form.T)] {
        if (timer)
            timer->Wake();
    });
    form.za = LayoutTimer(form, 100, true);
    form.za->SetOnTimer([&form] { form.zaTimer(); });
    form.Tt = LayoutTimer(form, 10, false);
    form.Tt->SetOnTimer([&form] { form.TtTimer(); });
    form.Le = LayoutTimer(form, 5, false);
    form.led = LayoutTimer(form, 5, false);
    form.ls = LayoutTimer(form, 5, false);
    form.Le->SetOnTimer([&form] { form.LeTimer(); });
    form.led->SetOnTimer([&form] { form.ledTimer(); });
    form.ls->SetOnTimer([&form] { form.lsTimer(); });
    form.lek->OnClick = [&form] { form.lekClick(); };
    form.BitBtn1->OnClick = [&form] { form.Button1Click(); };
    form.dr->OnClick = [&form] { form.drClick(); };

    form.FormTrayIcon1 = new TFormTrayIcon(&form, 0, QStringLiteral("Minimalizuj do zasobnika"));
    form.FormRoller1 =
        new TFormRoller(&form, 1, QStringLiteral("Zwiń"), QStringLiteral("Rozwiń"), 0);
    form.AppAutoRun1 = new TAppAutoRun(
        &form, 2, QStringLiteral("Automatyczne uruchamianie  programu przy starcie systemu"),
        rfCurrentUser, false);

    QWidget::setTabOrder(form.Lb, form.BitBtn4);
    QWidget* strip[] = {form.BitBtn4, form.BitBtn5, form.BitBtn6, form.BitBtn7, form.lek,
                        form.nie,     form.BitBtn1, form.nm,      form.BitBtn2, form.zw};
    for (size_t i = 1; i < std::size(strip); ++i)
        QWidget::setTabOrder(strip[i - 1], strip[i]);
    QWidget::setTabOrder(form.zw, form.Memo1);
    form.P2->setFocusPolicy(Qt::NoFocus);
    form.P->setFocusPolicy(Qt::NoFocus);

    form.OnCreate = [&form] { form.FormCreate(); };
    form.OnShow = [&form] { form.FormShow(); };
    form.OnClose = [&form](TCloseAction& action) { form.FormClose(action); };
    form.OnCanResize = [&form](int& newWidth, int& newHeight, bool& resize) {
        form.FormCanResize(newWidth, newHeight, resize);
    };
}
