#include "widgets/outlined_field.h"

#include "app/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int labelPixelSize = 12;
constexpr int horizontalPadding = 12;
constexpr int radius = 4;
constexpr int arrowArea = 36; // room for the drop-down arrow at the right end

} // namespace

OutlinedField::OutlinedField(const QString &label, QWidget *editor, QWidget *parent)
    : QWidget(parent), _label(label), _editor(editor)
{
    const int labelHeight = QFontMetrics(theme::font(labelPixelSize)).height();
    auto *layout = new QHBoxLayout(this);
    const bool dropDown = qobject_cast<QComboBox *>(editor) != nullptr;
    layout->setContentsMargins(horizontalPadding, labelHeight / 2 + 10,
                               dropDown ? arrowArea : horizontalPadding - 4, 10);
    layout->addWidget(editor);
    editor->installEventFilter(this);
    setMinimumHeight(56 + labelHeight / 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(editor);
}

void OutlinedField::mousePressEvent(QMouseEvent *event)
{
    _editor->setFocus(Qt::MouseFocusReason);
    // The arrow belongs to the field, not to the list: a press on it opens the list too.
    if (auto *combo = qobject_cast<QComboBox *>(_editor))
        combo->showPopup();
    QWidget::mousePressEvent(event);
}

bool OutlinedField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _editor
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
            || event->type() == QEvent::EnabledChange))
        update();
    return QWidget::eventFilter(watched, event);
}

void OutlinedField::paintEvent(QPaintEvent *)
{
    const bool focused = _editor->hasFocus();
    const QFont labelFont = theme::font(labelPixelSize);
    const QFontMetrics metrics(labelFont);
    const int labelHeight = metrics.height();
    const qreal penWidth = focused ? 2.0 : 1.0;
    const QColor borderColor = focused ? theme::primary()
        : _editor->isEnabled()         ? theme::outline()
                                       : theme::outlineVariant();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF border
        = QRectF(rect()).adjusted(penWidth / 2, labelHeight / 2.0, -penWidth / 2, -penWidth / 2);
    // Leave a gap in the top border for the label.
    const QRectF labelRect(horizontalPadding - 4, 0, metrics.horizontalAdvance(_label) + 8,
                           labelHeight);
    QPainterPath clip;
    clip.addRect(QRectF(rect()));
    QPainterPath gap;
    gap.addRect(labelRect);
    painter.setClipPath(clip.subtracted(gap));
    painter.setPen(QPen(borderColor, penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(border, radius, radius);
    painter.setClipping(false);

    if (qobject_cast<QComboBox *>(_editor) && _editor->isEnabled()) {
        const QPointF centre(width() - arrowArea / 2.0, border.center().y());
        QPolygonF arrow;
        arrow << centre + QPointF(-5, -2.5) << centre + QPointF(5, -2.5)
              << centre + QPointF(0, 2.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::onSurfaceVariant());
        painter.drawPolygon(arrow);
    }

    painter.setFont(labelFont);
    painter.setPen(focused ? theme::primary() : theme::onSurfaceVariant());
    painter.drawText(labelRect, Qt::AlignCenter, _label);
}
