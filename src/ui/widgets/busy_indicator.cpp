#include "widgets/busy_indicator.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

BusyIndicator::BusyIndicator(const QColor &color, int size, QWidget *parent)
    : QWidget(parent), _color(color), _size(size), _rotation(new QVariantAnimation(this))
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _rotation->setStartValue(0.0);
    _rotation->setEndValue(1.0);
    _rotation->setDuration(1400);
    _rotation->setLoopCount(-1);
    QObject::connect(_rotation, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

QSize BusyIndicator::sizeHint() const
{
    return {_size, _size};
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _rotation->start();
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    _rotation->stop();
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    // The arc turns once per cycle while its length swells and shrinks, as Material's does.
    const qreal t = _rotation->currentValue().toReal();
    const qreal span = 40.0 + 230.0 * (0.5 - 0.5 * std::cos(2 * M_PI * t));
    const qreal start = -360.0 * t * 1.5;

    const qreal stroke = std::max(2.0, _size / 10.0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_color, stroke, Qt::SolidLine, Qt::FlatCap));
    const QRectF arcRect
        = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.drawArc(arcRect, int(start * 16), int(span * 16));
}
