#pragma once

#include <QtGlobal>
#include <random>

namespace pv {

// The program's source of chance (confetti, the choice of a congratulation). Production
// seeds it from the system; tests seed it to replay the same sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double uniform() = 0;
    // Uniform in [0, bound); 0 when bound is not positive.
    virtual int bounded(int bound) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(quint32 seed) : engine_(seed) {}
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    int bounded(int bound) override {
        if (bound <= 0)
            return 0;
        return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

} // namespace pv
