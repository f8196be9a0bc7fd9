/*
 * Connects a stage to a Qt window: input goes to the stage's pointer and wakes a frame timer. Each
 * tick advances the stage, asks the renderer what changed and requests a repaint of that area,
 * which paintEvent then has the renderer fill. The timer stops once nothing is damaged, the stage
 * is idle and the renderer is settled, so whatever sets the stage moving from outside a tick must
 * call wake. Qt counts in logical units and the renderer in device pixels, so rectangles are
 * converted between them.
 */
#include "platform/Window.h"

#include "scene/Stage.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace pof {
namespace {

#if defined(Q_OS_WIN) || defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
constexpr bool fullScreen = true;
#else
constexpr bool fullScreen = false;
#endif

/// Room for the window's frame, whose size is not known before the window shows.
constexpr QMargins frameRoom(8, 48, 8, 8);

/// Shows until the background is there.
constexpr QColor emptyStage(0xDD, 0xF1, 0xFB);

Point toScene(QPointF point) {
    return {point.x(), point.y()};
}

// Rounds outwards, so that no partly covered pixel is lost.
QRect scaled(const QRect& rect, double factor) {
    return QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
}

} // namespace

Size Window::sizeForScreen() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QSizeF room = fullScreen ? screen.size() : screen.availableSize().shrunkBy(frameRoom);
    if (fullScreen)
        return {room.width(), room.height()};
    // Keeps the shape between 4:3 and 21:9. A room of 3000 by 900 gives 2100 by 900, and one of
    // 1000 by 1400 gives 1000 by 750.
    return {std::floor(std::min(room.width(), room.height() * 21 / 9)),
            std::floor(std::min(room.height(), room.width() * 3 / 4))};
}

Window::Window(Stage& stage) : stage_(stage), renderer_(stage) {}

void Window::open() {
    const QSize size(static_cast<int>(stage_.size.w), static_cast<int>(stage_.size.h));
    if (fullScreen) {
        showFullScreen();
    } else {
        QRect place({}, size);
        place.moveCenter(screen()->availableGeometry().marginsRemoved(frameRoom).center());
        setGeometry(place);
        // Equal limits keep the user from resizing the window, as the stage's size is fixed here.
        setMinimumSize(size);
        setMaximumSize(size);
        show();
    }
    wake();
}

bool Window::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: handleMouse(static_cast<QMouseEvent&>(*event)); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: handleTouch(static_cast<QTouchEvent&>(*event)); break;
    case QEvent::TouchCancel: finger_.reset(); [[fallthrough]];
    case QEvent::Leave: stage_.pointer.leave(); break;
    default: return QRasterWindow::event(event);
    }
    // An unaccepted touch would come back from Qt as mouse events.
    event->accept();
    wake();
    return true;
}

void Window::handleMouse(const QMouseEvent& event) {
    const Point point = toScene(event.position());
    // A move has no button of its own, even during a drag, so it lands here, as do presses of the
    // other buttons.
    if (event.button() != Qt::LeftButton)
        stage_.pointer.move(point);
    else if (event.type() == QEvent::MouseButtonPress)
        stage_.pointer.press(point);
    else
        stage_.pointer.release(point);
}

void Window::handleTouch(const QTouchEvent& event) {
    for (const QEventPoint& touch : event.points()) {
        const Point point = toScene(touch.position());
        // Only one finger counts at a time; others are ignored until it lifts, and one already
        // down then does not take its place.
        if (!finger_ && touch.state() == QEventPoint::Pressed) {
            finger_ = touch.id();
            stage_.pointer.press(point);
        } else if (finger_ == touch.id() && touch.state() == QEventPoint::Released) {
            finger_.reset();
            stage_.pointer.release(point);
            // A lifted finger points at nothing, unlike a mouse, so the pointer leaves after the
            // release.
            stage_.pointer.leave();
        } else if (finger_ == touch.id()) {
            stage_.pointer.move(point);
        }
    }
}

void Window::wake() {
    if (frameTimer_.isActive())
        return;
    // Starts the measure afresh, so that the time spent asleep does not reach the stage as one
    // long step.
    sinceFrame_.start();
    // At 60 Hz this is 16 ms. The floor of 30 Hz also covers a reported rate of 0.
    frameTimer_.start(static_cast<int>(1000 / std::max(screen()->refreshRate(), 30.0)), Qt::PreciseTimer,
                      this);
}

void Window::timerEvent(QTimerEvent* event) {
    if (event->timerId() != frameTimer_.timerId())
        return QRasterWindow::timerEvent(event);

    stage_.advance(std::chrono::milliseconds(sinceFrame_.restart()));
    if (const Qt::CursorShape shape =
            stage_.pointer.wantsHandCursor() ? Qt::PointingHandCursor : Qt::ArrowCursor;
        shape != cursor().shape())
        setCursor(shape);

    const QRect damaged = renderer_.refresh(devicePixelRatio());
    if (!damaged.isEmpty())
        update(scaled(damaged, 1 / devicePixelRatio()));
    else if (stage_.idle() && renderer_.settled(devicePixelRatio()))
        frameTimer_.stop();
}

void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (stage_.root().children().empty())
        painter.fillRect(event->rect(), emptyStage);
    const QRect area = scaled(event->rect(), devicePixelRatio());
    // The renderer paints the window's pixels itself, several bands at once.
    if (QPaintDevice* pixels = painter.paintEngine()->paintDevice(); pixels->devType() == QInternal::Image) {
        renderer_.paint(*static_cast<QImage*>(pixels), area);
    } else {
        QImage part(area.size(), QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        // The origin moves the area's corner to the part's first pixel: for a corner at (200, 100)
        // it is (-200, -100).
        renderer_.paint(part, area, -area.topLeft());
        painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
        painter.drawImage(area.topLeft(), part);
    }
    // Painting may have left quick, inexact images behind, and the timer may be stopped; further
    // ticks let them be made exact.
    if (!renderer_.settled(devicePixelRatio()))
        wake();
}

} // namespace pof
