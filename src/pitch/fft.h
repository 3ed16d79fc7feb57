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

// The FFT of a real signal of N samples through one complex FFT of N/2: the even samples go
// in as the real parts, the odd ones as the imaginary parts, and the two halves' spectra are
// pulled apart afterwards. Half the work of a complex FFT of N.
class RealFft {
public:
    // `size` (N) is a power of two, at least 4.
    explicit RealFft(int size);

    int size() const { return 2 * half_.size(); }
    // X[k] for k = 0 .. N/2 (the rest mirror them) of the N samples `x`.
    void forward(std::span<const double> x, std::span<std::complex<double>> spectrum);
    // The N real samples whose spectrum, X[k] for k = 0 .. N/2, is `spectrum`, scaled so
    // that inverse(forward(x)) == x.
    void inverse(std::span<const std::complex<double>> spectrum, std::span<double> x);

private:
    Fft half_;
    std::vector<std::complex<double>> twiddles_; // e^(-2 pi i k / N) for k < N/2
    std::vector<std::complex<double>> packed_;
};

} // namespace pv
