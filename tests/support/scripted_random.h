#pragma once

#include "models/random_source.h"

#include <QtTest/QTest>

#include <deque>
#include <memory>
#include <variant>

// Draws scripted by a test, handed out in order; a draw of the wrong kind or out of range fails
// the test, so a changed order of draws shows up at once.
class ScriptedDraws
{
public:
    void addInt(qint64 value) { _draws.emplace_back(value); }
    void addReal(double value) { _draws.emplace_back(value); }
    bool isEmpty() const { return _draws.empty(); }
    std::size_t remaining() const { return _draws.size(); }

    qint64 nextInt(qint64 bound)
    {
        if (_draws.empty() || !std::holds_alternative<qint64>(_draws.front())) {
            QTest::qFail("an integer draw was not scripted", __FILE__, __LINE__);
            return 0;
        }
        const qint64 value = std::get<qint64>(_draws.front());
        _draws.pop_front();
        if (value < 0 || value >= bound)
            QTest::qFail("a scripted integer draw lies outside its bound", __FILE__, __LINE__);
        return value;
    }

    double nextReal()
    {
        if (_draws.empty() || !std::holds_alternative<double>(_draws.front())) {
            QTest::qFail("a real draw was not scripted", __FILE__, __LINE__);
            return 0;
        }
        const double value = std::get<double>(_draws.front());
        _draws.pop_front();
        return value;
    }

    // A factory for Device::setRandomSourceFactory that draws from this script.
    RandomSourceFactory factory()
    {
        return [this] {
            return std::make_unique<Source>(this);
        };
    }

private:
    class Source final : public RandomSource
    {
    public:
        explicit Source(ScriptedDraws *script) : _script(script) { }
        qint64 bounded(qint64 n) override { return _script->nextInt(n); }
        double real() override { return _script->nextReal(); }

    private:
        ScriptedDraws *_script;
    };

    std::deque<std::variant<qint64, double>> _draws;
};
