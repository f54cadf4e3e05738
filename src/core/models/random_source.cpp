#include "random_source.h"

#include <QRandomGenerator>

namespace {

// Draws from the process's generator, which the system seeds. Seeding a Mersenne Twister of
// our own for every message would cost more than building the whole message.
class SystemRandomSource final : public RandomSource
{
public:
    qint64 bounded(qint64 n) override { return QRandomGenerator::global()->bounded(n); }
    double real() override { return QRandomGenerator::global()->generateDouble(); }
};

} // namespace

std::unique_ptr<RandomSource> makeSystemRandomSource()
{
    return std::make_unique<SystemRandomSource>();
}
