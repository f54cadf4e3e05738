#pragma once

#include "diagnostics.h"

#include <QList>
#include <QStringList>

// Collects the diagnostic lines written while it lives, instead of standard output.
class DiagnosticsCapture final
{
public:
    DiagnosticsCapture();
    ~DiagnosticsCapture();
    Q_DISABLE_COPY_MOVE(DiagnosticsCapture)

    const QStringList &lines() const { return _lines; }
    // The category of each line, in the same order ("tessaly.sender").
    const QStringList &categories() const { return _categories; }
    // The lines written since the last call, removed from the capture.
    QStringList take();
    void clear();

private:
    QStringList _lines;
    QStringList _categories;
    diagnostics::Sink _previous;
};
