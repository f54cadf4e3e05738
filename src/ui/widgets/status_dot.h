#pragma once

#include <QColor>
#include <QWidget>

// A small circle that marks a state: filled in its colour when on, a hollow ring when off.
class StatusDot final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool filled READ isFilled)

public:
    explicit StatusDot(int diameter, QWidget *parent = nullptr);

    // Repaints only when something changed.
    void setState(bool filled, const QColor &color);
    bool isFilled() const { return _filled; }
    QColor color() const { return _color; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _diameter;
    bool _filled = false;
    QColor _color;
};
