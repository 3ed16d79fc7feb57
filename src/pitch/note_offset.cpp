/*
 * Counts semitones from refHz, taken as MIDI note 69, rounds them to the nearest note, and gives
 * the remainder in cents.
 */
#include "note_offset.h"

#include <cmath>

namespace pv {

std::optional<NoteOffset> nearestNote(double hz, double refHz) {
    if (!(hz > 0) || !(refHz > 0) || !std::isfinite(hz) || !std::isfinite(refHz))
        return std::nullopt;
    const double semitones = std::round(12 * std::log2(hz / refHz) * 1e9) / 1e9;
    const double nearest = std::floor(semitones + 0.5);
    return NoteOffset{69 + int(nearest), (semitones - nearest) * 100};
}

} // namespace pv
