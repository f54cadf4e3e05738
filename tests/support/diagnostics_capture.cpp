#include "diagnostics_capture.h"

#include <utility>

DiagnosticsCapture::DiagnosticsCapture()
    : _previous(diagnostics::setSink([this](const QString &line) { _lines.append(line); }))
{ }

DiagnosticsCapture::~DiagnosticsCapture()
{
    diagnostics::setSink(std::move(_previous));
}

QStringList DiagnosticsCapture::take()
{
    return std::exchange(_lines, {});
}
