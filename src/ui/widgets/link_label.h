#pragma once

#include <QLabel>

// A text that behaves as a link: blue, underlined, size 16, a hand cursor over it, and a click
// signal. What the click opens is up to the owner.
class LinkLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool _pressed = false;
};
