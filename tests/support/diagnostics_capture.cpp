#include "diagnostics_capture.h"

#include <utility>

DiagnosticsCapture::DiagnosticsCapture()
    : _previous(diagnostics::install([this](const QString &line, QLatin1StringView category) {
          _lines.append(line);
          _categories.append(category);
      }))
{ }

DiagnosticsCapture::~DiagnosticsCapture()
{
    diagnostics::install(std::move(_previous));
}

QStringList DiagnosticsCapture::take()
{
    _categories.clear();
    return std::exchange(_lines, {});
}

void DiagnosticsCapture::clear()
{
    _lines.clear();
    _categories.clear();
}
