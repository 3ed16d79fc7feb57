#include "fft.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace pv {

Fft::Fft(int size) : size_(size) {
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
        if (r > i)
            std::swap(data[size_t(i)], data[size_t(r)]);
    }
    // Butterflies of growing span; the twiddle table is strided so one table serves every
    // stage, and conjugated for the inverse.
    for (int span = 2; span <= size_; span *= 2) {
        const int half = span / 2;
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
                b = a - t;
                a += t;
            }
        }
    }
}

} // namespace pv
