/*
 * Creates the settings window's components at fixed pixel positions and ties their events to the
 * TForm5 handlers. BuildForm5Layout sets up the window itself, then builds the title bar, the list
 * page, the page buttons and the notepad page, with small helpers giving repeated controls the
 * same size and font. The handlers are lambdas holding the form by reference, so the form must
 * outlive the components that call them.
 */
#include "windows/close_glyph.h"
#include "windows/unit5.h"

namespace {

TFont LayoutFont(int height, TFontStyles style, TColor color) {
    TFont font;
    font.SetHeight(height);
    font.SetStyle(style);
    font.SetColor(color);
    return font;
}

TFont FieldLabelFont() {
    return LayoutFont(-13, 0, clWindowText);
}

TFont ButtonFont() {
    return LayoutFont(-13, fsBold, clBlack);
}

// Replaces the event's handler with one that forwards to lMouseDown, which acts on the left button
// alone. Sharing it among the labels, boxes and the window lets the user drag from almost any bare
// spot.
void Drag(TForm5& form, TMouseDownEvent& event) {
    event = [&form](TMouseButton button, TShiftState shift, int x, int y) {
        form.lMouseDown(button, shift, x, y);
    };
}

TLabel* FieldLabel(TForm5& form, QWidget* parent, int left, int top, const QString& caption) {
    auto* label = new TLabel(parent);
    label->move(left, top);
    label->Font.Assign(FieldLabelFont());
    label->SetCaption(caption);
    Drag(form, label->OnMouseDown);
    return label;
}

TSpeedButton* ChangeButton(QWidget* parent, int left, int top, std::function<void()> click) {
    auto* button = new TSpeedButton(parent);
    button->setGeometry(left, top, 65, 22);
    button->setText(QStringLiteral("Zmień"));
    button->Font.Assign(ButtonFont());
    button->SetFlat(true);
    button->OnClick = std::move(click);
    return button;
}

// Spans x 120 to 241, leaving 7 pixels before the change button at 248.
TEdit* NameField(QWidget* parent) {
    auto* field = new TEdit(parent);
    field->setGeometry(120, 20, 121, 21);
    field->Font.Assign(LayoutFont(-11, fsBold, clBlack));
    return field;
}

// The starting value is set before the caller attaches OnChange, so building the window does not
// run RChange, PChange or r2Change and overwrite the main window's settings. FormShow later
// replaces the value with the real one. The right edge, 192 + 49 = 241, lines up with that of
// NameField.
TSCFloatSpinEdit* NumberField(QWidget* parent, int top, double value) {
    auto* field = new TSCFloatSpinEdit(parent);
    field->setGeometry(192, top, 49, 24);
    field->Font.Assign(ButtonFont());
    field->SetValue(value);
    return field;
}

// Both pages take the same rectangle, so one must be hidden while the other shows. It ends at x
// 120 + 337 = 457, 7 pixels short of the window's 464.
TGroupBox* Page(TForm5& form, const QString& caption) {
    auto* page = new TGroupBox(form.Client());
    page->setGeometry(120, 34, 337, 167);
    page->setTitle(caption);
    page->Font.Assign(ButtonFont());
    page->SetColor(clBtnFace);
    Drag(form, page->OnMouseDown);
    return page;
}

TBitBtn* PageButton(QWidget* parent, int left, int top, const QString& caption,
                    std::function<void()> click) {
    auto* button = new TBitBtn(parent);
    button->setGeometry(left, top, 85, 25);
    button->setText(caption);
    button->OnClick = std::move(click);
    return button;
}

void BuildTitleBar(TForm5& form) {
    TAlignArea* client = form.Client();
    form.Panel1 = new TPanel(client);
    form.Panel1->resize(client->width(), 25);
    client->Dock(form.Panel1, alTop);

    form.KivFancyButton1 = new TKivFancyButton(&form);
    TKivFancyButton& bar = *form.KivFancyButton1;
    // The bar is constructed with the form but moved into Panel1 here, so its bounds count from
    // the panel's corner.
    bar.SetParent(form.Panel1);
    // From -2 the bar reaches x 465, past both sides of the 464 pixel window, and it starts one
    // pixel above the panel, so its left, top and right edges are cut off.
    bar.SetBounds(-2, -1, 467, 25);
    bar.SetButtonColor(clWindow);
    bar.SetEnabled(false);
    bar.SetFrameColor(clMenuText);
    bar.SetFrameWidth(9);
    bar.SetGlyphLayout(lyLeft);
    bar.SetGlyphsNum(1);
    bar.SetGlyphSpace(0);
    bar.SetCornerRadius(0);
    bar.SetShape(shRectangle);
    bar.SetTextStyle(txRaised);
    bar.SetTransparentColor(clMaroon);
    bar.OnMouseDown = [&form](TControl*, TMouseButton button, TShiftState shift, int x, int y) {
        form.lMouseDown(button, shift, x, y);
    };

    form.Label5 = new TLabel(form.Panel1);
    form.Label5->move(24, 3);
    form.Label5->Font.Assign(LayoutFont(-13, fsBold, clRed));
    form.Label5->SetCaption(QStringLiteral("Ustawienia"));
    Drag(form, form.Label5->OnMouseDown);

    // A label without a caption, laid over the title text. Its size is fixed by hand because
    // automatic sizing would have no text to measure, and it serves as a wide area for dragging.
    form.Label6 = new TLabel(form.Panel1);
    form.Label6->SetAutoSize(false);
    form.Label6->setGeometry(0, 0, 353, 21);
    Drag(form, form.Label6->OnMouseDown);

    form.Image1 = new TImage(form.Panel1);
    // The box matches the glyph's 16 x 16 pixels. It starts at x 440, clear of Label6, which ends
    // at 353, so that label does not take its clicks.
    form.Image1->setGeometry(440, 3, 16, 16);
    form.Image1->SetPicture(CloseGlyph(), true);
    form.Image1->OnClick = [&form] { form.Image1Click(); };
}

void BuildListPage(TForm5& form) {
    form.l = Page(form, QStringLiteral("Lista"));
    form.Label1 = FieldLabel(form, form.l, 8, 24, QStringLiteral("Nazwa Czcionki:"));
    form.Cz = ChangeButton(form.l, 248, 20, [&form] { form.CzClick(); });
    form.Label2 = FieldLabel(form, form.l, 8, 56, QStringLiteral("Rozmiar Czcionki:"));
    form.Label3 = FieldLabel(form, form.l, 8, 80, QStringLiteral("Kolor Czcionki:"));
    form.SpeedButton1 = ChangeButton(form.l, 184, 78, [&form] { form.SpeedButton1Click(); });
    form.Label4 = FieldLabel(form, form.l, 8, 140, QStringLiteral("Odstęp:"));
    form.Label7 = FieldLabel(form, form.l, 8, 104, QStringLiteral("Kolor Tła:"));
    form.SpeedButton2 = ChangeButton(form.l, 184, 102, [&form] { form.SpeedButton2Click(); });
    form.C = NameField(form.l);
    form.R = NumberField(form.l, 48, 40);
    // Attached only after NumberField has set its starting value; the same order holds for P below
    // and for r2 on the notepad page.
    form.R->OnChange = [&form] { form.RChange(); };
    form.P = NumberField(form.l, 128, 0);
    form.P->OnChange = [&form] { form.PChange(); };
}

void BuildPageButtons(TForm5& form) {
    form.l3 = new TGroupBox(form.Client());
    form.l3->setGeometry(8, 34, 104, 167);
    Drag(form, form.l3->OnMouseDown);
    form.li = PageButton(form.l3, 7, 8, QStringLiteral("Lista"), [&form] { form.liClick(); });
    // The list page is the one shown at first, so its button starts disabled, as liClick would
    // leave it.
    form.li->setEnabled(false);
    form.no = PageButton(form.l3, 8, 40, QStringLiteral("Notatnik"), [&form] { form.noClick(); });
}

void BuildNotepadPage(TForm5& form) {
    form.l2 = Page(form, QStringLiteral("Notatnik"));
    form.Label8 = FieldLabel(form, form.l2, 8, 24, QStringLiteral("Nazwa Czcionki:"));
    form.SpeedButton3 = ChangeButton(form.l2, 248, 20, [&form] { form.SpeedButton3Click(); });
    form.Label9 = FieldLabel(form, form.l2, 8, 56, QStringLiteral("Rozmiar Czcionki:"));
    form.Label10 = FieldLabel(form, form.l2, 8, 80, QStringLiteral("Kolor Czcionki:"));
    form.SpeedButton4 = ChangeButton(form.l2, 184, 78, [&form] { form.SpeedButton4Click(); });
    form.Label12 = FieldLabel(form, form.l2, 8, 104, QStringLiteral("Kolor Tła:"));
    form.SpeedButton5 = ChangeButton(form.l2, 184, 102, [&form] { form.SpeedButton5Click(); });
    form.c2 = NameField(form.l2);
    form.r2 = NumberField(form.l2, 48, 40);
    form.r2->OnChange = [&form] { form.r2Change(); };
    // Completes the starting state: the list page stays visible and the notepad page waits for
    // noClick.
    form.l2->hide();
}

} // namespace

void BuildForm5Layout(TForm5& form) {
    form.SetCaption(QStringLiteral("Form5"));
    // The window has no border, so unlike the licence window nothing is added for a frame or
    // caption bar. The size has to be set before BuildTitleBar, which reads the client's width for
    // Panel1.
    form.SetBounds(471, 242, 464, 213);
    form.SetColor(clBtnFace);
    form.SetFormStyle(fsStayOnTop);
    form.SetPosition(poMainFormCenter);
    BuildTitleBar(form);
    BuildListPage(form);
    BuildPageButtons(form);
    BuildNotepadPage(form);
    // FormShow fills C, R, c2, r2 and P, so it is attached once both pages have created them.
    form.OnShow = [&form] { form.FormShow(); };
    Drag(form, form.OnMouseDown);
}
