#pragma once

#include <optional>

namespace pv {

// A heard frequency against equal temperament around A4 = refHz.
struct NoteOffset {
    int midiNote; // the nearest note: 69 is A4
    double cents; // how far the frequency lies from it, -50 <= cents < +50
};

// Empty for a frequency or reference that is not positive. A frequency exactly halfway
// between two notes reads as the upper one, 50 cents flat; the halfway test works on
// nano-semitones so that the rounding of the logarithm cannot tip it either way.
std::optional<NoteOffset> nearestNote(double hz, double refHz);

} // namespace pv
