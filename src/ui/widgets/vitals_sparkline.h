#pragma once

#include "models/vitals_trend.h"

#include <QWidget>

#include <vector>

// A monitor's recent heart rate, SpO2 and blood pressure as a strip of three small labelled
// lines side by side, each with its last value; time runs to the right edge over the trend's
// window. Painted by hand rather than with Qt Charts: a QChartView per card brings a
// QGraphicsScene each and a further module, which is heavy for a ward of cards redrawn every
// second, while these lines need no axes, legends or interaction.
class VitalsSparkline final : public QWidget
{
    Q_OBJECT

public:
    explicit VitalsSparkline(QWidget *parent = nullptr);

    // Takes the trend's samples and repaints, but only when they changed since the last call:
    // the page hands the trend over at every one-second refresh.
    void setTrend(const VitalsTrend &trend);
    qsizetype sampleCount() const { return qsizetype(_samples.size()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<VitalsTrend::Sample> _samples;
    // The trend shown: another monitor's trend may stand at the same revision.
    const VitalsTrend *_source = nullptr;
    quint64 _revision = 0;
};
