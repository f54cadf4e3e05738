#pragma once

#include <QString>
#include <QWidget>

// An outlined input: a rounded border around one editor (a line edit or a drop-down list) with
// the field's label set into a gap of the top border. The border turns primary while the editor
// has the focus.
class OutlinedField final : public QWidget
{
    Q_OBJECT

public:
    // Takes ownership of editor.
    OutlinedField(const QString &label, QWidget *editor, QWidget *parent = nullptr);

    QString label() const { return _label; }
    QWidget *editor() const { return _editor; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString _label;
    QWidget *_editor;
};
