#include "tone_synth.h"
