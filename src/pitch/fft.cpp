/*
 * Fft works out half the twiddle factors and the bit-reversal permutation once per size; transform
 * then reorders the data and runs log2(N) stages of butterflies in place, shared by forward and
 * inverse. RealFft wraps an Fft of half the size: it packs even and odd samples into one complex
 * buffer, transforms it, and separates the two spectra with twiddles for the full length. Its
 * packed_ buffer is scratch reused by every call, so calls on one RealFft must not overlap.
 */
#include "fft.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace pv {

Fft::Fft(int size) : size_(size) {
    // The mask is zero only when a single bit is set: 8 & 7 = 0 passes, while 12 & 11 = 8 is
    // rejected.
    if (size < 2 || (size & (size - 1)) != 0)
        throw std::invalid_argument("FFT size must be a power of two");
    constexpr double pi = 3.14159265358979323846;
    twiddles_.resize(size_t(size / 2));
    for (int k = 0; k < size / 2; ++k)
        twiddles_[size_t(k)] = std::polar(1.0, -2 * pi * k / size);
    int bits = 0;
    while ((1 << bits) < size)
        ++bits;
    reversed_.resize(size_t(size));
    // reversed_[i] is i with its bits mirrored: for size 8, 1 (001) maps to 4 (100) and 6 (110) to
    // 3 (011).
    for (int i = 0; i < size; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b)
            r |= ((i >> b) & 1) << (bits - 1 - b);
        reversed_[size_t(i)] = r;
    }
}

void Fft::forward(std::span<std::complex<double>> data) const {
    transform(data, false);
}

void Fft::inverse(std::span<std::complex<double>> data) const {
    transform(data, true);
    const double scale = 1.0 / size_;
    for (auto& v : data)
        v *= scale;
}

void Fft::transform(std::span<std::complex<double>> data, bool inverse) const {
    if (int(data.size()) != size_)
        throw std::invalid_argument("FFT input has the wrong size");
    for (int i = 0; i < size_; ++i) {
        const int r = reversed_[size_t(i)];
        // Swapping only when r > i moves each pair once; swapping on both visits would put it
        // back.
        if (r > i)
            std::swap(data[size_t(i)], data[size_t(r)]);
    }
    // Butterflies of growing span; the twiddle table is strided so one table serves every
    // stage, and conjugated for the inverse.
    for (int span = 2; span <= size_; span *= 2) {
        const int half = span / 2;
        // A stage of span s needs e^(-2 pi i k / s), which is twiddles_[k * N / s]; e.g. N = 8,
        // span 4: stride 2, so k = 1 reads twiddles_[2].
        const int stride = size_ / span;
        for (int start = 0; start < size_; start += span) {
            for (int k = 0; k < half; ++k) {
                std::complex<double> w = twiddles_[size_t(k * stride)];
                if (inverse)
                    w = std::conj(w);
                auto& a = data[size_t(start + k)];
                auto& b = data[size_t(start + k + half)];
                // Written out: the library's operator* checks for infinities on every call.
                const std::complex<double> t(w.real() * b.real() - w.imag() * b.imag(),
                                             w.real() * b.imag() + w.imag() * b.real());
                // b must be set before a changes: with a += t first, b would come out as the old
                // a.
                b = a - t;
                a += t;
            }
        }
    }
}

// max(2, ...) keeps the half-size Fft buildable for sizes below 4 so they reach the check below; a
// size whose half is no power of two, such as 12, is rejected by Fft's constructor first.
RealFft::RealFft(int size) : half_(std::max(2, size / 2)) {
    if (size < 4 || (size & (size - 1)) != 0)
        throw std::invalid_argument("FFT size must be a power of two, at least 4");
    constexpr double pi = 3.14159265358979323846;
    twiddles_.resize(size_t(size / 2));
    for (int k = 0; k < size / 2; ++k)
        twiddles_[size_t(k)] = std::polar(1.0, -2 * pi * k / size);
    packed_.resize(size_t(size / 2));
}

// With z[n] = x[2n] + i x[2n+1] and Z its FFT of M = N/2, the even samples' spectrum is
// E[k] = (Z[k] + conj(Z[M-k])) / 2, the odd ones' O[k] = (Z[k] - conj(Z[M-k])) / 2i, and
// X[k] = E[k] + e^(-2 pi i k / N) O[k]; the inverse undoes each step.
void RealFft::forward(std::span<const double> x, std::span<std::complex<double>> spectrum) {
    const int m = half_.size();
    if (int(x.size()) != 2 * m || int(spectrum.size()) != m + 1)
        throw std::invalid_argument("real FFT input has the wrong size");
    for (int n = 0; n < m; ++n)
        packed_[size_t(n)] = {x[size_t(2 * n)], x[size_t(2 * n + 1)]};
    half_.forward(packed_);
    for (int k = 0; k <= m; ++k) {
        // Z has period M, so k % m maps k = M onto Z[0] and (m - k) % m maps k = 0 onto Z[0].
        const std::complex<double> z = packed_[size_t(k % m)];
        const std::complex<double> mirror = std::conj(packed_[size_t((m - k) % m)]);
        const std::complex<double> even = 0.5 * (z + mirror);
        const std::complex<double> odd = std::complex<double>(0, -0.5) * (z - mirror);
        // At k = M the twiddle is e^(-pi i) = -1, one past the table's end.
        const std::complex<double> w = k < m ? twiddles_[size_t(k)] : std::complex<double>(-1, 0);
        spectrum[size_t(k)] = even + w * odd;
    }
}

void RealFft::inverse(std::span<const std::complex<double>> spectrum, std::span<double> x) {
    const int m = half_.size();
    if (int(x.size()) != 2 * m || int(spectrum.size()) != m + 1)
        throw std::invalid_argument("real FFT input has the wrong size");
    // Only k < M are rebuilt; X[M] enters as the mirror of k = 0.
    for (int k = 0; k < m; ++k) {
        const std::complex<double> a = spectrum[size_t(k)];
        const std::complex<double> mirror = std::conj(spectrum[size_t(m - k)]);
        const std::complex<double> even = 0.5 * (a + mirror);
        const std::complex<double> odd = 0.5 * (a - mirror) * std::conj(twiddles_[size_t(k)]);
        packed_[size_t(k)] = even + std::complex<double>(0, 1) * odd;
    }
    half_.inverse(packed_);
    for (int n = 0; n < m; ++n) {
        x[size_t(2 * n)] = packed_[size_t(n)].real();
        x[size_t(2 * n + 1)] = packed_[size_t(n)].imag();
    }
}

} // namespace pv
