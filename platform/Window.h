#pragma once

#include "platform/Renderer.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QRasterWindow>

namespace pof {

/// Shows a stage, gives it the mouse and the first finger, and makes its time pass.
/// While the stage is at rest, no timer runs and nothing is painted.
class Window : public QRasterWindow {
public:
    /// The size to give the stage: the whole screen where the app runs full screen,
    /// elsewhere the largest landscape window that fits with its frame.
    static Size sizeForScreen();

    explicit Window(Stage& stage);
    void open();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void handleMouse(const QMouseEvent& event);
    void handleTouch(const QTouchEvent& event);
    void wake();

    Stage& stage_;
    Renderer renderer_;
    QBasicTimer frameTimer_;
    QElapsedTimer sinceFrame_;
    std::optional<int> finger_;
};

} // namespace pof
