#pragma once

#include <complex>
#include <span>
#include <vector>

namespace pv {

// An in-place radix-2 FFT of one fixed size. The twiddle factors and the bit-reversed order
// are worked out once, so the listening tuner pays only for the butterflies on every hop.
class Fft {
public:
    // `size` is a power of two, at least 2.
    explicit Fft(int size);

    int size() const { return size_; }
    // X[k] = sum x[n] e^(-2 pi i k n / N)
    void forward(std::span<std::complex<double>> data) const;
    // The inverse, scaled by 1/N, so that inverse(forward(x)) == x.
    void inverse(std::span<std::complex<double>> data) const;

private:
    void transform(std::span<std::complex<double>> data, bool inverse) const;

    int size_;
    std::vector<std::complex<double>> twiddles_; // e^(-2 pi i k / N) for k < N/2
    std::vector<int> reversed_;
};

} // namespace pv
