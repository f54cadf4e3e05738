#pragma once

#include "diagnostics.h"

#include <QStringList>

// Collects the diagnostic lines written while it lives, instead of standard output.
class DiagnosticsCapture final
{
public:
    DiagnosticsCapture();
    ~DiagnosticsCapture();
    Q_DISABLE_COPY_MOVE(DiagnosticsCapture)

    const QStringList &lines() const { return _lines; }
    // The lines written since the last call, removed from the capture.
    QStringList take();
    void clear() { _lines.clear(); }

private:
    QStringList _lines;
    diagnostics::Sink _previous;
};
