#pragma once

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/toolkit/align_area.h"
#include "platform/toolkit/mouse_input.h"

#include <QIcon>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

class TCaptionBar;

enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poDesktopCenter, poMainFormCenter };
enum TFormBorderStyle { bsSizeable, bsNone, bsSingle };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// A top-level window. A sizeable one draws its own caption bar inside a 4-pixel frame;
// its width and height are the outer size, and its components live in Client(). A single
// one has the caption bar and the frame, only a close button, and keeps its size.
class TForm : public QWidget {
public:
    static constexpr int FrameWidth = 4;

    explicit TForm(TFormBorderStyle borderStyle = bsSizeable);
    ~TForm() override;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption);
    void SetIcon(const QIcon& icon);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    // Every change of size runs the can-resize event first, while the controls still
    // have their old sizes.
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int width) { SetBounds(x(), y(), width, height()); }
    void SetHeight(int height) { SetBounds(x(), y(), width(), height); }
    // The smallest outer size the window can be given, by the user or by the program: the
    // frame round its caption bar's icon, every caption button and a few characters of the
    // caption. Nothing for a window without a caption bar.
    QSize MinTrackSize() const;
    int ClientWidth() const { return client_->width(); }
    int ClientHeight() const { return client_->height(); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFormStyle FormStyle() const { return formStyle_; }
    // Switches stay-on-top in place, without remapping the window; the lists on it
    // measure their rows again, as a window made anew would.
    void SetFormStyle(TFormStyle style);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }

    TAlignArea* Client() const { return client_; }
    TCaptionBar* CaptionBar() const { return captionBar_; }

    // The part of the desktop that windows may take, on which poDesktopCenter centres.
    static QRect WorkArea();

    // Showing a hidden window runs OnShow first, then places it by its position rule at
    // its first showing only.
    void Show() { show(); }
    void setVisible(bool visible) override;
    // Makes the window the active one, its focus back on the control that had it last;
    // nothing when it is active already.
    void SetFocus();

    // The creation event, run once the window and its components exist.
    void DoCreate();

    TFont Font;

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void(TCloseAction& action)> OnClose;
    std::function<void(int& newWidth, int& newHeight, bool& resize)> OnCanResize;
    // A press on the window's own background.
    TMouseDownEvent OnMouseDown;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Keeps the minimum in step with the caption bar's buttons.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CanResize(const QSize& size);
    void LayoutChrome();
    Qt::Edges FrameEdges(const QPoint& point) const;

    TFormBorderStyle borderStyle_;
    TCaptionBar* captionBar_ = nullptr;
    TAlignArea* client_;
    TColor color_ = clBtnFace;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    bool shownBefore_ = false;
    QSize laidOut_;
};
