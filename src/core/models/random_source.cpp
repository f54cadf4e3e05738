#include "random_source.h"

#include <QRandomGenerator>

namespace {

class SystemRandomSource final : public RandomSource
{
public:
    SystemRandomSource() : _generator(QRandomGenerator::global()->generate()) {}
    qint64 bounded(qint64 n) override { return _generator.bounded(n); }
    double real() override { return _generator.generateDouble(); }

private:
    QRandomGenerator _generator;
};

} // namespace

std::unique_ptr<RandomSource> makeSystemRandomSource()
{
    return std::make_unique<SystemRandomSource>();
}
