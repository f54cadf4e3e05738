#include "widgets/field_message.h"

#include "app/theme.h"

FieldMessage::FieldMessage(const QString &objectName, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    setFont(theme::font(12));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // In line with the text inside the outlined field above.
    setContentsMargins(16, 4, 0, 0);
    hide();
}

void FieldMessage::say(Kind kind, const QString &text)
{
    _kind = kind;
    // Darker than the notice colours, to read as text on the page's surface.
    theme::setTextColor(this,
                        kind == Kind::refused ? theme::noticeRed().darker(115)
                                              : theme::noticeOrange().darker(140));
    setText(text);
    show();
}

void FieldMessage::clear()
{
    QLabel::clear();
    hide();
}
