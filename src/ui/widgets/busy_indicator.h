#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// An indeterminate circular busy indicator: an arc that turns without end.
class BusyIndicator final : public QWidget
{
    Q_OBJECT

public:
    explicit BusyIndicator(const QColor &color, int size, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QColor _color;
    int _size;
    QVariantAnimation *_rotation;
};
