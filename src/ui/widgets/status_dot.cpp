#include "widgets/status_dot.h"

#include <QPainter>

StatusDot::StatusDot(int diameter, QWidget *parent) : QWidget(parent), _diameter(diameter)
{
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StatusDot::setState(bool filled, const QColor &color)
{
    if (filled == _filled && color == _color)
        return;
    _filled = filled;
    _color = color;
    update();
}

QSize StatusDot::sizeHint() const
{
    return {_diameter, _diameter};
}

void StatusDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal ring = 1.5;
    const QRectF circle = QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2);
    if (_filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(_color);
    } else {
        painter.setPen(QPen(_color, ring));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(circle);
}
