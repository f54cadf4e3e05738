#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include <deque>

class QLabel;
class QTimer;

// The transient notice: a short text on a coloured background along the bottom of its window,
// above the pages. Notices are shown one at a time, in the order asked for, each for its own
// duration. One bar belongs to each top-level window; pages reach it through showNotice.
class NoticeBar final : public QFrame
{
    Q_OBJECT

public:
    static constexpr int defaultDurationMs = 4000;

    // Overlays the bottom edge of parent and follows its size.
    explicit NoticeBar(QWidget *parent);
    ~NoticeBar() override;

    // Queues a notice on the bar of from's top-level window. Returns false (and shows nothing)
    // when that window has no bar.
    static bool showNotice(const QWidget *from, const QString &text,
                           const QColor &background = defaultColor(),
                           int durationMs = defaultDurationMs);

    // The bar of from's top-level window, or nullptr.
    static NoticeBar *of(const QWidget *from);

    static QColor defaultColor();

    // Queues a notice; it shows at once when no other notice is showing.
    void enqueue(const QString &text, const QColor &background = defaultColor(),
                 int durationMs = defaultDurationMs);

    // The text of the notice showing now; empty when none is showing.
    QString currentText() const;
    QColor currentColor() const;
    // Notices waiting behind the one showing now.
    int pendingCount() const { return int(_queue.size()); }

    // Multiplies every duration (tests shorten them); 1.0 by default.
    void setDurationScale(qreal scale) { _durationScale = scale; }

Q_SIGNALS:
    void noticeShown(const QString &text);
    void noticeHidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Notice
    {
        QString text;
        QColor background;
        int durationMs;
    };

    void _showNext();
    void _finishCurrent();
    void _placeInParent();

    QLabel *_label;
    QTimer *_timer;
    std::deque<Notice> _queue;
    QColor _currentColor;
    bool _showing = false;
    qreal _durationScale = 1.0;
};
