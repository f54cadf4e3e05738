#pragma once

#include <QLabel>

// A short line under a form field that says what became of its input: why it was refused, or
// what was stored in its place. Hidden while there is nothing to say.
class FieldMessage final : public QLabel
{
    Q_OBJECT

public:
    enum class Kind { refused, replaced };

    explicit FieldMessage(const QString &objectName, QWidget *parent = nullptr);

    void say(Kind kind, const QString &text);
    void clear();

    Kind kind() const { return _kind; }

private:
    Kind _kind = Kind::refused;
};
