#include "widgets/vitals_sparkline.h"

#include "app/theme.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

using Sample = VitalsTrend::Sample;

// One cell of the strip. Blood pressure draws two values, systolic and diastolic, on one scale.
struct Series
{
    QString label;
    QColor color;
    // Auto scale, but never narrower than this, so that a steady value does not look wild.
    double minimumSpan;
    qint16 Sample::*first;
    qint16 Sample::*second;
};

const std::array<Series, 3> &allSeries()
{
    static const std::array<Series, 3> series = {{
        {QStringLiteral("HR"), QColor(0x2E, 0x7D, 0x32), 20, &Sample::heartRate, nullptr},
        {QStringLiteral("SpO2"), QColor(0x15, 0x65, 0xC0), 5, &Sample::spo2, nullptr},
        {QStringLiteral("BP"), QColor(0xC6, 0x28, 0x28), 40, &Sample::systolic, &Sample::diastolic},
    }};
    return series;
}

constexpr int cellHeight = 30;
constexpr int cellGap = 8;
constexpr int padding = 6;
constexpr int minimumPlotWidth = 48;
constexpr int preferredPlotWidth = 140;

// The widest value a series shows, for the room on the right of its line.
QString widestValue(const Series &series)
{
    return series.second ? QStringLiteral("188/188") : QStringLiteral("188");
}

QFont labelFont()
{
    return theme::font(11, true);
}

QFont valueFont()
{
    return theme::font(12, true);
}

// The fixed part of a cell: padding, label, gaps and value.
int cellFrame(const Series &series)
{
    return 2 * padding + QFontMetrics(labelFont()).horizontalAdvance(series.label)
        + QFontMetrics(valueFont()).horizontalAdvance(widestValue(series)) + 2 * padding;
}

int widthFor(int plotWidth)
{
    int width = 2 * cellGap;
    for (const Series &series : allSeries())
        width += cellFrame(series) + plotWidth;
    return width;
}

QString valueText(const Series &series, const Sample &sample)
{
    QString text = QString::number(sample.*series.first);
    if (series.second)
        text += u'/' % QString::number(sample.*series.second);
    return text;
}

void drawLine(QPainter &painter, const std::vector<QPointF> &points, const QColor &color)
{
    painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (points.size() > 1)
        painter.drawPolyline(points.data(), int(points.size()));
    // The newest value as a dot, which also shows a single sample.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(points.back(), 2.0, 2.0);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

VitalsSparkline::VitalsSparkline(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void VitalsSparkline::setTrend(const VitalsTrend &trend)
{
    if (&trend == _source && trend.revision() == _revision)
        return;
    _source = &trend;
    _revision = trend.revision();
    _samples = trend.samples();
    update();
}

QSize VitalsSparkline::sizeHint() const
{
    return {widthFor(preferredPlotWidth), cellHeight};
}

QSize VitalsSparkline::minimumSizeHint() const
{
    return {widthFor(minimumPlotWidth), cellHeight};
}

void VitalsSparkline::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qint64 newest = _samples.empty() ? 0 : _samples.back().msecsSinceEpoch;
    // The plots share the width left by the labels and values, so their time scales agree.
    const int plotWidth = std::max(0, (width() - widthFor(0)) / 3);

    int left = 0;
    for (const Series &series : allSeries()) {
        const QRect cell(left, 0, cellFrame(series) + plotWidth, height());
        left = cell.right() + 1 + cellGap;
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::withOpacity(theme::white(), 0.7));
        painter.drawRoundedRect(QRectF(cell), 6, 6);
        painter.setBrush(Qt::NoBrush);

        const QRect inner = cell.adjusted(padding, 0, -padding, 0);
        painter.setFont(labelFont());
        painter.setPen(series.color);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, series.label);
        painter.setFont(valueFont());
        painter.setPen(_samples.empty() ? theme::grey() : series.color);
        painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter,
                         _samples.empty() ? QStringLiteral("\u2013")
                                          : valueText(series, _samples.back()));

        const qreal plotLeft
            = inner.left() + QFontMetrics(labelFont()).horizontalAdvance(series.label) + padding;
        const QRectF plot(plotLeft, cell.top() + 5, plotWidth, cell.height() - 10);
        // A faint baseline, so that an empty or flat cell still reads as a plot.
        painter.setPen(QPen(theme::withOpacity(theme::onSurfaceVariant(), 0.15), 1));
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
        if (_samples.empty() || plot.width() <= 0)
            continue;
        double low = _samples.front().*series.first;
        double high = low;
        for (const Sample &sample : _samples) {
            for (qint16 Sample::*value : {series.first, series.second}) {
                if (!value)
                    continue;
                low = std::min<double>(low, sample.*value);
                high = std::max<double>(high, sample.*value);
            }
        }
        if (high - low < series.minimumSpan) {
            const double middle = (high + low) / 2;
            low = middle - series.minimumSpan / 2;
            high = middle + series.minimumSpan / 2;
        }
        // Time runs to the right edge, which is the newest sample. The width spans the samples
        // kept, at least a minute, so that a trend just begun is not squeezed into its edge.
        const double span = std::clamp<double>(double(newest - _samples.front().msecsSinceEpoch),
                                               60000.0, double(VitalsTrend::windowMsecs));
        const auto pointOf = [&](const Sample &sample, qint16 Sample::*value) {
            const double age = double(newest - sample.msecsSinceEpoch) / span;
            const double level = (sample.*value - low) / (high - low);
            return QPointF(plot.right() - age * plot.width(),
                           plot.bottom() - level * plot.height());
        };
        for (qint16 Sample::*value : {series.first, series.second}) {
            if (!value)
                continue;
            std::vector<QPointF> points;
            points.reserve(_samples.size());
            for (const Sample &sample : _samples)
                points.push_back(pointOf(sample, value));
            drawLine(painter, points,
                     value == series.first ? series.color : theme::withOpacity(series.color, 0.6));
        }
    }
}
