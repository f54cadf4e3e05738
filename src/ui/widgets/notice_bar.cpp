#include "widgets/notice_bar.h"

#include "app/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <cmath>

NoticeBar::NoticeBar(QWidget *parent)
    : QFrame(parent), _label(new QLabel(this)), _timer(new QTimer(this))
{
    Q_ASSERT(parent);
    setObjectName(QStringLiteral("noticeBar"));
    _label->setObjectName(QStringLiteral("noticeText"));
    _label->setWordWrap(true);
    _label->setFont(theme::font(14));
    _label->setTextFormat(Qt::PlainText);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(_label);

    _timer->setSingleShot(true);
    QObject::connect(_timer, &QTimer::timeout, this, &NoticeBar::_finishCurrent);

    parent->installEventFilter(this);
    hide();
}

NoticeBar::~NoticeBar() = default;

QColor NoticeBar::defaultColor()
{
    return theme::noticeDefault();
}

NoticeBar *NoticeBar::of(const QWidget *from)
{
    if (!from)
        return nullptr;
    const QWidget *window = from->window();
    if (auto *bar = qobject_cast<NoticeBar *>(const_cast<QWidget *>(window)))
        return bar;
    return window->findChild<NoticeBar *>(QStringLiteral("noticeBar"));
}

bool NoticeBar::showNotice(const QWidget *from, const QString &text, const QColor &background,
                           int durationMs)
{
    NoticeBar *bar = of(from);
    if (!bar)
        return false;
    bar->enqueue(text, background, durationMs);
    return true;
}

void NoticeBar::enqueue(const QString &text, const QColor &background, int durationMs)
{
    _queue.push_back({text, background, durationMs});
    if (!_showing)
        _showNext();
}

QString NoticeBar::currentText() const
{
    return _showing ? _label->text() : QString();
}

QColor NoticeBar::currentColor() const
{
    return _showing ? _currentColor : QColor();
}

void NoticeBar::_showNext()
{
    if (_queue.empty())
        return;
    const Notice notice = std::move(_queue.front());
    _queue.pop_front();

    _showing = true;
    _currentColor = notice.background;
    _label->setText(notice.text);
    setStyleSheet(QStringLiteral("QFrame#noticeBar { background: %1; } QLabel { color: %2; }")
                      .arg(theme::css(notice.background), theme::css(theme::white())));
    _placeInParent();
    show();
    raise();
    _timer->start(std::max(0, int(std::lround(notice.durationMs * _durationScale))));
    Q_EMIT noticeShown(notice.text);
}

void NoticeBar::_finishCurrent()
{
    _showing = false;
    hide();
    _label->clear();
    Q_EMIT noticeHidden();
    _showNext();
}

void NoticeBar::_placeInParent()
{
    QWidget *host = parentWidget();
    const int width = host->width();
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry(0, host->height() - height, width, height);
}

bool NoticeBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && _showing)
        _placeInParent();
    // Widgets added to the host later would otherwise cover the bar.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && _showing)
        raise();
    return QFrame::eventFilter(watched, event);
}
